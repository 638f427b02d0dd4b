/*
 * Checks a boolean expression by binding its parsed root as a condition, or reports it as
 * undefined if there is no root.
 */
#include "instruction/control/QORBmeCoreBooleanExpression.h"

#include "host/component/ZUVRegistration.h"
#include "shared/QORBmeErrorMessages.h"

ZUV_COMPONENT(QORBmeCoreBooleanExpression, "ZUVBaseUnknown", QORIBmeCoreExpression);

QORBmeAstNode* QORBmeCoreBooleanExpression::CheckDefinition(Severity* severity, ZUVUnicodeString* message) {
    if (QORBmeAstNode* const root = GetParsingResult()) return BindCondition(*root, severity, message);
    ReportError(severity, message, "BMError_UndefinedBooleanExpression");
    return nullptr;
}

QORBmeAstNode* QORBmeCoreBooleanExpression::BindCondition(QORBmeAstNode& root, Severity* severity,
                                                          ZUVUnicodeString* message) {
    // A node that is already bound is returned as it is; severity and message are then left
    // untouched.
    if (QORBmeAstNode* const kept = TypedNode().Get()) return kept;
    return TypedNode().Bind(severity, message,
                            [&](auto& error) { return root.BindBooleanConditionTransientNodesOrSemanticError(error); });
}
