/*
 * Reads on/off switches from environment variables once, when the library is loaded, so a later
 * change of the environment has no effect on the running process. What counts is whether a
 * variable is set, not its value: "0" works like "1".
 */
#include "service/QORBm2Activation.h"

#include "host/base/ZUVSystem.h"

// Read in this order at load; each lookup stands alone.
const bool QORBm2Activation::_bIsWorkspaceInitWithoutBM1MigrationAndInstanceRecovery =
    ZUVGetEnv("WorkspaceInitWithoutBM1MigrationAndInstanceRecovery") != nullptr;
// On by default. Setting the variable turns this to false, which makes the hack active again.
const bool QORBm2Activation::_bIsHackRemovingExternalLinksDuringContainerInitDeactivated =
    ZUVGetEnv("Reactivate_HackRemovingExternalLinksDuringContainerInit") == nullptr;
const bool QORBm2Activation::_bAssertIfHackIsRemovingExternalLinksDuringContainer =
    ZUVGetEnv("AssertIfHackIsRemovingExternalLinksDuringContainerInit") != nullptr;
// On by default as well; setting the NO_ variable turns it off.
const bool QORBm2Activation::_bRemoveGhostInstructionsDuringBM1Migration =
    ZUVGetEnv("NO_RemoveGhostInstructionsDuringBM1Migration") == nullptr;
// Off unless the variable is set.
const bool QORBm2Activation::_bLinkageRemovedBetweenLibWspAndBehaviorWsp =
    ZUVGetEnv("LinkageRemovedBetweenLibWspAndBehaviorWsp") != nullptr;

// As with the other getters that return a field, a call from a static initializer in another
// source file may come before the field is set, and would then read false.
bool QORBm2Activation::AssertIfHackIsRemovingExternalLinksDuringContainerInit() {
    return _bAssertIfHackIsRemovingExternalLinksDuringContainer;
}

bool QORBm2Activation::IsHackRemovingExternalLinksDuringContainerInitDeactivated() {
    return _bIsHackRemovingExternalLinksDuringContainerInitDeactivated;
}

bool QORBm2Activation::IsWorkspaceInitWithoutBM1MigrationAndInstanceRecovery() { return false; }

bool QORBm2Activation::IsLinkageRemovedBetweenLibWspAndBehaviorWsp() {
    return _bLinkageRemovedBetweenLibWspAndBehaviorWsp;
}

bool QORBm2Activation::RemoveGhostInstructionsDuringBM1Migration() {
    return _bRemoveGhostInstructionsDuringBM1Migration;
}
