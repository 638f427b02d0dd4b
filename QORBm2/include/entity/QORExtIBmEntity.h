/*
 * Splits the answering of `QORIBmEntity` in two: an extension base that carries the whole
 * interface, and a smaller delegate that the object itself implements for what depends on its
 * model. A call enters through the extension, which either gives a default answer or passes the
 * call on to the delegate of the same object. The operations with no counterpart in the delegate
 * are those with default answers, so they need no delegate. A class derived from the extension
 * replaces single answers, as the fixed-icon template does.
 */
#pragma once

#include "QORBm2Export.h"
#include "interfaces/entity/QORIBmEntity.h"

/// How an object answers the operations of `QORIBmEntity` that depend on its model. That interface documents them.
ZUV_DECLARE_INTERFACE(QORExtIBmEntityDelegate, "{22071838-23C8-42E1-B556-4E33E98FC5F7}");
// Every operation is pure, so adding one here obliges each implementing class to define it before
// it can be instantiated.
class QORExtIBmEntityDelegate : public virtual ZUVBaseUnknown {
public:
    virtual HRESULT SetApplicativeValue(const ZUVUnicodeString& key, const ZUVUnicodeString& value) = 0;
    virtual HRESULT GetApplicativeValue(const ZUVUnicodeString& key, ZUVUnicodeString& value) = 0;
    virtual HRESULT ListOfApplicativeData(ZUVListValZUVUnicodeString& keys) = 0;
    virtual HRESULT IsInError(bool& inError, ZUVUnicodeString* message) = 0;
    virtual HRESULT IsInErrorOrWarning(bool& inErrorOrWarning, ZUVUnicodeString* message) = 0;
    virtual HRESULT GetOwningWorkspace(QORIBmWorkspace_var& workspace) = 0;
    virtual HRESULT GetOwningBehavior(QORIBmBehavior_var& behavior) = 0;
    virtual HRESULT GetOwningLibrary(QORIBmLibrary_var& library) = 0;
    virtual HRESULT GetOwningScenario(QORIBmScenario_var& scenario) = 0;
    virtual HRESULT FindOrAttachProxy(const ZUVUnicodeString& type, const ZUVUnicodeString& clientId,
                                      const ZUVUnicodeString& catalog, QORIBmProxy_var& proxy) = 0;
    // The delegate of `QORIBmActivity` has no such operation, whereas an entity's delegate must
    // answer this one itself.
    virtual HRESULT AttachProxy(const ZUVUnicodeString& type, QORIBmProxy_var& proxy) = 0;
    virtual HRESULT GetAttachedProxy(QORIBmProxy_var& proxy) = 0;
    // Serves the overload of `GetAttachedProxy` that takes a type; the delegate gives each
    // overload a name of its own.
    virtual HRESULT GetAttachedProxyByDefinition(const ZUVUnicodeString& type, QORIBmProxy_var& proxy) = 0;
    virtual HRESULT GetIcon(ZUVUnicodeString& icon) = 0;
    virtual HRESULT ListOfAttachedProxies(ZUVListValZUVBaseUnknown_var& proxies) = 0;
    virtual HRESULT FindAttachedProxyFromIID(const IID& iid, QORIBmProxy_var& proxy) = 0;
    virtual HRESULT ForceDirtyState() = 0;
    // Counterpart of the `GetModelDisplayPath` overload that takes options; the one with
    // `entityFirst` keeps its name.
    virtual HRESULT GetModelDisplayPathWithOptions(ZUVUnicodeString& path,
                                                   const QORBmModelDisplayPathOptions& options) = 0;
    virtual HRESULT GetModelDisplayPath(ZUVUnicodeString& path, bool entityFirst) = 0;
};

/// The base of the extensions that answer `QORIBmEntity`: the default answers, and for all else the object's
/// `QORExtIBmEntityDelegate`, without which they fail. An extension overrides single operations.
class QORBM2_EXPORT QORExtIBmEntity : public virtual QORIBmEntity {
public:
    HRESULT SetApplicativeValue(const ZUVUnicodeString& key, const ZUVUnicodeString& value) override;
    HRESULT GetApplicativeValue(const ZUVUnicodeString& key, ZUVUnicodeString& value) override;
    HRESULT ListOfApplicativeData(ZUVListValZUVUnicodeString& keys) override;
    // From here to `AfterPaste` nothing reaches the delegate, so an entity with other rules for
    // removal, extraction or editing has to override these in its extension.
    HRESULT CanBeRemoved(bool& removable) override;
    HRESULT CanBeExtracted(bool& extractable) override;
    HRESULT CanBeEdited(bool& editable) override;
    HRESULT OnRemove() override;
    HRESULT AfterBM1migration(const ZUVBaseUnknown_var& source) override;
    HRESULT AfterPaste() override;
    HRESULT IsInError(bool& inError, ZUVUnicodeString* message) override;
    HRESULT IsInErrorOrWarning(bool& inErrorOrWarning, ZUVUnicodeString* message) override;
    HRESULT GetOwningWorkspace(QORIBmWorkspace_var& workspace) override;
    HRESULT GetOwningBehavior(QORIBmBehavior_var& behavior) override;
    HRESULT GetOwningLibrary(QORIBmLibrary_var& library) override;
    HRESULT GetOwningScenario(QORIBmScenario_var& scenario) override;
    HRESULT FindOrAttachProxy(const ZUVUnicodeString& type, const ZUVUnicodeString& clientId,
                              const ZUVUnicodeString& catalog, QORIBmProxy_var& proxy) override;
    HRESULT GetAttachedProxy(QORIBmProxy_var& proxy) override;
    // A derived class that overrides just one of the two overloads hides the other from calls made
    // on that class, unless it adds a using-declaration; calls through `QORIBmEntity` still find
    // both.
    HRESULT GetAttachedProxy(const ZUVUnicodeString& type, QORIBmProxy_var& proxy) override;
    HRESULT GetDefaultProxyDefinition(ZUVUnicodeString& type, ZUVUnicodeString& clientId,
                                      ZUVUnicodeString& catalog) override;
    // Returns nothing, and `CanPasteIn`, `IsActive` and `IsSubSequenceAtomic` return a plain bool,
    // so none of them could report a missing delegate; none has a counterpart there.
    void OnModify() override;
    bool CanPasteIn(const ZUVUnicodeString& target) override;
    HRESULT GetIcon(ZUVUnicodeString& icon) override;
    HRESULT ListOfAttachedProxies(ZUVListValZUVBaseUnknown_var& proxies) override;
    HRESULT FindAttachedProxyFromIID(const IID& iid, QORIBmProxy_var& proxy) override;
    HRESULT ForceDirtyState() override;
    bool IsActive() override;
    bool IsSubSequenceAtomic() override;
    HRESULT GetModelDisplayPath(ZUVUnicodeString& path, const QORBmModelDisplayPathOptions& options) override;
    HRESULT GetModelDisplayPath(ZUVUnicodeString& path, bool entityFirst) override;
    HRESULT AttachProxy(const ZUVUnicodeString& type, QORIBmProxy_var& proxy) override;
};

/// An entity whose icon never changes: `QORExtIBmFixedIcon<kIcon>`, with `kIcon` a character array.
template <const char* Icon>
class QORExtIBmFixedIcon final : public QORExtIBmEntity {
public:
    // Replaces the forwarding answer, so the icon is available even on an object without a
    // delegate, while the other model-dependent operations still need one. `Icon` is a template
    // argument, so it must name an array with static storage duration: a string literal written in
    // place does not compile, and two different arrays make two different classes.
    HRESULT GetIcon(ZUVUnicodeString& icon) override {
        icon = Icon;
        return S_OK;
    }
};
