/*
 * Decides when a name must be written in the quoted form $"..." to be read back as the same
 * variable. The test is a round trip through the expression parser itself, so it follows the
 * grammar without a separate list of rules. Renaming in a syntax tree uses the same quoting.
 */
#include "language/QORBmeNamingServices.h"

#include "language/QORBmeAstNodeVariable.h"
#include "language/QORBmeAstReplaceDecorator.h"
#include "language/QORBmeExpressionParsing.h"

bool QORBmeNamingServices::ParseExpressionName(const ZUVUnicodeString& text, ZUVUnicodeString& name) {
    QORBmeExpressionParsingLauncher launcher;
    launcher.Init(text);
    name.clear();

    const auto result = ZUVMake<QORBmeExpressionParsingResult>();
    QORBmeExpressionParsingError_var error;
    // The tree is looked at only after a successful parse, which the order of the && operands
    // ensures.
    return SUCCEEDED(launcher.Parse(result, error)) && result->GetAst()->IsASimpleVariable(&name);
}

bool QORBmeNamingServices::IsQuotedNameNeeded(const ZUVUnicodeString& name) {
    ZUVUnicodeString parsed;
    return !ParseExpressionName(name, parsed) || parsed != name;
}

// Raises the flag but does not clear it, so the caller must initialise it; several names can then
// share one flag.
HRESULT QORBmeNamingServices::CheckQuotedNameNeeded(const ZUVUnicodeString& name, bool& needed) {
    if (IsQuotedNameNeeded(name)) needed = true;
    return S_OK;
}

ZUVUnicodeString QORBmeNamingServices::Quote(const ZUVUnicodeString& name) { return "$\"" + name.Bytes() + "\""; }

// Quote escapes nothing, so a name containing a double quote is refused and the text is left as it
// was.
bool QORBmeNamingServices::WriteExpressionName(const ZUVUnicodeString& name, ZUVUnicodeString& text) {
    if (name.Bytes().find('"') != std::string::npos) return false;
    text = IsQuotedNameNeeded(name) ? Quote(name) : name;
    return true;
}

void QORBmeAstReplaceDecorator::Decorate(const QORBmeAstNode* node, ZUVUnicodeString& text) {
    if (node->GetNodeType() != ENodeType::Variable) return;
    // The members of a group IO are named too, though they read as no variable of an expression.
    const auto* const named = dynamic_cast<const QORBmeAstNodeNamed*>(node);
    if (!named) return ZUV_SOFT_ASSERTION();
    Rename(named->GetName(), text);
    const auto* const variable = dynamic_cast<const QORBmeAstNodeVariable*>(node);
    // The test runs on the new name, since it is the renamed text that could be read as a self
    // prefix.
    if (variable && variable->ReadsAsSelfPrefix(text)) text = QORBmeNamingServices::Quote(text);
}
