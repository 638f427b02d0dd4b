#include "transient/QORBmeCoreTransientEntity.h"

#include "core/workspace/QORIBmeCoreWorkspace.h"
#include "host/feature/storage/ZUVIContainer.h"
#include "shared/QORBmeCreatedObjects.h"
#include "shared/QORBmeEntity.h"
#include "shared/QORBmeMemento.h"

std::uint32_t QORBmeCoreNewInstanceId() {
    static std::uint32_t lastId = 0;
    return ++lastId;
}

QORBmeCoreTransientEntity::QORBmeCoreTransientEntity(QORIBmeCoreEntity_var owner) : _owner(std::move(owner)) {}

QORBmeCoreTransientEntity::~QORBmeCoreTransientEntity() = default;

HRESULT QORBmeCoreTransientEntity::ChangeComponentState(ComponentState from, ComponentState to) {
    // The front object may hold the last reference.
    const ZUVBaseUnknown_var keptAlive = this;
    const HRESULT frontResult = _front ? _front->ChangeComponentState(from, to) : S_OK;
    if (to == ComponentState::Deleted) _front = nullptr;
    QOR_REPORT(ZUVBaseUnknown::ChangeComponentState(from, to));
    QOR_REPORT(frontResult);
    return S_OK;
}

void QORBmeCoreTransientEntity::Detach() {
    _data = nullptr;
    _owner = nullptr;
}

ZUVBaseUnknown* QORBmeCoreTransientEntity::GetLateTypedEntity() {
    // A front object and its core hold each other, and nothing would part them again after the deletion.
    if (!_front && GetComponentState() != ComponentState::Deleted) _front = MakeFront();
    return _front.GetImpl();
}

HRESULT QORBmeCoreTransientEntity::QueryInterfaceOnSelfOrParents(const IID& iid, void** answer) {
    if (!answer) return E_INVALIDARG;
    *answer = nullptr;
    // A deleted entity has no front object to ask, which is no fault of the caller's.
    if (!GetLateTypedEntity()) return E_UNEXPECTED;
    return SUCCEEDED(_front->QueryInterface(iid, answer)) ? S_OK : QueryInterfaceOnParents(iid, answer);
}

HRESULT QORBmeCoreTransientEntity::GetRoidString(ZUVString& roid) {
    roid.clear();
    return S_FALSE;
}

ZUVIContainer_var QORBmeCoreTransientEntity::GetStorageContainer() { return nullptr; }

// The data feature.

QORIBmeCoreEntity_var QORBmeCoreTransientEntity::GetData(bool create) {
    if (create && !IsConcretized() && FAILED(ConcretizeWithUndo())) return nullptr;
    if (!_data || !_data->IsNull()) return _data;
    ZUV_SOFT_ASSERTION();
    return nullptr;
}

HRESULT QORBmeCoreTransientEntity::GetData(QORIBmeCoreEntity_var& data, bool create) {
    data = GetData(create);
    return OkIf(data != nullptr);
}

HRESULT QORBmeCoreTransientEntity::Concretize() {
    QOR_EXPECT(!IsConcretized() && _owner);
    const QORIBmeCoreWorkspace_var workspace = _owner->ResolveWorkspace();
    const ZUVISpecObject_var holder = GetDataHolder();
    QOR_EXPECT(workspace && holder);

    QORIBmeCoreEntity_var data;
    RETURN_IF_FAILED(
        InCreationScope([&](QORBmeCreatedObjects& created) { return CreateData(*workspace, holder, data, created); }));
    _data = data;
    return S_OK;
}

HRESULT QORBmeCoreTransientEntity::ConcretizeWithUndo() {
    QOR_TRY(Concretize());
    const auto step = [entity = ZUVHandle<QORBmeCoreTransientEntity>(this),
                       undone = QORIBmeCoreEntity_var()](QORBmeReplay replay) mutable {
        if (replay == QORBmeReplay::Undo) {
            undone = std::exchange(entity->_data, nullptr);
            return S_OK;
        }
        if (!undone) return E_UNEXPECTED;
        entity->_data = undone;
        return S_OK;
    };
    return RecordMemento(GetDataHolder(), GetMementoFactoryName(), step);
}

void QORBmeCoreTransientEntity::RemoveDataFeature() { RemoveObject(_data); }

HRESULT QORBmeCoreTransientEntity::WriteValue(auto set, const ZUVUnicodeString& key, const ZUVUnicodeString& value) {
    const QORIBmeCoreEntity_var data = GetData(/*create=*/true);
    QOR_EXPECT(data);
    QOR_TRY((data.Get()->*set)(key, value));
    return S_OK;
}

HRESULT QORBmeCoreTransientEntity::ReadValue(auto get, const ZUVUnicodeString& key, ZUVUnicodeString& value) {
    const QORIBmeCoreEntity_var data = GetData(/*create=*/false);
    if (!data) return S_FALSE;
    QOR_TRY((data.Get()->*get)(key, value));
    return S_OK;
}

HRESULT QORBmeCoreTransientEntity::SetApplicativeValue(const ZUVUnicodeString& key, const ZUVUnicodeString& value) {
    return WriteValue(&QORIBmeCoreEntity::SetApplicativeValue, key, value);
}

HRESULT QORBmeCoreTransientEntity::GetApplicativeValue(const ZUVUnicodeString& key, ZUVUnicodeString& value) {
    return ReadValue(&QORIBmeCoreEntity::GetApplicativeValue, key, value);
}

HRESULT QORBmeCoreTransientEntity::SetSystemValue(const ZUVUnicodeString& key, const ZUVUnicodeString& value) {
    return WriteValue(&QORIBmeCoreEntity::SetSystemValue, key, value);
}

HRESULT QORBmeCoreTransientEntity::GetSystemValue(const ZUVUnicodeString& key, ZUVUnicodeString& value) {
    return ReadValue(&QORIBmeCoreEntity::GetSystemValue, key, value);
}

HRESULT QORBmeCoreTransientEntity::ListOfApplicativeData(ZUVListValZUVUnicodeString& keys) {
    keys.RemoveAll();
    const QORIBmeCoreEntity_var data = GetData(/*create=*/false);
    return data ? data->ListOfApplicativeData(keys) : S_FALSE;
}

HRESULT QORBmeCoreTransientEntity::GetValueSet(ValueSetKind kind, bool create, QORIBmeCoreValueSet_var& valueSet) {
    valueSet = nullptr;
    const QORIBmeCoreEntity_var data = GetData(create);
    return data ? data->GetValueSet(kind, create, valueSet) : S_FALSE;
}

// What the owner answers.

ZUVBaseUnknown* QORBmeCoreTransientEntity::GetWorkspace() {
    return AskOwner(&QORIBmeCoreEntity::GetWorkspace, nullptr);
}

ZUVBaseUnknown* QORBmeCoreTransientEntity::ResolveWorkspace() {
    return AskOwner(&QORIBmeCoreEntity::ResolveWorkspace, nullptr);
}

HRESULT QORBmeCoreTransientEntity::GetOwningWorkspace(QORIBmWorkspace_var& workspace) {
    return AskOwner(&QORIBmeCoreEntity::GetOwningWorkspace, E_UNEXPECTED, workspace);
}

HRESULT QORBmeCoreTransientEntity::GetOwningBehavior(QORIBmBehavior_var& behavior) {
    return AskOwner(&QORIBmeCoreEntity::GetOwningBehavior, E_UNEXPECTED, behavior);
}

HRESULT QORBmeCoreTransientEntity::GetOwningLibrary(QORIBmLibrary_var& library) {
    return AskOwner(&QORIBmeCoreEntity::GetOwningLibrary, E_UNEXPECTED, library);
}

HRESULT QORBmeCoreTransientEntity::GetOwningScenario(QORIBmScenario_var& scenario) {
    return AskOwner(&QORIBmeCoreEntity::GetOwningScenario, E_UNEXPECTED, scenario);
}

HRESULT QORBmeCoreTransientEntity::QueryInterfaceOnParents(const IID& iid, void** answer) {
    return AskOwner(&QORIBmeCoreEntity::QueryInterfaceOnSelfOrParents, E_UNEXPECTED, iid, answer);
}

std::uint32_t QORBmeCoreTransientEntity::GetWorkspaceCounterVersion() {
    return AskOwner(&QORIBmeCoreEntity::GetWorkspaceCounterVersion, kNoValue);
}

std::uint32_t QORBmeCoreTransientEntity::GetGlobalCounterVersion() {
    return AskOwner(&QORIBmeCoreEntity::GetGlobalCounterVersion, kNoValue);
}

HRESULT QORBmeCoreTransientEntity::ForceDirtyState() {
    return AskOwner(&QORIBmeCoreEntity::ForceDirtyState, E_UNEXPECTED);
}
