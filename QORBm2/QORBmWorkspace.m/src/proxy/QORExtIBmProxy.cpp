/*
 * Answers for the logic entity and the display name of a proxy. A name is sought first at the
 * logic entity, then in the label attribute of the proxy, and last in the name of its feature.
 * Setting a name follows the same order but stops at the label, then notifies listeners and
 * redraws the proxy.
 */
#include "proxy/QORExtIBmProxy.h"

#include "diagnostics/QORBmFailure.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/entity/QORIBmEntity.h"
#include "interfaces/instruction/QORIBmInstruction.h"
#include "interfaces/lcm/QORILcmProxy.h"
#include "interfaces/procedure/QORIBmActivity.h"
#include "proxy/QORBmProxyFeature.h"
#include "schema/BmeKeys.h"
#include "schema/QORBmConstants.h"
#include "schema/ZUVKeySetProcessModel.h"
#include "shared/QORBmeInvariant.h"

namespace {

/// The logic entity of a proxy as far as it has a name of its own, which local activities and their runs do not.
class NamedLogicEntity {
public:
    explicit NamedLogicEntity(QORIBmProxy& proxy) {
        QORIBmEntity_var entity;
        // Without an entity both handles stay empty, so `GetName` and `SetName` answer S_FALSE.
        if (FAILED(proxy.GetLogicEntity(entity)) || !entity) return;
        // Each local kind is tested under two type names. The two tests are separate, so an entity
        // barred as an activity may still serve as an instruction, provided it has that interface.
        if (!entity->IsAKindOf(sQORBmLocalActivity) && !entity->IsAKindOf(BmeKey::KEYS.QORBmeLocalActivity)) {
            _activity = entity;
        }
        if (!entity->IsAKindOf(sQORBmLocalActivityRun) && !entity->IsAKindOf(BmeKey::KEYS.QORBmeLocalActivityRun)) {
            _instruction = entity;
        }
    }

    // S_FALSE leaves the matter to the proxy.

    HRESULT GetName(ZUVUnicodeString& name) const {
        // The activity goes first when both handles are set.
        if (_activity) return _activity->GetName(name);
        return _instruction ? _instruction->GetDescription(name) : S_FALSE;
    }

    HRESULT SetName(const ZUVUnicodeString& name) const {
        if (_activity) return _activity->SetName(name, true);
        return _instruction ? _instruction->SetDisplayName(name) : S_FALSE;
    }

private:
    QORIBmActivity_var _activity;
    QORIBmInstruction_var _instruction;
};

class QOREBmProxy final : public QORExtIBmProxy {};

}  // namespace

ZUV_EXTENSION(QOREBmProxy, "QORLcmProxy", BOA(QORIBmProxy));

HRESULT QORExtIBmProxy::GetLogicEntity(QORIBmEntity_var& entity) {
    const QORILcmProxy_var lcmProxy = this;
    QOR_ASSERT_AS("hMeLcmProxy != NULL_var", lcmProxy != NULL_var);
    ZUVBaseUnknown_var pointed;
    const HRESULT result = lcmProxy->GetLogicEntity(pointed);
    entity = pointed;
    // Turns only a plain S_OK without an entity into E_INVALIDARG; other codes pass through
    // unchanged.
    return result == S_OK && !entity ? E_INVALIDARG : result;
}

HRESULT QORExtIBmProxy::GetDisplayName(ZUVUnicodeString& name) { return _GetDisplayName(name, true); }

HRESULT QORExtIBmProxy::SetDisplayName(const ZUVUnicodeString& name) {
    QOR_CHECK(NamedLogicEntity(*this).SetName(name));
    const QORBmProxyAttribute label(*this, ZUVKeySetProcessModel::GetKeyActivityLabel);
    const HRESULT result = label.Call(&ZUVISpecAttrAccess::SetString, name);
    // Sent, like the redraw, even when the label could not be written.
    QORBmProxyNotificationDispatcher::Dispatch(QORBmProxyNotification::Kind::DisplayNameChanged, this);
    RedrawProxy(*this);
    return result;
}

void QORExtIBmProxy::OnPointedCreate(const QORIBmProxy_var&) {}

// Called by the life cycle of a proxy that this one points to; does nothing unless overridden.
void QORExtIBmProxy::OnPointedRemove(const QORIBmProxy_var&) {}

HRESULT QORExtIBmProxy::GetDisplayNameWithoutLogicalEntityDelegation(ZUVUnicodeString& name) {
    return _GetDisplayName(name, false);
}

HRESULT QORExtIBmProxy::_GetDisplayName(ZUVUnicodeString& name, bool delegate) {
    if (delegate) QOR_CHECK(NamedLogicEntity(*this).GetName(name));
    const QORBmProxyAttribute label(*this, ZUVKeySetProcessModel::GetKeyActivityLabel);
    // An unset label (S_FALSE) and a missing attribute (E_FAIL) both fall through. With no label
    // on a feature named "Weld.1", the name is "Weld.1" and the S_FALSE marks it as a substitute.
    if (label.Read(&ZUVISpecAttrAccess::GetString, name) == S_OK) return S_OK;
    name = FeatureOfProxy(*this)->GetName();
    return S_FALSE;
}
