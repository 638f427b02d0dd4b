#pragma once

#include "host/base/ZUVUuid.h"

/// The source of the entities' persistent identifiers.
class QORBmeHelper {
public:
    /// A new identifier, in the 36 characters of the hyphenated form.
    static ZUVUnicodeString GenerateUUID() { return ZUVUuid().UUID_to_chaine(); }
};
