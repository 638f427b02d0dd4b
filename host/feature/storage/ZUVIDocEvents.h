#pragma once

#include <span>
#include <string_view>

#include "host/component/ZUVCallbackManager.h"

/// What the events of a document carry.
class ZUVSpecNotification final : public ZUVNotification {
public:
    /// The path is the sender's, and lasts as long as the notification.
    explicit ZUVSpecNotification(std::span<const ZUVBaseUnknown_var> path) : _path(path) {}

    /// The container of the feature concerned, then the feature.
    std::span<const ZUVBaseUnknown_var> GivePath() const { return _path; }

private:
    std::span<const ZUVBaseUnknown_var> _path;
};

ZUV_DECLARE_INTERFACE(ZUVIDocEvents);

/// Tells of the features that enter and leave a document, by undo and redo too.
class ZUVIDocEvents : public virtual ZUVBaseUnknown {
public:
    virtual std::string_view GetCreationEvent() const = 0;
    virtual std::string_view GetRemovalEvent() const = 0;
    virtual ZUVCallbackManager& GetCallbackManager() = 0;
};
