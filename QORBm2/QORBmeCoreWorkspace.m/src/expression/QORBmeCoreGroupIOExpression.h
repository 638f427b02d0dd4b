#pragma once

#include <optional>

#include "language/QORBmeGrdExpressionParsing.h"
#include "shared/expression/QORBmeCoreExpressionAdapter.h"

/// The definition of a group IO. To the typing pass it shows a control-flow node that names the members.
class QORBmeCoreGroupIOExpression final : public QORBmeCoreExpressionAdapter {
public:
    using QORBmeCoreExpressionAdapter::QORBmeCoreExpressionAdapter;

    QORBmeAstNode* GetParsingResult() override { return CheckErrors(); }
    /// The errors of a definition are of another language: only `CheckTyping` tells of them.
    QORBmeExpressionParsingError* GetParsingError() override { return nullptr; }
    QORBmeAstNode* CheckDefinition(Severity* severity, ZUVUnicodeString* message) override;
    HRESULT CheckTyping(Severity* severity, ZUVUnicodeString* message) override;
    HRESULT RenameIdentifiers(const QORBmeRenameMap& newNames) override;
    void Invalidate() override;

    /// S_FALSE when the text was parsed already.
    HRESULT Parse();
    /// Null when the text is empty or does not parse.
    QORBmeGrdAstNode* GetGroupDefinitionTree();
    /// Inserts the front object of each member; S_FALSE when some names stay unresolved.
    HRESULT ResolveGroupIdentifiers(QORBmeGrdAstNode* root, QORBmeIdentifierMap& members) const;

private:
    /// Both are empty for an empty text.
    struct Parsed {
        QORBmeGrdExpressionParsingResult_var result;
        QORBmeGrdExpressionParsingError_var error;
    };

    HRESULT CheckShape(const QORBmeGrdAstNode& root, const QORBmeIdentifierMap& members, Severity* severity,
                       ZUVUnicodeString* message) const;
    HRESULT CheckMembers(const QORBmeIdentifierMap& members, Severity* severity, ZUVUnicodeString* message) const;

    std::optional<Parsed> _parsed;
    std::optional<QORBmeTransientTree> _typedNode;  ///< Once asked for; null when there is no tree.
};
