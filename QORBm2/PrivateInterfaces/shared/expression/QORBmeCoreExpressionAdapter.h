#pragma once

#include <memory>

#include "core/expression/QORIBmeCoreExpression.h"
#include "interfaces/entity/QORBmScopingMode.h"
#include "shared/QORBmeStamp.h"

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
    /// For `Invalidate`: the names of the dropped tree are resolved again.
    void ForgetResolvedNames() { _resolved.reset(); }

private:
    /// The names of one node as they were resolved, kept until anything changes anywhere: a typing pass and the
    /// expression's own check resolve the same names in one status request.
    struct ResolvedNames {
        const QORBmeAstNode* node = nullptr;
        HRESULT result = S_OK;
        QORBmeIdentifierMap entities;
        QORBmeStamp stamp;
    };

    ZUVBaseUnknown_var _owner;
    QORBmScopingMode _mode = QORBmScopingMode::Owner;
    std::unique_ptr<ResolvedNames> _resolved;
};
