#pragma once

#include "ast/QORBmeAstOperand.h"

/// "target := value". No text has this form: a record's bindings build it from two texts, or from a text and a marker.
class QORBmeAstNodeAssignment final : public QORBmeAstNode {
public:
    /// `allowedTypes` are those that the target may have.
    QORBmeAstNodeAssignment(unsigned allowedTypes, QORBmeAstOperand target, QORBmeAstOperand value);

    /// The type is 0, whatever the outcome: an assignment has no value. The extra is never written.
    HRESULT ValidateSemantic(const QORBmeExpressionSemanticParameters& params, unsigned& type,
                             QORBmeExpressionTypeExtra** extra, QORBmeExpressionParsingError_var& error) const override;
    HRESULT ReadAssignmentTransientNodes(QORBmeAstNode*& left, QORBmeAstNode*& right) const override;
    bool IsAssignmentTransientNodes(const ZUVUnicodeString& name) const override;
    void WriteSource(QORBmeSourceWriter<QORBmeAstNode>& out) const override { out << *_target << " := " << *_value; }

private:
    ZUVUnicodeString DumpLine() const override { return "ASSIGNMENT"; }
    std::optional<QORBmeAstType> Check(QORBmeAstChecker& checker) const override;
    void Constrain(QORBmeAstTypingConstraint& parent, QORBmeAstTypingConstraintSet& set) override;
    QORBmeMcaFragment Generate(QORBmeMcaGenerator& generator) const override;

    bool IsTargetWritable() const;
    std::nullopt_t GenerateUnexpectedExpressionTypeError(QORBmeAstChecker& checker, const QORBmeAstType& target,
                                                         const QORBmeAstType& value) const;

    unsigned _allowedTypes;
    QORBmeAstOperand _target;
    QORBmeAstOperand _value;
};
