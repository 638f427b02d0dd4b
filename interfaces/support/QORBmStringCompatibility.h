#pragma once

#include <string_view>

#include "host/base/ZUVResult.h"
#include "host/base/ZUVUnicodeString.h"
#include "interfaces/support/QORBmInterfacesExport.h"

/// Reads and writes reals in the same way whatever the locale.
class QORBM2_INTERFACES_EXPORT QORBmStringCompatibility {
public:
    /// Reads a real whose decimal symbol is a dot or a comma. E_FAIL, and the value stays, when the text does not
    /// begin with one or, with `wholeText`, holds anything after it.
    static HRESULT ConvertStringToDoubleWhenUndefinedDecimalSymbol(const ZUVUnicodeString& text, double& value,
                                                                   bool wholeText = true);

    /// Writes a real with a printf format and a dot. E_INVALIDARG for a format that `IsRealFormat` refuses.
    static HRESULT ConvertDoubleToStringWithDotDecimalSymbolAndFormat(double value, ZUVUnicodeString& text,
                                                                      const char* format);

    /// Whether a printf format is one decimal conversion of a `double`, with a width and a precision below 100.
    static bool IsRealFormat(std::string_view format);
};
