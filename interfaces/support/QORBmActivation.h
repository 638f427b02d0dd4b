/*
 * Turns feature switches into named questions, grouped by the part of the engine that asks. Nearly
 * every answer is an inline read of QORBmSwitches at the moment of the call, with nothing cached
 * here, so a later Set or Reset shows in the next answer. The workspace flag is the exception: it
 * is no switch, Reset leaves it alone, and its two functions are defined out of line, which is why
 * their class carries the export mark.
 */
#pragma once

// The questions that the engine asks about the feature switches, which QORBmSwitches.def describes.

#include "interfaces/support/QORBmInterfacesExport.h"
#include "interfaces/support/QORBmSwitches.h"

// The class is used only through a pointer here, so a declaration is enough and includers are
// spared the component header.
class ZUVBaseUnknown;

/// What the behaviour language and model offer.
class QORBmActivation {
public:
    // IsOn takes every value but 0 as on, so a negative number switches a feature on too.
    static bool IsPositionVariables() { return QORBmSwitches::IsOn(QORBmSwitch::PositionVariables); }
    static bool IsPositionVariablesWithCartesianFunction() {
        // Reads its own switch only and can be true while IsPositionVariables is false; a caller
        // that needs both has to ask both.
        return QORBmSwitches::IsOn(QORBmSwitch::CartesianFunction);
    }
    // Gives the number itself, not a yes or no: QORBM_MaxJoints=4 in the environment gives 4.
    static int GetPositionVariablesMaxJoints() { return QORBmSwitches::Get(QORBmSwitch::MaxJoints); }

    static bool IsArrayVarScopeActivated() { return QORBmSwitches::IsOn(QORBmSwitch::ArrayVarScope); }
    static bool IsArrayVarOrFullScopeActivated() {
        // Either switch is enough. With ArrayVarScope at 0 and ArrayFullScope at 1 this is true,
        // although IsArrayVarScopeActivated stays false.
        return IsArrayVarScopeActivated() || QORBmSwitches::IsOn(QORBmSwitch::ArrayFullScope);
    }
    /// No kind of object is an exception to the switch.
    static bool IsArrayVarOrFullScopeSupportedFor(const ZUVBaseUnknown* /*object*/) {
        // The object is not read, so null is accepted.
        return IsArrayVarOrFullScopeActivated();
    }
    static bool IsArrayWithMultiDegreesRanges() { return QORBmSwitches::IsOn(QORBmSwitch::MultiDegreeRanges); }

    static bool IsIOInterlocks() { return QORBmSwitches::IsOn(QORBmSwitch::IOInterlocks); }
};

/// How the engine runs.
class QORBM2_INTERFACES_EXPORT QORBmeActivation {
public:
    static bool IsBmeActivated() { return QORBmSwitches::IsOn(QORBmSwitch::Engine); }
    static bool IsPartialRuntimeSupported() { return QORBmSwitches::IsOn(QORBmSwitch::PartialRuntime); }
    static bool IsBehaviorLinkageCheckActivated() { return QORBmSwitches::IsOn(QORBmSwitch::BehaviorLinkageCheck); }
    // The sense is reversed: QORBM_NoErrorCache=1 makes this true, which means that the cache is
    // off.
    static bool IsErrorCacheDeactivated() { return QORBmSwitches::IsOn(QORBmSwitch::NoErrorCache); }
    static bool IsBmePPRTreeUpdateActivated() { return QORBmSwitches::IsOn(QORBmSwitch::TreeUpdate); }
    static bool IsProxyEventSubscriberActivated() { return QORBmSwitches::IsOn(QORBmSwitch::ProxySubscriber); }
    static bool IsSimRepModelerEventSubscriberActivated() {
        return QORBmSwitches::IsOn(QORBmSwitch::SimulationSubscriber);
    }

    // This and the next three answers are reversed as well: true means that the providers are to
    // be left out. Each has its own switch, so one group can be off while the others stay.
    static bool IsPrdVisu3DProvidersDeactivated() { return QORBmSwitches::IsOn(QORBmSwitch::NoProduct3DProviders); }
    static bool IsPrdVisuCtxMenuProvidersDeactivated() {
        return QORBmSwitches::IsOn(QORBmSwitch::NoProductMenuProviders);
    }
    static bool IsRepVisu3DProvidersDeactivated() {
        return QORBmSwitches::IsOn(QORBmSwitch::NoRepresentation3DProviders);
    }
    static bool IsRepVisuNavigateProvidersDeactivated() {
        return QORBmSwitches::IsOn(QORBmSwitch::NoNavigateProviders);
    }

    // The debug switches are independent; this one neither turns on the ones below nor is needed
    // by them.
    static bool IsBmeDebugActivated() { return QORBmSwitches::IsOn(QORBmSwitch::DebugWorkspace); }
    static bool IsDebugProvidersActivated() { return QORBmSwitches::IsOn(QORBmSwitch::DebugProviders); }
    static bool IsLexerDebugActivated() { return QORBmSwitches::IsOn(QORBmSwitch::DebugLexer); }
    static bool IsParserDebugActivated() { return QORBmSwitches::IsOn(QORBmSwitch::DebugParser); }
    static bool IsArrayDefinitionParserDebugActivated() {
        return QORBmSwitches::IsOn(QORBmSwitch::DebugArrayDefinitionParser);
    }
    static bool IsGroupDefinitionParserDebugActivated() {
        return QORBmSwitches::IsOn(QORBmSwitch::DebugGroupDefinitionParser);
    }
    static bool IsTypeInferenceDebugActivated() { return QORBmSwitches::IsOn(QORBmSwitch::DebugTypeInference); }

    /// The engine tells that it has loaded a workspace.
    static void OnBmeWorkspaceLoaded();
    /// Whether it has done so in this process.
    static bool WasBmeWorkspaceLoaded();
};

/// External actions.
class QORBmeActivation5 {
public:
    static bool IsExternalActionsSupported() { return QORBmSwitches::IsOn(QORBmSwitch::ExternalActions); }
};

/// Which procedures a procedure sees.
class QORBmeActivation6 {
public:
    static bool IsFullVisibilityOnRunnableProcedures() {
        return QORBmSwitches::IsOn(QORBmSwitch::RunnableFullVisibility);
    }
    static bool IsFullVisibilityOnSpawnableProcedures() {
        return QORBmSwitches::IsOn(QORBmSwitch::SpawnableFullVisibility);
    }
};

/// Activity catalogs.
class QORBmeActivation7 {
public:
    static bool IsActivitiesCatalogsLoadingDeactivatedWithBME() {
        // Reversed too: 0 leaves the loading of catalogs active.
        return QORBmSwitches::IsOn(QORBmSwitch::NoActivityCatalogs);
    }
};

/// Custom instructions.
class QORBmeActivation9 {
public:
    static int GetCustomInstructionWarningLimit() {
        // A number, handed on unchecked; zero and negative values reach the caller as they were
        // set.
        return QORBmSwitches::Get(QORBmSwitch::CustomInstructionWarningLimit);
    }
};

/// IO mappings.
class QORBmeActivation10 {
public:
    static bool IsDeletionPropagatedOnMappingConnections() { return QORBmSwitches::IsOn(QORBmSwitch::MappingDeletion); }
};

/// Product representations.
class WUNPLMPrdRepActivation {
public:
    static bool IsBehaviorInstanceCleanupActivated() {
        return QORBmSwitches::IsOn(QORBmSwitch::BehaviorInstanceCleanup);
    }
};
