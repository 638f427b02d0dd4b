/*
 * Checks that a resource's behaviour is linked to the behaviours of its child resources, and
 * creates or removes links where the mode allows it. Existing links are examined first, then each
 * child is compared with them. Both passes share the found flag, which becomes the final status,
 * and report through one method that applies the severity mask and gathers the messages.
 */
#include "behavior/QORBmeChildLinkageCheck.h"

#include <utility>

#include "core/behavior/QORIBmeCoreBehaviorInstance.h"
#include "core/behavior/QORIBmeCoreInstantiator.h"
#include "diagnostics/QORBmFailure.h"
#include "host/feature/model/LifeCycleObject.h"
#include "host/plm/ZUVPLMNavigation.h"
#include "interfaces/behavior/QORIBmBehavior.h"
#include "interfaces/behavior/QORIBmBehavioral.h"
#include "linkage/QORIBmResourceLinkage.h"
#include "service/QORBmDumpServices.h"
#include "shared/QORBmeErrorMessages.h"
#include "shared/QORBmeFrontAndCore.h"

namespace {

constexpr std::string_view kLinkMissing = "BMError_ChildBehaviorLinkMissing";

}  // namespace

// Returns whether the mask admits the severity, even if the caller supplied no place for a
// severity or a message. Findings are joined with a carriage return between them, so two of them
// give one string with one separator. The severity output holds that of the latest finding
// admitted.
template <class... Objects>
bool QORBmeChildLinkageCheck::Report(Severity severity, std::string_view key, const Objects&... objects) {
    if (!Includes(_mask, severity)) return false;
    if (_severity) *_severity = severity;
    if (_message) {
        // The user identification of each object fills the message in the order given. With no
        // objects the list of parameters is empty.
        if (!_message->empty()) *_message += '\r';
        *_message +=
            ZUVMsgCatalog::BuildMessageOrKey(QORBmeErrorMessages::kCatalog, key,
                                             std::initializer_list<ZUVUnicodeString>{
                                                 QORBmDumpServices::GetOccurrenceUserIdentificationString(objects)...});
    }
    return true;
}

HRESULT QORBmeChildLinkageCheck::Run(const QORIBmResourceLinkage_var& resource) {
    // Link mode does not look at existing links. In the other modes they come first, so that in
    // repair mode a child whose broken link has just been removed can be linked anew by the second
    // pass.
    if (_mode != Mode::Link) RETURN_IF_FAILED(CheckInstances());
    RETURN_IF_FAILED(CheckChildren(resource));
    return OkIf(_found);
}

HRESULT QORBmeChildLinkageCheck::CheckInstances() {
    QORIBmeCoreInstantiator_var instantiator;
    // Nothing is created for the inspection: without an instantiator there are no instances, and
    // the loop has nothing to do.
    QOR_TRY(_behavior.GetInstantiator(instantiator, /*create=*/false));
    ZUVListValZUVBaseUnknown_var instances;
    if (instantiator) QOR_TRY(instantiator->ListBehaviorInstances(instances));
    // The loop runs over a list of its own, so an instance removed during repair does not disturb
    // the iteration.
    for (const ZUVBaseUnknown_var& instance : instances) RETURN_IF_FAILED(CheckInstance(CoreOf(instance)));
    return S_OK;
}

HRESULT QORBmeChildLinkageCheck::CheckInstance(const QORIBmeCoreBehaviorInstance_var& instance) {
    QOR_EXPECT(instance);
    switch (instance->GetBehaviorLinkStatus()) {
        case QORBmeLinkStatus::Available: break;
        case QORBmeLinkStatus::NoRuntime:
            // The occurrence is needed only for the message, so the link is not resolved when the
            // mask excludes errors.
            if (Includes(_mask, Severity::Error)) {
                ZUVIPLMNavOccurrence_var occurrence;
                QOR_TRY(instance->ResolveBehaviorLink(occurrence));
                _found |= Report(Severity::Error, "BMError_ChildBehaviorWithoutAvailableRuntime", occurrence);
            }
            break;
        case QORBmeLinkStatus::NotLoaded:
            _found |= Report(Severity::Warning, "BMError_ChildBehaviorLinkNotLoaded");
            break;
        case QORBmeLinkStatus::Broken:
        case QORBmeLinkStatus::Unreadable:
            _found |= Report(Severity::Error, "BMError_ChildBehaviorLinkBroken");
            // Removal does not depend on the mask. Repair with a mask for warnings only reports
            // nothing here, yet removes the instance and sets the found flag, because something
            // was changed.
            if (_mode == Mode::Repair) {
                const LifeCycleObject_var lifeCycle = instance;
                QOR_EXPECT(lifeCycle);
                lifeCycle->remove();
                _found = true;
            }
            break;
    }
    return S_OK;
}

HRESULT QORBmeChildLinkageCheck::CheckChildren(const QORIBmResourceLinkage_var& resource) {
    ZUVListValZUVBaseUnknown_var children;
    QOR_TRY(resource->ListToolHolderResources(children));

    QORIBmeCoreInstantiator_var instantiator;
    bool askedForInstantiator = false;
    for (const QORIBmBehavioral_var child : children) {
        QOR_EXPECT(child);
        QORIBmBehavior_var behavior;
        // Any answer but S_OK skips the child, including success codes such as S_FALSE, so a child
        // without a behaviour is neither linked nor reported.
        if (child->GetExistingBehavior(behavior) != S_OK) continue;
        // Not before now, and only once: a resource whose children have no behaviour needs no data set.
        if (!std::exchange(askedForInstantiator, true))
            QOR_TRY(_behavior.GetInstantiator(instantiator, /*create=*/_mode != Mode::Check));

        // In check mode the instantiator is not created and may be empty. Every child with a
        // behaviour is then reported as unlinkable.
        if (instantiator && instantiator->IsOccurrenceCandidateForLinkage(child, behavior)) {
            RETURN_IF_FAILED(LinkChild(*instantiator, child, behavior));
        } else {
            ReportUnlinkable(child, behavior);
        }
    }
    return S_OK;
}

HRESULT QORBmeChildLinkageCheck::LinkChild(QORIBmeCoreInstantiator& instantiator, const ZUVBaseUnknown_var& child,
                                           const QORIBmBehavior_var& behavior) {
    // A contextual behaviour knows its occurrence itself.
    bool contextual = false;
    QOR_TRY(behavior->HasAssociatedRep(contextual));
    // For a contextual behaviour the occurrence is left empty, and the behaviour alone identifies
    // the link. For any other, the child tells where it is used.
    const ZUVIPLMNavOccurrence_var occurrence = contextual ? nullptr : child;

    QORIBmBehaviorInstance_var instance;
    bool wasMissing = false;
    // Outside check mode a missing link is created, and the instantiator tells whether it was
    // missing. Check mode looks without creating and concludes it from an empty instance. If the
    // mask excludes warnings, check mode does not look at all, as the outcome could not be
    // reported.
    if (_mode != Mode::Check) {
        QOR_TRY(instantiator.Instantiate(occurrence, behavior, instance, &wasMissing, /*create=*/true));
    } else if (Includes(_mask, Severity::Warning)) {
        QOR_TRY(instantiator.Instantiate(occurrence, behavior, instance, nullptr, /*create=*/false));
        wasMissing = !instance;
    }
    if (wasMissing) {
        Report(Severity::Warning, kLinkMissing, child, behavior);
        // Set whatever the report answers, because a link created under a mask without warnings is
        // still a change. In check mode this point is reached only when warnings are included.
        _found = true;
    }
    return S_OK;
}

// A behaviour that answers to QORIBmeEntity could be linked in principle, so its missing link is a
// warning. One that does not is incompatible, which is an error.
void QORBmeChildLinkageCheck::ReportUnlinkable(const ZUVBaseUnknown_var& child, const QORIBmBehavior_var& behavior) {
    const bool reported = behavior->Answers(IID_QORIBmeEntity)
                              ? Report(Severity::Warning, kLinkMissing, child, behavior)
                              : Report(Severity::Error, "BMError_ChildBehaviorIncompatible", child, behavior);
    // The other modes answer whether they changed something, and this they cannot change.
    _found |= reported && _mode == Mode::Check;
}
