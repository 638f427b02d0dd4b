/*
 * Translates data types and directions between QORBm and QORICsmBase in both directions. The
 * numeric codes share one table per kind of value, so a pair added there serves both conversions,
 * while type names have a separate table that is read one way only.
 */
#include "linkage/QORBmLcmConversions.h"

#include <utility>

namespace {

/// What one code is in the two models.
template <class Bm, class Lcm>
struct CodePair {
    Bm bm;
    Lcm lcm;
};

constexpr CodePair<QORBmDataType, QORICsmBase::BaseType> kTypeCodes[] = {
    {QORBmDataType::Boolean, QORICsmBase::BaseType::Boolean},
    {QORBmDataType::Integer, QORICsmBase::BaseType::Integer},
    {QORBmDataType::Double, QORICsmBase::BaseType::Double},
    {QORBmDataType::String, QORICsmBase::BaseType::String},
};

constexpr CodePair<QORBmIODirection, QORICsmBase::Direction> kDirectionCodes[] = {
    {QORBmIODirection::In, QORICsmBase::Direction::In},
    {QORBmIODirection::Out, QORICsmBase::Direction::Out},
    {QORBmIODirection::InOut, QORICsmBase::Direction::InOut},
};

// Returns the first match, so a code should stand only once on its side of the table; otherwise
// the way back would not give the same value.
auto ToLcmCode(const auto& codes, auto bm, auto unknown) {
    for (const auto& code : codes) {
        if (code.bm == bm) return code.lcm;
    }
    return unknown;
}

auto ToBmCode(const auto& codes, auto lcm, auto unknown) {
    for (const auto& code : codes) {
        if (code.lcm == lcm) return code.bm;
    }
    return unknown;
}

}  // namespace

QORBmDataType LcmToBmType(const ZUVUnicodeString& typeName) {
    using enum QORBmDataType;
    // Names must match exactly. Several may lead to one type: "float64" and "'any::Floating" both
    // give Double.
    static constexpr std::pair<std::string_view, QORBmDataType> kTypes[] = {
        {"bool", Boolean},   {"int32", Integer},       {"float64", Double},      {"'any::Floating", Double},
        {"string8", String}, {"'any::String", String}, {"'any::Number", Number},
    };
    for (const auto& [name, type] : kTypes) {
        if (typeName == name) return type;
    }
    return Unknown;
}

QORBmDataType LcmToBmType(QORICsmBase::BaseType type) { return ToBmCode(kTypeCodes, type, QORBmDataType::Unknown); }

QORICsmBase::BaseType BmToLcmType(QORBmDataType type) {
    // Number comes only from the name table and has no pair in kTypeCodes, so it becomes
    // BaseType::Unknown here.
    return ToLcmCode(kTypeCodes, type, QORICsmBase::BaseType::Unknown);
}

QORBmIODirection LcmToBmDirection(QORICsmBase::Direction direction) {
    return ToBmCode(kDirectionCodes, direction, QORBmIODirection::DirUnknown);
}

QORICsmBase::Direction BmToLcmDirection(QORBmIODirection direction) {
    return ToLcmCode(kDirectionCodes, direction, QORICsmBase::Direction::Unknown);
}
