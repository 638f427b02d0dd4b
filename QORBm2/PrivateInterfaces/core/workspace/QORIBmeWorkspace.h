#pragma once

#include "core/workspace/QORIBmeCoreWorkspace.h"
#include "interfaces/workspace/QORIBmWorkspace.h"
#include "interfaces/workspace/QORIBmWorkspacePrivateAccess.h"

enum class ZUVOmbUndoRedoEventID;
ZUV_FORWARD(QORIBmActivity);
ZUV_FORWARD(QORIBmeWorkspaceCusto);

/// Why a workspace is being initialised.
enum class WorkspaceInitMode { AfterLoad = 0, AfterCreation = 1, AfterAccess = 2 };

/// All that the engine asks of a workspace. It includes the public, the core and the private-access operations, which
/// their own interfaces document.
ZUV_DECLARE_INTERFACE(QORIBmeWorkspace, "{CE59240A-C7CA-45E0-9F0A-259EEFA04D54}");
class QORIBmeWorkspace : public ZUVExtends<QORIBmWorkspace>,
                         public virtual QORIBmeCoreWorkspace,
                         public virtual QORIBmWorkspacePrivateAccess {
public:
    /// The container through which links reach the workspace's entities.
    virtual ZUVIContainer_var GetStorageContainer() = 0;
    virtual ZUVIContainer_var GetFeatureContainer() = 0;
    /// Appends the front objects that answer the named interface; S_FALSE when the workspace is inactive.
    virtual HRESULT ListEntitiesImplementing(const ZUVString& interfaceName,
                                             ZUVListValZUVBaseUnknown_var& entities) = 0;
    /// Gives a new workspace what it starts with, such as its behaviour.
    virtual HRESULT CreateDefaultContent() = 0;
    virtual HRESULT InitAfterCreation() = 0;
    /// S_FALSE when the workspace stays inactive.
    virtual HRESULT InitAfterLoad() = 0;
    virtual HRESULT InitAfterAccess() = 0;
    /// E_ACCESSDENIED when the init class is not available.
    virtual HRESULT GetCusto(QORIBmeWorkspaceCusto_var& custo) = 0;
    /// The late type that the customisation chooses for a new entity of a base type, below the given front object.
    virtual HRESULT CheckInputConsistency(const ZUVBaseUnknown_var& father, const ZUVUnicodeString& baseLateType,
                                          ZUVUnicodeString& lateType) = 0;
    /// Redraws and notifies after a transaction, an undo or a redo that changed the workspace.
    virtual void RefreshAfterTransaction(ZUVOmbUndoRedoEventID event) = 0;
    virtual HRESULT AddSharedActivity(QORIBmActivity_var& activity, const ZUVUnicodeString& preferredName) = 0;
    /// Moves the workspace's counter and the global one, and answers the workspace's new value.
    virtual std::uint32_t IncrementCounterVersion() = 0;
    /// The same, now and at the undo and redo of the current transaction.
    virtual void IncrementCounterVersionWithUndo() = 0;
    /// Empty, with S_FALSE.
    virtual HRESULT GetRoidString(ZUVString& roid) = 0;
    /// What every initialisation does, and what the kind of workspace adds.
    virtual HRESULT Init(WorkspaceInitMode mode) = 0;
    virtual HRESULT InitWorkspaceKind(WorkspaceInitMode mode) = 0;
    /// Lets the behaviour instances that are linked with the workspace's representation rebuild their views.
    virtual HRESULT RefreshLinkedBehaviorInstances() = 0;
    /// May replace the init class that is about to be bound; S_FALSE when the kind has no say.
    virtual HRESULT BindInitClass(ZUVString& initClass) = 0;
    virtual void ListRootEntities(ZUVListValZUVBaseUnknown_var& entities) = 0;
    /// Makes a typed entity without placing it. An empty identifier asks for a new one.
    virtual HRESULT InstantiateEntity(const ZUVUnicodeString& featureType, const ZUVUnicodeString& baseLateType,
                                      const ZUVUnicodeString& finalLateType, const ZUVUnicodeString& name,
                                      const ZUVUnicodeString& roid, QORIBmeCoreEntity_var& entity,
                                      QORBmeCreatedObjects& created) = 0;
};
