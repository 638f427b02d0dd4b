#pragma once

// The language of array definitions, such as "[2,*](indexing={0,1})": tree, launcher, result and error.

#include "host/base/ZUVOmxCollections.h"
#include "language/QORBmeArdExpressionSemanticParameters.h"
#include "language/QORBmeDefinitionParsingError.h"

class QORBmeArdAstNode;
ZUV_FORWARD(QORBmeArdExpressionParsingError);
ZUV_FORWARD(QORBmeArdExpressionParsingResult);

enum class E_ArdNodeType { Degree = 0, Degrees = 1, Indexing = 2, Base = 3, Definition = 4 };

using QORBmeArdAstDecorator = QORBmeNodeDecorator<QORBmeArdAstNode>;

/// A node of an array definition.
class QORBM2_EXPORT QORBmeArdAstNode : public QORBmeSyntaxNode<QORBmeArdAstNode, QORBmeArdExpressionParsingResult> {
public:
    virtual E_ArdNodeType GetNodeType() const = 0;
    /// Checks the node and those below it. E_FAIL and an error when the text is at fault.
    virtual HRESULT ValidateSemantic(const QORBmeArdExpressionSemanticParameters& params,
                                     QORBmeArdExpressionParsingError_var& error) const;
    /// Of a whole definition: appends its degrees, and its bases or else a 1 for each degree.
    virtual void FillDegreesAndIndexing(ZUVOmxArray<int>& /*degrees*/, ZUVOmxArray<int>& /*bases*/) const {}
    /// The value of a degree, -1 for "*", or that of a base; 0 for any other node.
    virtual int GetInteger() const { return 0; }

protected:
    /// Makes the semantic error that underlines this node, and answers E_FAIL.
    HRESULT Refuse(QORBmeArdExpressionParsingError_var& error, std::string_view key,
                   std::vector<ZUVUnicodeString> arguments = {}) const;
};

/// A lexical, syntax or semantic error in an array definition.
class QORBM2_EXPORT QORBmeArdExpressionParsingError final : public QORBmeDefinitionParsingError {
public:
    /// A semantic error's message ends with the reminder of the syntax only when `withSyntaxReminder` is set.
    QORBmeArdExpressionParsingError(ZUVUnicodeString lexeme, unsigned column, bool withSyntaxReminder = false)
        : QORBmeDefinitionParsingError("QORBmeArdExpressionErrors", std::move(lexeme), column, withSyntaxReminder) {}
};

/// The tree of an array definition.
class QORBM2_EXPORT QORBmeArdExpressionParsingResult final
    : public QORBmeParsingResultBase<QORBmeArdAstNode, QORBmeArdExpressionParsingResult> {};

/// Parses an array definition. Parses share no state.
class QORBM2_EXPORT QORBmeArdExpressionParsingLauncher : public QORBmeParsingLauncherBase {
public:
    /// Fills a fresh result from the text given to `Init`. E_FAIL and an error when the text is refused.
    HRESULT Parse(const QORBmeArdExpressionParsingResult_var& result, QORBmeArdExpressionParsingError_var& error);
};
