#include "shared/data/QORBmeOwnedDataSet.h"

#include "core/behavior/QORIBmeCoreInstantiator.h"
#include "core/data/QORIBmeCoreConst.h"
#include "core/data/QORIBmeCoreDataSet.h"
#include "core/data/QORIBmeCoreGroupIO.h"
#include "interfaces/data/QORIBmConst.h"
#include "interfaces/data/QORIBmExternalIO.h"
#include "interfaces/data/QORIBmGroupIO.h"
#include "interfaces/data/QORIBmLocalVar.h"
#include "interfaces/data/QORIBmTimer.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeAttributes.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/QORBmeOwnedEntities.h"

namespace {

HRESULT NoFurtherSetUp(const ZUVBaseUnknown_var&) { return S_OK; }

HRESULT SetUpIO(const QORIBmeCoreIO_var& io, QORIBmeCoreIO::IOType ioType, QORBmIODirection direction) {
    QOR_EXPECT(io);
    QOR_TRY(io->SetIOType(ioType));
    return io->SetDirection(direction);
}

}  // namespace

/// What the creation of any kind of data entity needs to know.
struct QORBmeOwnedDataSet::Declaration {
    ZUVSpecAttrKeyDescriptor& list;
    QORBmeEntityKind kind;
    const ZUVUnicodeString& name;
    QORBmDataType type;
    const ZUVString* proposedLateType;
};

/// Creates and types the entity, then lets `setUp(core object)` do what is particular to its kind.
template <class Public, class SetUp>
HRESULT QORBmeOwnedDataSet::Create(const Declaration& declaration, ZUVHandle<Public>& entity, SetUp setUp) const {
    return InCreationScope(entity, [&](QORBmeCreatedObjects& created) {
        const bool isFirst = !QORBmeAttributes(_owner).Feature(_key);
        QORIBmeCoreDataSet_var dataSet;
        QOR_TRY(Get(dataSet, /*create=*/true));
        if (isFirst) created.Add(dataSet);

        QOR_TRY(CreateOwnedEntity({dataSet, declaration.list}, declaration.kind,
                                  {.proposedLateType = declaration.proposedLateType, .preferredName = declaration.name},
                                  entity, created));
        const QORIBmeCoreDataEntity_var core = CoreOf(entity);
        QOR_EXPECT(core);
        QOR_TRY(core->SetDataType(declaration.type, /*skipPropagation=*/true));
        QOR_TRY(setUp(core));
        return S_OK;
    });
}

HRESULT QORBmeOwnedDataSet::Get(QORIBmeCoreDataSet_var& dataSet, bool create) const {
    return GetOwnedDataSet(_owner, _key, create, dataSet);
}

HRESULT QORBmeOwnedDataSet::GetInstantiator(QORIBmeCoreInstantiator_var& instantiator, bool create) const {
    instantiator = nullptr;
    QORIBmeCoreDataSet_var dataSet;
    QOR_TRY(Get(dataSet, create));
    if (!dataSet) return S_FALSE;
    instantiator = dataSet;
    QOR_EXPECT(instantiator);
    return S_OK;
}

HRESULT QORBmeOwnedDataSet::List(ZUVSpecAttrKeyDescriptor& list, ZUVListValZUVBaseUnknown_var& entities) const {
    entities.RemoveAll();
    QORIBmeCoreDataSet_var dataSet;
    QOR_TRY(Get(dataSet, /*create=*/false));
    return ListOwnedEntities(dataSet, list, entities);
}

HRESULT QORBmeOwnedDataSet::ListDataEntities(QORBmeVisibleMap& visible) const {
    QORIBmeCoreDataSet_var dataSet;
    QOR_TRY(Get(dataSet, /*create=*/false));
    if (dataSet) QOR_TRY(dataSet->ListDataEntities(visible));
    return S_OK;
}

HRESULT QORBmeOwnedDataSet::Paste(ZUVSpecAttrKeyDescriptor& list, const ZUVBaseUnknown_var& feature, PasteMode mode,
                                  const ZUVBaseUnknown_var& target) const {
    QORIBmeCoreDataSet_var dataSet;
    QOR_TRY(Get(dataSet, /*create=*/true));
    return PasteOwnedEntity(dataSet, list, feature, mode, target);
}

HRESULT QORBmeOwnedDataSet::CreateVar(const ZUVUnicodeString& name, QORBmDataType type, QORIBmLocalVar_var& variable,
                                      const ZUVString* proposedLateType) const {
    const QORBmeEntityKind kind{BmeCoreKey::KEYS.QORBmeCoreVar, BmeKey::KEYS.QORBmeLocalVar, BmeKey::KEYS.LocalVar};
    return Create({Key::DataSetVars, kind, name, type, proposedLateType}, variable, NoFurtherSetUp);
}

HRESULT QORBmeOwnedDataSet::CreateConst(const ZUVUnicodeString& name, QORBmDataType type, const ZUVUnicodeString& value,
                                        QORIBmConst_var& constant, const ZUVString* proposedLateType) const {
    const QORBmeEntityKind kind{BmeCoreKey::KEYS.QORBmeCoreConst, BmeKey::KEYS.QORBmeConst, BmeKey::KEYS.Const};
    return Create({Key::DataSetConsts, kind, name, type, proposedLateType}, constant,
                  [&](const QORIBmeCoreConst_var& core) { return core ? core->SetValue(value) : E_UNEXPECTED; });
}

HRESULT QORBmeOwnedDataSet::CreateTimer(const ZUVUnicodeString& name, QORIBmTimer_var& timer,
                                        const ZUVString* proposedLateType) const {
    const QORBmeEntityKind kind{BmeCoreKey::KEYS.QORBmeCoreTimer, BmeKey::KEYS.QORBmeTimer, BmeKey::KEYS.Timer};
    return Create({Key::DataSetTimers, kind, name, QORBmDataType::Double, proposedLateType}, timer, NoFurtherSetUp);
}

HRESULT QORBmeOwnedDataSet::CreateGroupIO(const ZUVUnicodeString& name, QORBmGroupIODirection direction,
                                          QORIBmGroupIO_var& group, const ZUVString* proposedLateType) const {
    const QORBmeEntityKind kind{BmeCoreKey::KEYS.QORBmeCoreGroupIO, BmeKey::KEYS.QORBmeGroupIO, BmeKey::KEYS.GIO};
    return Create({Key::DataSetGroupIOs, kind, name, QORBmDataType::Integer, proposedLateType}, group,
                  [&](const QORIBmeCoreGroupIO_var& core) { return core ? core->SetDirection(direction) : E_UNEXPECTED; });
}

HRESULT QORBmeOwnedDataSet::CreateIO(const ZUVUnicodeString& name, QORBmDataType type, QORBmIODirection direction,
                                     QORIBmIO_var& io, const ZUVString* proposedLateType) const {
    const QORBmeEntityKind kind{BmeCoreKey::KEYS.QORBmeCoreIO, BmeKey::KEYS.QORBmeIO, BmeKey::KEYS.IO};
    return Create({Key::DataSetIOs, kind, name, type, proposedLateType}, io, [&](const QORIBmeCoreIO_var& core) {
        return SetUpIO(core, QORIBmeCoreIO::IOType::Procedure, direction);
    });
}

HRESULT QORBmeOwnedDataSet::CreateExternalIO(const ZUVUnicodeString& name, QORBmDataType type,
                                             QORBmIODirection direction, QORIBmExternalIO_var& io,
                                             const ZUVString* proposedLateType) const {
    const QORBmeEntityKind kind{BmeCoreKey::KEYS.QORBmeCoreIO, BmeKey::KEYS.QORBmeExternalIO, BmeKey::KEYS.ExternalIO};
    return Create({Key::DataSetIOs, kind, name, type, proposedLateType}, io, [&](const QORIBmeCoreIO_var& core) {
        RETURN_IF_FAILED(SetUpIO(core, QORIBmeCoreIO::IOType::Behavior, direction));
        return core->AddToBehaviorInstances();
    });
}
