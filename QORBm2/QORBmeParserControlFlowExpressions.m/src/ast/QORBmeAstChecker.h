#pragma once

#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "language/QORBmeAstNode.h"
#include "language/QORBmeExpressionParsing.h"
#include "language/QORBmeExpressionSemanticParameters.h"
#include "language/QORBmeExpressionType.h"
#include "language/QORBmeExpressionTypeExtra.h"

/// The type of a node's value.
struct QORBmeAstType {
    unsigned mask = ExpressionType::kNone;
    QORBmeExpressionTypeExtra* extra = nullptr;

    bool LiesWithin(unsigned types) const { return ExpressionType::LiesWithin(mask, types); }
    bool IsArray() const { return extra && extra->IsArray(); }
    /// The display text without the shape.
    ZUVUnicodeString MaskText() const { return ConvertExpressionTypeToString(mask); }
    /// The display text with the shape.
    ZUVUnicodeString Text() const { return ConvertExpressionTypesToString(mask, extra); }

    /// The types, with this shape, of the values that a variable of this type can take.
    QORBmeAstType AssignableTypes() const;
    /// Whether a variable of this type can take the value.
    bool Accepts(const QORBmeAstType& value) const;
    /// The type of an item or a sub-array of this array, or of this value itself when no index is given.
    QORBmeAstType Indexed(std::size_t indexCount) const;
};

/// A node's type, or nothing when the node is in error.
using QORBmeCheckedType = std::optional<QORBmeAstType>;

/// The types whose values can be compared with one of this type: all numbers, all numeric arrays, or just itself.
unsigned TypeFamilyOf(unsigned type);
/// The mask with only one of its numeric types, the widest, and likewise for arrays: Double, else Integer, else Number.
unsigned KeepWidestNumericType(unsigned types);

/// Where a semantic error is shown.
struct QORBmeErrorSite {
    const QORBmeAstNode& node;  ///< Underlined in the whole expression.
    ZUVUnicodeString lexeme;
    int column;  ///< In `expression`.
    ZUVUnicodeString expression = node.RegenerateExpression();

    /// At the middle of the name that the node begins with.
    static QORBmeErrorSite AtName(const QORBmeAstNode& node, const ZUVUnicodeString& name);
    /// At the middle of the node's text, which is the lexeme too.
    static QORBmeErrorSite AtMiddle(const QORBmeAstNode& node);

    /// An error that underlines nothing.
    QORBmeExpressionParsingError_var MakeError(std::string_view key,
                                               std::vector<ZUVUnicodeString> arguments = {}) const;
};

/// One semantic check of a tree. It ends at the first error.
class QORBmeAstChecker {
public:
    /// Whether types are kept, for a caller that asks about many nodes of one tree.
    enum class Memory { None, Types };

    explicit QORBmeAstChecker(const QORBmeExpressionSemanticParameters& params, Memory memory = Memory::None)
        : _params(params), _memory(memory) {}

    const QORBmeExpressionSemanticParameters& Params() const { return _params; }
    /// The error, which underlines its node in the whole expression. That costs a walk of the whole tree, so it is done
    /// once the check has returned, and not on top of the check's own depth.
    QORBmeExpressionParsingError_var TakeError();

    /// Part of its caller's frame, as every check that recurses passes through it. A check that keeps types records
    /// them on the way, but does not look them up, so that its frames are those of any check.
    [[gnu::always_inline]] QORBmeCheckedType Check(const QORBmeAstNode& node) {
        QORBmeCheckedType type = node.Check(*this);
        if (_memory == Memory::Types && type) Remember(node, *type);
        return type;
    }
    /// The type that a check that keeps types has found for the node, or null.
    const QORBmeAstType* KnownTypeOf(const QORBmeAstNode& node) const;
    /// Records the error, and answers what the failing check returns.
    std::nullopt_t Fail(const QORBmeErrorSite& site, std::string_view key,
                        std::vector<ZUVUnicodeString> arguments = {});
    /// Checks that the tested expression of a case is numeric, as a range and a leading comparator need.
    QORBmeCheckedType CheckNumericCase(auto siteOfError) {
        const QORBmeAstType tested{_params.GetTargetType()};
        if (tested.LiesWithin(ExpressionType::kNumeric)) return QORBmeAstType{ExpressionType::kBoolean};
        return Fail(siteOfError(), "SemanticError_IncompatibleTestExpressionType",
                    {tested.MaskText(), ConvertExpressionTypeToString(ExpressionType::kNumeric)});
    }

private:
    void Remember(const QORBmeAstNode& node, const QORBmeAstType& type);

    const QORBmeExpressionSemanticParameters& _params;
    Memory _memory;
    std::unordered_map<const QORBmeAstNode*, QORBmeAstType> _knownTypes;
    QORBmeExpressionParsingError_var _error;
    const QORBmeAstNode* _failedNode = nullptr;
};
