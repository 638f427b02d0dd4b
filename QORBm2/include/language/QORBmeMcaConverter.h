#pragma once

#include "QORBm2Export.h"
#include "host/base/ZUVUnicodeString.h"

/// Writes names and texts so that Modelica reads each as one token, whatever it holds.
class QORBM2_EXPORT QORBmeMcaConverter {
public:
    /// A quoted identifier: it's becomes 'it\'s'.
    static ZUVUnicodeString FromUserToMcaIdentifier(const ZUVUnicodeString& identifier);
    /// A string literal.
    static ZUVUnicodeString FromUserToMcaString(const ZUVUnicodeString& text);
    /// How the simulation runtime is told of an object of this process: its address, in decimal, as a string literal.
    static ZUVUnicodeString FromAddressToMcaKEY(const void* object);
};

/// Writes numbers as Modelica reads them, whatever the locale.
class QORBM2_EXPORT QORBmeConvertHelper {
public:
    /// With the format in "BME_REAL_ACCURACY", read once, when that is a plain format for a real; else with "%.14lg".
    static void ConvertModelicaDoubleAsString(double value, ZUVUnicodeString& text);
    static void ConvertModelicaIntegerAsString(int value, ZUVUnicodeString& text);
};
