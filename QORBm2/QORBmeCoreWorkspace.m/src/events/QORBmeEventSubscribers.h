#pragma once

// The subscribers of QORBmeUndoRedoEventNotifier. Each collects changes until it is flushed.

#include <cstdint>
#include <optional>

#include "host/base/ZUVOmxCollections.h"
#include "host/feature/undo/ZUVOmbUndoRedoObserver.h"
#include "host/plm/ZUVPLMModelerEvents.h"
#include "notification/QORBmTransactionNotifications.h"

class ZUVFmEvent;
class ZUVISpecObject;
ZUV_FORWARD(QORBmeCatalogEventSubscriber);
ZUV_FORWARD(QORIBmeWorkspace);

/// What clients are told for an event of the history; nothing for one that does not end a transaction.
std::optional<QORBmTransactionStep> TransactionStepOf(ZUVOmbUndoRedoEventID event);

/// Watches the features of one catalog.
class QORBmeCatalogEventSubscriber : public virtual ZUVBaseUnknown {
public:
    /// Moves the change counter of a container's workspace, and has that workspace refreshed at the next flush.
    void AddContainer(const ZUVBaseUnknown_var& container);
    /// Lets go of a container that is closed.
    void RemoveContainer(const ZUVBaseUnknown_var& container) {
        _latest = {};
        _pendingContainers.Remove(container);
    }
    /// Refreshes each workspace that has changed, once, in order of first change.
    void Flush(ZUVOmbUndoRedoEventID event);

protected:
    /// Answers the subscriber, which stays silent unless `listen` is set; nothing when the catalog cannot be bound.
    QORBmeCatalogEventSubscriber_var Watch(std::string_view client, std::string_view catalog, bool listen);

private:
    /// A changed container and the workspace found for it, which holds while no root set changes and neither is
    /// removed. Without a placement it is searched again.
    struct Pending {
        QORIBmeWorkspace_var workspace;
        std::optional<std::uint64_t> placement;
    };

    virtual bool Concerns(const ZUVISpecObject&) const { return true; }
    virtual void OnFeature(const ZUVISpecObject& feature);

    /// The workspace of the container, searched again unless the record still holds it. The record keeps it.
    static QORIBmeWorkspace* WorkspaceOf(const ZUVBaseUnknown_var& container, Pending& pending);
    HRESULT Bind(std::string_view client, std::string_view catalog, bool listen);
    void OnFeatureEvent(ZUVFmEvent& event);

    /// The record of a container, which is added when there is none.
    Pending& PendingOf(const ZUVBaseUnknown_var& container);

    ZUVOmxBaseMap<ZUVBaseUnknown_var, Pending> _pendingContainers;
    /// The record of the container that changed last, as changes come in runs from one container. Any other change
    /// of the records forgets it.
    struct {
        const ZUVBaseUnknown* container = nullptr;
        Pending* pending = nullptr;
    } _latest;
};

/// Watches the engine's own features.
class QORBmeCoreFeaturesEventSubscriber final : public QORBmeCatalogEventSubscriber {
public:
    static QORBmeCatalogEventSubscriber_var Create();
};

/// Watches the root sets, through which containers name their workspaces: any change of one makes every
/// subscriber search the workspaces of its changed containers again.
class QORBmeRootSetEventSubscriber final : public QORBmeCatalogEventSubscriber {
public:
    static QORBmeCatalogEventSubscriber_var Create();

private:
    void OnFeature(const ZUVISpecObject& feature) override;
};

/// Watches proxies.
class QORBmeProxyEventSubscriber final : public QORBmeCatalogEventSubscriber {
public:
    static QORBmeCatalogEventSubscriber_var Create();
};

/// Watches the host's simulation scenarios.
class QORBmeSimRepModelerEventSubscriber final : public QORBmeCatalogEventSubscriber {
public:
    static QORBmeCatalogEventSubscriber_var Create();

private:
    bool Concerns(const ZUVISpecObject& feature) const override;
};

class QORBmeResourceEventSubscriber;

/// Hands events of the product structure to its owner, for as long as it lives.
class QORBmeResourceEventSubscriberAdaptor : public ZUVPLMModelerEventListenerAdaptor {
public:
    ~QORBmeResourceEventSubscriberAdaptor() override;
    void ProcessEvent(const ZUVList<ZUVPLMModelerEvent>& events) override;

protected:
    QORBmeResourceEventSubscriberAdaptor(QORBmeResourceEventSubscriber& owner, std::vector<ZUVPLMActionType> actions,
                                         ZUVPLMCommitMode commitMode);

private:
    QORBmeResourceEventSubscriber& _owner;
};

/// Hears creations and deletions at the commit.
class QORBmeResourceEventSubscriberAsync final : public QORBmeResourceEventSubscriberAdaptor {
public:
    explicit QORBmeResourceEventSubscriberAsync(QORBmeResourceEventSubscriber& owner);
};

/// Hears deletions and changes at once.
class QORBmeResourceEventSubscriberSync final : public QORBmeResourceEventSubscriberAdaptor {
public:
    explicit QORBmeResourceEventSubscriberSync(QORBmeResourceEventSubscriber& owner);
};

/// Watches the occurrences of resources, on which the checks of any workspace may depend.
class QORBmeResourceEventSubscriber final : public virtual ZUVBaseUnknown {
public:
    /// Moves the module-wide change counter when the object is an occurrence of a resource.
    void OnPLMEvent(const ZUVBaseUnknown_var& object);
    /// Sends one resource notification when any resource has changed.
    void Flush(ZUVOmbUndoRedoEventID event);

private:
    QORBmeResourceEventSubscriberAsync _asyncListener{*this};
    QORBmeResourceEventSubscriberSync _syncListener{*this};
    bool _dirty = false;
};
