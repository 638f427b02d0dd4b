#pragma once

#include "QORBm2Export.h"
#include "host/base/ZUVResult.h"
#include "host/base/ZUVUnicodeString.h"

/// How the name of a data entity is written in an expression: as it is, or quoted as in $"my name".
class QORBM2_EXPORT QORBmeNamingServices {
public:
    /// Whether the text is one variable without indexes or accessor. The name is its bare name, or else empty.
    static bool ParseExpressionName(const ZUVUnicodeString& text, ZUVUnicodeString& name);
    /// Whether an expression would read the name as anything but that name.
    static bool IsQuotedNameNeeded(const ZUVUnicodeString& name);
    /// Raises the flag when the quoted form is needed, and leaves it as it is otherwise.
    static HRESULT CheckQuotedNameNeeded(const ZUVUnicodeString& name, bool& needed);
    /// The name in quoted form.
    static ZUVUnicodeString Quote(const ZUVUnicodeString& name);
    /// Writes the name, quoted if needed. False, and nothing is written, when it holds a double quote: no form can.
    static bool WriteExpressionName(const ZUVUnicodeString& name, ZUVUnicodeString& text);
};
