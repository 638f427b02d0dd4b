/*
 * Finds, creates, lists and removes the behaviour instances that a data set owns, each tied to a
 * behaviour at an occurrence by a universal link. InstantiateBehavior is the common path of both
 * creating methods: it builds the link, looks for an instance that already has it, and creates one
 * if the caller allows. With cleanup active, a new contextual instance then takes over from the
 * instance of the product's own behaviour. Creation and cleanup run inside one creation scope, and
 * the link must be set before the new instance refreshes its entity instances.
 */
#include "core/behavior/QORIBmeCoreBehaviorInstance.h"
#include "core/behavior/QORIBmeCoreInstantiator.h"
#include "feature/QORBmOsmSecured.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/link/ZUVOmbLinkServices.h"
#include "host/feature/link/ZUVOmbUniversalLink.h"
#include "host/feature/model/LifeCycleObject.h"
#include "host/manufacturing/WUNPLMRepServices.h"
#include "interfaces/behavior/QORIBmBehavior.h"
#include "interfaces/behavior/QORIBmBehaviorInstance.h"
#include "interfaces/behavior/QORIBmBehavioral.h"
#include "linkage/QORBmBehaviorInstanceCleanup.h"
#include "linkage/QORIBmContextualBehaviorDataTransfer.h"
#include "service/QORBmOccurrenceServices.h"
#include "service/QORBmTriggerServices.h"
#include "shared/QORBmeAttributes.h"
#include "shared/QORBmeErrorMessages.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/QORBmeInvariant.h"
#include "shared/QORBmeOwnedEntities.h"

namespace {

/// The link that designates a behaviour as it is used at an occurrence.
HRESULT BuildUniversalLink(const ZUVIPLMNavOccurrence_var& occurrence, const QORIBmBehavior_var& behavior,
                           ZUVIOmbUniversalLink_var& link) {
    ZUVListValZUVBaseUnknown_var path;
    // Without an occurrence the path stays empty, and the link designates the behaviour with no
    // occurrence context.
    if (occurrence) QOR_TRY(QORBmOccurrenceServices::FromOccurrenceToPathOfInstancesV2(occurrence, path));

    const WUNIPLMAssociatedRep_var stored = behavior;
    QOR_EXPECT(stored);
    const ZUVIPsiRepresentationReference_var representation = stored->GetRepresentation();
    QOR_EXPECT(representation);
    const ZUVListPtrZUVIPLMComponent attachments = representation->ListPLMComponents();
    // The link takes a single component, so none or several attachments are refused. The list
    // counts from 1.
    QOR_EXPECT(attachments.Size() == 1 && attachments[1]);

    QOR_TRY(ZUVOmbUniversalLinkFactory::Create(path, attachments[1], CoreOf(behavior), link));
    return S_OK;
}

/// Keeps the behaviour instances of a data set.
class QOREBmeCoreInstantiator final : public virtual QORIBmeCoreInstantiator {
public:
    bool IsOccurrenceCandidateForLinkage(const ZUVBaseUnknown_var& object,
                                         const ZUVBaseUnknown_var& behavior) override {
        return QORBmTriggerServices::IsLinkageCandidate(object, behavior);
    }

    HRESULT Instantiate(const ZUVIPLMNavOccurrence_var& occurrence, const QORIBmBehavior_var& behavior,
                        QORIBmBehaviorInstance_var& instance, bool* created, bool create) override {
        return InstantiateBehavior(occurrence, behavior, instance, created,
                                   create ? IfMissing::CreateAndCleanUp : IfMissing::Nothing);
    }

    HRESULT InstantiateWithoutCleanup(const ZUVIPLMNavOccurrence_var& occurrence, const QORIBmBehavior_var& behavior,
                                      QORIBmBehaviorInstance_var& instance) override {
        return InstantiateBehavior(occurrence, behavior, instance, nullptr, IfMissing::Create);
    }

    HRESULT RemoveBehaviorInstance(const QORIBmBehaviorInstance_var& instance) override {
        const LifeCycleObject_var core = CoreOf(instance);
        QOR_EXPECT(core);
        core->remove();
        return S_OK;
    }

    HRESULT ListBehaviorInstances(ZUVListValZUVBaseUnknown_var& instances) override {
        // The instances are appended; what the caller's list already holds stays in it.
        for (const QORIBmeCoreEntity_var core : QORBmeAttributes(this).Features(Key::DataSetInstances)) {
            QOR_ASSERT_AS("hCoreEntity != NULL_var", core != NULL_var);
            RETURN_IF_FAILED(AppendFrontOf(core, instances));
        }
        return S_OK;
    }

private:
    // What to do when no instance is found: just report it, create one, or create one and then let
    // it replace that of the product's own behaviour.
    enum class IfMissing { Nothing, Create, CreateAndCleanUp };

    HRESULT InstantiateBehavior(const ZUVIPLMNavOccurrence_var& occurrence, const QORIBmBehavior_var& behavior,
                                QORIBmBehaviorInstance_var& instance, bool* created, IfMissing ifMissing);
    HRESULT FindInstance(const ZUVIOmbUniversalLink& link, QORIBmBehaviorInstance_var& instance) const;
    HRESULT CreateInstance(const ZUVIOmbUniversalLink& link, QORIBmBehaviorInstance_var& instance,
                           QORBmeCreatedObjects& created);
    HRESULT ReplaceAbsoluteInstance(const QORIBmBehavior_var& behavior, const QORIBmBehaviorInstance_var& instance);
};

HRESULT QOREBmeCoreInstantiator::InstantiateBehavior(const ZUVIPLMNavOccurrence_var& occurrence,
                                                     const QORIBmBehavior_var& behavior,
                                                     QORIBmBehaviorInstance_var& instance, bool* created,
                                                     IfMissing ifMissing) {
    // A null occurrence is allowed, but one that is set and has lost its object is not. The output
    // arguments are not touched on this return.
    if ((occurrence && occurrence->IsNull()) || !behavior || behavior->IsNull()) return E_INVALIDARG;
    if (created) *created = false;
    instance = nullptr;
    if (!behavior->IsAKindOf(BmeKey::KEYS.QORBmeBehavior)) {
        QORBmeErrors::DisplayWarningBM2BMEMessage();
        // A behaviour of another kind has no instance here. For a pure lookup that is the plain
        // answer "not found"; for a caller that wants an instance it is a failure.
        return ifMissing == IfMissing::Nothing ? S_FALSE : E_UNEXPECTED;
    }

    ZUVIOmbUniversalLink_var link;
    QOR_TRY(BuildUniversalLink(occurrence, behavior, link));
    // S_FALSE from FindInstance means "none yet". S_OK and failures both go straight back, so a
    // failed search does not lead to a second instance for the same pair.
    if (const HRESULT found = FindInstance(*link, instance); found != S_FALSE || ifMissing == IfMissing::Nothing) {
        return found;
    }

    RETURN_IF_FAILED(InCreationScope(instance, [&](QORBmeCreatedObjects& objects) {
        RETURN_IF_FAILED(CreateInstance(*link, instance, objects));
        const bool cleansUp = ifMissing == IfMissing::CreateAndCleanUp &&
                              QORBmBehaviorInstanceCleanup::IsBehaviorInstanceCleanupActivated();
        // The cleanup is the last step in the scope, and its failure is returned like one of the
        // creation. The created flag is set after the scope, so it stays false in both cases.
        return cleansUp ? ReplaceAbsoluteInstance(behavior, instance) : S_OK;
    }));
    if (created) *created = true;
    return S_OK;
}

HRESULT QOREBmeCoreInstantiator::FindInstance(const ZUVIOmbUniversalLink& link,
                                              QORIBmBehaviorInstance_var& instance) const {
    const ZUVIOmbUniversalLinkIntrospector_var introspector = &link;
    QOR_EXPECT(introspector);
    // The host's index spares a search of the list, which the linkage check would repeat for every child. Of several
    // instances for the pair, as a paste may make, the first in the list is the one.
    const QORBmeAttributes dataSet(this);
    int first = 0;
    ZUVISpecObject_var found;
    for (const ZUVISpecObject_var& holder : introspector->ListHolders()) {
        const int position = dataSet->Locate(dataSet.KeyOf(Key::DataSetInstances), holder);
        // Position 0 means that the holder is not in this data set's list. With holders at 0, 5
        // and 2 that all designate the pair, 0 is skipped, 5 is taken, and 2 then replaces it. A
        // holder behind the best one is dropped before the costlier look at its link.
        if (position == 0 || (first != 0 && position > first)) continue;
        // Being listed as a holder is not enough: the holder's "Behavior" link itself must
        // designate the same pair.
        if (!introspector->Designates(ZUVSpecLinkServices::GetVODescriptor(holder, "Behavior"))) continue;
        first = position;
        found = holder;
    }
    if (!found) return S_FALSE;
    instance = FrontOf(found);
    QOR_EXPECT(instance);
    return S_OK;
}

HRESULT QOREBmeCoreInstantiator::CreateInstance(const ZUVIOmbUniversalLink& link, QORIBmBehaviorInstance_var& instance,
                                                QORBmeCreatedObjects& created) {
    RETURN_IF_FAILED(
        CreateOwnedEntity({this, Key::DataSetInstances}, QOR_ENTITY_KIND(BehaviorInstance), {}, instance, created));
    const QORIBmeCoreBehaviorInstance_var core = CoreOf(instance);
    QOR_EXPECT(core);
    const ZUVISpecAttrKey& key =
        *QORBmeAttributes(core).NamingMissingKey("keyLink").KeyOf(Key::BehaviorInstanceBehavior);
    QOR_TRY(QORBmOsmSecured::SetAndSynchronizeExternalLink(core, key, link));
    // Comes after the link is set, since the link is what tells the new instance its behaviour.
    QOR_TRY(core->RefreshEntityInstances());
    return S_OK;
}

/// The new instance of a contextual behaviour takes the place of that of the product's own behaviour.
HRESULT QOREBmeCoreInstantiator::ReplaceAbsoluteInstance(const QORIBmBehavior_var& behavior,
                                                         const QORIBmBehaviorInstance_var& instance) {
    bool contextual = false;
    // A behaviour without an associated representation is not contextual and has nothing to
    // replace.
    QOR_TRY(behavior->HasAssociatedRep(contextual));
    if (!contextual) return S_OK;

    ZUVIPLMNavOccurrence_var occurrence;
    // The occurrence is read back from the link just stored in the new instance. It leads to the
    // product reference, and from there to the product's own behaviour, if one exists.
    QOR_TRY(instance->ResolveBehaviorLink(occurrence));
    ZUVIPLMNavReference_var reference;
    QOR_TRY(WUNPLMRepRestrictedServices::GetProductReference(occurrence, reference));
    const QORIBmBehavioral_var product = reference;
    QOR_EXPECT(product);
    QORIBmBehavior_var absolute;
    QOR_TRY(product->GetExistingBehavior(absolute));
    if (!absolute) return S_OK;

    QORIBmBehaviorInstance_var former;
    // A lookup with create false: it adds no instance and cannot start another cleanup. Passing
    // the same occurrence matters, as instances of the absolute behaviour at other occurrences
    // must stay.
    QOR_TRY(Instantiate(occurrence, absolute, former, nullptr, /*create=*/false));
    // The product's own behaviour may lead back to the new instance, which must not then be
    // removed.
    if (!former || former == instance) return S_OK;
    if (const QORIBmContextualBehaviorDataTransfer_var transfer = behavior) {
        // The data must be copied before the former instance is removed, as that is its source. If
        // the transfer fails, the former instance is not removed here. A behaviour without the
        // transfer interface skips the copy, and the former instance is still removed.
        QOR_TRY(transfer->FillFromInstantiatedAbsoluteBehavior(instance, absolute, former));
    }
    QOR_TRY(RemoveBehaviorInstance(former));
    return S_OK;
}

}  // namespace

ZUV_EXTENSION(QOREBmeCoreInstantiator, "QORBmeCoreDataSet", BOA(QORIBmeCoreInstantiator));
