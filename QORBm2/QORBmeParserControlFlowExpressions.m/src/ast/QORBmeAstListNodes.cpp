/*
 * Implements the nodes that hold a list of items: indexes, arguments, case values and array
 * literals. Each checks or generates its items through the checker or generator it is given, then
 * combines the results into one type or one text. Indexes and arguments demand integral items and
 * have the type of an integer vector, whereas an array literal derives its type and shape from its
 * items. Case values become one condition joined with "or".
 */
#include "language/QORBmeAstListNodes.h"

#include <array>
#include <bit>

#include "ast/QORBmeAstNodeSupport.h"

using namespace ExpressionType;

namespace {

/// The conditions of the items, joined with "or".
ZUVUnicodeString JoinAlternatives(std::span<QORBmeAstNode* const> items, auto conditionOf) {
    // A single item needs no outer parentheses. Two conditions A and B give "(A) or (B)", and an
    // empty list gives an empty text.
    if (items.size() == 1) return conditionOf(*items.front());
    ZUVUnicodeString joined;
    for (const QORBmeAstNode* item : items) joined += (joined.empty() ? "(" : " or (") + conditionOf(*item) + ")";
    return joined;
}

QORBmeExpressionTypeExtra* ShapeOfList(const QORBmeAstNodeList& list, const QORBmeExpressionTypeExtra* itemShape) {
    // The item count becomes the one new dimension over the shape of the items; a null item shape
    // stands for scalar items.
    return QORBmeExpressionTypeExtraCatalog::GetBmeCatalog().GetArrayOf(std::array{list.GetItemCount()}, itemShape);
}

}  // namespace

QORBmeAstNode* QORBmeAstNodeList::GetItem(int position) const {
    // Positions start at 1, so position 1 is the child at index 0.
    ZUV_ASSERT(position >= 1 && position <= GetItemCount());
    return Children()[position - 1];
}

QORBmeErrorSite QORBmeAstNodeList::SiteOfItem(const QORBmeAstNode& item, std::string_view open,
                                              std::string_view close) const {
    // Rebuilds the list only as far as the faulty item and then closes it, so later items do not
    // appear in the error text. For the second of the items 1, ab and 3 in brackets, the text
    // before it is "[1,", the column is 3 + 2 / 2 = 4 and the expression is "[1,ab]".
    ZUVUnicodeString before = open;
    for (const QORBmeAstNode* earlier : Children()) {
        // Compares addresses and not texts, so an equal item earlier in the list does not end the
        // loop.
        if (earlier == &item) break;
        before += earlier->RegenerateExpression() + ",";
    }
    const ZUVUnicodeString text = item.RegenerateExpression();
    return {item, "", before.GetLengthInChar() + text.GetLengthInChar() / 2, before + text + close};
}

// Indexes and arguments

HRESULT QORBmeAstNodeAppliedList::ValidateSemantic(const QORBmeExpressionSemanticParameters& params, unsigned& type,
                                                   QORBmeExpressionTypeExtra** extra,
                                                   QORBmeExpressionParsingError_var& error) const {
    // An empty list succeeds without touching type or extra, so the caller's values stay as they
    // were.
    if (Children().empty()) return S_OK;
    const QORBmeAstType vector = VectorType();
    // Set before the check runs, because the base method writes its results only on success. The
    // caller thus gets the vector type even when an item is in error.
    type = vector.mask;
    if (extra) *extra = vector.extra;
    return QORBmeAstNode::ValidateSemantic(params, type, extra, error);
}

QORBmeCheckedType QORBmeAstNodeAppliedList::Check(QORBmeAstChecker& checker) const {
    for (const QORBmeAstNode* item : Children()) {
        const QORBmeCheckedType type = checker.Check(*item);
        // The nested check has already recorded its error, so nothing is added here.
        if (!type) return std::nullopt;
        if (!type->LiesWithin(kIntegral)) return GenerateUnexpectedTypeError(checker, *item, *type);
    }
    return VectorType();
}

// The result is an integer array even when the items are typed as Number; only their count affects
// the shape.
QORBmeAstType QORBmeAstNodeAppliedList::VectorType() const { return {kIntegerArray, ShapeOfList(*this, nullptr)}; }

std::nullopt_t QORBmeAstNodeAppliedList::GenerateUnexpectedTypeError(QORBmeAstChecker& checker,
                                                                     const QORBmeAstNode& item,
                                                                     const QORBmeAstType& type) const {
    return checker.Fail(SiteOfItem(item, "[", "]"), "SemanticError_UnexpectedExpressionType",
                        {type.MaskText(), ConvertExpressionTypeToString(kIntegral)});
}

void QORBmeAstNodeAppliedList::Constrain(QORBmeAstTypingConstraint&, QORBmeAstTypingConstraintSet& set) {
    // Each item gets a constraint apart from the parent's, which stays unused: the type of an
    // index says nothing about the type of what is indexed.
    for (QORBmeAstNode* item : Children()) set.ConstrainApart(*item, kIntegral);
}

ZUVUnicodeString QORBmeAstNodeIndexes::GenerateModelicaExpressionAsVector(
    const QORBmeExpressionSemanticParameters& params, QORBmeMcaContext& context) const {
    QORBmeMcaGenerator generator(params, context);
    return generator.Finish(generator.GenerateVector(*this));
}

QORBmeMcaFragment QORBmeAstNodeIndexes::Generate(QORBmeMcaGenerator& generator) const {
    // The bracketed form that follows a name, as opposed to the vector form of
    // GenerateModelicaExpressionAsVector.
    QORBmeMcaFragment indexes{"["};
    generator.AppendList(indexes.text, Children());
    indexes.text += ']';
    return indexes;
}

QORBmeMcaFragment QORBmeAstNodeParameters::Generate(QORBmeMcaGenerator& generator) const {
    // Adds no delimiters of its own, unlike the indexes above.
    return {generator.GenerateList(Children())};
}

// Case values

ZUVUnicodeString QORBmeAstNodeAlternatives::GenerateCompositeTestCaseCondition(const ZUVUnicodeString& tested) const {
    return JoinAlternatives(Children(), [&](const QORBmeAstNode& item) {
        if (item.IsCaseSpecificInstruction()) return item.GenerateCompositeTestCaseCondition(tested);
        // Uses a single "=" and the source text of the item. For x tested against 1 and 2 the
        // whole condition is "((x) = (1)) or ((x) = (2))".
        return "(" + tested + ") = (" + item.RegenerateExpression() + ")";
    });
}

ZUVUnicodeString QORBmeAstNodeAlternatives::GenerateCaseCondition(const ZUVUnicodeString& tested,
                                                                  QORBmeMcaGenerator& generator) const {
    return JoinAlternatives(Children(), [&](const QORBmeAstNode& item) {
        if (item.IsCaseSpecificInstruction()) return generator.GenerateCaseCondition(item, tested);
        // The Modelica counterpart compares with "==" and takes the generated text of the item,
        // not its source text.
        return "(" + tested + ") == (" + GenerateValue(item, generator).text + ")";
    });
}

QORBmeMcaFragment QORBmeAstNodeAlternatives::GenerateValue(const QORBmeAstNode& item,
                                                           QORBmeMcaGenerator& generator) const {
    return generator.Generate(item);
}

// Array literals

QORBmeCheckedType QORBmeAstNodeArray::Check(QORBmeAstChecker& checker) const {
    // Tested before any item, so that without array support the error concerns the literal itself
    // and not something inside it.
    if (!QORBmActivation::IsArrayVarOrFullScopeActivated()) {
        return Fail(checker, "SemanticError_Array_DefinitionNotSupportedError");
    }
    QORBmeAstType items;
    bool symmetrical = true;
    for (const QORBmeAstNode* item : Children()) {
        const QORBmeCheckedType type = checker.Check(*item);
        if (!type) return std::nullopt;
        // The first item sets the shape that the others are compared with, by pointer and not by
        // content.
        if (item == Children().front()) items.extra = type->extra;
        items.mask |= type->mask;
        // A differing shape is only noted here, so a type error in a later item is still reported
        // ahead of it.
        symmetrical = symmetrical && type->extra == items.extra;
    }
    return CheckItemTypes(checker, items, symmetrical);
}

QORBmeCheckedType QORBmeAstNodeArray::CheckItemTypes(QORBmeAstChecker& checker, const QORBmeAstType& items,
                                                     bool symmetrical) const {
    constexpr std::string_view kIncompatible = "SemanticError_Array_ItemsWithIncompatibleType";
    // Must come before the reduction to base types, which would hide the difference between a
    // scalar and an array of the same base.
    if ((items.mask & kAnyScalar) && (items.mask & kAnyArray)) return Fail(checker, kIncompatible, items.mask);
    const unsigned base = KeepWidestNumericType(BuildBaseTypeFromExpressionType(items.mask));
    // More than one bit means that the items share no type. The items 1 and 2.5 reduce from Number
    // and Double to Double and pass; 1 and a string leave two bits and fail. A mask of zero fails
    // too.
    if (!std::has_single_bit(base)) return Fail(checker, kIncompatible, base);
    if (!symmetrical) return Fail(checker, "SemanticError_Array_NonSymetrical");
    return QORBmeAstType{BuildArrayTypeFromExpressionType(base), ShapeOfList(*this, items.extra)};
}

std::nullopt_t QORBmeAstNodeArray::Fail(QORBmeAstChecker& checker, std::string_view key,
                                        std::optional<unsigned> types) const {
    QORBmeErrorSite site = QORBmeErrorSite::AtMiddle(*this);
    // Only the lexeme is dropped; the column and the expression still show the middle of the
    // literal.
    site.lexeme.clear();
    return types ? checker.Fail(site, key, {ConvertExpressionTypeToString(*types)}) : checker.Fail(site, key);
}

void QORBmeAstNodeArray::Constrain(QORBmeAstTypingConstraint& parent, QORBmeAstTypingConstraintSet& set) {
    // All items share the parent's constraint, since they must agree on one type, in contrast to
    // indexes.
    for (QORBmeAstNode* item : Children()) set.Constrain(*item, parent);
}

QORBmeMcaFragment QORBmeAstNodeArray::Generate(QORBmeMcaGenerator& generator) const {
    // Braces are Modelica's array constructor, so nested literals give nested braces.
    QORBmeMcaFragment vector{"{"};
    generator.AppendList(vector.text, Children());
    vector.text += '}';
    return vector;
}
