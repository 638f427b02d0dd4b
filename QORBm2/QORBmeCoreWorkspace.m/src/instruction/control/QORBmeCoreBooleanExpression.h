#pragma once

#include "shared/expression/QORBmeCoreExpression.h"

/// A text that must be given, and must be a condition.
class QORBmeCoreBooleanExpression : public QORBmeCoreExpressionAdapterForAttrKey {
public:
    using QORBmeCoreExpressionAdapterForAttrKey::QORBmeCoreExpressionAdapterForAttrKey;

    QORBmeAstNode* CheckDefinition(Severity* severity, ZUVUnicodeString* message) final;

protected:
    /// The typed node of the parsed text, kept or new. By default the text is compared with true.
    virtual QORBmeAstNode* BindCondition(QORBmeAstNode& root, Severity* severity, ZUVUnicodeString* message);
};
