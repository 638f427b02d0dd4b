#pragma once

#include "QORBm2Export.h"

/// Switches for the host and its other modules, read from the environment once, at load. A variable counts as set
/// whatever it holds.
class QORBM2_EXPORT QORBm2Activation {
public:
    /// Whether the variable of this name is set.
    static bool AssertIfHackIsRemovingExternalLinksDuringContainerInit();
    /// True unless Reactivate_HackRemovingExternalLinksDuringContainerInit is set.
    static bool IsHackRemovingExternalLinksDuringContainerInitDeactivated();
    /// Always false: the variable WorkspaceInitWithoutBM1MigrationAndInstanceRecovery is recorded and has no effect.
    static bool IsWorkspaceInitWithoutBM1MigrationAndInstanceRecovery();
    /// Whether LinkageRemovedBetweenLibWspAndBehaviorWsp is set.
    static bool IsLinkageRemovedBetweenLibWspAndBehaviorWsp();
    /// True unless NO_RemoveGhostInstructionsDuringBM1Migration is set.
    static bool RemoveGhostInstructionsDuringBM1Migration();

private:
    /// Whether WorkspaceInitWithoutBM1MigrationAndInstanceRecovery is set. Nothing reads it.
    static const bool _bIsWorkspaceInitWithoutBM1MigrationAndInstanceRecovery;
    static const bool _bIsHackRemovingExternalLinksDuringContainerInitDeactivated;
    static const bool _bAssertIfHackIsRemovingExternalLinksDuringContainer;
    static const bool _bRemoveGhostInstructionsDuringBM1Migration;
    static const bool _bLinkageRemovedBetweenLibWspAndBehaviorWsp;
};
