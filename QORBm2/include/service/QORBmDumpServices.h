#pragma once

#include "QORBm2Export.h"
#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/data/QORBmDataTypes.h"

/// Short texts that tell a user which object is meant.
class QORBM2_EXPORT QORBmDumpServices {
public:
    /// "In", "Out", "InOut" or "DirUnknown"; any other value is fatal.
    static ZUVUnicodeString DumpIODirection(QORBmIODirection direction);
    /// The title, name and revision of the PLM component that is, or stores, the object; else the object's alias.
    /// Empty when it has neither.
    static ZUVUnicodeString GetUserIdentificationString(const ZUVBaseUnknown_var& object);
    /// The same as `GetUserIdentificationString`.
    static ZUVUnicodeString GetOccurrenceUserIdentificationString(const ZUVBaseUnknown_var& object);
};
