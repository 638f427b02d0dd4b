#pragma once

#include "workspace/QORIBmeWorkspaceAccess.h"

ZUV_FORWARD(WUNIPLMBmWorkspaceStorageAbstraction);
ZUV_FORWARD(ZUVIContainer);

/// Finds or creates the workspace in the storage of the object that it extends. What a failed creation has stored
/// stays; so the init class is judged before anything is stored.
class QORBmeExtIBmeWorkspaceAccess : public virtual QORIBmeWorkspaceAccess {
public:
    HRESULT FindOrCreateWorkspace(const ZUVString& initClass, QORIBmeWorkspace_var& workspace) override;
    HRESULT FindWorkspace(QORIBmeWorkspace_var& workspace) override;
    HRESULT CreateWorkspace(const ZUVString& initClass, QORIBmeWorkspace_var& workspace) override;

protected:
    struct ContainerNames {
        ZUVUnicodeString name;
        ZUVUnicodeString lateType;
        ZUVUnicodeString superType;
    };

    /// Those of the container that holds the workspace's features.
    virtual ContainerNames GetContainerNames() const = 0;
    /// The kind of workspace to create for an init class; fails when that cannot have one here.
    virtual HRESULT ChooseWorkspaceType(const ZUVString& initClass, QORBmWorkspaceType& type) const = 0;
    /// Instantiates the workspace and hands it to whatever leads to it after a load.
    virtual HRESULT CreateWorkspaceFeature(const ZUVIContainer_var& container, QORBmWorkspaceType type,
                                           QORIBmeWorkspace_var& workspace) = 0;

private:
    using Initialisation = HRESULT (QORIBmeWorkspace::*)();

    HRESULT CreateAndInit(const ZUVString& initClass, Initialisation initialise, QORIBmeWorkspace_var& workspace);
    HRESULT CreateWorkspaceInContainer(const ZUVString& initClass, QORIBmeWorkspace_var& workspace);
    WUNIPLMBmWorkspaceStorageAbstraction_var GetLoadedStorage();
    ZUVIContainer_var FindContainer(const ZUVUnicodeString& name);
    HRESULT FindOrCreateContainer(const ContainerNames& names, ZUVIContainer_var& container);
};
