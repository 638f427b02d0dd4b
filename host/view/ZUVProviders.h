#pragma once

// Providers add what an application has to show to the host's trees, menus and 3D views.

#include "host/base/ZUVExport.h"
#include "host/component/ZUVBaseUnknown.h"

ZUV_DECLARE_INTERFACE(ZUVI3DVisuProvider);
/// Adds objects to the 3D view.
class ZUVI3DVisuProvider : public virtual ZUVBaseUnknown {
public:
    /// Appends the objects to draw with `object`.
    virtual HRESULT GetChildren(const ZUVBaseUnknown_var& object, ZUVListValZUVBaseUnknown_var& children) = 0;
};

ZUV_DECLARE_INTERFACE(ZUVINavigateProvider);
/// Adds nodes to a tree.
class ZUVINavigateProvider : public virtual ZUVBaseUnknown {
public:
    /// Appends the nodes to show under `object`.
    virtual HRESULT GetChildren(const ZUVBaseUnknown_var& object, ZUVListValZUVBaseUnknown_var& children) = 0;
};

ZUV_DECLARE_INTERFACE(ZUVICtxMenuProvider);
/// Adds commands to a context menu.
class ZUVICtxMenuProvider : public virtual ZUVBaseUnknown {
public:
    /// Appends the commands to offer on `object`.
    virtual HRESULT GetCommands(const ZUVBaseUnknown_var& object, ZUVListValZUVUnicodeString& commands) = 0;
};

ZUV_DECLARE_INTERFACE(ZUVIProviders);
/// A providers manager, made by the name "ZUVPrdVisuProviders" or "ZUVRepVisuProviders". The managers of one name share
/// their providers until the session closes.
class ZUVIProviders : public virtual ZUVBaseUnknown {
public:
    /// S_FALSE when one of its class is there already for that interface; E_INVALIDARG when it does not answer it.
    virtual HRESULT AddProvider(const IID& iid, const ZUVBaseUnknown_var& provider) = 0;
    /// In order of registration.
    virtual ZUVListValZUVBaseUnknown_var ListProviders(const IID& iid) const = 0;
};

/// Empties every manager.
ZUV_HOST_EXPORT void ZUVReleaseProviders();
