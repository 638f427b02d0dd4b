/*
 * Checks, types and generates the binding of a value to a target variable. Check validates both
 * operands before it compares them, going from whether the target can be written to, through its
 * allowed types, to whether it accepts the value. Inference puts both sides under one constraint,
 * and generation hands the write to QORBmeMcaDataAccess. The node holds both operands and
 * registers them as children, so the pointers it gives out stay tied to its lifetime.
 */
#include "ast/QORBmeAstNodeAssignment.h"

#include "ast/QORBmeAstNodeSupport.h"
#include "language/QORBmeAstNodeAccessor.h"
#include "language/QORBmeAstNodeVariable.h"
#include "modelica/QORBmeMcaDataAccess.h"

namespace {

bool IsConformantType(const QORBmeAstType& type) { return type.extra && type.extra->IsArrayDefinitionConformant(); }

}  // namespace

QORBmeAstNodeAssignment::QORBmeAstNodeAssignment(unsigned allowedTypes, QORBmeAstOperand target, QORBmeAstOperand value)
    : QORBmeAstNode(ENodeType::Assignment),
      _allowedTypes(allowedTypes),
      _target(std::move(target)),
      _value(std::move(value)) {
    // Uses the members, because the constructor's arguments have been moved from by now.
    AddChild(*_target);
    AddChild(*_value);
}

// The caller receives plain pointers into this node and must not keep them longer than the node
// lives.
HRESULT QORBmeAstNodeAssignment::ReadAssignmentTransientNodes(QORBmeAstNode*& left, QORBmeAstNode*& right) const {
    left = &*_target;
    right = &*_value;
    return S_OK;
}

// A target that is not a variable raises the soft assertion and then answers false, so callers
// need no test of their own.
bool QORBmeAstNodeAssignment::IsAssignmentTransientNodes(const ZUVUnicodeString& name) const {
    const QORBmeAstNodeVariable* const variable = _target->IsVariableNode();
    if (!variable) ZUV_SOFT_ASSERTION();
    return variable && variable->IsNamed(name);
}

HRESULT QORBmeAstNodeAssignment::ValidateSemantic(const QORBmeExpressionSemanticParameters& params, unsigned& type,
                                                  QORBmeExpressionTypeExtra** /*extra*/,
                                                  QORBmeExpressionParsingError_var& error) const {
    // Nor has it a shape: the extra is left as it was.
    type = ExpressionType::kNone;
    return QORBmeAstNode::ValidateSemantic(params, type, nullptr, error);
}

QORBmeCheckedType QORBmeAstNodeAssignment::Check(QORBmeAstChecker& checker) const {
    // The value goes first, so when both sides are wrong its error is the one reported. A present
    // target then implies a present value, which makes the later dereference of the value valid.
    const QORBmeCheckedType value = checker.Check(*_value);
    const QORBmeCheckedType target = value ? checker.Check(*_target) : std::nullopt;
    if (!target) return std::nullopt;

    if (!IsTargetWritable()) {
        return checker.Fail(QORBmeErrorSite::AtMiddle(*_target), "SemanticError_Assignment_LeftOperandIsNotAVariable");
    }
    if (!target->LiesWithin(_allowedTypes)) {
        // The same mismatch has two messages: the key depends on whether the value is an invert
        // node.
        return checker.Fail(QORBmeErrorSite::AtMiddle(*_target),
                            _value->IsInvertNode()
                                ? "SemanticError_Assignment_LeftOperandTypeIsNotCompatibleWithInvertMode"
                                : "SemanticError_Assignment_LeftOperandTypeIsNotCompatible",
                            {target->Text(), ConvertExpressionTypeToString(_allowedTypes)});
    }
    if (!target->Accepts(*value)) return GenerateUnexpectedExpressionTypeError(checker, *target, *value);
    // Applies only under the input parameter rules, and only when both sides have a conformant
    // array shape; a conformant value alone does not trigger it.
    if (checker.Params().IsInputParameterExpressionRulesActivated() && IsConformantType(*target) &&
        IsConformantType(*value)) {
        return checker.Fail(QORBmeErrorSite::AtMiddle(*_value),
                            "SemanticError_Assignment_InputParameterWithConformantArgument", {value->Text()});
    }
    // An empty type means success here, whereas nullopt means that an error was reported.
    return QORBmeAstType{};
}

// A plain variable or one with an item accessor can be written to. A function accessor such as
// ".abs()" yields a result, not a place to store one.
bool QORBmeAstNodeAssignment::IsTargetWritable() const {
    const QORBmeAstNodeVariable* const variable = _target->IsVariableNode();
    return variable && (!variable->GetAccessor() || variable->GetAccessor()->GetItemDefinition());
}

std::nullopt_t QORBmeAstNodeAssignment::GenerateUnexpectedExpressionTypeError(QORBmeAstChecker& checker,
                                                                              const QORBmeAstType& target,
                                                                              const QORBmeAstType& value) const {
    const ZUVUnicodeString text = RegenerateExpression();
    const ZUVUnicodeString beforeOperator = text.Bytes().substr(0, text.Bytes().find(":="));
    // The offset is counted in characters, not bytes, so names outside ASCII do not shift it. For
    // "a := 1" the text before the operator is "a ", and 2 + 3 = 5 is the number of characters
    // ahead of the value. The 3 covers ":=" and the space that WriteSource puts after it.
    return checker.Fail({*this, "", beforeOperator.GetLengthInChar() + 3, text},
                        "SemanticError_Assignment_UnexpectedExpressionType",
                        {target.Text(), value.Text(), target.AssignableTypes().Text()});
}

void QORBmeAstNodeAssignment::Constrain(QORBmeAstTypingConstraint& parent, QORBmeAstTypingConstraintSet& set) {
    // Both sides share the parent constraint, so what restricts one restricts the other.
    for (QORBmeAstNode* side : Children()) set.Constrain(*side, parent);
}

QORBmeMcaFragment QORBmeAstNodeAssignment::Generate(QORBmeMcaGenerator& generator) const {
    const QORBmeAstNodeVariable* const variable = _target->IsVariableNode();
    return variable ? QORBmeMcaDataAccess(*variable, generator).Write(*_value) : generator.Fail();
}
