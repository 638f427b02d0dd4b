#pragma once

// Parsing and checking a group definition: launcher, result, error and semantic parameters.

#include "language/QORBmeDefinitionParsingError.h"
#include "language/QORBmeGrdAstNode.h"
#include "language/QORBmeVariableDefinition.h"

class QORBmeDataDefinition;
ZUV_FORWARD(QORBmeGrdExpressionParsingResult);

inline constexpr std::string_view kGrdExpressionErrorsCatalog = "QORBmeGrdExpressionErrors";

/// The message of a key of the group-definition language; the key itself when the catalog has no text for it.
template <class... Texts>
ZUVUnicodeString BuildGrdExpressionErrorMessage(const ZUVString& key, const Texts&... parameters) {
    return ZUVMsgCatalog::BuildMessageOrKey(kGrdExpressionErrorsCatalog, key, {ZUVUnicodeString(parameters)...});
}

/// A lexical, syntax or semantic error in a group definition.
class QORBM2_EXPORT QORBmeGrdExpressionParsingError final : public QORBmeDefinitionParsingError {
public:
    /// A semantic error's message ends with the reminder of the syntax only when `withSyntaxReminder` is set.
    QORBmeGrdExpressionParsingError(ZUVUnicodeString lexeme, unsigned column, bool withSyntaxReminder = false)
        : QORBmeDefinitionParsingError(kGrdExpressionErrorsCatalog, std::move(lexeme), column, withSyntaxReminder) {}
};

/// The tree of a group definition.
class QORBM2_EXPORT QORBmeGrdExpressionParsingResult final
    : public QORBmeParsingResultBase<QORBmeGrdAstNode, QORBmeGrdExpressionParsingResult> {};

/// Parses a group definition. Parses share no state.
class QORBM2_EXPORT QORBmeGrdExpressionParsingLauncher : public QORBmeParsingLauncherBase {
public:
    /// Fills a fresh result from the text given to `Init`. E_FAIL and an error when the text is refused.
    HRESULT Parse(const QORBmeGrdExpressionParsingResult_var& result, QORBmeGrdExpressionParsingError_var& error);
};

/// What a group definition is checked against: the shape of its group IO, and what its names stand for.
class QORBM2_EXPORT QORBmeGrdExpressionSemanticParameters : public QORBmeVariableDeclarations {
public:
    /// The data definition is that of the group IO; null when it is no array.
    explicit QORBmeGrdExpressionSemanticParameters(const QORBmeDataDefinition* dataDefinition = nullptr)
        : _dataDefinition(dataDefinition) {}

    /// Declares a name, or declares it again. An array needs the first index of each of its degrees.
    HRESULT DeclareVariable(const ZUVUnicodeString& name, unsigned type, QORBmeExpressionTypeExtra* extra = nullptr,
                            std::vector<int> indexBases = {});
    /// Null when the node is no variable or its name is not declared.
    const QORBmeVariableDefinition* GetVariableNodeDefinition(const QORBmeGrdAstNode& node) const;

    /// The degrees of the group IO; none when it is no array.
    std::span<const int> GetExpectedDegrees() const;
    /// The form that the definition must have, such as "{(..),(..)}". Very long lists end in "...".
    ZUVUnicodeString GetExpectedShapeText() const;

private:
    const QORBmeDataDefinition* _dataDefinition;
};
