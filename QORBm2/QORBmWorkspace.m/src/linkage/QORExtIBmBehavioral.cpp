/*
 * Finds, and on request creates, the behaviour attached to a reference, instance, occurrence or
 * representation. The public methods differ mainly in the lookup they fill in; nearly all go
 * through FindBehavior, which takes a workspace from FindWorkspace and reads the behaviour from
 * it. FindWorkspace first resolves a representation, by customisation and then by the standard
 * lookup, and asks that for its workspace. S_OK means found, and S_FALSE means that there is none,
 * which callers must tell apart from a failure.
 */
#include "diagnostics/QORBmFailure.h"
#include "host/base/ZUVScopeGuard.h"
#include "host/component/ZUVRegistration.h"
#include "host/manufacturing/WUNPLMBmBehavioral.h"
#include "host/manufacturing/WUNPLMRepServices.h"
#include "interfaces/behavior/QORIBmBehavioral.h"
#include "interfaces/support/QORBmActivation.h"
#include "interfaces/workspace/QORIBmBehaviorWorkspace.h"
#include "interfaces/workspace/QORIBmMutableWorkspace.h"
#include "interfaces/workspace/QORIBmWorkspace.h"
#include "linkage/QORBmBehaviorInstanceCleanup.h"
#include "linkage/QORIBmContextualBehaviorDataTransfer.h"
#include "migration/QORBmWorkspaceBindingParams.h"
#include "schema/QORBmConstants.h"
#include "shared/QORBmeInvariant.h"

namespace {

/// Finds or makes the behaviour of an object of the product structure, through the host's lookups.
class QORExtIBmBehavioral : public virtual QORIBmBehavioral, public virtual QORIBmBehavioralRestricted {
public:
    HRESULT GetBehavior(QORIBmBehavior_var& behavior, bool create, int type) override {
        return FindBehavior({.create = create, .type = type}, behavior);
    }

    HRESULT GetExistingBehavior(QORIBmBehavior_var& behavior) override {
        // The empty lookup leaves create off, so asking does not make a behaviour. While the
        // instance cleanup is active the customisation is left out and the standard lookup alone
        // decides.
        return FindBehavior({}, behavior,
                            /*customised=*/!QORBmBehaviorInstanceCleanup::IsBehaviorInstanceCleanupActivated());
    }

    HRESULT GetBehaviorInContext(const ZUVBaseUnknown_var& context, QORIBmBehavior_var& behavior, bool create, int type,
                                 const ZUVBaseUnknown_var& option) override {
        return FindBehavior({.create = create, .context = context, .type = type, .inContext = true, .option = option},
                            behavior);
    }

    // Returns the workspace itself and stops short of FindBehavior, so a hidden workspace is
    // handed over without being converted, even with create set.
    HRESULT GetBehaviorWithBindingParams(QORIBmWorkspace_var& workspace, bool create, int type) override {
        QORBmWorkspaceBindingParams binding;
        binding.StartTransaction(QORBmWorkspaceBindingParams::kRestrictedLookup);
        // Ends the transaction on every way out, so the restricted lookup does not stay in force
        // for later calls.
        const ZUVScopeExit endBinding([&] { binding.EndTransaction(); });
        ZUVBaseUnknown_var found;
        const HRESULT result = FindWorkspace({.create = create, .type = type}, found, /*customised=*/true);
        workspace = found;
        return result;
    }

    HRESULT GetBehaviorWithOption(QORIBmBehavior_var& behavior, bool create, int type,
                                  const ZUVBaseUnknown_var& secondOption) override {
        return FindBehavior({.create = create, .type = type, .secondOption = secondOption}, behavior);
    }

private:
    HRESULT FindWorkspace(const WUNBehaviorLookup& lookup, ZUVBaseUnknown_var& workspace, bool customised) {
        const WUNIPLMBmPrivateBehavioral_var behavioral = this;
        if (!behavioral) return S_FALSE;

        // Stays S_FALSE when the customisation is absent or not wanted; the representation is then
        // empty too, and the standard lookup below takes over.
        HRESULT result = S_FALSE;
        ZUVBaseUnknown_var representation;
        if (const WUNIPLMBmBehavioralCusto_var custo = this; custo && customised)
            result = custo->GetCustomBehaviorRep(representation, lookup);
        // A customisation that succeeds without giving a representation is treated like one that
        // failed, and its result code is overwritten.
        if (!representation || FAILED(result)) {
            // The customisation alone is told the second option.
            WUNBehaviorLookup standard = lookup;
            // Cleared in a copy, because the original lookup still has to carry the second option
            // to GetWorkspace below.
            standard.secondOption = nullptr;
            result = behavioral->GetBehaviorRep(representation, standard);
        }
        if (result != S_OK) return result;

        const WUNIPLMBmPrivateBehavioral_var represented = WUNIPLMRefReps_var(representation);
        QOR_ASSERT_AS("hRepBehavioral != NULL_var", represented != NULL_var);
        // Context and option are not passed on: they served to choose the representation, which is
        // settled by now.
        return represented->GetWorkspace(
            workspace, sDiscipline, sUsage,
            {.create = lookup.create, .type = lookup.type, .secondOption = lookup.secondOption});
    }

    HRESULT FindBehavior(const WUNBehaviorLookup& lookup, QORIBmBehavior_var& behavior, bool customised = true) {
        // Cleared first, so every early return leaves the caller with an empty behaviour.
        behavior = nullptr;
        ZUVBaseUnknown_var workspace;
        // Success codes other than S_OK are folded into S_FALSE; failures keep their own code.
        if (const HRESULT found = FindWorkspace(lookup, workspace, customised); found != S_OK)
            return FAILED(found) ? found : S_FALSE;

        // The conversion changes the workspace, so it is done only for a creating lookup. It must
        // precede the query below, which looks for the behaviour workspace interface on the same
        // object.
        if (const QORIBmMutableWorkspace_var hidden = workspace; hidden && lookup.create)
            QOR_TRY(hidden->ConvertToBehaviorWorkspace());
        if (const QORIBmBehaviorWorkspace_var visible = workspace) RETURN_IF_FAILED(visible->GetBehavior(behavior));
        return OkIf(behavior != nullptr);
    }
};

// Adds nothing to its base; a separate class lets representations be registered apart from
// resources, each with its own late types.
class QOREBmRepBehavioral final : public QORExtIBmBehavioral {};

class QOREBmResourceBehavioral final : public QORExtIBmBehavioral {};

}  // namespace

ZUV_EXTENSION(QOREBmRepBehavioral,
              ZUVLateTypes("PCCMemZUVSysBehaviorLibRepReference", "PCCMemKZDRepReference", "ZUVRepresentationReference",
                           "PCCMemDMUValidationReviewRepReference", "PCCMemWUNYufDocRepReference"),
              BOA(QORIBmBehavioral), TIE(QORIBmBehavioralRestricted));
ZUV_EXTENSION(QOREBmResourceBehavioral,
              ZUVLateTypes("ASMPRODUCT", "PCCMemKZDReference", "PCCMemKZDInstance", "KZDOccurrence"),
              BOA(QORIBmBehavioral), TIE(QORIBmBehavioralRestricted));

bool QORBmBehaviorInstanceCleanup::IsBehaviorInstanceCleanupActivated() {
    return WUNPLMPrdRepActivation::IsBehaviorInstanceCleanupActivated();
}

HRESULT QORExtIBmContextualBehaviorDataTransfer::FillFromUninstantiatedAbsoluteBehavior(const QORIBmBehavior_var&) {
    // Transfers nothing and says so with S_FALSE, which passes a FAILED test as success.
    return S_FALSE;
}

HRESULT QORExtIBmContextualBehaviorDataTransfer::FillFromInstantiatedAbsoluteBehavior(
    const QORIBmBehaviorInstance_var&, const QORIBmBehavior_var&, const QORIBmBehaviorInstance_var&) {
    return S_FALSE;
}
