#pragma once

// The listeners that make the behaviour instances of resources follow the product structure.

#include "QORBm2Export.h"
#include "host/plm/ZUVPLMModelerEvents.h"

/// Takes the behaviour instances of a product or representation instance away before that is deleted.
class QORBM2_EXPORT QORBmPLMModelerEventListener final : public ZUVPLMModelerEventListenerAdaptor {
public:
    /// Subscribes the process's listener, unless it is subscribed already.
    static HRESULT InitListener();

    QORBmPLMModelerEventListener();
    void ProcessEvent(const ZUVList<ZUVPLMModelerEvent>& events) override;

private:
    static void _Process(ZUVPLMActionType action, ZUVPLMEntityType entityType, const ZUVBaseUnknown_var& entity);
};

/// Instantiates the behaviour of a new product instance in the behaviours that use it, at the commit.
class QORBM2_EXPORT QORBmPLMModelerEventListenerAsync final : public ZUVPLMModelerEventListenerAdaptor {
public:
    /// Subscribes the process's listener, unless it is subscribed already.
    static HRESULT InitListener();

    QORBmPLMModelerEventListenerAsync();
    void ProcessEvent(const ZUVList<ZUVPLMModelerEvent>& events) override;

private:
    static void _Process(ZUVPLMActionType action, ZUVPLMEntityType entityType, const ZUVBaseUnknown_var& entity);
};
