#pragma once

#include "core/expression/QORIBmeCoreExpression.h"
#include "interfaces/entity/QORBmScopingMode.h"

class QORBmeExpressionSemanticParameters;
ZUV_FORWARD(QORIBmeCoreScoping);

/// What every expression object has: the core entity that owns its text, and the scope in which its names resolve.
class QORBmeCoreExpressionAdapter : public virtual QORIBmeCoreExpression {
public:
    explicit QORBmeCoreExpressionAdapter(const ZUVBaseUnknown_var& owner);

    QORBmeAstNode* GetVariablePart() override { return nullptr; }
    QORBmeAstNode* GetValuePart() override { return nullptr; }
    QORBmeAstNode* CheckErrors() override { return CheckDefinition(nullptr, nullptr); }
    HRESULT ListReferencedEntities(QORBmeAstNode* node, QORBmeEntityNodesMap& uses, bool untypedOnly) override;
    HRESULT ResolveIdentifiers(QORBmeAstNode* node, QORBmeIdentifierMap& entities) override;
    void InvalidateWithUndo() override;
    QORBmeAstNode* CheckDefinition(Severity*, ZUVUnicodeString*) override { return nullptr; }

    void SetMode(QORBmScopingMode mode);
    /// Empty, with S_OK, when nothing around the owner is a scope.
    HRESULT GetScope(QORIBmeCoreScoping_var& scope) const;

protected:
    const ZUVBaseUnknown_var& Owner() const { return _owner; }

    /// Inserts the front object of each name that the scope knows.
    HRESULT ResolveNames(const ZUVListValZUVUnicodeString& names, QORBmeIdentifierMap& entities) const;
    /// S_OK when one of the entities has no type of its own, else S_FALSE.
    static HRESULT FindUntyped(const QORBmeIdentifierMap& entities);
    /// Resolves the names of a node and declares them. Those that stay unresolved are for the validation to report.
    HRESULT DeclareIdentifiers(QORBmeAstNode* node, QORBmeExpressionSemanticParameters& params);
    /// Validates a node whose names are declared, and answers as `CheckTyping` does.
    static HRESULT Validate(const QORBmeAstNode& node, const QORBmeExpressionSemanticParameters& params,
                            Severity* severity, ZUVUnicodeString* message);
    /// Tells the caller of a check about an error of the language, and answers S_OK.
    static HRESULT ReportLanguageError(const QORBmeExpressionParsingError& error, Severity* severity,
                                       ZUVUnicodeString* message);

private:
    ZUVBaseUnknown_var _owner;
    QORBmScopingMode _mode = QORBmScopingMode::Owner;
};
