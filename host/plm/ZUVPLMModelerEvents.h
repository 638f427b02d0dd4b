#pragma once

// The events of the product structure, and how to listen to them.

#include <string_view>
#include <vector>

#include "host/base/ZUVExport.h"
#include "host/component/ZUVBaseUnknown.h"

enum class ZUVPLMEntityType { Instance = 3, RepInstance = 4, Occurrence = 11 };

enum class ZUVPLMActionType {
    Create = 1,
    Delete = 2,  ///< Sent before anything is unlinked.
    Change = 5,  ///< Follows every other change, and is all that an undo, a redo, a load or an unload sends.
};

/// When a listener hears an event.
enum class ZUVPLMCommitMode {
    Immediate = 0,
    AtCommit = 1,  ///< As the last part of the transaction; at once outside one.
};

/// One action on objects of one kind.
struct ZUVPLMModelerEvent {
    ZUVPLMActionType action;
    ZUVPLMEntityType entityType;
    ZUVListValZUVBaseUnknown_var entities;
};

/// Lets an event pass when both its entity type and its action are listed.
struct ZUVPLMModelerEventFilter {
    std::vector<ZUVPLMEntityType> entityTypes;
    std::vector<ZUVPLMActionType> actions;
};

ZUV_DECLARE_INTERFACE(ZUVIPLMModelerEventListener);
/// Hears the events of a modeler.
class ZUVIPLMModelerEventListener : public virtual ZUVBaseUnknown {
public:
    virtual bool Accepts(const ZUVPLMModelerEvent& event) const = 0;
    virtual ZUVPLMCommitMode GetCommitMode() const = 0;
    /// Receives accepted events, oldest first.
    virtual void ProcessEvent(const ZUVList<ZUVPLMModelerEvent>& events) = 0;
};

/// The base of listeners, which leaves only `ProcessEvent` to write.
class ZUV_HOST_EXPORT ZUVPLMModelerEventListenerAdaptor : public virtual ZUVIPLMModelerEventListener {
public:
    bool Accepts(const ZUVPLMModelerEvent& event) const override;
    ZUVPLMCommitMode GetCommitMode() const override { return _commitMode; }

protected:
    void SetEventFilter(ZUVPLMModelerEventFilter filter) { _filter = std::move(filter); }
    void SetCommitMode(ZUVPLMCommitMode mode) { _commitMode = mode; }

private:
    ZUVPLMModelerEventFilter _filter;
    ZUVPLMCommitMode _commitMode = ZUVPLMCommitMode::Immediate;
};

/// The modeler that the product structure sends its events as.
inline constexpr std::string_view kProductModeler = "Product";

/// The listeners of the process, in order of subscription. It outlives sessions and does not own its listeners: each
/// stays alive until it is unsubscribed, or until the last session is closed.
class ZUV_HOST_EXPORT ZUVPLMModelerEventRegister {
public:
    /// E_INVALIDARG for an unknown modeler; S_FALSE when the listener is subscribed already.
    HRESULT Subscribe(std::string_view modeler, ZUVIPLMModelerEventListener& listener);
    /// S_FALSE when the listener is not subscribed.
    HRESULT Unsubscribe(std::string_view modeler, ZUVIPLMModelerEventListener& listener);

private:
    friend class ZUVPLMModelerEventProvider;

    std::vector<ZUVIPLMModelerEventListener*> _listeners;
};

/// The source of the events.
class ZUV_HOST_EXPORT ZUVPLMModelerEventProvider {
public:
    static ZUVPLMModelerEventRegister& GetEventRegister();

    /// Tells the immediate listeners now and the others at the commit, by when an object that was created and removed
    /// again is left out.
    static void Send(ZUVPLMModelerEvent event);

private:
    static void Deliver(const ZUVPLMModelerEvent& event, ZUVPLMCommitMode mode);
};
