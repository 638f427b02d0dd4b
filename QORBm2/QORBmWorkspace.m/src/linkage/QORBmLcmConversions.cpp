#include "linkage/QORBmLcmConversions.h"

#include <utility>

QORBmDataType LcmToBmType(const ZUVUnicodeString& typeName) {
    using enum QORBmDataType;
    static constexpr std::pair<std::string_view, QORBmDataType> kTypes[] = {
        {"bool", Boolean},   {"int32", Integer},       {"float64", Double},      {"'any::Floating", Double},
        {"string8", String}, {"'any::String", String}, {"'any::Number", Number},
    };
    for (const auto& [name, type] : kTypes) {
        if (typeName == name) return type;
    }
    return Unknown;
}
