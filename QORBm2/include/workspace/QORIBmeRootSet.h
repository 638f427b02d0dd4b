#pragma once

// The interfaces through which the host's container framework reaches the workspace of a behaviour container.

#include "host/feature/storage/ZUVIContainer.h"

ZUV_DECLARE_INTERFACE(QORIBmeRootSet, "{BC5B9238-836E-4731-AF1E-714A348B4C70}");
/// The feature that records which workspace a behaviour container holds.
class QORIBmeRootSet : public virtual ZUVBaseUnknown {
public:
    /// Leaves the handle as it is when there is no workspace.
    virtual HRESULT GetWorkspace(ZUVBaseUnknown_var& workspace) = 0;
    virtual HRESULT SetWorkspace(const ZUVBaseUnknown_var& workspace) = 0;
};

ZUV_DECLARE_INTERFACE(QORIBmeContainerDelegateInit, "{721EA1A5-D35C-45E1-BBD9-0D4D3A6694A3}");
/// Initialises the workspace of a behaviour container that has been loaded.
class QORIBmeContainerDelegateInit : public ZUVExtends<ZUVICbiInitDelegate> {};

ZUV_DECLARE_INTERFACE(QORIBmeContainerDelegateCCP, "{CABB86CD-4FE3-4869-AF96-A568AEB6C736}");
/// The copy-and-paste delegate of a behaviour container. The engine names it and leaves it to other modules.
class QORIBmeContainerDelegateCCP : public virtual ZUVBaseUnknown {};
