#pragma once

#include <vector>

#include "host/base/ZUVExport.h"
#include "host/component/ZUVBaseUnknown.h"

ZUV_DECLARE_INTERFACE(ZUVIModelEvents);
/// Passes the news of a change from an object to the objects that show it.
class ZUVIModelEvents : public virtual ZUVBaseUnknown {
public:
    /// Sends a notification to this object's receivers, in order of connection.
    virtual void Dispatch(const ZUVBaseUnknown_var& notification) = 0;
    /// Makes this object a receiver of `sender`; nothing happens when that sends no model events.
    virtual void ConnectTo(const ZUVBaseUnknown_var& sender) = 0;
    virtual void DeconnectFrom(const ZUVBaseUnknown_var& sender) = 0;
    virtual void Receive(const ZUVBaseUnknown_var& notification) = 0;
};

/// The base of the extensions that answer `ZUVIModelEvents`. What it receives it passes on; a connection keeps neither
/// end alive.
class ZUV_HOST_EXPORT ZUVExtIModelEvents : public virtual ZUVIModelEvents {
public:
    ~ZUVExtIModelEvents() override;

    void Dispatch(const ZUVBaseUnknown_var& notification) override;
    void ConnectTo(const ZUVBaseUnknown_var& sender) override;
    void DeconnectFrom(const ZUVBaseUnknown_var& sender) override;
    void Receive(const ZUVBaseUnknown_var& notification) override { Dispatch(notification); }

private:
    std::vector<ZUVExtIModelEvents*> _senders;
    std::vector<ZUVExtIModelEvents*> _receivers;
    bool _isDispatching = false;
};
