// The IOs and services that a behaviour instance shows, and how they find their stored data again.

#include <unordered_map>

#include "core/data/QORIBmeCoreDataSet.h"
#include "core/workspace/QORIBmeCoreWorkspace.h"
#include "diagnostics/QORBmFailure.h"
#include "instance/QOREBmeCoreBehaviorInstance.h"
#include "interfaces/behavior/QORIBmBehavior.h"
#include "interfaces/data/QORIBmExternalIO.h"
#include "interfaces/procedure/QORIBmService.h"
#include "shared/QORBmeFrontAndCore.h"

/// The data features of a behaviour instance, sorted by what they belong to. A definition is the front object of an IO
/// or a service of the behaviour.
struct QORBmeStoredViewData {
    struct Item {
        ZUVBaseUnknown_var array;
        int position;
        QORIBmeCoreEntity_var data;
    };

    std::unordered_map<ZUVBaseUnknown_var, QORIBmeCoreEntity_var> ofDefinition;  ///< Of several, the first.
    std::vector<Item> items;
    ZUVListValZUVBaseUnknown_var stale;  ///< What they belonged to is gone.

    HRESULT Add(const QORIBmeCoreEntity_var& data) {
        QOR_EXPECT(data);
        const QORBmeAttributes attributes(data);
        ZUVBaseUnknown_var entity;
        attributes->GetExternalLink(attributes.KeyOf(Key::EntityInstanceDataEntityReference), entity);
        if (!entity) {
            stale.Append(data);
            return S_OK;
        }

        const ZUVBaseUnknown_var definition = FrontOf(entity);
        QOR_EXPECT(definition);
        if (const int position = attributes.Integer(Key::EntityInstanceDataPosition); position != 0) {
            items.push_back({definition, position, data});
        } else {
            ofDefinition.emplace(definition, data);
        }
        return S_OK;
    }

    QORIBmeCoreEntity_var Find(const ZUVBaseUnknown_var& definition) const {
        const auto found = ofDefinition.find(definition);
        return found != ofDefinition.end() ? found->second : nullptr;
    }
};

// Building.

HRESULT QOREBmeCoreBehaviorInstance::RefreshEntityInstances() {
    // A failure was reported where it arose, and must not keep the other instances of a load from being built.
    BuildEntityInstances();
    return S_OK;
}

HRESULT QOREBmeCoreBehaviorInstance::BuildEntityInstances() {
    QORIBmBehavior_var behavior;
    QOR_TRY(GetBehavior(behavior));
    if (!behavior) return S_OK;

    QORBmeStoredViewData stored;
    for (const ZUVISpecObject_var& data : Attributes().Features(Key::BehaviorInstanceEntityInstanceData)) {
        RETURN_IF_FAILED(stored.Add(data));
    }
    const auto dataOf = [&](const ZUVBaseUnknown_var& definition) { return stored.Find(definition); };

    ZUVListValZUVBaseUnknown_var ios;
    QOR_TRY(behavior->ListIOs(ios, /*expandArrays=*/false));
    // No mapping ends in a new instance, so filling a cell does not go over all its mappings for each one.
    if (!ios.empty() && !ZUVISpecObject_var(this)->ListReferrers().empty()) {
        const QORIBmeCoreDataSet_var dataSet = GetDataSet();
        QOR_EXPECT(dataSet);
        dataSet->InvalidateMappings();
    }
    _ios.Complete(this, ios, dataOf);
    RETURN_IF_FAILED(BindItemData(stored));

    ZUVListValZUVBaseUnknown_var services;
    QOR_TRY(behavior->ListServices(services));
    _services.Complete(this, services, dataOf);

    // A load must not change the model, so the removal waits for the next edit.
    const QORIBmeCoreWorkspace_var workspace = WorkspaceOf(this);
    QOR_EXPECT(workspace);
    for (const ZUVBaseUnknown_var& data : stored.stale) workspace->AddPendingRemoval(data);
    return S_OK;
}

HRESULT QOREBmeCoreBehaviorInstance::BindItemData(QORBmeStoredViewData& stored) {
    for (const auto& [array, position, data] : stored.items) {
        if (!array->Answers(IID_QORIBmExternalIO)) continue;
        QORBmeCoreIOInst* const view = _ios.Find(array);
        QOR_TRY(view ? S_OK : E_FAIL);

        QORIBmExternalIO_var item;
        const HRESULT result = view->IsArray() ? view->GetItemByPosition(position, item) : E_INVALIDARG;
        if (result == E_INVALIDARG) {
            stored.stale.Append(data);
            continue;
        }
        QOR_TRY(result);
        const QORIBmeCoreIO_var core = CoreOf(item);
        QOR_EXPECT(core);
        core->SetConcreteData(data);
    }
    return S_OK;
}

HRESULT QOREBmeCoreBehaviorInstance::AddIOInstance(const QORIBmExternalIO_var& io) {
    QOR_EXPECT(CoreOf(io));
    _ios.Add(this, io);
    return S_OK;
}

HRESULT QOREBmeCoreBehaviorInstance::AddServiceInstance(const QORIBmService_var& service) {
    QOR_EXPECT(CoreOf(service));
    _services.Add(this, service);
    return S_OK;
}

HRESULT QOREBmeCoreBehaviorInstance::ChangeComponentState(ComponentState from, ComponentState to) {
    _ios.PropagateComponentState(from, to);
    _services.PropagateComponentState(from, to);
    return ZUVBaseUnknown::ChangeComponentState(from, to);
}

// Finding and listing.

HRESULT QOREBmeCoreBehaviorInstance::GetIOInstance(const QORIBmExternalIO_var& io, QORIBmExternalIO_var& ioInstance) {
    // Copied first: a caller may pass one handle for both.
    const QORIBmExternalIO_var definition = io;
    ioInstance = nullptr;
    QOR_EXPECT(definition);

    QORIBmExternalIO_var wholeIO = definition;
    int position = 0;
    if (definition->IsArrayItem()) {
        QOR_TRY(definition->GetParentArrayIO(wholeIO));
        QOR_TRY(definition->GetItemPosition(position));
    }

    QORBmeCoreIOInst* const view = _ios.Find(wholeIO);
    if (!view) return E_FAIL;
    if (position == 0) {
        ioInstance = view->GetLateTypedEntity();
    } else {
        QOR_TRY(view->GetItemByPosition(position, ioInstance));
    }
    return ioInstance ? S_OK : E_FAIL;
}

HRESULT QOREBmeCoreBehaviorInstance::GetServiceInstance(const QORIBmService_var& service,
                                                        QORIBmService_var& serviceInstance) {
    const QORIBmService_var definition = service;
    serviceInstance = nullptr;
    QOR_EXPECT(definition);
    QORBmeCoreServiceInst* const view = _services.Find(definition);
    if (!view) return E_FAIL;
    serviceInstance = view->GetLateTypedEntity();
    QOR_EXPECT(serviceInstance);
    return S_OK;
}

HRESULT QOREBmeCoreBehaviorInstance::ListIOs(ZUVListValZUVBaseUnknown_var& ios, bool expandArrays) {
    for (const auto& view : _ios.List()) {
        if (expandArrays && view->IsArray()) {
            QOR_TRY(view->VisitGroupItems(ios));
        } else {
            RETURN_IF_FAILED(AppendFrontOf(view, ios));
        }
    }
    return S_OK;
}

HRESULT QOREBmeCoreBehaviorInstance::ListServices(ZUVListValZUVBaseUnknown_var& services) {
    for (const auto& view : _services.List()) RETURN_IF_FAILED(AppendFrontOf(view, services));
    return S_OK;
}
