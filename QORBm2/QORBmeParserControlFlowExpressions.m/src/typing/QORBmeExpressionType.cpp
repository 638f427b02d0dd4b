/*
 * Writes expression type masks as text for messages and decides whether the array shapes of a
 * variable and an expression fit together. Both conversions share one routine and differ in the
 * suffix put after array types: none, the degrees, or a question mark when the shape is unknown.
 */
#include "language/QORBmeExpressionType.h"

#include "interfaces/support/QORBmActivation.h"
#include "language/QORBmeExpressionTypeExtra.h"

using namespace ExpressionType;

namespace {

struct TypeDisplayName {
    unsigned type;
    std::string_view name;
};

constexpr TypeDisplayName kTypeDisplayNames[] = {
    {kBoolean, "Boolean"},
    {kInteger, "Integer"},
    {kDouble, "Double"},
    {kNumber, "Number"},
    {kString, "String"},
    {kPosition, "Position"},
    {kBooleanArray, "ArrayOfBooleans"},
    {kIntegerArray, "ArrayOfIntegers"},
    {kDoubleArray, "ArrayOfDoubles"},
    {kNumberArray, "ArrayOfNumbers"},
    {kStringArray, "ArrayOfStrings"},
    {kPositionArray, "ArrayOfPositions"},
};

ZUVUnicodeString DisplayTypes(unsigned types, std::string_view arraySuffix, bool withoutClash) {
    // With position variables switched off, their bits are dropped first, so a mask of positions
    // alone yields no type name.
    if (!QORBmActivation::IsPositionVariables()) types &= ~(kPosition | kPositionArray);

    ZUVUnicodeString text = (types & kClash) && !withoutClash ? "CLASH->" : "";
    std::string_view separator;
    for (const auto& [type, name] : kTypeDisplayNames) {
        // A row is printed as soon as it shares one bit with the mask; it need not be covered
        // completely.
        if (!(types & type)) continue;
        // The first name gets the empty separator and later ones get the bar, as in
        // "Boolean|String".
        text += std::exchange(separator, "|");
        text += name;
        if (type & kAnyArray) text += arraySuffix;
    }
    return text;
}

}  // namespace

ZUVUnicodeString ConvertExpressionTypeToString(unsigned type, bool withoutClash) {
    return DisplayTypes(type, "", withoutClash);
}

ZUVUnicodeString ConvertExpressionTypesToString(unsigned type, const QORBmeExpressionTypeExtra* extra,
                                                bool withoutClash) {
    // An integer array of degrees 2 and 3 reads "ArrayOfIntegers[2,3]".
    return DisplayTypes(type, extra ? "[" + extra->GetArrayDegreesAsString().Bytes() + "]" : "[?]", withoutClash);
}

bool CheckStaticCompatibilityBetweenVariableAndExpression(const QORBmeExpressionTypeExtra* variableExtra,
                                                          const QORBmeExpressionTypeExtra* expressionExtra) {
    // Two missing shapes agree, while one missing shape never fits a present one.
    if (!variableExtra || !expressionExtra) return variableExtra == expressionExtra;
    return variableExtra->IsArrayDefinitionIncluding(*expressionExtra);
}
