/*
 * Answers most of the entity interface with constants written in place, so those calls depend on
 * no state of the library and change none. The refusals come back as failure codes and leave their
 * output parameters untouched, so a caller must test the result before it reads an output. Only
 * the three permission queries and the owning library are left to bodies outside the class.
 */
#pragma once

#include "QORBm2Export.h"
#include "interfaces/entity/QORIBmEntity.h"

/// A library as an entity, so that editors can show it as the root of its procedures. It can be edited and pasted
/// into but not removed, and it has no owners, client data, proxies or error state.
class QORBM2_EXPORT QORExtIBmLibraryEntity : public virtual QORIBmEntity {
public:
    HRESULT CanBeRemoved(bool& removable) override;
    HRESULT CanBeExtracted(bool& extractable) override;
    HRESULT CanBeEdited(bool& editable) override;
    HRESULT GetOwningLibrary(QORIBmLibrary_var& library) override;

    // Notifications of a change end here: nothing is recorded or passed on.
    void OnModify() override {}
    // The argument is ignored, so even an empty text is accepted.
    bool CanPasteIn(const ZUVUnicodeString&) override { return true; }
    bool IsActive() override { return true; }
    bool IsSubSequenceAtomic() override { return false; }

    // E_INVALIDARG here and below does not depend on the arguments: no other value would make the
    // call succeed.
    HRESULT SetApplicativeValue(const ZUVUnicodeString&, const ZUVUnicodeString&) override { return E_INVALIDARG; }
    HRESULT GetApplicativeValue(const ZUVUnicodeString&, ZUVUnicodeString&) override { return E_INVALIDARG; }
    HRESULT ListOfApplicativeData(ZUVListValZUVUnicodeString&) override { return E_INVALIDARG; }
    HRESULT GetOwningWorkspace(QORIBmWorkspace_var&) override { return E_INVALIDARG; }
    HRESULT GetOwningBehavior(QORIBmBehavior_var&) override { return E_INVALIDARG; }
    HRESULT GetOwningScenario(QORIBmScenario_var&) override { return E_INVALIDARG; }
    HRESULT FindOrAttachProxy(const ZUVUnicodeString&, const ZUVUnicodeString&, const ZUVUnicodeString&,
                              QORIBmProxy_var&) override {
        return E_INVALIDARG;
    }
    // Both overloads are overridden because a single one would hide the other from calls made
    // through this class.
    HRESULT GetAttachedProxy(QORIBmProxy_var&) override { return E_INVALIDARG; }
    HRESULT GetAttachedProxy(const ZUVUnicodeString&, QORIBmProxy_var&) override { return E_INVALIDARG; }
    HRESULT GetDefaultProxyDefinition(ZUVUnicodeString&, ZUVUnicodeString&, ZUVUnicodeString&) override {
        return E_INVALIDARG;
    }
    HRESULT GetIcon(ZUVUnicodeString&) override { return E_INVALIDARG; }
    HRESULT ListOfAttachedProxies(ZUVListValZUVBaseUnknown_var&) override { return E_INVALIDARG; }
    HRESULT FindAttachedProxyFromIID(const IID&, QORIBmProxy_var&) override { return E_INVALIDARG; }
    HRESULT ForceDirtyState() override { return E_INVALIDARG; }
    HRESULT AttachProxy(const ZUVUnicodeString&, QORIBmProxy_var&) override { return E_INVALIDARG; }

    HRESULT AfterBM1migration(const ZUVBaseUnknown_var&) override { return E_UNEXPECTED; }
    HRESULT AfterPaste() override { return E_UNEXPECTED; }
    // The flag is not written: a caller that ignores the failure reads whatever it held before,
    // not "no error".
    HRESULT IsInError(bool&, ZUVUnicodeString*) override { return E_UNEXPECTED; }
    HRESULT IsInErrorOrWarning(bool&, ZUVUnicodeString*) override { return E_UNEXPECTED; }
    // Fails whether or not the caller asked `CanBeRemoved` first.
    HRESULT OnRemove() override { return E_FAIL; }
    HRESULT GetModelDisplayPath(ZUVUnicodeString&, const QORBmModelDisplayPathOptions&) override { return E_NOTIMPL; }
    HRESULT GetModelDisplayPath(ZUVUnicodeString&, bool) override { return E_NOTIMPL; }
};
