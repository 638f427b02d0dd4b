#pragma once

#include "QORBm2Export.h"
#include "host/base/ZUVUnicodeString.h"

class QORBmeExpressionTypeExtra;

/// The type of an expression is a mask: the types that are still possible, and one bit once it is settled.
namespace ExpressionType {

inline constexpr unsigned kNone = 0;
inline constexpr unsigned kBoolean = 1;
inline constexpr unsigned kInteger = 2;
inline constexpr unsigned kDouble = 4;
inline constexpr unsigned kNumber = 8;  ///< An integer literal, which serves as an Integer or as a Double.
inline constexpr unsigned kString = 16;
inline constexpr unsigned kPosition = 32;

inline constexpr unsigned kArrayShift = 6;
inline constexpr unsigned kBooleanArray = kBoolean << kArrayShift;
inline constexpr unsigned kIntegerArray = kInteger << kArrayShift;
inline constexpr unsigned kDoubleArray = kDouble << kArrayShift;
inline constexpr unsigned kNumberArray = kNumber << kArrayShift;
inline constexpr unsigned kStringArray = kString << kArrayShift;
inline constexpr unsigned kPositionArray = kPosition << kArrayShift;

inline constexpr unsigned kClash = 4096;  ///< Type inference found no common type.

inline constexpr unsigned kIntegral = kInteger | kNumber;
inline constexpr unsigned kNumeric = kIntegral | kDouble;
inline constexpr unsigned kNumericArray = kNumeric << kArrayShift;
inline constexpr unsigned kAnyScalar = kBoolean | kNumeric | kString | kPosition;
inline constexpr unsigned kAnyArray = kAnyScalar << kArrayShift;
inline constexpr unsigned kAny = kAnyScalar | kAnyArray;

/// Whether a type has no bit outside a mask.
constexpr bool LiesWithin(unsigned type, unsigned mask) { return (type & ~mask) == 0; }

}  // namespace ExpressionType

/// Moves each scalar bit to its array bit and keeps the others.
constexpr unsigned BuildArrayTypeFromExpressionType(unsigned type) {
    using namespace ExpressionType;
    return (type & ~kAnyScalar) | (type & kAnyScalar) << kArrayShift;
}

/// Moves each array bit to its scalar bit and keeps the others.
constexpr unsigned BuildBaseTypeFromExpressionType(unsigned type) {
    using namespace ExpressionType;
    return (type & ~kAnyArray) | (type & kAnyArray) >> kArrayShift;
}

/// The display text of a mask: "Integer|Double", "CLASH->Boolean|String".
QORBM2_EXPORT ZUVUnicodeString ConvertExpressionTypeToString(unsigned type, bool withoutClash = false);
/// The same with the shape after each array type: "ArrayOfDoubles[2,3]", or "ArrayOfDoubles[?]" without an extra.
QORBM2_EXPORT ZUVUnicodeString ConvertExpressionTypesToString(unsigned type, const QORBmeExpressionTypeExtra* extra,
                                                              bool withoutClash = false);

/// Whether two masks share a type and their shapes are the same entry, or both absent.
constexpr bool IsExpressionTypeMatching(unsigned type1, const QORBmeExpressionTypeExtra* extra1, unsigned type2,
                                        const QORBmeExpressionTypeExtra* extra2) {
    return (type1 & type2) != 0 && extra1 == extra2;
}

/// Whether a variable of one shape can take a value of another. Null stands for a scalar.
QORBM2_EXPORT bool CheckStaticCompatibilityBetweenVariableAndExpression(
    const QORBmeExpressionTypeExtra* variableExtra, const QORBmeExpressionTypeExtra* expressionExtra);
