#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/entity/QORBmModelDisplayPathOptions.h"

ZUV_FORWARD(QORIBmBehavior);
ZUV_FORWARD(QORIBmLibrary);
ZUV_FORWARD(QORIBmProxy);
ZUV_FORWARD(QORIBmScenario);
ZUV_FORWARD(QORIBmWorkspace);

/// An entity of a behaviour model: its client data, error state, owners, proxies and editing hooks.
ZUV_DECLARE_INTERFACE(QORIBmEntity);
class QORIBmEntity : public virtual ZUVBaseUnknown {
public:
    /// Stores a client's text under a key; it is saved with the entity.
    virtual HRESULT SetApplicativeValue(const ZUVUnicodeString& key, const ZUVUnicodeString& value) = 0;
    /// S_FALSE when nothing is stored under the key.
    virtual HRESULT GetApplicativeValue(const ZUVUnicodeString& key, ZUVUnicodeString& value) = 0;
    /// Replaces the list with the keys in use; S_FALSE when there are none.
    virtual HRESULT ListOfApplicativeData(ZUVListValZUVUnicodeString& keys) = 0;
    /// Whether an editor may offer to remove the entity.
    virtual HRESULT CanBeRemoved(bool& removable) = 0;
    /// Whether an editor may offer to cut the entity; by default what CanBeRemoved says.
    virtual HRESULT CanBeExtracted(bool& extractable) = 0;
    /// Whether an editor may offer to edit the entity.
    virtual HRESULT CanBeEdited(bool& editable) = 0;
    /// Hook: the entity is about to be removed.
    virtual HRESULT OnRemove() = 0;
    /// Hook: the entity was made from an object of the older behaviour model.
    virtual HRESULT AfterBM1migration(const ZUVBaseUnknown_var& source) = 0;
    /// Hook: the entity was pasted.
    virtual HRESULT AfterPaste() = 0;
    /// Whether the entity, or anything below it, has an error; the message is written only then.
    virtual HRESULT IsInError(bool& inError, ZUVUnicodeString* message = nullptr) = 0;
    /// As IsInError, counting warnings too.
    virtual HRESULT IsInErrorOrWarning(bool& inErrorOrWarning, ZUVUnicodeString* message = nullptr) = 0;
    /// E_FAIL when the entity is in no workspace.
    virtual HRESULT GetOwningWorkspace(QORIBmWorkspace_var& workspace) = 0;
    /// The entity itself or the behaviour above it; E_FAIL when there is none.
    virtual HRESULT GetOwningBehavior(QORIBmBehavior_var& behavior) = 0;
    /// E_FAIL outside a library workspace.
    virtual HRESULT GetOwningLibrary(QORIBmLibrary_var& library) = 0;
    /// The entity itself or the scenario above it; E_FAIL when there is none.
    virtual HRESULT GetOwningScenario(QORIBmScenario_var& scenario) = 0;
    /// Attaches a proxy made from that startup; S_FALSE, with the proxy, when one of the type was attached already.
    virtual HRESULT FindOrAttachProxy(const ZUVUnicodeString& type, const ZUVUnicodeString& clientId,
                                      const ZUVUnicodeString& catalog, QORIBmProxy_var& proxy) = 0;
    /// The one attached proxy; S_FALSE when there is none, E_FAIL when there are several.
    virtual HRESULT GetAttachedProxy(QORIBmProxy_var& proxy) = 0;
    /// The same among the proxies of one type.
    virtual HRESULT GetAttachedProxy(const ZUVUnicodeString& type, QORIBmProxy_var& proxy) = 0;
    /// The proxy that a new entity of this kind gets; S_FALSE, with nothing written, when it gets none.
    virtual HRESULT GetDefaultProxyDefinition(ZUVUnicodeString& type, ZUVUnicodeString& clientId,
                                              ZUVUnicodeString& catalog) = 0;
    /// Hook: the entity was modified.
    virtual void OnModify() = 0;
    /// Whether the entity may be pasted into the named target.
    virtual bool CanPasteIn(const ZUVUnicodeString& target) = 0;
    /// The icon's name, by default that of the attached activity proxy; S_FALSE when there is none.
    virtual HRESULT GetIcon(ZUVUnicodeString& icon) = 0;
    /// The proxies that point at the entity; S_FALSE when there are none.
    virtual HRESULT ListOfAttachedProxies(ZUVListValZUVBaseUnknown_var& proxies) = 0;
    /// The one proxy that answers the interface; S_FALSE when there is none, E_FAIL when there are several.
    virtual HRESULT FindAttachedProxyFromIID(const IID& iid, QORIBmProxy_var& proxy) = 0;
    /// Marks the entity modified, so that its document needs saving.
    virtual HRESULT ForceDirtyState() = 0;
    /// Whether the entity takes part in a run.
    virtual bool IsActive() = 0;
    /// Whether editors show a sub-sequence as a single step.
    virtual bool IsSubSequenceAtomic() = 0;
    /// The names between the entity and its behaviour or scenario, joined by backslashes.
    virtual HRESULT GetModelDisplayPath(ZUVUnicodeString& path, const QORBmModelDisplayPathOptions& options) = 0;
    /// The path with its root and without type tags, from the entity up or from the root down.
    virtual HRESULT GetModelDisplayPath(ZUVUnicodeString& path, bool entityFirst) = 0;
    /// FindOrAttachProxy without client and catalog; E_FAIL when one of the type was attached already.
    virtual HRESULT AttachProxy(const ZUVUnicodeString& type, QORIBmProxy_var& proxy) = 0;
};
