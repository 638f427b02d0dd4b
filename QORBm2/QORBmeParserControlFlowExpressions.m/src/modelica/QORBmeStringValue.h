#pragma once

#include "language/QORBmeStringRepository.h"

/// The string that a number stands for, which its literal may give only in escaped form: the text of a literal that
/// an expression wrote, with its escapes undone, or else the text that was quoted, as it is. "?" for a number that
/// was not given out.
ZUVUnicodeString QORBmeStringValueFromIndex(const QORBmeStringSharedRepository& repository, int index);
