#pragma once

#include <string_view>
#include <utility>

#include "host/component/ZUVCallbackManager.h"

/// What the events of a document carry.
class ZUVSpecNotification final : public ZUVNotification {
public:
    explicit ZUVSpecNotification(ZUVListValZUVBaseUnknown_var path) : _path(std::move(path)) {}

    /// The container of the feature concerned, then the feature.
    const ZUVListValZUVBaseUnknown_var& GivePath() const { return _path; }

private:
    ZUVListValZUVBaseUnknown_var _path;
};

ZUV_DECLARE_INTERFACE(ZUVIDocEvents);

/// Tells of the features that enter and leave a document, by undo and redo too.
class ZUVIDocEvents : public virtual ZUVBaseUnknown {
public:
    virtual std::string_view GetCreationEvent() const = 0;
    virtual std::string_view GetRemovalEvent() const = 0;
    virtual ZUVCallbackManager& GetCallbackManager() = 0;
};
