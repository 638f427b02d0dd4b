#pragma once

/// The kinds of workspace.
enum class QORBmWorkspaceType {
    Behavior = 1,
    Hidden = 2,  ///< A behaviour workspace without content yet. No init class asks for it.
    Library = 3,
    Simulation = 4,
    Dummy = 5,  ///< Holds no behaviour.
};
