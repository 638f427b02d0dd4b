#pragma once

// Parsing a control-flow expression: launchers, results and errors.

#include "host/base/ZUVMsgCatalog.h"
#include "language/QORBmeAstNode.h"
#include "language/QORBmeParsingBase.h"

ZUV_FORWARD(QORBmeParsingResult);
ZUV_FORWARD(QORBmeExpressionParsingResult);
ZUV_FORWARD(QORBmeCaseExpressionParsingResult);

inline constexpr std::string_view kExpressionErrorsCatalog = "QORBmeExpressionErrors";

/// The message of a key of the control-flow language; the key itself when the catalog has no text for it.
template <class... Texts>
ZUVUnicodeString BuildExpressionErrorMessage(const ZUVString& key, const Texts&... parameters) {
    return ZUVMsgCatalog::BuildMessageOrKey(kExpressionErrorsCatalog, key, {ZUVUnicodeString(parameters)...});
}

/// A lexical, syntax or semantic error in a control-flow expression.
class QORBM2_EXPORT QORBmeExpressionParsingError : public QORBmeParsingErrorBase {
public:
    using QORBmeParsingErrorBase::QORBmeParsingErrorBase;

    /// Underlines a node in the text of the parameters' root, or else of its own result's root, unless it is that root.
    void SetErrorContext(const QORBmeExpressionSemanticParameters& params, const QORBmeAstNode& node);
    /// The message for the user: header, text and caret, explanation, and the whole expression with its underline.
    ZUVUnicodeString BuildNLSMessage() const;
};

/// The tree of a control-flow text. Without a root, operations answer E_UNEXPECTED or false.
class QORBM2_EXPORT QORBmeParsingResult : public QORBmeParsingResultBase<QORBmeAstNode, QORBmeParsingResult> {
public:
    /// Whether the text is the values of a case, where commas, ranges and leading comparators are valid.
    virtual bool IsCaseContext() const;
    /// Appends the names of the variables that the list does not hold yet.
    HRESULT ListOfIdentifiers(ZUVListValZUVUnicodeString& names) const;
};

/// The tree of a condition, a value or the target of an assignment.
class QORBM2_EXPORT QORBmeExpressionParsingResult : public QORBmeParsingResult {
public:
    /// Checks the expression and answers its type mask. E_FAIL and an error when the text is at fault.
    HRESULT ValidateSemantic(const QORBmeExpressionSemanticParameters& params, unsigned& type,
                             QORBmeExpressionParsingError_var& error) const;
    /// The Modelica text of a valid expression; E_UNEXPECTED and an empty text when there can be none.
    HRESULT GenerateModelicaExpression(const QORBmeExpressionSemanticParameters& params, QORBmeMcaContext& context,
                                       ZUVUnicodeString& text) const;
    /// Whether the expression is one literal, and then of which type. The type is 0 otherwise.
    bool IsALiteralValue(unsigned& type) const;
};

/// The tree of the values of a case. The target type of the parameters is that of the tested expression.
class QORBM2_EXPORT QORBmeCaseExpressionParsingResult : public QORBmeParsingResult {
public:
    bool IsCaseContext() const override;
    /// Checks the values. E_FAIL and an error when the text is at fault.
    HRESULT ValidateSemantic(const QORBmeExpressionSemanticParameters& params,
                             QORBmeExpressionParsingError_var& error) const;
    /// The Modelica condition that the Modelica text `tested` matches a value; E_UNEXPECTED when there can be none.
    HRESULT GenerateModelicaCaseCondition(const ZUVUnicodeString& tested,
                                          const QORBmeExpressionSemanticParameters& params, QORBmeMcaContext& context,
                                          ZUVUnicodeString& text) const;
    /// The same condition as source text, as is `tested`.
    HRESULT GenerateCompositeTestCaseCondition(const ZUVUnicodeString& tested, ZUVUnicodeString& text) const;
};

/// Parses a control-flow text. Parses share no state.
class QORBM2_EXPORT QORBmeExpressionParsingLauncher : public QORBmeParsingLauncherBase {
public:
    /// Fills a fresh result from the text given to `Init`. E_FAIL and an error when the text is refused.
    HRESULT Parse(const QORBmeExpressionParsingResult_var& result, QORBmeExpressionParsingError_var& error);
};

/// Parses the values of a case.
class QORBM2_EXPORT QORBmeCaseExpressionParsingLauncher : public QORBmeParsingLauncherBase {
public:
    /// Fills a fresh result from the text given to `Init`. E_FAIL and an error when the text is refused.
    HRESULT Parse(const QORBmeCaseExpressionParsingResult_var& result, QORBmeExpressionParsingError_var& error);
};
