#pragma once

#include <memory>
#include <vector>

#include "core/entity/QORIBmeCoreEntity.h"
#include "core/entity/QORIBmeCoreErrors.h"
#include "core/entity/QORIBmeEntity.h"
#include "host/component/ZUVObject.h"
#include "host/feature/model/ZUVIAlias.h"
#include "interfaces/entity/QORIBmCommon.h"
#include "interfaces/entity/QORIBmEntityExternalActionsRestricted.h"
#include "shared/QORBmeStamp.h"

class QORIBmEntityExternalErrors;
struct QORBmModelDisplayPathOptions;
ZUV_FORWARD(QORBmeEntity);

/// The front object of a core entity. Its late type carries the public extensions; itself it keeps the way back to the
/// core entity and the result of the entity's last check.
class QORBmeEntity final : public ZUVObject,
                           public virtual QORIBmCommon,
                           public virtual QORIBmeEntity,
                           public virtual QORIBmEntityExternalActionsRestricted,
                           public virtual ZUVIAlias {
public:
    /// The front entity of a core entity, of a late type of the catalog; empty when the catalog does not have the type.
    static QORBmeEntity_var Make(const ZUVString& lateType, const QORIBmeCoreEntity_var& core);

    /// Each construction is counted for the host's leak tracker, under "QORBm2"; destruction does not uncount it.
    QORBmeEntity(const ZUVMetaClass& lateType, std::string_view superType, QORIBmeCoreEntity_var core);
    ~QORBmeEntity() override;

    bool IsNull() const override;
    HRESULT ChangeComponentState(ComponentState from, ComponentState to) override;

    bool IsAlive() override { return !IsNull(); }
    ZUVBaseUnknown* GetWorkspace() override { return GetCoreWorkspace(); }
    HRESULT QueryInterfaceOnParents(const IID& iid, void** answer) override;
    HRESULT QueryInterfaceOnSelfOrParents(const IID& iid, void** answer) override;
    HRESULT IsInError(bool& inError) override;
    HRESULT IsInErrorOrWarning(bool& inErrorOrWarning) override;
    HRESULT GetErrorStatus(QORBmErrorLevel& level, ZUVUnicodeString& message) override;
    HRESULT GetRoidString(ZUVString& roid) override;

    std::uint32_t GetTag() override;
    QORIBmeCoreEntity_var GetCoreEntity() override { return _core; }
    ZUVBaseUnknown* GetCoreImpl() override { return _core.GetImpl(); }
    ZUVBaseUnknown* GetCoreWorkspace() override;
    HRESULT FindOrAttachProxy(const ZUVUnicodeString& type, const ZUVUnicodeString& clientId,
                              const ZUVUnicodeString& catalog, QORIBmProxy_var& proxy) override;
    HRESULT GetAttachedProxy(QORIBmProxy_var& proxy) override;
    HRESULT GetAttachedProxyByDefinition(const ZUVUnicodeString& type, QORIBmProxy_var& proxy) override;
    HRESULT FindAttachedProxyFromIID(const IID& iid, QORIBmProxy_var& proxy) override;
    HRESULT GetLcmProxy(ZUVListValZUVBaseUnknown_var& proxies) override;

    HRESULT CheckExternalAction() override;

    void SetAlias(const ZUVUnicodeString& alias) override;
    ZUVUnicodeString GetAlias() override;

    /// S_OK when the entity, or one below it, has a problem of a severity in the mask; `inError` is then this entity or
    /// the child that leads there. S_FALSE when none has. Severity and message are optional.
    HRESULT GetErrorState(Severity mask, QORBmeEntity_var& inError, Severity* severity, ZUVUnicodeString* message);
    /// The same as a flag; S_OK whatever it says.
    HRESULT HasProblem(Severity mask, bool& found, ZUVUnicodeString* message = nullptr);
    /// The counter value for which the entity's own problem was last looked for, and that problem's message.
    std::uint32_t GetErrorCacheStamp() const { return _errorStamp.Value(); }
    ZUVUnicodeString GetErrorCacheMessage() const { return _errorMessage ? *_errorMessage : ZUVUnicodeString(); }

    /// Without options: from the entity up to and including the root, without type tags.
    HRESULT GetModelDisplayPath(ZUVUnicodeString& path, const QORBmModelDisplayPathOptions* options);

    /// A child in the search for a problem: a front entity, or a core entity whose front is taken only when the search
    /// comes to it, so that listing a long sequence does not already touch every member.
    struct ErrorChild {
        QORBmeEntity_var front;
        ZUVBaseUnknown_var core;
    };

private:
    /// From a child of the entity searched down to the entity that has the problem. It is held, because a check may
    /// rebuild the views that an instance gives.
    using ErrorPath = std::vector<QORBmeEntity_var>;

    void ResolveErrorProviders();
    HRESULT RefreshErrorCache();
    void KeepErrorMessage(ZUVUnicodeString&& message);
    HRESULT HasOwnProblem(Severity mask);
    HRESULT CheckOwnErrors(Severity mask, Severity& severity, ZUVUnicodeString& message);
    bool IsCommented();
    bool IsLeaf() const;
    HRESULT ListChildren(std::vector<ErrorChild>& children);
    /// S_OK, with the way there appended, when an entity below has a problem of its own; the first in pre-order counts.
    HRESULT SearchBelow(Severity mask, ErrorPath& path);
    HRESULT CheckChildErrors(Severity mask, QORBmeEntity_var& inError, Severity* severity, ZUVUnicodeString* message);

    /// An empty late type stands for any.
    HRESULT ListPointingObjects(std::string_view lateType, const IID& iid, ZUVListValZUVBaseUnknown_var& objects);
    HRESULT FindPointingObject(std::string_view lateType, const IID& iid, QORIBmProxy_var& proxy);

    QORIBmeCoreEntity_var _core;
    // The core entity keeps the first two alive and the third is an extension of this very component.
    QORIBmeCoreErrors* _coreErrors = nullptr;
    QORIBmeCoreErrors* _actionSetErrors = nullptr;
    QORIBmEntityExternalErrors* _externalErrors = nullptr;
    /// Null while the message is empty, as it is for most entities, which a text in place would make bigger.
    std::unique_ptr<ZUVUnicodeString> _errorMessage;
    QORBmeStamp _errorStamp;
    Severity _errorSeverity = Severity::None;
    bool _providersResolved = false;
};
