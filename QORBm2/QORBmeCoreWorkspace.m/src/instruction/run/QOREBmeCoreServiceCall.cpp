/*
 * Lets an instruction call a service that belongs to an instance of a behaviour. The target is
 * held as two links, one to the instance and one to the definition of the service, and reading it
 * joins them again into the service as that instance offers it. The helpers at the top find the
 * instances whose services are within reach, which depends on whether the call stands in a
 * contextual behaviour, another behaviour or a scenario. When the surroundings change, only the
 * link to the instance may be dropped, so the two links can be present independently of each
 * other.
 */
#include "core/behavior/QORIBmeCoreBehaviorInstance.h"
#include "core/instruction/QORIBmeCoreSequence.h"
#include "core/instruction/QORIBmeCoreServiceCall.h"
#include "core/procedure/QORIBmeCoreActivity.h"
#include "diagnostics/QORBmFailure.h"
#include "feature/QORBmOsmSecured.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/link/ZUVILinkableObject.h"
#include "instruction/QORBmeCoreInstructionVisitor.h"
#include "instruction/run/QORExtIBmeCoreRun.h"
#include "interfaces/behavior/QORIBmBehavior.h"
#include "interfaces/behavior/QORIBmBehaviorInstance.h"
#include "interfaces/behavior/QORIBmInstantiator.h"
#include "interfaces/procedure/QORIBmScenario.h"
#include "interfaces/procedure/QORIBmService.h"
#include "shared/QORBmeCoreOsmServices.h"
#include "shared/QORBmeFrontAndCore.h"

namespace {

// The status is dropped on purpose of the callers, which test only the handle: empty means that no
// behaviour is around. ScenarioAround works alike.
QORIBmBehavior_var BehaviorAround(QORIBmeCoreEntity& entity) {
    QORIBmBehavior_var behavior;
    entity.GetOwningBehavior(behavior);
    return behavior;
}

QORIBmScenario_var ScenarioAround(QORIBmeCoreEntity& entity) {
    QORIBmScenario_var scenario;
    entity.GetOwningScenario(scenario);
    return scenario;
}

/// The behaviour of the product in which a contextual behaviour lives; left empty for any other behaviour.
HRESULT FindContextOf(QORIBmBehavior& behavior, QORIBmBehavior_var& context) {
    bool isContextual = false;
    QOR_TRY(behavior.HasAssociatedRep(isContextual));
    // Passing false for creation keeps this a pure query. A contextual behaviour may therefore
    // come back with an empty context, which ListSiblingInstances treats as an error and
    // MayKeepLinkTo as having no siblings.
    if (isContextual) QOR_TRY(behavior.GetBehavioralResource(context, /*create=*/false));
    return OkIf(isContextual);
}

/// The instances beside that of a contextual behaviour; none for any other behaviour.
HRESULT ListSiblingInstances(const QORIBmBehavior_var& behavior, ZUVListValZUVBaseUnknown_var& siblings) {
    QORIBmBehavior_var context;
    // Anything but S_OK stops here. For a behaviour that is not contextual this is no failure: the
    // caller goes on with an empty list.
    if (const HRESULT found = FindContextOf(*behavior, context); found != S_OK) return found;
    if (!context) return E_UNEXPECTED;
    QORIBmBehaviorInstance_var own;
    QOR_TRY(context->GetBehaviorInstanceOfBehavior(behavior, own));
    if (!own) return E_UNEXPECTED;

    QOR_TRY(context->ListChildBehaviorInstances(siblings, nullptr));
    // The instance of the behaviour itself must be among the children, so an empty list is a
    // contradiction. The test has to precede the removal, after which an empty list is a valid
    // result: children A, B, C with B as own leave A, C, while B alone leaves nothing.
    QOR_EXPECT(!siblings.empty());
    siblings.RemoveIf([&](const ZUVBaseUnknown_var& instance) { return instance == own; });
    return S_OK;
}

/// Appends the services of each instance, in order; stops at the first that cannot be listed.
HRESULT AppendServicesOf(const ZUVListValZUVBaseUnknown_var& instances, ZUVListValZUVBaseUnknown_var& services) {
    // Services appended before a failure stay in the list, so a caller may hold a partial result
    // together with an error code.
    for (const QORIBmBehaviorInstance_var instance : instances) {
        QOR_EXPECT(instance);
        QOR_TRY(instance->ListServices(services));
    }
    return S_OK;
}

/// Appends the services that an instruction may call: those of the siblings of a contextual behaviour come before
/// those of the behaviour's own instances, even when the latter cannot be listed.
HRESULT AppendCallableServices(QORIBmeCoreEntity& caller, ZUVListValZUVBaseUnknown_var& services) {
    ZUVListValZUVBaseUnknown_var instances;
    // A behaviour takes precedence; the scenario is looked at only when no behaviour is around.
    if (const QORIBmBehavior_var behavior = BehaviorAround(caller)) {
        RETURN_IF_FAILED(ListSiblingInstances(behavior, instances));
        // Done before the children are even listed, so that the services of the siblings are
        // already in the output if that listing fails.
        RETURN_IF_FAILED(AppendServicesOf(instances, services));
        ZUVListValZUVBaseUnknown_var children;
        QOR_TRY(behavior->ListChildBehaviorInstances(children, nullptr));
        return AppendServicesOf(children, services);
    }
    if (const QORIBmScenario_var scenario = ScenarioAround(caller)) {
        QOR_TRY(scenario->ListBehaviorInstances(instances));
        return AppendServicesOf(instances, services);
    }
    // Outside both a behaviour and a scenario nothing can be called, which is an empty success.
    return S_OK;
}

/// Calls a service of a behaviour instance. Both may lie in other documents, so its target is two external links.
class QOREBmeCoreServiceCall final : public QORExtIBmeCoreRun, public virtual QORIBmeCoreServiceCall {
public:
    // The linked definition is not the answer itself: the instance is asked for its own
    // counterpart of it. E_FAIL covers a missing instance, an instance whose behaviour link is not
    // valid, a missing definition and a definition without counterpart; a linked object that is no
    // behaviour instance is a failure of another sort.
    HRESULT GetServiceReference(QORIBmService_var& service) override {
        service = nullptr;
        const ZUVBaseUnknown_var linkedInstance = Linked(Key::ServiceCallBehaviorInstance);
        if (!linkedInstance) return E_FAIL;
        const QORIBmeCoreBehaviorInstance_var instance = linkedInstance;
        QOR_EXPECT(instance);
        if (!instance->IsBehaviorLinkValid()) return E_FAIL;

        if (const QORIBmService_var definition = FrontOf(Linked(Key::ServiceCallServiceReference))) {
            // The status is not looked at, because the empty output set at the start already tells
            // a failure.
            instance->GetServiceInstance(definition, service);
        }
        return service ? S_OK : E_FAIL;
    }

    HRESULT GetService(QORIBmService_var&) override { return S_OK; }

    // Needs the call to sit in a sequence already, since the sequence decides what is callable.
    HRESULT SetServiceReference(const QORIBmService_var& service) override {
        const QORIBmeCoreSequence_var sequence = QORBmeCoreOsmServices::GetParent(this);
        QOR_EXPECT(service && sequence);
        bool callable = false;
        QOR_TRY(sequence->IsServiceCallable(service, callable));
        if (!callable) return E_INVALIDARG;

        // The service given belongs to an instance, so it is split into its public definition and
        // its instance. Both are resolved to features before the first link is written; a service
        // that cannot be resolved thus leaves the present target as it was.
        QORIBmService_var definition;
        QOR_TRY(service->GetPublicService(definition));
        const ZUVILinkableObject_var definitionFeature = CoreOf(definition);
        QOR_EXPECT(definitionFeature);
        QORIBmBehaviorInterface_var instance;
        QOR_TRY(service->GetBehaviorInterface(instance));
        const ZUVILinkableObject_var instanceFeature = CoreOf(instance);
        QOR_EXPECT(instanceFeature);

        QOR_TRY(Link(Key::ServiceCallBehaviorInstance, instanceFeature));
        QOR_TRY(Link(Key::ServiceCallServiceReference, definitionFeature));
        return S_OK;
    }

    // Compares the instantiator found above the call with the one found above the service. Two
    // empty handles count as the same, and a target that cannot be read answers E_ACCESSDENIED
    // with false in the output.
    HRESULT IsCallToOtherInstantiator(bool& other) override {
        other = false;
        QORIBmService_var service;
        if (FAILED(GetServiceReference(service))) return E_ACCESSDENIED;

        QORIBmInstantiator_var aboveCall;
        QOR_TRY(QueryFrontOfParents(*Entity(), aboveCall));
        const QORIBmeEntity_var serviceEntity = service;
        QOR_EXPECT(serviceEntity);
        QORIBmInstantiator_var aboveService;
        QOR_TRY(QueryFrontOfParents(*serviceEntity, aboveService));
        other = aboveCall != aboveService;
        return S_OK;
    }

    HRESULT ListCandidateServices(ZUVListValZUVBaseUnknown_var& services) override {
        // The helper only appends, so results of an earlier call would otherwise remain.
        services.RemoveAll();
        return AppendCallableServices(*Entity(), services);
    }

    ErrorCacheScope GetErrorCacheScope() override { return ErrorCacheScope::Global; }

    HRESULT PlanWalk(const QORBmeCoreInstructionVisitor& visitor, QORBmObjectSet&, WalkPlan& plan) override {
        return visitor.Has(QORBmeCoreInstructionVisitor::Mode::EnterServiceCalls) ? EnterTarget(plan) : S_OK;
    }

    /// The link to the service stays in any case, so that the arguments keep their parameters.
    HRESULT RestoreCCPConsistency() override {
        const ZUVBaseUnknown_var instance = Linked(Key::ServiceCallBehaviorInstance);
        // A link that is merely not loaded also reads as empty, so it is left alone instead of
        // being unset.
        if (!instance) return S_OK;
        bool keep = false;
        RETURN_IF_FAILED(MayKeepLinkTo(instance, keep));
        // From here on GetServiceReference fails, while GetTargetActivity still works, as it reads
        // only the link to the service.
        if (!keep) Attributes().Unset(Key::ServiceCallBehaviorInstance);
        return S_OK;
    }

private:
    // The activity is the parent of the linked definition, so no instance is needed. No link gives
    // an empty activity and S_OK; a linked service whose parent is not an activity is an error.
    HRESULT GetTargetActivity(QORIBmeCoreActivity_var& activity) override {
        const ZUVBaseUnknown_var service = Linked(Key::ServiceCallServiceReference);
        activity = QORBmeCoreOsmServices::GetParent(service);
        QOR_EXPECT(activity || !service);
        return S_OK;
    }

    /// In its own document a call stays with its scenario; in another, only the context of its behaviour will do.
    HRESULT MayKeepLinkTo(const QORIBmeCoreEntity_var& instance, bool& keep) {
        QOR_EXPECT(instance);
        if (!QORBmOsmSecured::IsInterDocLink(this, instance)) {
            // Two empty handles are equal, so a call and an instance that both lie outside any
            // scenario keep their link.
            keep = ScenarioAround(*instance) == ScenarioAround(*Entity());
            return S_OK;
        }
        // The children of a behaviour are listed as front objects, so the linked feature has to be
        // converted before it can be located among them.
        const ZUVBaseUnknown_var front = FrontOf(instance);
        QOR_EXPECT(front);
        QORIBmBehavior_var context;
        if (const QORIBmBehavior_var behavior = BehaviorAround(*Entity())) {
            RETURN_IF_FAILED(FindContextOf(*behavior, context));
        }
        ZUVListValZUVBaseUnknown_var siblings;
        // Without a context the list stays empty and Locate gives 0, so a link into another
        // document is dropped for a call in a scenario or in a behaviour that is not contextual.
        if (context) QOR_TRY(context->ListChildBehaviorInstances(siblings, nullptr));
        keep = siblings.Locate(front) != 0;
        return S_OK;
    }

    /// Empty when the link is unset, broken or not loaded.
    ZUVBaseUnknown_var Linked(ZUVSpecAttrKeyDescriptor& key) const {
        const QORBmeAttributes attributes = Attributes();
        ZUVBaseUnknown_var object;
        return SUCCEEDED(attributes->GetExternalLink(attributes.KeyOf(key), object)) ? object : nullptr;
    }

    HRESULT Link(ZUVSpecAttrKeyDescriptor& key, const ZUVILinkableObject_var& object) {
        return QORBmOsmSecured::SetAndSynchronizeExternalLink(this, *Attributes().KeyOf(key), object);
    }

    QORIBmeCoreEntity_var Entity() const { return this; }
};

}  // namespace

// Unlike the other runs, this one does not bind QORIBmeCoreInstructionQuery, so its target is not
// offered as a referenced procedure.
ZUV_EXTENSION(QOREBmeCoreServiceCall, "QORBmeCoreServiceCall", BOA(QORIBmeCoreRun), TIE(QORIBmeCoreServiceCall),
              TIE(QORIBmeCoreCCPConsistency), TIE(QORIBmeCoreErrors), TIE(QORIBmeCoreExpressions),
              TIE(QORIBmeCoreInstructionVisitor), TIE(QORIBmeCoreTypingConstraints));
