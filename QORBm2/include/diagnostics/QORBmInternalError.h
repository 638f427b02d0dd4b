#pragma once

#include <string_view>
#include <vector>

#include "QORBm2Export.h"
#include "host/base/ZUVError.h"

/// An error that the engine reports or throws: a faulty catalog file, a refused late type, a missing proxy startup.
class QORBM2_EXPORT QORBmInternalError : public ZUVErrorClass<QORBmInternalError, ZUVInternalError> {
public:
    static constexpr std::string_view kClassName = "QORBmInternalError";

    using ZUVErrorClass::ZUVErrorClass;
    /// With the parameters of its message.
    QORBmInternalError(ZUVString messageId, ZUVString catalog, std::vector<ZUVUnicodeString> parameters);
};
