#pragma once

#include "host/component/ZUVOmxList.h"

ZUV_DECLARE_INTERFACE(QORIBmTextSearchResult, "{F4C504DE-EC35-4622-9FA8-AA06C932769C}");

/// One match of a text search. It never changes, and may outlive the search.
class QORIBmTextSearchResult : public virtual ZUVBaseUnknown {
public:
    virtual const ZUVBaseUnknown_var& GetFoundObject() const = 0;
    /// The found object, those around it, and last its behaviour, scenario or library.
    virtual const ZUVOmxList<ZUVBaseUnknown>& GetModelPath() const = 0;
    /// The same path for a user, from the root down, such as `{TASK}\Main\{VAR}\x`.
    virtual const ZUVUnicodeString& GetDisplayPath() const = 0;
    /// The field that matched, such as "WAIT_COND".
    virtual const ZUVUnicodeString& GetTag() const = 0;
    /// The label of that field; empty when the message catalog has none.
    virtual ZUVUnicodeString GetTagDisplayName() const = 0;
    /// The whole text of that field; an expression is in its normal form.
    virtual const ZUVUnicodeString& GetMatchingText() const = 0;
};
