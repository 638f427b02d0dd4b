/*
 * Holds the type rules and the error handling that the semantic checks of expression nodes share.
 * A check asks the type helpers whether types fit together, and on a mismatch builds an error site
 * and returns the result of Fail, which stores the error and its node. The caller then collects
 * the error with TakeError, which adds the context of the whole expression.
 */
#include "ast/QORBmeAstChecker.h"

#include <algorithm>

using namespace ExpressionType;

QORBmeAstType QORBmeAstType::AssignableTypes() const {
    struct Row {
        unsigned variable;
        unsigned values;
    };
    static constexpr unsigned kIntegralArray = kIntegerArray | kNumberArray;
    static constexpr Row kRows[] = {
        {kBoolean, kBoolean},
        {kString, kString},
        {kDouble, kNumeric},
        {kIntegral, kIntegral},
        {kPosition, kPosition},
        {kBooleanArray, kBooleanArray},
        {kStringArray, kStringArray},
        {kDoubleArray, kNumericArray},
        {kIntegralArray, kIntegralArray},
        {kPositionArray, kPositionArray},
    };
    // The first matching row wins, so the order of the rows matters for a mask with several bits.
    // An Integer variable passes the Double row and stops at the integral one, so it takes
    // integral values but no Double. An empty mask matches no row and trips the assertion.
    const auto row = std::ranges::find_if(kRows, [&](const Row& each) { return (mask & each.variable) != 0; });
    ZUV_ASSERT(row != std::end(kRows));
    return {row->values, extra};
}

bool QORBmeAstType::Accepts(const QORBmeAstType& value) const {
    return value.LiesWithin(AssignableTypes().mask) &&
           CheckStaticCompatibilityBetweenVariableAndExpression(extra, value.extra);
}

QORBmeAstType QORBmeAstType::Indexed(std::size_t indexCount) const {
    // A scalar ignores the index count and loses its shape pointer.
    if (!IsArray()) return {mask};
    // No shape left means that the indexes used up every dimension. With two dimensions, one index
    // leaves a sub-array and keeps the array type, while two indexes leave the base type.
    QORBmeExpressionTypeExtra* const shape = indexCount == 0 ? extra : extra->GetSubArray(indexCount);
    return {shape ? BuildArrayTypeFromExpressionType(mask) : BuildBaseTypeFromExpressionType(mask), shape};
}

unsigned TypeFamilyOf(unsigned type) {
    for (const unsigned family :
         {kBoolean, kString, kNumeric, kPosition, kBooleanArray, kStringArray, kNumericArray, kPositionArray}) {
        if (type & family) return family;
    }
    return kNone;
}

unsigned KeepWidestNumericType(unsigned types) {
    for (const unsigned widest : {kDouble, kInteger, kNumber, kDoubleArray, kIntegerArray, kNumberArray}) {
        // Clears every numeric bit, scalar and array, before setting the widest one; other bits
        // stay. String, Number and Double together become String and Double.
        if (types & widest) return (types & ~(kNumeric | kNumericArray)) | widest;
    }
    return types;
}

QORBmeErrorSite QORBmeErrorSite::AtName(const QORBmeAstNode& node, const ZUVUnicodeString& name) {
    // Half the length in bytes, but at least 2: a name of 10 bytes gives 5, one of 3 bytes gives
    // 2.
    return {node, name, std::max(2, name.GetLengthInByte() / 2)};
}

QORBmeErrorSite QORBmeErrorSite::AtMiddle(const QORBmeAstNode& node) {
    const ZUVUnicodeString text = node.RegenerateExpression();
    return {node, text, text.GetLengthInChar() / 2, text};
}

QORBmeExpressionParsingError_var QORBmeErrorSite::MakeError(std::string_view key,
                                                            std::vector<ZUVUnicodeString> arguments) const {
    const auto error = ZUVMake<QORBmeExpressionParsingError>(lexeme, static_cast<unsigned>(column));
    error->SetSemanticErrorId(key, std::move(arguments));
    error->SetExpression(expression);
    return error;
}

const QORBmeAstType* QORBmeAstChecker::KnownTypeOf(const QORBmeAstNode& node) const {
    // The returned pointer stays valid while further types are recorded, as an unordered_map does
    // not move its elements when it grows.
    const auto known = _knownTypes.find(&node);
    return known == _knownTypes.end() ? nullptr : &known->second;
}

void QORBmeAstChecker::Remember(const QORBmeAstNode& node, const QORBmeAstType& type) { _knownTypes[&node] = type; }

std::nullopt_t QORBmeAstChecker::Fail(const QORBmeErrorSite& site, std::string_view key,
                                      std::vector<ZUVUnicodeString> arguments) {
    _error = site.MakeError(key, std::move(arguments));
    // Only the address is kept, so the tree must still exist when TakeError runs.
    _failedNode = &site.node;
    return std::nullopt;
}

QORBmeExpressionParsingError_var QORBmeAstChecker::TakeError() {
    if (_error && _failedNode) _error->SetErrorContext(_params, *_failedNode);
    _failedNode = nullptr;
    return std::move(_error);
}
