/*
 * Implements the root of a parsed expression. Outside a case a record must hold one item, and most
 * questions are then answered by that item; in a case it may hold several values, and checking
 * gives a Boolean. The Bind methods take the single item and build a transient tree around it, an
 * assignment or a comparison with true. They refuse a record of several items with an error at its
 * first comma.
 */
#include "ast/QORBmeAstNodeRecord.h"

#include "ast/QORBmeAstLiteralNodes.h"
#include "ast/QORBmeAstNodeAssignment.h"
#include "ast/QORBmeAstNodeBinaryExpression.h"
#include "ast/QORBmeAstNodeSupport.h"
#include "language/QORBmeAstNodeVariable.h"

using namespace ExpressionType;

namespace {

// Shared by `Check` and the bindings, so that a superfluous comma gives the same message in both.
constexpr std::string_view kUnexpectedComma = "SemanticError_UnexpectedCommaUsage";

QORBmeErrorSite SiteOfFirstComma(const QORBmeAstNode& record) {
    return {record, ",", record.GetFirstRecordItem()->RegenerateExpression().GetLengthInChar() + 2};
}

/// The single item of a record; null and an error when it has several.
QORBmeAstNode* ItemToBind(const QORBmeAstNode& record, QORBmeExpressionParsingError_var& error) {
    // Null always comes with `error` set, so the callers only test the pointer and return.
    QORBmeAstNode* const item = record.GetUniqRecordItem();
    if (!item) error = SiteOfFirstComma(record).MakeError(kUnexpectedComma);
    return item;
}

// Puts the literal on the left, as in true = condition. The condition may be an item of the parsed
// tree or a transient node made just before.
QORBmeTransientTree CompareWithTrue(QORBmeParsingResult& context, QORBmeAstOperand condition) {
    return context.MakeTransientNode<QORBmeAstNodeBinaryExpression>(
        EBinaryExpressionType::Equal, context.MakeTransientNode<QORBmeAstNodeBoolean>("true"), std::move(condition));
}

}  // namespace

std::optional<double> QORBmeAstNodeRecord::GetNumericValue() const {
    // Several values have no common number, so only a single item is asked.
    return GetItemCount() == 1 ? GetItem(1)->GetNumericValue() : std::nullopt;
}

bool QORBmeAstNodeRecord::IsALiteralValue(unsigned& type) const {
    // With several items `type` is left as it was, since the item is not asked.
    return GetItemCount() == 1 && GetItem(1)->IsALiteralValue(type);
}

bool QORBmeAstNodeRecord::IsAVariable(ZUVUnicodeString* name, QORBmeAstNode** indexes, QORBmeAstNodeAccessor** accessor,
                                      QORBmeAstNode** accessorIndexes) const {
    // The item fills the outputs; with several items none of them is written.
    return GetItemCount() == 1 && GetItem(1)->IsAVariable(name, indexes, accessor, accessorIndexes);
}

bool QORBmeAstNodeRecord::IsASimpleVariable(ZUVUnicodeString* name) const {
    return GetItemCount() == 1 && GetItem(1)->IsASimpleVariable(name);
}

bool QORBmeAstNodeRecord::WritesExtra() const { return !GetContext().IsCaseContext(); }

QORBmeCheckedType QORBmeAstNodeRecord::Check(QORBmeAstChecker& checker) const {
    const bool isCase = GetContext().IsCaseContext();
    // Tested before any item is checked, so "a, b" outside a case is reported for its comma even
    // if a has an error of its own.
    if (!isCase && GetItemCount() > 1) return checker.Fail(SiteOfFirstComma(*this), kUnexpectedComma);

    const QORBmeAstType target{checker.Params().GetTargetType(), checker.Params().GetTargetTypeExtra()};
    QORBmeCheckedType type;
    for (const QORBmeAstNode* item : Children()) {
        type = checker.Check(*item);
        if (!type) return std::nullopt;
        // An item passes without comparison if there is no target type, or if it is a form that
        // only a case allows, such as a range. It has still been checked in itself above.
        if (target.mask == kNone || item->IsCaseSpecificInstruction() || target.Accepts(*type)) continue;
        return checker.Fail(
            SiteOfItem(*item),
            isCase ? "SemanticError_IncompatibleCaseConditionType" : "SemanticError_UnexpectedExpressionType",
            {type->Text(), target.AssignableTypes().Text()});
    }
    // Outside a case there is just one item, so `type` is its type. In a case the types of the
    // values no longer matter once they are accepted.
    return isCase ? QORBmeAstType{kBoolean} : type;
}

QORBmeMcaFragment QORBmeAstNodeRecord::Generate(QORBmeMcaGenerator& generator) const {
    // Several values have no single text, so they give an empty fragment here.
    return GetItemCount() == 1 ? GenerateValue(*GetItem(1), generator) : QORBmeMcaFragment{};
}

QORBmeMcaFragment QORBmeAstNodeRecord::GenerateValue(const QORBmeAstNode& item, QORBmeMcaGenerator& generator) const {
    // A string target takes any item as a string, so the conversion is decided by the target and
    // not by the item's type.
    return generator.Params().GetTargetType() == kString ? generator.GenerateAsString(item) : generator.Generate(item);
}

// Bindings

QORBmeTransientTree QORBmeAstNodeRecord::BindAssignmentTransientNodeOrSemanticError(
    unsigned allowedTypes, QORBmeAstNode* value, QORBmeExpressionParsingError_var& error) {
    if (!value || value->GetNodeType() != ENodeType::Record) {
        ZUV_SOFT_ASSERTION();
        return nullptr;
    }
    // The value is examined first: if both sides have several items, the error points into the
    // value, and the target is not looked at.
    QORBmeAstNode* const valueItem = ItemToBind(*value, error);
    QORBmeAstNode* const target = valueItem ? ItemToBind(*this, error) : nullptr;
    if (!target) return nullptr;
    return GetContext().MakeTransientNode<QORBmeAstNodeAssignment>(allowedTypes, *target, *valueItem);
}

// The marker takes the place of the assigned value; the two bindings below differ in nothing else.
template <class Marker>
QORBmeTransientTree QORBmeAstNodeRecord::BindMarker(unsigned allowedTypes, QORBmeExpressionParsingError_var& error) {
    QORBmeAstNode* const target = ItemToBind(*this, error);
    if (!target) return nullptr;
    QORBmeParsingResult& context = GetContext();
    return context.MakeTransientNode<QORBmeAstNodeAssignment>(allowedTypes, *target,
                                                              context.MakeTransientNode<Marker>());
}

QORBmeTransientTree QORBmeAstNodeRecord::BindInvertAssignmentTransientNodeOrSemanticError(
    unsigned allowedTypes, QORBmeExpressionParsingError_var& error) {
    return BindMarker<QORBmeAstNodeInvert>(allowedTypes, error);
}

QORBmeTransientTree QORBmeAstNodeRecord::BindControlTransientNodeOrSemanticError(
    unsigned allowedTypes, QORBmeExpressionParsingError_var& error) {
    return BindMarker<QORBmeAstNodeControl>(allowedTypes, error);
}

QORBmeTransientTree QORBmeAstNodeRecord::BindAssignmentTransientNodesOrSemanticError(
    const ZUVUnicodeString& name, QORBmeExpressionParsingError_var& error, bool variableOnLeft, unsigned fakeType) {
    QORBmeAstNode* const item = ItemToBind(*this, error);
    if (!item) return nullptr;
    QORBmeParsingResult& context = GetContext();
    auto variable = context.MakeTransientNode<QORBmeAstNodeVariable>(name);
    // Must come before the variable is moved into the assignment. `kNone` leaves it without a fake
    // definition.
    if (fakeType != kNone) variable->SetFakeVariableDefinition(fakeType);
    // This binding receives no allowed types from its caller, so it passes `kAny`. The side only
    // decides which operand is the target.
    if (variableOnLeft) return context.MakeTransientNode<QORBmeAstNodeAssignment>(kAny, std::move(variable), *item);
    return context.MakeTransientNode<QORBmeAstNodeAssignment>(kAny, *item, std::move(variable));
}

QORBmeTransientTree QORBmeAstNodeRecord::BindBooleanConditionTransientNodesOrSemanticError(
    QORBmeExpressionParsingError_var& error) {
    QORBmeAstNode* const item = ItemToBind(*this, error);
    return item ? CompareWithTrue(GetContext(), *item) : nullptr;
}

QORBmeTransientTree QORBmeAstNodeRecord::BindBooleanComparisonTransientNodesOrSemanticError(
    const ZUVUnicodeString& name, EBinaryExpressionType comparator, QORBmeExpressionParsingError_var& error) {
    QORBmeAstNode* const item = ItemToBind(*this, error);
    if (!item) return nullptr;
    QORBmeParsingResult& context = GetContext();
    // Two nodes are nested: the comparison is built first, with the variable on its left, then
    // compared with true. For the name x, Equal and the item 3 this gives true = (x = 3).
    return CompareWithTrue(context, context.MakeTransientNode<QORBmeAstNodeBinaryExpression>(
                                        comparator, context.MakeTransientNode<QORBmeAstNodeVariable>(name), *item));
}
