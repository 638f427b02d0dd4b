#include "core/behavior/QORIBmeCoreBehavior.h"
#include "core/behavior/QORIBmeCoreBehaviorInstance.h"
#include "core/behavior/QORIBmeCoreBehaviorInterface.h"
#include "core/behavior/QORIBmeExternalIOMappingAccess.h"
#include "core/data/QORIBmeCoreDataSet.h"
#include "core/procedure/QORIBmeCoreProcedure.h"
#include "core/workspace/QORIBmeCoreWorkspace.h"
#include "data/QORBmeCoreIOItemRef.h"
#include "host/base/ZUVScopeGuard.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/link/ZUVILinkableObject.h"
#include "interfaces/behavior/QORIBmBehaviorInterface.h"
#include "interfaces/data/QORIBmExternalIO.h"
#include "shared/QORBmeCoreOsmServices.h"
#include "shared/QORBmeErrorMessages.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/QORBmeStamp.h"
#include "shared/QOREBmeCoreEntityLifeCycle.h"
#include "shared/data/QORBmeCoreValuedDataEntity.h"
#include "transient/QORBmeCoreItemizedIO.h"

namespace {

/// A parameter of a procedure, or an external IO of a behaviour.
class QOREBmeCoreIO final : public QORBmeCoreValuedDataEntity<Key::IODefaultValue>, public QORBmeCoreItemizedIO {
public:
    HRESULT ChangeComponentState(ComponentState from, ComponentState to) override {
        ForwardComponentState(from, to);
        return ExpressionOwner::ChangeComponentState(from, to);
    }

    HRESULT GetIOType(IOType& type) override { return ReadCode(Key::IOType, IOType::Behavior, type); }
    HRESULT SetIOType(IOType type) override { return WriteCode(Key::IOType, IOType::Behavior, type); }
    HRESULT GetDirection(Direction& direction) override {
        return ReadCode(Key::IODirection, Direction::DirUnknown, direction);
    }
    HRESULT SetDirection(Direction direction) override {
        return WriteCode(Key::IODirection, Direction::DirUnknown, direction);
    }
    HRESULT GetDefaultValue(ZUVUnicodeString& text) override { return GetOptionalText(Key::IODefaultValue, text); }
    HRESULT SetDefaultValue(const ZUVUnicodeString& text) override { return WriteInitValue(text); }
    HRESULT UnsetDefaultValue() override { return UnsetInitValue(); }
    HRESULT GetResolvedDataType(DataType& type) override;

    HRESULT GetOwnerBehaviorInterface(QORIBmBehaviorInterface_var& owner) override;
    HRESULT GetExternalIO(QORIBmExternalIO_var& definition) override;
    bool IsDefinitionSide() override { return true; }
    QORIBmeCoreDataSet_var GetDataSet() override;

    HRESULT AddToBehaviorInstances() override;
    HRESULT RefreshItems() override;
    HRESULT BuildItemReferences() override;
    HRESULT ResetArrayItems() override;
    void RemoveItemData() override { RemoveDataOfItems(); }

private:
    /// For an enumeration that is stored as its values, which run from 0 to `last`.
    template <class Code>
    HRESULT ReadCode(ZUVSpecAttrKeyDescriptor& key, Code last, Code& code) const {
        const Code stored{Attributes().Integer(key)};
        if (stored < Code{0} || stored > last) return S_FALSE;
        code = stored;
        return S_OK;
    }

    template <class Code>
    HRESULT WriteCode(ZUVSpecAttrKeyDescriptor& key, Code last, Code code) {
        if (code < Code{0} || code > last) return E_FAIL;
        QOR_REPORT(Attributes().SetInteger(key, static_cast<int>(code)));
        return S_OK;
    }

    QORBmeCoreIOItem_var MakeItem(int position) override { return ZUVMake<QORBmeCoreIOItemRef>(position, this); }
    HRESULT CheckContent(Severity* severity, ZUVUnicodeString* message) override;
    HRESULT CheckParameter(Severity* severity, ZUVUnicodeString* message);
    HRESULT ResolveDataType(DataType& type);
    HRESULT FindCommonTypeOfMappedIOs(DataType& type);

    /// Runs `visit(QORIBmeCoreBehaviorInstance&, const QORIBmExternalIO_var& thisIO)` for each loaded instance of the
    /// owning behaviour.
    HRESULT ForEachBehaviorInstance(auto&& visit) {
        const auto behavior = QORBmeCoreOsmServices::QueryInterfaceOnParents<QORIBmeCoreBehavior>(this);
        QOR_EXPECT(behavior);
        ZUVListValZUVBaseUnknown_var instances;
        QOR_TRY(behavior->ListPointingBehaviorInstances(instances, /*onlyVisibleWorkspaces=*/false));
        for (const ZUVBaseUnknown_var& front : instances) {
            const QORIBmeCoreBehaviorInstance_var instance = CoreOf(front);
            const QORIBmExternalIO_var io = FrontOf(this);
            QOR_EXPECT(instance && io);
            QOR_TRY(visit(*instance, io));
        }
        return S_OK;
    }

    QORBmeStampedCache<DataType> _resolvedType;  ///< By the global counter: mappings lead into other workspaces.
    bool _isAskingMappedIOs = false;
};

HRESULT QOREBmeCoreIO::GetOwnerBehaviorInterface(QORIBmBehaviorInterface_var& owner) {
    owner = FrontOf(QORBmeCoreOsmServices::QueryInterfaceOnParents<QORIBmeCoreBehaviorInterface>(this));
    QOR_EXPECT(owner);
    return S_OK;
}

HRESULT QOREBmeCoreIO::GetExternalIO(QORIBmExternalIO_var& definition) {
    definition = FrontOf(this);
    QOR_EXPECT(definition);
    return S_OK;
}

QORIBmeCoreDataSet_var QOREBmeCoreIO::GetDataSet() {
    auto dataSet = QORBmeCoreOsmServices::QueryInterfaceOnParents<QORIBmeCoreDataSet>(this);
    if (!dataSet) ZUV_SOFT_ASSERTION();
    return dataSet;
}

// The resolved type.

HRESULT QOREBmeCoreIO::GetResolvedDataType(DataType& type) {
    type = DataType::Unknown;
    // A mapping is seen from both of its ends, so an untyped IO that this one asks will ask back.
    if (_isAskingMappedIOs) return S_OK;
    const QORIBmeCoreEntity_var entity = this;
    QOR_EXPECT(entity);
    RETURN_IF_FAILED(_resolvedType.Refresh(entity->GetGlobalCounterVersion(),
                                           [this](DataType& resolved) { return ResolveDataType(resolved); }));
    type = *_resolvedType;
    return S_OK;
}

HRESULT QOREBmeCoreIO::ResolveDataType(DataType& type) {
    RETURN_IF_FAILED(QORExtIBmeCoreDataEntity::GetResolvedDataType(type));
    if (type != DataType::Unknown) return S_OK;
    const auto asking = ZUVScopedValue(_isAskingMappedIOs, true);
    return FindCommonTypeOfMappedIOs(type);
}

/// Leaves `type` as it is unless there are mapped IOs and all have one and the same known type.
HRESULT QOREBmeCoreIO::FindCommonTypeOfMappedIOs(DataType& type) {
    const QORIBmeExternalIOMappingAccess_var mappings = FrontOf(this);
    if (!mappings) return S_OK;
    ZUVListValZUVBaseUnknown_var otherEnds;
    QOR_TRY(mappings->ListMappedIOs(otherEnds));

    std::optional<DataType> common;
    for (const QORIBmIO_var other : otherEnds) {
        if (!other) continue;
        DataType otherType = DataType::Unknown;
        QOR_TRY(other->GetResolvedDataType(otherType));
        if (otherType == DataType::Unknown || (common && otherType != *common)) return S_OK;
        common = otherType;
    }
    if (common) type = *common;
    return S_OK;
}

// Items and views.

HRESULT QOREBmeCoreIO::AddToBehaviorInstances() {
    return ForEachBehaviorInstance([](QORIBmeCoreBehaviorInstance& instance, const QORIBmExternalIO_var& io) {
        return instance.AddIOInstance(io);
    });
}

HRESULT QOREBmeCoreIO::RefreshItems() {
    QOR_TRY(BuildItemReferences());
    return AddToBehaviorInstances();
}

HRESULT QOREBmeCoreIO::BuildItemReferences() {
    if (!IsArray()) return S_FALSE;
    const int count = CountItems();
    for (const QORIBmeCoreEntity_var data : Attributes().Features(Key::IOEntityReferenceData)) {
        QOR_EXPECT(data);
        const int position = QORBmeAttributes(data).Integer(Key::EntityReferenceDataPosition);
        if (position > count) {
            const QORIBmeCoreWorkspace_var workspace = WorkspaceOf(this);
            QOR_EXPECT(workspace);
            workspace->AddPendingRemoval(data);
        } else if (position >= 1) {
            ItemAt(position).SetConcreteData(data);
        }
    }
    return S_OK;
}

HRESULT QOREBmeCoreIO::ResetArrayItems() {
    // The views first: the own items are resized only once every view has been.
    // The parameter of a procedure has no views, and may lie outside any behaviour.
    if (QORIBmExternalIO_var(FrontOf(this))) {
        RETURN_IF_FAILED(
            ForEachBehaviorInstance([](QORIBmeCoreBehaviorInstance& instance, const QORIBmExternalIO_var& io) {
                QORIBmExternalIO_var view;
                instance.GetIOInstance(io, view);
                const QORIBmeCoreIO_var core = CoreOf(view);
                return core ? core->ResetArrayItems() : E_UNEXPECTED;
            }));
    }
    ResizeItems();
    return S_OK;
}

// The check.

HRESULT QOREBmeCoreIO::CheckContent(Severity* severity, ZUVUnicodeString* message) {
    if (IOType type{}; GetIOType(type) == S_OK) {
        QOR_CHECK(type == IOType::Behavior ? QORBmeErrorMessages::CheckIOMultipleAssignment(this, severity, message)
                                           : CheckParameter(severity, message));
    }
    QOR_CHECK(CheckExpressions(severity, message));
    return QORBmeErrorMessages::CheckErrorFlag(this, severity, message);
}

HRESULT QOREBmeCoreIO::CheckParameter(Severity* severity, ZUVUnicodeString* message) {
    if (Direction direction{}; GetDirection(direction) != S_OK || direction != Direction::Out) return S_FALSE;
    const auto procedure = QORBmeCoreOsmServices::QueryInterfaceOnParents<QORIBmeCoreProcedure>(this);
    if (!procedure || !procedure->IsSpawnable()) return S_FALSE;
    return ReportError(severity, message, "BMError_IO_OutputNotAllowedOnSpawnableProcedure");
}

/// An IO takes its mappings with it, and the data of its items and its views.
class QOREBmeCoreIOLifeCycle final : public QOREBmeCoreEntityLifeCycle {
    void RemoveDependants() override {
        RemovePointingMappings();
        if (const QORIBmeCoreEntityReference_var reference = this) reference->InvalidateInstances();
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmeCoreIO, "QORBmeCoreIO", BOA(QORIBmeCoreDataEntity), TIE(QORIBmeCoreIO), TIE(QORIBmeCoreArrayItems),
              TIE(QORIBmeCoreErrors), TIE(QORIBmeCoreNaming), TIE(QORIBmeCoreTypingConstraints));
ZUV_EXTENSION(QOREBmeCoreIOLifeCycle, "QORBmeCoreIO", BOA(LifeCycleObject));
