/*
 * Connects the launchers, which run the parser over a pending text, with the results, which hold
 * the syntax tree and answer questions from it. A text is first given to a launcher with Init,
 * then Parse fills a result, and validation or generation can follow. Plain and case expressions
 * share one grammar entry and differ in their result type. Errors gather their position and
 * context separately and are put together as one message on request.
 */
#include "language/QORBmeExpressionParsing.h"

#include "QORBmeFlowParser.h"
#include "interfaces/support/QORBmActivation.h"
#include "language/QORBmeExpressionSemanticParameters.h"
#include "modelica/QORBmeMcaGenerator.h"

namespace {

// Both launchers come through here with the same flow_parse entry. What differs is the result
// object, whose IsCaseContext answers true for a case and false otherwise.
HRESULT ParseControlFlow(ZUVUnicodeString& text, QORBmeParsingResult* result, QORBmeExpressionParsingError_var& error) {
    return QORBmeFlowParseState::Run(flow_parse, text, result, error, QORBmeActivation::IsParserDebugActivated());
}

}  // namespace

void QORBmeExpressionParsingError::SetErrorContext(const QORBmeExpressionSemanticParameters& params,
                                                   const QORBmeAstNode& node) {
    // A transient root, when the parameters have one, takes precedence over the tree that the node
    // belongs to.
    const QORBmeAstNode* root = params.GetRootTransientNode();
    if (!root) root = node.GetContext().GetAst();
    // A node that is itself the root gets no context, since the underline would cover the whole
    // expression and locate nothing.
    if (root && root != &node) SetContext(root->Locate(node));
}

ZUVUnicodeString QORBmeExpressionParsingError::BuildNLSMessage() const {
    ZUVUnicodeString message = HeaderLine(kExpressionErrorsCatalog) + "\n" + CaretLines('_');
    // The line break goes in front of each optional part, so a message without explanation or
    // context does not end in an empty line.
    if (HasExplanation()) (message += '\n') += ExplanationLine(kExpressionErrorsCatalog);
    if (HasContext()) (message += '\n') += ContextLines();
    return message;
}

bool QORBmeParsingResult::IsCaseContext() const { return false; }

HRESULT QORBmeParsingResult::ListOfIdentifiers(ZUVListValZUVUnicodeString& names) const {
    QOR_EXPECT(GetAst());
    GetAst()->GetIdentifiers(names);
    return S_OK;
}

HRESULT QORBmeExpressionParsingResult::ValidateSemantic(const QORBmeExpressionSemanticParameters& params,
                                                        unsigned& type, QORBmeExpressionParsingError_var& error) const {
    QOR_EXPECT(GetAst());
    return GetAst()->ValidateSemantic(params, type, nullptr, error);
}

// A generator remembers its failure, so each call builds a new one. On failure the text comes back
// empty with E_UNEXPECTED, but C functions declared before that point may already be in the
// context.
HRESULT QORBmeExpressionParsingResult::GenerateModelicaExpression(const QORBmeExpressionSemanticParameters& params,
                                                                  QORBmeMcaContext& context,
                                                                  ZUVUnicodeString& text) const {
    QOR_EXPECT(GetAst());
    QORBmeMcaGenerator generator(params, context);
    text = generator.Finish(generator.Generate(*GetAst()).text);
    return generator.HasFailed() ? E_UNEXPECTED : S_OK;
}

// The type is set to 0 first, so it has a defined value even without a tree. That case raises a
// soft assertion and answers false.
bool QORBmeExpressionParsingResult::IsALiteralValue(unsigned& type) const {
    type = 0;
    if (GetAst()) return GetAst()->IsALiteralValue(type);
    ZUV_SOFT_ASSERTION();
    return false;
}

bool QORBmeCaseExpressionParsingResult::IsCaseContext() const { return true; }

HRESULT QORBmeCaseExpressionParsingResult::ValidateSemantic(const QORBmeExpressionSemanticParameters& params,
                                                            QORBmeExpressionParsingError_var& error) const {
    QOR_EXPECT(GetAst());
    // The call needs somewhere to put a type, but this one is dropped: the caller gets the HRESULT
    // and the error.
    unsigned type = 0;
    return GetAst()->ValidateSemantic(params, type, nullptr, error);
}

HRESULT QORBmeCaseExpressionParsingResult::GenerateModelicaCaseCondition(
    const ZUVUnicodeString& tested, const QORBmeExpressionSemanticParameters& params, QORBmeMcaContext& context,
    ZUVUnicodeString& text) const {
    QOR_EXPECT(GetAst());
    QORBmeMcaGenerator generator(params, context);
    // Finish must come before HasFailed is turned into the return code, as it empties a text that
    // was only partly generated.
    text = generator.Finish(generator.GenerateCaseCondition(*GetAst(), tested));
    return generator.HasFailed() ? E_UNEXPECTED : S_OK;
}

// The tree writes this condition without a generator, so no C function is declared through one and
// no generation failure is reported.
HRESULT QORBmeCaseExpressionParsingResult::GenerateCompositeTestCaseCondition(const ZUVUnicodeString& tested,
                                                                              ZUVUnicodeString& text) const {
    QOR_EXPECT(GetAst());
    text = GetAst()->GenerateCompositeTestCaseCondition(tested);
    return S_OK;
}

HRESULT QORBmeExpressionParsingLauncher::Parse(const QORBmeExpressionParsingResult_var& result,
                                               QORBmeExpressionParsingError_var& error) {
    return ParseControlFlow(PendingText(), result.Get(), error);
}

HRESULT QORBmeCaseExpressionParsingLauncher::Parse(const QORBmeCaseExpressionParsingResult_var& result,
                                                   QORBmeExpressionParsingError_var& error) {
    return ParseControlFlow(PendingText(), result.Get(), error);
}
