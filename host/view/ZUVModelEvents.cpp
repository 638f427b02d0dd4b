/*
 * Records each connection at both ends, so that a notification runs from a sender to its receivers
 * and, as receiving dispatches again, on down the chain.
 */
#include "host/view/ZUVModelEvents.h"

#include <algorithm>

#include "host/base/ZUVScopeGuard.h"

namespace {

ZUVExtIModelEvents* ModelEventsOf(const ZUVBaseUnknown_var& object) {
    return dynamic_cast<ZUVExtIModelEvents*>(ZUVCast<ZUVIModelEvents>(object.Get()));
}

}  // namespace

// The lists hold raw pointers, so each partner must forget this object before it is gone.
ZUVExtIModelEvents::~ZUVExtIModelEvents() {
    for (ZUVExtIModelEvents* const sender : _senders) std::erase(sender->_receivers, this);
    for (ZUVExtIModelEvents* const receiver : _receivers) std::erase(receiver->_senders, this);
}

void ZUVExtIModelEvents::Dispatch(const ZUVBaseUnknown_var& notification) {
    // Connections may form a cycle, and a receiver may change them.
    if (_isDispatching) return;
    // If A and B receive from each other, A's dispatch reaches B, B's reaches A again, and that
    // second call returns at once.
    const auto dispatching = ZUVScopedValue(_isDispatching, true);
    // Handles keep the receivers alive during the loop; one disconnected meanwhile still gets this
    // notification.
    const std::vector<ZUVIModelEvents_var> receivers(_receivers.begin(), _receivers.end());
    for (const ZUVIModelEvents_var& receiver : receivers) receiver->Receive(notification);
}

void ZUVExtIModelEvents::ConnectTo(const ZUVBaseUnknown_var& sender) {
    ZUVExtIModelEvents* const events = ModelEventsOf(sender);
    if (!events || std::find(_senders.begin(), _senders.end(), events) != _senders.end()) return;
    _senders.push_back(events);
    events->_receivers.push_back(this);
}

void ZUVExtIModelEvents::DeconnectFrom(const ZUVBaseUnknown_var& sender) {
    ZUVExtIModelEvents* const events = ModelEventsOf(sender);
    // A null pointer is never in the list, so events is dereferenced only when a connection
    // existed.
    if (std::erase(_senders, events) > 0) std::erase(events->_receivers, this);
}
