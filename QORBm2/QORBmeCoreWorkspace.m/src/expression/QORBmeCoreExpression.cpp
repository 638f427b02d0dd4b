/*
 * Takes an expression from its text to a parsed tree, and from there to a typing verdict or a
 * renamed text. Parsing happens on first demand and is kept until Invalidate, which the attribute
 * adapter triggers after each write. CheckTyping reports a parsing error first, then asks
 * CheckDefinition for a node and CheckTypedNode for the verdict. The fake-assignment adapter types
 * a lone value by binding it as if it were assigned to the variable of its role, so its later
 * steps must pick the value side out of the bound node.
 */
#include "shared/expression/QORBmeCoreExpression.h"

#include "language/QORBmeExpressionSemanticParameters.h"
#include "language/QORBmeExpressionType.h"
#include "shared/QORBmeAttributes.h"
#include "shared/QORBmeErrorMessages.h"

namespace {

/// The side of a fake assignment that holds the text.
HRESULT GetValueSide(const QORBmeAstNode* assignment, QORBmeAstNode*& value) {
    QOR_EXPECT(assignment);
    QORBmeAstNode* variable = nullptr;
    QOR_TRY(assignment->ReadAssignmentTransientNodes(variable, value));
    QOR_EXPECT(variable && value);
    return S_OK;
}

bool IsRefusedLiteral(const QORBmeAstNode& value, const QORBmeFakeAssignment& role) {
    // The key is the message to report, so a role without one refuses no literal, even if
    // `refusesZero` is set.
    if (!role.literalKey) return false;
    unsigned type = ExpressionType::kNone;
    // With a key set, a numeric -5 is refused here whatever `refusesZero` says, while 0 goes on to
    // the next line and is refused only if that flag is set.
    if (value.IsANegativeValue(type) && (type & ExpressionType::kNumeric) != 0) return true;
    return role.refusesZero && value.IsAZeroValue(type);
}

}  // namespace

template <class Launcher, class Result>
QORBmeParsedText QORBmeParsedText::ParseWith(const ZUVUnicodeString& text) {
    QORBmeParsedText parsed;
    // An empty text yields neither an error nor a parsed result, which lets callers tell an
    // undefined expression from a faulty one.
    if (text.empty()) return parsed;

    const auto result = ZUVMake<Result>();
    Launcher launcher;
    launcher.Init(text);
    launcher.Parse(result, parsed._error);
    parsed._result = result;
    return parsed;
}

QORBmeParsedText QORBmeParsedText::OfExpression(const ZUVUnicodeString& text) {
    return ParseWith<QORBmeExpressionParsingLauncher, QORBmeExpressionParsingResult>(text);
}

QORBmeParsedText QORBmeParsedText::OfCaseValues(const ZUVUnicodeString& text) {
    return ParseWith<QORBmeCaseExpressionParsingLauncher, QORBmeCaseExpressionParsingResult>(text);
}

// Answers nothing both for a missing tree and for one in which no name was replaced, so callers
// write only texts that really change.
std::optional<ZUVUnicodeString> RegenerateRenamed(const QORBmeAstNode* root, const QORBmeRenameMap& newNames) {
    if (!root) return std::nullopt;
    QORBmeAstReplaceDecorator decorator(newNames);
    ZUVUnicodeString text = root->RegenerateExpression(&decorator);
    // The decorator learns of a replacement while the text is regenerated, so it can be asked only
    // afterwards.
    return decorator.HasChanged() ? std::optional(std::move(text)) : std::nullopt;
}

void QORBmeTypedNode::Report(const QORBmeExpressionParsingError& error, Severity* severity,
                             ZUVUnicodeString* message) const {
    if (_tree) ZUV_SOFT_ASSERTION();
    ReportProblem(Severity::Error, severity, message, [&] { return error.BuildNLSMessage(); });
}

HRESULT QORBmeCoreExpression::Parse() {
    if (_parsed) return S_FALSE;
    // Filled apart from the member, so that a failed read leaves `_parsed` unset and the next call
    // parses again.
    QORBmeParsedText parsed;
    RETURN_IF_FAILED(ParseText(parsed));
    _parsed = std::move(parsed);
    return S_OK;
}

HRESULT QORBmeCoreExpression::ParseText(QORBmeParsedText& parsed) {
    ZUVUnicodeString text;
    QOR_TRY(GetText(text));
    parsed = QORBmeParsedText::OfExpression(text);
    return S_OK;
}

QORBmeAstNode* QORBmeCoreExpression::GetParsingResult() { return SUCCEEDED(Parse()) ? _parsed->Root() : nullptr; }

QORBmeExpressionParsingError* QORBmeCoreExpression::GetParsingError() {
    // Null stands for a text without errors as well as for one that could not be read.
    return SUCCEEDED(Parse()) ? _parsed->Error() : nullptr;
}

HRESULT QORBmeCoreExpression::CheckTyping(Severity* severity, ZUVUnicodeString* message) {
    if (const auto* const error = GetParsingError()) return ReportLanguageError(*error, severity, message);
    // An optional expression may be empty; this has to come before CheckDefinition, which may
    // report the missing tree as undefined.
    if (IsOptional() && !GetParsingResult()) return S_FALSE;
    QORBmeAstNode* const node = CheckDefinition(severity, message);
    return node ? CheckTypedNode(*node, severity, message) : S_OK;
}

HRESULT QORBmeCoreExpression::CheckTypedNode(QORBmeAstNode& node, Severity* severity, ZUVUnicodeString* message) {
    QORBmeExpressionSemanticParameters params;
    RETURN_IF_FAILED(DeclareIdentifiers(&node, params));
    return Validate(node, params, severity, message);
}

HRESULT QORBmeCoreExpression::RenameIdentifiers(const QORBmeRenameMap& newNames) {
    const QORBmeAstNode* const root = GetParsingResult();
    // Unlike the composite expression, which skips a missing part, this one fails when there is no
    // tree.
    QOR_EXPECT(root);
    const std::optional<ZUVUnicodeString> text = RegenerateRenamed(root, newNames);
    if (!text) return S_FALSE;
    // The write can drop the tree, as the attribute adapter does, so `root` must not be used from
    // here on.
    QOR_TRY(SetText(*text));
    return S_OK;
}

void QORBmeCoreExpression::Invalidate() {
    _typedNode.Drop();
    _parsed.reset();
    ForgetResolvedNames();
}

HRESULT QORBmeCoreExpressionAdapterForAttrKey::GetText(ZUVUnicodeString& text) {
    text = QORBmeAttributes(Owner()).Text(_key);
    return S_OK;
}

HRESULT QORBmeCoreExpressionAdapterForAttrKey::SetText(const ZUVUnicodeString& text) {
    QOR_TRY(QORBmeAttributes(Owner()).SetText(_key, text));
    // Comes after the write, so that a refused write leaves the trees in place, still matching the
    // stored text.
    InvalidateWithUndo();
    return S_OK;
}

// Expects the bound assignment and searches only its value side, as the role's variable is not a
// name used in the text.
HRESULT QORBmeCoreExpressionAdapterForFakeAssignment::ListReferencedEntities(QORBmeAstNode* node,
                                                                             QORBmeEntityNodesMap& uses,
                                                                             bool untypedOnly) {
    QORBmeAstNode* value = nullptr;
    RETURN_IF_FAILED(GetValueSide(node, value));
    return QORBmeCoreExpression::ListReferencedEntities(value, uses, untypedOnly);
}

QORBmeAstNode* QORBmeCoreExpressionAdapterForFakeAssignment::CheckDefinition(Severity* severity,
                                                                             ZUVUnicodeString* message) {
    if (QORBmeAstNode* const kept = TypedNode().Get()) return kept;
    QORBmeAstNode* const root = GetParsingResult();
    if (!root) {
        // A role without this key lets an empty text pass without a message, but null still goes
        // back and CheckTyping ends there.
        if (_role.undefinedKey) ReportError(severity, message, _role.undefinedKey);
        return nullptr;
    }
    return TypedNode().Bind(severity, message, [&](auto& error) {
        return root->BindAssignmentTransientNodesOrSemanticError(_role.variable, error, /*variableOnLeft=*/true,
                                                                 _role.type);
    });
}

HRESULT QORBmeCoreExpressionAdapterForFakeAssignment::CheckTypedNode(QORBmeAstNode& node, Severity* severity,
                                                                     ZUVUnicodeString* message) {
    QORBmeAstNode* value = nullptr;
    RETURN_IF_FAILED(GetValueSide(&node, value));
    if (IsRefusedLiteral(*value, _role)) return ReportError(severity, message, _role.literalKey);

    QORBmeExpressionSemanticParameters params(nullptr, &node);
    // Names are declared from the value alone, yet the whole assignment is validated, so that the
    // value is checked against the role's variable.
    RETURN_IF_FAILED(DeclareIdentifiers(value, params));
    return Validate(node, params, severity, message);
}
