#pragma once

#include "shared/expression/QORBmeCoreExpression.h"

/// The value of a constant, or the default value of a variable or an IO: an optional text, assigned to its owner.
class QORBmeCoreInitExpression final : public QORBmeCoreExpressionAdapterForAttrKey {
public:
    using QORBmeCoreExpressionAdapterForAttrKey::QORBmeCoreExpressionAdapterForAttrKey;

    /// Only the owner's own name resolves.
    HRESULT ResolveIdentifiers(QORBmeAstNode* node, QORBmeIdentifierMap& entities) override;
    QORBmeAstNode* CheckDefinition(Severity* severity, ZUVUnicodeString* message) override;

private:
    bool IsOptional() const override { return true; }
    HRESULT CheckTypedNode(QORBmeAstNode& node, Severity* severity, ZUVUnicodeString* message) override;
    HRESULT GetOwnerName(ZUVUnicodeString& name) const;
};
