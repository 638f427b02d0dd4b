#include "data/QORBmeOwnedData.h"

#include "core/behavior/QORIBmeCoreInstantiator.h"
#include "core/data/QORIBmeCoreConst.h"
#include "core/data/QORIBmeCoreGroupIO.h"
#include "core/data/QORIBmeCoreValueSet.h"
#include "interfaces/data/QORIBmConst.h"
#include "interfaces/data/QORIBmExternalIO.h"
#include "interfaces/data/QORIBmGroupIO.h"
#include "interfaces/data/QORIBmLocalVar.h"
#include "interfaces/data/QORIBmTimer.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeAttributes.h"
#include "shared/QORBmeFrontAndCore.h"

namespace {

/// Nothing refers to a new entity yet, so its type concerns nobody else.
HRESULT SetInitialDataType(const ZUVBaseUnknown_var& front, QORBmDataType type) {
    const QORIBmeCoreDataEntity_var entity = CoreOf(front);
    QOR_EXPECT(entity);
    QOR_TRY(entity->SetDataType(type, /*skipPropagation=*/true));
    return S_OK;
}

}  // namespace

QORIBmeCoreDataSet_var QORBmeOwnedData::FindDataSet() const { return QORBmeAttributes(owner).Feature(dataSetKey); }

HRESULT QORBmeOwnedData::EnsureDataSet(QORIBmeCoreDataSet_var& dataSet, QORBmeCreatedObjects& created) const {
    dataSet = FindDataSet();
    if (dataSet) return S_OK;
    RETURN_IF_FAILED(GetOwnedDataSet(owner, dataSetKey, /*create=*/true, dataSet));
    created.Add(dataSet);
    return S_OK;
}

HRESULT QORBmeOwnedData::GetInstantiator(QORIBmeCoreInstantiator_var& instantiator, bool create) const {
    instantiator = nullptr;
    QORIBmeCoreDataSet_var dataSet;
    QOR_TRY(GetOwnedDataSet(owner, dataSetKey, create, dataSet));
    if (!dataSet) return S_FALSE;
    instantiator = dataSet;
    QOR_EXPECT(instantiator);
    return S_OK;
}

HRESULT QORBmeOwnedData::CreateVar(const ZUVUnicodeString& name, QORBmDataType type, QORIBmLocalVar_var& variable,
                                   const ZUVString* lateType) const {
    const QORBmeEntityKind kind{BmeCoreKey::KEYS.QORBmeCoreVar, BmeKey::KEYS.QORBmeLocalVar, BmeKey::KEYS.LocalVar};
    return InCreationScope(variable, [&](QORBmeCreatedObjects& created) {
        RETURN_IF_FAILED(Create(Key::DataSetVars, kind, {lateType, name}, variable, created));
        return SetInitialDataType(variable, type);
    });
}

HRESULT QORBmeOwnedData::CreateConst(const ZUVUnicodeString& name, QORBmDataType type, const ZUVUnicodeString& value,
                                     QORIBmConst_var& constant, const ZUVString* lateType) const {
    const QORBmeEntityKind kind{BmeCoreKey::KEYS.QORBmeCoreConst, BmeKey::KEYS.QORBmeConst, BmeKey::KEYS.Const};
    return InCreationScope(constant, [&](QORBmeCreatedObjects& created) {
        RETURN_IF_FAILED(Create(Key::DataSetConsts, kind, {lateType, name}, constant, created));
        RETURN_IF_FAILED(SetInitialDataType(constant, type));
        const QORIBmeCoreConst_var core = CoreOf(constant);
        QOR_EXPECT(core);
        QOR_TRY(core->SetValue(value));
        return S_OK;
    });
}

HRESULT QORBmeOwnedData::CreateTimer(const ZUVUnicodeString& name, QORIBmTimer_var& timer,
                                     const ZUVString* lateType) const {
    const QORBmeEntityKind kind{BmeCoreKey::KEYS.QORBmeCoreTimer, BmeKey::KEYS.QORBmeTimer, BmeKey::KEYS.Timer};
    return InCreationScope(timer, [&](QORBmeCreatedObjects& created) {
        RETURN_IF_FAILED(Create(Key::DataSetTimers, kind, {lateType, name}, timer, created));
        return SetInitialDataType(timer, QORBmDataType::Double);
    });
}

HRESULT QORBmeOwnedData::CreateGroupIO(const ZUVUnicodeString& name, QORBmGroupIODirection direction,
                                       QORIBmGroupIO_var& group, const ZUVString* lateType) const {
    const QORBmeEntityKind kind{BmeCoreKey::KEYS.QORBmeCoreGroupIO, BmeKey::KEYS.QORBmeGroupIO, BmeKey::KEYS.GIO};
    return InCreationScope(group, [&](QORBmeCreatedObjects& created) {
        RETURN_IF_FAILED(Create(Key::DataSetGroupIOs, kind, {lateType, name}, group, created));
        RETURN_IF_FAILED(SetInitialDataType(group, QORBmDataType::Integer));
        const QORIBmeCoreGroupIO_var core = CoreOf(group);
        QOR_EXPECT(core);
        QOR_TRY(core->SetDirection(direction));
        return S_OK;
    });
}

HRESULT QORBmeOwnedData::CreateExternalIO(const ZUVUnicodeString& name, QORBmDataType type, QORBmIODirection direction,
                                          QORIBmExternalIO_var& io, const ZUVString* lateType) const {
    const QORBmeEntityKind kind{BmeCoreKey::KEYS.QORBmeCoreIO, BmeKey::KEYS.QORBmeExternalIO, BmeKey::KEYS.ExternalIO};
    return InCreationScope(io, [&](QORBmeCreatedObjects& created) {
        RETURN_IF_FAILED(Create(Key::DataSetIOs, kind, {lateType, name}, io, created));
        RETURN_IF_FAILED(SetInitialDataType(io, type));
        const QORIBmeCoreIO_var core = CoreOf(io);
        QOR_EXPECT(core);
        QOR_TRY(core->SetIOType(QORIBmeCoreIO::IOType::Behavior));
        QOR_TRY(core->SetDirection(direction));
        QOR_TRY(core->AddToBehaviorInstances());
        return S_OK;
    });
}

HRESULT QORBmeOwnedData::ListDataEntities(QORBmeVisibleMap& visible) const {
    if (const QORIBmeCoreDataSet_var dataSet = FindDataSet()) QOR_TRY(dataSet->ListDataEntities(visible));
    return S_OK;
}

HRESULT QORBmeOwnedData::List(ZUVSpecAttrKeyDescriptor& list, ZUVListValZUVBaseUnknown_var& entities) const {
    entities.RemoveAll();
    return ListOwnedEntities(FindDataSet(), list, entities);
}

HRESULT QORBmeOwnedData::Paste(ZUVSpecAttrKeyDescriptor& list, const ZUVBaseUnknown_var& pasted, PasteMode mode,
                               const ZUVBaseUnknown_var& reference) const {
    return InCreationScope([&](QORBmeCreatedObjects& created) {
        QORIBmeCoreDataSet_var dataSet;
        QOR_TRY(EnsureDataSet(dataSet, created));
        return PasteOwnedEntity(dataSet, list, pasted, mode, reference);
    });
}

HRESULT QORBmeOwnedData::AdoptIO(const ZUVBaseUnknown_var& io, QORIBmeCoreIO::IOType type) {
    const QORIBmeCoreIO_var coreIO = io;
    const QORIBmeCoreEntity_var entity = io;
    QOR_EXPECT(coreIO && entity);

    QORIBmeCoreIO::IOType current{};
    const HRESULT read = coreIO->GetIOType(current);
    QOR_TRY(read);
    if (read != S_OK || current != type) QOR_TRY(coreIO->SetIOType(type));

    QORIBmeCoreValueSet_var systemValues;
    QOR_TRY(entity->GetValueSet(ValueSetKind::System, /*create=*/false, systemValues));
    const ZUVUnicodeString editorMark = "QORLcmEditor";
    if (systemValues) QOR_TRY(systemValues->RemoveAllValues(&editorMark));
    return S_OK;
}
