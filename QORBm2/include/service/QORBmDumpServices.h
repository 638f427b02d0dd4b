#pragma once

#include "QORBm2Export.h"
#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/data/QORBmDataTypes.h"

struct ZUVPLMID;
ZUV_FORWARD(QORIBmWorkspace);

/// Where an identifier is looked up.
enum class QORBmDumpSearchTarget { Session = 0, Database = 1, SessionThenDatabase = 2 };

/// Short texts that tell a user which object is meant.
class QORBM2_EXPORT QORBmDumpServices {
public:
    /// "In", "Out" or "InOut"; "DirUnknown" for any other value.
    static ZUVUnicodeString DumpIODirection(QORBmIODirection direction);
    /// "In" or "Out"; "DirUnknown" for any other value.
    static ZUVUnicodeString DumpGroupIODirection(QORBmGroupIODirection direction);

    /// The physical identifier and the type. A major identifier that differs from the physical one is starred.
    static ZUVUnicodeString DumpPLMID(const ZUVPLMID& id, bool withMajorId, bool withLogicalId);
    /// The short form of the identifier of a PLM component; "???" for any other object.
    static ZUVUnicodeString DumpPLMID(const ZUVBaseUnknown_var& object);
    /// The title, name and revision of the PLM component that is, or stores, the object; else the object's alias.
    /// Empty when it has neither.
    static ZUVUnicodeString GetUserIdentificationString(const ZUVBaseUnknown_var& object);
    /// The same as `GetUserIdentificationString`.
    static ZUVUnicodeString GetOccurrenceUserIdentificationString(const ZUVBaseUnknown_var& object);
    /// The same for the product whose behaviour is in the workspace; empty for any other workspace.
    static ZUVUnicodeString GetResourceUserIdentificationString(const QORIBmWorkspace_var& workspace);
    /// The same for the component of an identifier. The identifier itself follows on request, or when nothing is found.
    static ZUVUnicodeString GetUserIdentificationString(const ZUVPLMID& id, QORBmDumpSearchTarget target,
                                                        bool withIdentifier);

private:
    /// Appends nothing, with S_OK, when the database does not know the identifier.
    static HRESULT GetUserIdentificationStringInDatabase(const ZUVPLMID& id, ZUVUnicodeString& text);
};
