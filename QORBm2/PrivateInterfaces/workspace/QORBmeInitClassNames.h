#pragma once

/// The init class of a resource that has no special one, and the stand-in for one that is not installed.
inline constexpr const char* kDefaultInitClass = "WUNPLMBmWorkspaceResourceDefault";
/// The default init class of the older behaviour model, which the engine cannot bind.
inline constexpr const char* kOlderModelInitClass = "WUNPLMBmWorkspace";
