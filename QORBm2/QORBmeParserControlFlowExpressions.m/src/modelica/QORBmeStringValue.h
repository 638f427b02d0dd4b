#pragma once

#include <string_view>

#include "language/QORBmeStringRepository.h"

/// The control characters that Modelica writes as a backslash and a letter, and those letters, in the same order.
inline constexpr std::string_view kNamedControls = "\a\b\f\n\r\t\v";
inline constexpr std::string_view kControlNames = "abfnrtv";

/// The string that a number stands for, which its literal may give only in escaped form: the text of a literal that
/// an expression wrote, with its escapes undone, or else the text that was quoted, as it is. "?" for a number that
/// was not given out.
ZUVUnicodeString QORBmeStringValueFromIndex(const QORBmeStringSharedRepository& repository, int index);
