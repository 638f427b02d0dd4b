#pragma once

#include "host/component/ZUVOmxList.h"

class QORBmTextSearchSelectClause;
ZUV_FORWARD(QORIBmTextSearchResult);

ZUV_DECLARE_INTERFACE(QORIBmTextSearchCandidate, "{E0AE84AB-9ADE-4DF2-B3A2-5AFB5CD95851}");

/// An object that a text search can find.
class QORIBmTextSearchCandidate : public virtual ZUVBaseUnknown {
public:
    /// Tests the object's fields in turn. The optional result tells of the first match, and is left alone without one.
    virtual bool IsMatchingSelectClause(const QORBmTextSearchSelectClause& clause,
                                        QORIBmTextSearchResult_var* result) = 0;
    /// Appends the object, those around it, and last its behaviour, scenario or library.
    virtual void GetModelPath(ZUVOmxList<ZUVBaseUnknown>& path) = 0;
    /// Appends the model path, and its text from the root down.
    virtual void GetModelAndDisplayPaths(ZUVOmxList<ZUVBaseUnknown>& path, ZUVUnicodeString& display) = 0;
    /// The name under which the display path shows one of its items; empty when that has none.
    virtual ZUVUnicodeString GetAlias(const ZUVBaseUnknown_var& object) = 0;
};
