/*
 * Declares the root node, which stands in for its single item when asked for a value or a
 * variable, and which can be bound into a larger transient tree. Each binding returns that tree,
 * or null when it cannot be built; a superfluous comma is then described in `error`.
 */
#pragma once

#include "language/QORBmeAstListNodes.h"

/// The root of every parse: one expression, or the values of a case. It never is empty.
class QORBmeAstNodeRecord final : public QORBmeAstNodeAlternatives {
public:
    QORBmeAstNodeRecord() : QORBmeAstNodeAlternatives(ENodeType::Record) {}

    // Null for the several values of a case, which is how the bindings detect them.
    QORBmeAstNode* GetUniqRecordItem() const override { return GetItemCount() == 1 ? GetItem(1) : nullptr; }
    // Relies on the record not being empty; items are numbered from 1.
    QORBmeAstNode* GetFirstRecordItem() const override { return GetItem(1); }
    /// The values of a case are only a condition, without shape.
    bool WritesExtra() const override;

    // The answers of the single item.
    std::optional<double> GetNumericValue() const override;
    // True only for a record of one item that is itself a literal.
    bool IsALiteralValue(unsigned& type) const override;
    bool IsAVariable(ZUVUnicodeString* name, QORBmeAstNode** indexes, QORBmeAstNodeAccessor** accessor,
                     QORBmeAstNode** accessorIndexes) const override;
    bool IsASimpleVariable(ZUVUnicodeString* name) const override;

    // `value` must be a record too, and each side must hold one item.
    QORBmeTransientTree BindAssignmentTransientNodeOrSemanticError(unsigned allowedTypes, QORBmeAstNode* value,
                                                                   QORBmeExpressionParsingError_var& error) override;
    QORBmeTransientTree BindInvertAssignmentTransientNodeOrSemanticError(
        unsigned allowedTypes, QORBmeExpressionParsingError_var& error) override;
    QORBmeTransientTree BindControlTransientNodeOrSemanticError(unsigned allowedTypes,
                                                                QORBmeExpressionParsingError_var& error) override;
    // `variableOnLeft` makes the named variable the target of the assignment; otherwise it is the
    // value and the item is the target.
    QORBmeTransientTree BindAssignmentTransientNodesOrSemanticError(const ZUVUnicodeString& name,
                                                                    QORBmeExpressionParsingError_var& error,
                                                                    bool variableOnLeft, unsigned fakeType) override;
    QORBmeTransientTree BindBooleanConditionTransientNodesOrSemanticError(
        QORBmeExpressionParsingError_var& error) override;
    // The named variable is the left operand of `comparator`, the item the right one.
    QORBmeTransientTree BindBooleanComparisonTransientNodesOrSemanticError(
        const ZUVUnicodeString& name, EBinaryExpressionType comparator,
        QORBmeExpressionParsingError_var& error) override;

private:
    ZUVUnicodeString DumpLine() const override { return "RECORD"; }
    std::optional<QORBmeAstType> Check(QORBmeAstChecker& checker) const override;
    QORBmeMcaFragment Generate(QORBmeMcaGenerator& generator) const override;
    // Converts the item to a string when the target type is one.
    QORBmeMcaFragment GenerateValue(const QORBmeAstNode& item, QORBmeMcaGenerator& generator) const override;

    // Assigns a new `Marker` node to the single item, for the invert and control bindings.
    template <class Marker>
    QORBmeTransientTree BindMarker(unsigned allowedTypes, QORBmeExpressionParsingError_var& error);
};
