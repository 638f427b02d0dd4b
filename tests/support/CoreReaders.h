#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/component/ZUVBaseUnknown.h"

/// Calls every reader of a core object that goes through its expressions, and answers one line for each answer: its
/// code, what came out, and whether the call raised a soft assertion, which `takeSoftAssertions` tells.
std::vector<std::string> ReadThroughExpressions(const ZUVBaseUnknown_var& core,
                                                const std::function<int()>& takeSoftAssertions);
