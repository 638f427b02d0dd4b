#include "diagnostics/QORBmFailure.h"
#include "entity/QORExtIBmActivity.h"
#include "entity/QORExtIBmEntity.h"
#include "interfaces/instruction/QORIBmActivityRun.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeCreatedObjects.h"

namespace {

/// Hands a call to the delegate that the extended object offers.
template <class Delegate, class... Parameters, class... Arguments>
HRESULT AskDelegate(const ZUVBaseUnknown_var& object, HRESULT (Delegate::*operation)(Parameters...),
                    Arguments&&... arguments) {
    const ZUVHandle<Delegate> delegate = object;
    if (!delegate) return QORFailedIdFct(Diagnostic::MissingObject);
    return (delegate.Get()->*operation)(std::forward<Arguments>(arguments)...);
}

}  // namespace

HRESULT QORExtIBmEntity::SetApplicativeValue(const ZUVUnicodeString& key, const ZUVUnicodeString& value) {
    return AskDelegate(this, &QORExtIBmEntityDelegate::SetApplicativeValue, key, value);
}

HRESULT QORExtIBmEntity::GetApplicativeValue(const ZUVUnicodeString& key, ZUVUnicodeString& value) {
    return AskDelegate(this, &QORExtIBmEntityDelegate::GetApplicativeValue, key, value);
}

HRESULT QORExtIBmEntity::ListOfApplicativeData(ZUVListValZUVUnicodeString& keys) {
    return AskDelegate(this, &QORExtIBmEntityDelegate::ListOfApplicativeData, keys);
}

HRESULT QORExtIBmEntity::CanBeRemoved(bool& removable) {
    removable = true;
    return S_OK;
}

HRESULT QORExtIBmEntity::CanBeExtracted(bool& extractable) { return CanBeRemoved(extractable); }

HRESULT QORExtIBmEntity::CanBeEdited(bool& editable) {
    editable = true;
    return S_OK;
}

HRESULT QORExtIBmEntity::OnRemove() {
    const QORIBmActivityRun_var run = this;
    QORIBmActivity_var activity;
    if (run) run->GetActivity(activity);
    // A local activity exists for its one run; a shared one stays for the others.
    if (activity && activity->IsAKindOf(BmeKey::KEYS.QORBmeLocalActivity) &&
        !activity->IsAKindOf(BmeKey::KEYS.QORBmeSharedActivity)) {
        RemoveObject(activity);
    }
    return S_OK;
}

HRESULT QORExtIBmEntity::AfterBM1migration(const ZUVBaseUnknown_var&) { return S_OK; }

HRESULT QORExtIBmEntity::AfterPaste() { return S_OK; }

HRESULT QORExtIBmEntity::IsInError(bool& inError, ZUVUnicodeString* message) {
    return AskDelegate(this, &QORExtIBmEntityDelegate::IsInError, inError, message);
}

HRESULT QORExtIBmEntity::IsInErrorOrWarning(bool& inErrorOrWarning, ZUVUnicodeString* message) {
    return AskDelegate(this, &QORExtIBmEntityDelegate::IsInErrorOrWarning, inErrorOrWarning, message);
}

HRESULT QORExtIBmEntity::GetOwningWorkspace(QORIBmWorkspace_var& workspace) {
    return AskDelegate(this, &QORExtIBmEntityDelegate::GetOwningWorkspace, workspace);
}

HRESULT QORExtIBmEntity::GetOwningBehavior(QORIBmBehavior_var& behavior) {
    return AskDelegate(this, &QORExtIBmEntityDelegate::GetOwningBehavior, behavior);
}

HRESULT QORExtIBmEntity::GetOwningLibrary(QORIBmLibrary_var& library) {
    return AskDelegate(this, &QORExtIBmEntityDelegate::GetOwningLibrary, library);
}

HRESULT QORExtIBmEntity::GetOwningScenario(QORIBmScenario_var& scenario) {
    return AskDelegate(this, &QORExtIBmEntityDelegate::GetOwningScenario, scenario);
}

HRESULT QORExtIBmEntity::FindOrAttachProxy(const ZUVUnicodeString& type, const ZUVUnicodeString& clientId,
                                           const ZUVUnicodeString& catalog, QORIBmProxy_var& proxy) {
    return AskDelegate(this, &QORExtIBmEntityDelegate::FindOrAttachProxy, type, clientId, catalog, proxy);
}

HRESULT QORExtIBmEntity::GetAttachedProxy(QORIBmProxy_var& proxy) {
    return AskDelegate(this, &QORExtIBmEntityDelegate::GetAttachedProxy, proxy);
}

HRESULT QORExtIBmEntity::GetAttachedProxy(const ZUVUnicodeString& type, QORIBmProxy_var& proxy) {
    return AskDelegate(this, &QORExtIBmEntityDelegate::GetAttachedProxyByDefinition, type, proxy);
}

HRESULT QORExtIBmEntity::GetDefaultProxyDefinition(ZUVUnicodeString&, ZUVUnicodeString&, ZUVUnicodeString&) {
    return S_FALSE;
}

void QORExtIBmEntity::OnModify() {}

bool QORExtIBmEntity::CanPasteIn(const ZUVUnicodeString&) { return true; }

HRESULT QORExtIBmEntity::GetIcon(ZUVUnicodeString& icon) {
    return AskDelegate(this, &QORExtIBmEntityDelegate::GetIcon, icon);
}

HRESULT QORExtIBmEntity::ListOfAttachedProxies(ZUVListValZUVBaseUnknown_var& proxies) {
    return AskDelegate(this, &QORExtIBmEntityDelegate::ListOfAttachedProxies, proxies);
}

HRESULT QORExtIBmEntity::FindAttachedProxyFromIID(const IID& iid, QORIBmProxy_var& proxy) {
    return AskDelegate(this, &QORExtIBmEntityDelegate::FindAttachedProxyFromIID, iid, proxy);
}

HRESULT QORExtIBmEntity::ForceDirtyState() { return AskDelegate(this, &QORExtIBmEntityDelegate::ForceDirtyState); }

bool QORExtIBmEntity::IsActive() { return true; }

bool QORExtIBmEntity::IsSubSequenceAtomic() { return false; }

HRESULT QORExtIBmEntity::GetModelDisplayPath(ZUVUnicodeString& path, const QORBmModelDisplayPathOptions& options) {
    return AskDelegate(this, &QORExtIBmEntityDelegate::GetModelDisplayPathWithOptions, path, options);
}

HRESULT QORExtIBmEntity::GetModelDisplayPath(ZUVUnicodeString& path, bool entityFirst) {
    return AskDelegate(this, &QORExtIBmEntityDelegate::GetModelDisplayPath, path, entityFirst);
}

HRESULT QORExtIBmEntity::AttachProxy(const ZUVUnicodeString& type, QORIBmProxy_var& proxy) {
    return AskDelegate(this, &QORExtIBmEntityDelegate::AttachProxy, type, proxy);
}

HRESULT QORExtIBmActivity::GetFather(QORIBmProcedure_var& procedure) {
    return AskDelegate(this, &QORExtIBmActivityDelegate::GetFather, procedure);
}

HRESULT QORExtIBmActivity::SetName(const ZUVUnicodeString& name, bool notify) {
    return AskDelegate(this, &QORExtIBmActivityDelegate::SetName, name, notify);
}

HRESULT QORExtIBmActivity::GetName(ZUVUnicodeString& name) {
    return AskDelegate(this, &QORExtIBmActivityDelegate::GetName, name);
}

HRESULT QORExtIBmActivity::FindOrAttachProxy(const ZUVUnicodeString& type, const ZUVUnicodeString& clientId,
                                             const ZUVUnicodeString& catalog, QORIBmActivityProxy_var& proxy) {
    return AskDelegate(this, &QORExtIBmActivityDelegate::FindOrAttachProxy, type, clientId, catalog, proxy);
}

HRESULT QORExtIBmActivity::GetProxy(QORIBmActivityProxy_var& proxy) {
    return AskDelegate(this, &QORExtIBmActivityDelegate::GetProxy, proxy);
}

HRESULT QORExtIBmActivity::CreateIO(const ZUVUnicodeString& name, QORBmDataType type, QORBmIODirection direction,
                                    QORIBmIO_var& io) {
    return AskDelegate(this, &QORExtIBmActivityDelegate::CreateIO, name, type, direction, io);
}

HRESULT QORExtIBmActivity::ListOfIO(ZUVListValZUVBaseUnknown_var& ios) {
    return AskDelegate(this, &QORExtIBmActivityDelegate::ListOfIO, ios);
}

HRESULT QORExtIBmActivity::GetRunInstructions(ZUVListValZUVBaseUnknown_var& runs, bool withoutServiceCalls) {
    return AskDelegate(this, &QORExtIBmActivityDelegate::GetRunInstructions, runs, withoutServiceCalls);
}

HRESULT QORExtIBmActivity::GetDefaultRunLateType(ZUVString&) { return S_FALSE; }

HRESULT QORExtIBmActivity::AttachProxy(const ZUVUnicodeString& type, QORIBmActivityProxy_var& proxy) {
    const HRESULT result = AskDelegate(this, &QORExtIBmActivityDelegate::FindOrAttachProxy, type, "", "", proxy);
    return result == S_FALSE ? E_FAIL : result;
}
