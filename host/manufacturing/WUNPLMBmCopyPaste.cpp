// Copy and paste of behaviour entities, with the proxies that stand for them.

#include <utility>
#include <vector>

#include "host/base/ZUVScopeGuard.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/model/LifeCycleObject.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "host/feature/storage/ZUVIContainer.h"
#include "interfaces/behavior/QORIBmeNewCCP.h"
#include "interfaces/behavior/QORIBmePasteSupport.h"
#include "interfaces/entity/QORIBmActivityProxy.h"
#include "interfaces/entity/QORIBmEntity.h"
#include "interfaces/lcm/QORILcmProxy.h"
#include "interfaces/workspace/QORIBmWorkspace.h"

namespace {

struct CopiedEntity {
    QORIBmeStoredEntity_var original;
    QORIBmeStoredEntity_var copy;
};

/// Every entity of a tree with its counterpart in a fresh copy, fathers first. Those in data sets count too.
std::vector<CopiedEntity> PairEntities(const ZUVISpecObject_var& original, const ZUVISpecObject_var& copy) {
    std::vector<CopiedEntity> entities;
    std::vector<std::pair<ZUVISpecObject_var, ZUVISpecObject_var>> features{{original, copy}};
    for (std::size_t next = 0; next < features.size(); ++next) {
        const auto [from, to] = features[next];
        if (from->Answers(IID_QORIBmeStoredEntity)) entities.push_back({from, to});
        const auto originals = from->ListChildren();
        const auto copies = to->ListChildren();
        for (std::size_t i = 0; i < originals.size(); ++i) features.emplace_back(originals[i], copies[i]);
    }
    return entities;
}

/// Copies a feature that no attribute owns into the container of its new father.
HRESULT CopyUnder(const ZUVISpecObject_var& father, const ZUVISpecObject_var& original, ZUVISpecObject_var& copy) {
    copy = ZUVSpecObjServices::DeepCopy(original, father->GetFeatContainer());
    return copy ? copy->SetProvisionalFather(father) : E_ACCESSDENIED;
}

/// A proxy only links to its trajectory table, yet shares it with no other.
HRESULT GiveOwnTrajectoryTable(const QORIBmActivityProxy_var& proxy) {
    ZUVBaseUnknown_var table;
    if (proxy) proxy->GetTrajectoryTable(table);
    if (!ZUVISpecObject_var(table)) return S_OK;
    ZUVISpecObject_var copy;
    RETURN_IF_FAILED(CopyUnder(proxy, table, copy));
    return proxy->SetTrajectoryTable(copy);
}

/// Gives the copy of an entity the proxies that the original has in its own container.
HRESULT CopyProxies(const CopiedEntity& entity, const ZUVISpecObject_var& workspace) {
    const QORIBmEntity_var original = entity.original->GetEntity();
    ZUVListValZUVBaseUnknown_var proxies;
    if (original) RETURN_IF_FAILED(original->ListOfAttachedProxies(proxies));
    for (const ZUVISpecObject_var proxy : proxies) {
        if (proxy->GetFeatContainer() != ZUVISpecObject_var(entity.original)->GetFeatContainer()) continue;
        ZUVISpecObject_var copy;
        RETURN_IF_FAILED(CopyUnder(workspace, proxy, copy));
        RETURN_IF_FAILED(QORILcmProxy_var(copy)->BindLogicEntity(entity.copy->GetEntity()));
        RETURN_IF_FAILED(GiveOwnTrajectoryTable(copy));
    }
    return S_OK;
}

class WUNEPLMBmCopyPaste final : public QORIBmeNewCCP {
public:
    HRESULT CopyFrom(const ZUVBaseUnknown_var& source, ZUVBaseUnknown_var& copy, PasteMode mode, bool cut) override {
        copy = nullptr;
        if (IsNull()) return E_ACCESSDENIED;
        const QORIBmePasteTarget_var target = this;
        ZUVISpecObject_var original;
        RETURN_IF_FAILED(target->GetFeatureToCopy(source, original));
        QORIBmWorkspace_var workspace;
        RETURN_IF_FAILED(QORIBmEntity_var(this)->GetOwningWorkspace(workspace));
        ZUVIContainer_var container;
        RETURN_IF_FAILED(workspace->RetrieveFeatureContainer(container));

        const ZUVISpecObject_var pasted = ZUVSpecObjServices::DeepCopy(original, container);
        if (!pasted) return E_ACCESSDENIED;
        const ZUVScopeExit discardUnfinished([&] {
            if (!copy) LifeCycleObject_var(pasted)->remove();
        });
        const std::vector<CopiedEntity> entities = PairEntities(original, pasted);
        // Outside the model no entity can be asked for, so none is ever seen under its original's identifier.
        for (const CopiedEntity& entity : entities) RETURN_IF_FAILED(entity.copy->RenewIdentifier());
        RETURN_IF_FAILED(target->TakeCopyIn(pasted, mode));
        for (const CopiedEntity& entity : entities) RETURN_IF_FAILED(CopyProxies(entity, workspace));
        for (const CopiedEntity& entity : entities) {
            if (const QORIBmEntity_var front = entity.copy->GetEntity()) RETURN_IF_FAILED(front->AfterPaste());
        }

        copy = entities.front().copy->GetEntity();
        if (!copy) return E_UNEXPECTED;
        if (cut) LifeCycleObject_var(original)->remove();
        return S_OK;
    }
};

}  // namespace

ZUV_EXTENSION(WUNEPLMBmCopyPaste, "QORBmeBehavior", BOA(QORIBmeNewCCP));
