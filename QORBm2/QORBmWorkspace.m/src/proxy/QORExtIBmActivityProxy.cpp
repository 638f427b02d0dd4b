/*
 * Stores the motion, times, description and icon of an activity proxy in attributes of its
 * feature. Each method looks up its attribute key afresh through `QORBmProxyAttribute`, and a
 * write passes its result through `AnnounceProxyWrite`, so listeners hear of failed writes as
 * well. Moving objects and the trajectory table are external links, and the anchor is a list of
 * doubles. The two durations are parameter objects created at the first write, while the computed
 * begin time is a plain double. The activity itself comes from the logic entity, and the fixed
 * object from the associated representation.
 */
#include "proxy/QORExtIBmActivityProxy.h"

#include "host/base/ZUVMathTransformation.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/storage/ZUVIContainer.h"
#include "host/manufacturing/WUNPLMBmPhysicalActivity.h"
#include "host/manufacturing/WUNPLMRepServices.h"
#include "host/plm/ZUVKnowledgeParameters.h"
#include "interfaces/lcm/QORILcmProxy.h"
#include "interfaces/procedure/QORIBmActivity.h"
#include "proxy/QORBmProxyFeature.h"
#include "schema/ZUVKeySetProcessModel.h"
#include "shared/QORBmeCreatedObjects.h"
#include "shared/QORBmeInvariant.h"

namespace {

using Access = ZUVISpecAttrAccess;
using ProxyChange = QORBmProxyNotification::Kind;

// These are accessor functions, not keys: the key is looked up for the proxy at hand and may be
// null.
constexpr auto kMovingObjects = ZUVKeySetProcessModel::GetKeyPhysicalActivityResourceObject;
constexpr auto kTrajectoryTable = ZUVKeySetProcessModel::GetKeyPhysicalActivityTrajectoryTable;
constexpr auto kAnchor = ZUVKeySetProcessModel::GetKeyPhysicalActivityShuttleAnchor;
constexpr auto kSpecifiedDuration = ZUVKeySetProcessModel::GetKeyPhysicalActivitySpecifiedCT;
constexpr auto kComputedDuration = ZUVKeySetProcessModel::GetKeyPhysicalActivityCalculatedCT;
constexpr auto kComputedBeginTime = ZUVKeySetProcessModel::GetKeyPhysicalActivityCalculatedBeginTime;
constexpr auto kIcon = ZUVKeySetProcessModel::GetKeyPhysicalActivityRepresentation;
constexpr auto kDescription = ZUVKeySetProcessModel::GetKeyActivityDescription;

constexpr int kLinkAtEnd = 0;
// The trajectory table is a single link, so it is written and read at the first position.
constexpr int kOnlyLink = 1;

/// An occurrence is not stored anywhere, so no link can lead to it.
bool IsProductOccurrence(const ZUVBaseUnknown_var& object) { return bool(ZUVIPLMNavOccurrence_var(object)); }

// Compares the links from position 1 and stops at the first match, since a removal shifts the
// later positions. With links A, B, B, removing B takes out position 2 and leaves A, B. Without a
// match, or without the attribute, the answer is E_INVALIDARG.
HRESULT RemoveFirstLinkTo(const QORBmProxyAttribute& links, const ZUVBaseUnknown_var& object) {
    for (int position = 1; position <= links.Count(); ++position) {
        ZUVBaseUnknown_var linked;
        links.Call(&Access::GetExternalLink, linked, position);
        if (linked == object) return links.Call(&Access::RemoveAt, position);
    }
    return E_INVALIDARG;
}

/// Empty when the attribute holds none.
ZUVIVbrParm_var FindTimeParameter(const ZUVBaseUnknown& proxy, Access::Key key) {
    const ZUVISpecAttrAccess_var access = &proxy;
    // The key must not be null here, which is why the duration methods answer E_FAIL for a missing
    // key before they get this far.
    QOR_ASSERT_AS("ipKey && hMeAttrAccess != NULL_var", key && access);
    return access->GetSpecObject(key);
}

HRESULT CreateTimeParameter(const ZUVBaseUnknown& proxy, Access::Key key, ZUVIVbrParm_var& parameter) {
    const ZUVISpecObject_var feature = FeatureOfProxy(proxy);
    const ZUVIVbrParmFactory_var factory = feature->GetFeatContainer();
    // S_OK does not promise a parameter: without a factory it stays empty, and the caller has to
    // test it.
    if (!factory) return S_OK;
    return InCreationScope(parameter, [&](QORBmeCreatedObjects& created) {
        parameter = factory->CreateParameter(ZUVParmDictionary::FindMagnitude(ZUVParmDictionary::kTime), "TimeParam");
        // Recorded before it is attached, so the scope knows of the parameter even when
        // `SetSpecObject` fails.
        created.Add(parameter);
        return feature->SetSpecObject(key, parameter);
    });
}

HRESULT ValuateTimeParameter(const ZUVBaseUnknown& proxy, Access::Key key, double time) {
    ZUVIVbrParm_var timeParameter = FindTimeParameter(proxy, key);
    // Creates the parameter at the first write only. Setting 5.0 and then 8.0 creates one
    // parameter and valuates it twice.
    if (!timeParameter) RETURN_IF_FAILED(CreateTimeParameter(proxy, key, timeParameter));
    QOR_ASSERT_AS("hParam != NULL_var", timeParameter != NULL_var);
    return timeParameter->Valuate(time);
}

class QOREBmActivityProxy final : public QORExtIBmActivityProxy {};

}  // namespace

ZUV_EXTENSION(QOREBmActivityProxy, "PhysicalActivity", BOA(QORIBmActivityProxy));

HRESULT QORExtIBmActivityProxy::GetAttachedActivity(QORIBmActivity_var& activity) {
    const QORILcmProxy_var lcmProxy = this;
    QOR_ASSERT_AS("hMeProxy != NULL_var", lcmProxy != NULL_var);
    ZUVBaseUnknown_var pointed;
    const HRESULT result = lcmProxy->GetLogicEntity(pointed);
    activity = pointed;
    // An empty activity overrides whatever the link answered: both a failed lookup and an entity
    // that is no activity end as E_INVALIDARG.
    return activity ? result : E_INVALIDARG;
}

HRESULT QORExtIBmActivityProxy::AddMovingObject(const ZUVBaseUnknown_var& object) {
    // Refused before anything is written, so no notification goes out.
    if (IsProductOccurrence(object)) return E_INVALIDARG;
    const QORBmProxyAttribute links(*this, kMovingObjects);
    return AnnounceProxyWrite(*this, ProxyChange::MotionChanged, links.Link(object, kLinkAtEnd));
}

HRESULT QORExtIBmActivityProxy::UnsetMovingObject(int index) {
    const QORBmProxyAttribute links(*this, kMovingObjects);
    // A missing attribute is an assertion here, unlike in the overload that takes an object. The
    // index counts from 1.
    QOR_ASSERT_AS("piKey", links.GetKey());
    return AnnounceProxyWrite(*this, ProxyChange::MotionChanged, links.Call(&Access::RemoveAt, index));
}

HRESULT QORExtIBmActivityProxy::UnsetMovingObject(const ZUVBaseUnknown_var& object) {
    if (IsProductOccurrence(object)) return E_INVALIDARG;
    return AnnounceProxyWrite(*this, ProxyChange::MotionChanged, RemoveFirstLinkTo({*this, kMovingObjects}, object));
}

HRESULT QORExtIBmActivityProxy::GetMovingObjects(ZUVListValZUVBaseUnknown_var& objects) {
    objects.RemoveAll();
    const QORBmProxyAttribute links(*this, kMovingObjects);
    if (!links.GetKey()) return E_FAIL;
    for (int position = 1; position <= links.Count(); ++position) {
        ZUVBaseUnknown_var object;
        if (SUCCEEDED(links.Call(&Access::GetExternalLink, object, position))) objects.Append(object);
    }
    // Links that cannot be resolved were skipped, so the sizes can differ: with three links and
    // one unresolved, the list holds two objects and the check fails. The list is still filled,
    // but its positions then no longer match the link indexes.
    return OkIf(objects.Size() == links.Count());
}

HRESULT QORExtIBmActivityProxy::GetNumberOfMovingObjects(int& count) {
    const QORBmProxyAttribute links(*this, kMovingObjects);
    if (!links.GetKey()) return E_FAIL;
    count = links.Count();
    return S_OK;
}

HRESULT QORExtIBmActivityProxy::GetMovingObject(ZUVBaseUnknown_var& object, int index) {
    return QORBmProxyAttribute(*this, kMovingObjects).Call(&Access::GetExternalLink, object, index);
}

HRESULT QORExtIBmActivityProxy::GetFixedObject(ZUVBaseUnknown_var& object) {
    // The fixed object is not among the attributes of this proxy; the associated representation
    // knows it.
    const WUNIPLMAssociatedRep_var associated = this;
    QOR_ASSERT_AS("hMeAssocRep != NULL_var", associated != NULL_var);
    return associated->GetAssociatedObject(object);
}

HRESULT QORExtIBmActivityProxy::SetTrajectoryTable(const ZUVBaseUnknown_var& table) {
    const QORBmProxyAttribute link(*this, kTrajectoryTable);
    return AnnounceProxyWrite(*this, ProxyChange::MotionChanged, link.Link(table, kOnlyLink));
}

HRESULT QORExtIBmActivityProxy::GetTrajectoryTable(ZUVBaseUnknown_var& table) {
    return QORBmProxyAttribute(*this, kTrajectoryTable).Call(&Access::GetExternalLink, table, kOnlyLink);
}

HRESULT QORExtIBmActivityProxy::UnsetTrajectoryTable() {
    const QORBmProxyAttribute link(*this, kTrajectoryTable);
    return AnnounceProxyWrite(*this, ProxyChange::MotionChanged, link.Call(&Access::Unset));
}

HRESULT QORExtIBmActivityProxy::RemoveTrajectoryTable() {
    ZUVBaseUnknown_var table;
    // The table must be fetched before the link is unset, because afterwards the proxy no longer
    // leads to it.
    RETURN_IF_FAILED(GetTrajectoryTable(table));
    RETURN_IF_FAILED(UnsetTrajectoryTable());
    const WUNIPLMBmTrajectoryTableRemove_var removable = table;
    // With S_FALSE the link is gone, but the table offered no way to remove it.
    return removable ? removable->RemoveTable() : S_FALSE;
}

HRESULT QORExtIBmActivityProxy::SetAnchor(const ZUVMathTransformation& anchor) {
    const QORBmProxyAttribute stored(*this, kAnchor);
    // The old anchor is cleared first, and the new one is written only if that worked. As
    // `UnsetAnchor` announces its own write, a successful call sends MotionChanged twice.
    HRESULT result = stored.GetKey() ? UnsetAnchor() : E_FAIL;
    if (SUCCEEDED(result)) {
        const ZUVMathTransformation::Coefficients coefficients = anchor.GetCoef();
        result = stored.Call(&Access::SetDoubles, std::vector(coefficients.begin(), coefficients.end()));
    }
    return AnnounceProxyWrite(*this, ProxyChange::MotionChanged, result);
}

HRESULT QORExtIBmActivityProxy::GetAnchor(ZUVMathTransformation& anchor) {
    // A view that owns nothing; the coefficients are taken over into `anchor` before the method
    // returns.
    std::span<const double> coefficients;
    const HRESULT result = QORBmProxyAttribute(*this, kAnchor).Read(&Access::GetDoubles, coefficients);
    // Tests for S_OK and not for failure, because an unset anchor answers S_FALSE and leaves the
    // span empty.
    if (result != S_OK) return result;
    // The size has to be right before the span is turned into the fixed set of coefficients.
    if (coefficients.size() != ZUVMathTransformation::kCoefCount) return E_FAIL;
    anchor.SetCoef(ZUVMathTransformation::Coefficients(coefficients));
    return S_OK;
}

HRESULT QORExtIBmActivityProxy::UnsetAnchor() {
    const QORBmProxyAttribute stored(*this, kAnchor);
    // An anchor that is already unset counts as success. Without the attribute `IsUnset` is false,
    // so `Call` answers E_FAIL.
    return AnnounceProxyWrite(*this, ProxyChange::MotionChanged, stored.IsUnset() ? S_OK : stored.Call(&Access::Unset));
}

HRESULT QORExtIBmActivityProxy::SetSpecifiedDuration(double duration) {
    const Access::Key key = QORBmProxyAttribute(*this, kSpecifiedDuration).GetKey();
    return key ? _SetTime(key, duration) : E_FAIL;
}

HRESULT QORExtIBmActivityProxy::GetSpecifiedDuration(double& duration) {
    const Access::Key key = QORBmProxyAttribute(*this, kSpecifiedDuration).GetKey();
    return key ? _GetTime(key, duration) : E_FAIL;
}

HRESULT QORExtIBmActivityProxy::SetComputedBeginTime(double time) {
    const QORBmProxyAttribute stored(*this, kComputedBeginTime);
    // Written straight into the attribute, with no parameter object as for the durations.
    return AnnounceProxyWrite(*this, ProxyChange::TimeChanged, stored.Call(&Access::SetDouble, time));
}

HRESULT QORExtIBmActivityProxy::GetComputedBeginTime(double& time) {
    return QORBmProxyAttribute(*this, kComputedBeginTime).Read(&Access::GetDouble, time);
}

HRESULT QORExtIBmActivityProxy::SetComputedDuration(double duration) {
    const Access::Key key = QORBmProxyAttribute(*this, kComputedDuration).GetKey();
    return key ? _SetTime(key, duration) : E_FAIL;
}

HRESULT QORExtIBmActivityProxy::GetComputedDuration(double& duration) {
    const Access::Key key = QORBmProxyAttribute(*this, kComputedDuration).GetKey();
    return key ? _GetTime(key, duration) : E_FAIL;
}

HRESULT QORExtIBmActivityProxy::SetDescription(const ZUVUnicodeString& description) {
    const QORBmProxyAttribute stored(*this, kDescription);
    return AnnounceProxyWrite(*this, ProxyChange::DescriptionChanged, stored.Call(&Access::SetString, description));
}

HRESULT QORExtIBmActivityProxy::GetDescription(ZUVUnicodeString& description) {
    return QORBmProxyAttribute(*this, kDescription).Read(&Access::GetString, description);
}

HRESULT QORExtIBmActivityProxy::SetIcon(const ZUVUnicodeString& icon) {
    const QORBmProxyAttribute stored(*this, kIcon);
    return AnnounceProxyWrite(*this, ProxyChange::IconChanged, stored.Call(&Access::SetString, icon));
}

HRESULT QORExtIBmActivityProxy::GetIcon(ZUVUnicodeString& icon) {
    return QORBmProxyAttribute(*this, kIcon).Read(&Access::GetString, icon);
}

HRESULT QORExtIBmActivityProxy::_SetTime(const ZUVISpecAttrKey* key, double time) {
    // Both durations are written through here, so listeners get the same TimeChanged for either.
    return AnnounceProxyWrite(*this, ProxyChange::TimeChanged, ValuateTimeParameter(*this, key, time));
}

HRESULT QORExtIBmActivityProxy::_GetTime(const ZUVISpecAttrKey* key, double& time) {
    const ZUVIVbrParm_var parameter = FindTimeParameter(*this, key);
    // A duration never written has no parameter and gives S_FALSE; a parameter without a value
    // gives E_UNEXPECTED. `time` is untouched in both cases.
    if (!parameter) return S_FALSE;
    const ZUVIVbrInst_var value = parameter->Value();
    if (!value) return E_UNEXPECTED;
    time = value->AsReal();
    return S_OK;
}
