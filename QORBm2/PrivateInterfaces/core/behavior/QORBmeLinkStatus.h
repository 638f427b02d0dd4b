#pragma once

/// How far a behaviour instance gets towards its behaviour, or a behaviour towards its resource.
enum class QORBmeLinkStatus : unsigned {
    Available = 0,
    NoRuntime = 1,  ///< Reached, but the behaviour's workspace is inactive.
    NotLoaded = 2,
    Broken = 3,
    Unreadable = 4,  ///< The link itself cannot be read; treated as broken.
};
