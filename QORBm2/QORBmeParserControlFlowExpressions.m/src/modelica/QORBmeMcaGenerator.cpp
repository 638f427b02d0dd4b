/*
 * Carries the state of one generation: the semantic parameters, the context that collects C
 * function declarations, and a failure flag. Helpers build calls and type-dependent function
 * names, while node types come from the checker. A failure does not interrupt the recursion: Fail
 * returns an empty fragment, further declarations are suppressed, and Finish discards the text at
 * the end.
 */
#include "modelica/QORBmeMcaGenerator.h"

#include <bit>
#include <string>

#include "language/QORBmeExpressionTypeExtra.h"
#include "language/QORBmeMcaConverter.h"

using namespace ExpressionType;

// A new fragment is built from the text alone, so the old form does not survive the parentheses.
void QORBmeMcaFragment::Parenthesise() { *this = {"(" + text + ")"}; }

void QORBmeMcaFragment::FitInto(QORBmeMcaForm loosest) {
    if (form > loosest) Parenthesise();
}

ZUVUnicodeString WriteMcaCall(std::string_view name, std::initializer_list<std::string_view> arguments) {
    ZUVUnicodeString call = ZUVUnicodeString(name) + "(";
    std::string_view separator;
    for (const std::string_view argument : arguments) {
        // The separator is empty until the first argument is written, and empty arguments are
        // skipped altogether: f with "a", "" and "b" gives f(a,b).
        if (!argument.empty()) (call += std::exchange(separator, ",")) += argument;
    }
    return std::move(call) + ")";
}

// The order of the tests decides for a mask with several bits: string wins over boolean, boolean
// over double, and double over position. Anything else is "i".
std::string_view McaTypeLetter(unsigned type, std::string_view stringLetter) {
    const unsigned base = BuildBaseTypeFromExpressionType(type);
    if (base & kString) return stringLetter;
    if (base & kBoolean) return "b";
    if (base & kDouble) return "d";
    return base & kPosition ? "p" : "i";
}

ZUVUnicodeString McaDegreeCount(const QORBmeExpressionTypeExtra* extra) {
    return extra ? std::to_string(extra->GetDegrees().size()) : std::string();
}

bool QORBmeMcaGenerator::IsConvertedToString(const QORBmeAstNode& node) {
    const unsigned type = TypeOf(node).mask;
    // Exactly one type bit must be set, so an unknown type with mask 0 and a mix of types are both
    // left unconverted.
    return type != kString && std::has_single_bit(type);
}

QORBmeMcaFragment QORBmeMcaGenerator::GenerateConversionToString(const QORBmeAstNode& node) {
    // The call is written in the result while the value recurses, so that this frame holds only the value's text.
    QORBmeMcaFragment converted{OpenConversionToString(node)};
    AppendItem(converted.text, 0, Generate(node));
    converted.text += ')';
    return converted;
}

ZUVUnicodeString QORBmeMcaGenerator::OpenConversionToString(const QORBmeAstNode& node) {
    // The type is known: it was just asked.
    return DeclareVariant("str_", TypeOf(node)) + "(";
}

void QORBmeMcaGenerator::AppendItem(ZUVUnicodeString& text, std::size_t number, const QORBmeMcaFragment& item) {
    if (number > 0) text += ',';
    text += item.text;
}

ZUVUnicodeString QORBmeMcaGenerator::GenerateList(std::span<QORBmeAstNode* const> nodes) {
    ZUVUnicodeString list;
    AppendList(list, nodes);
    return list;
}

ZUVUnicodeString QORBmeMcaGenerator::GenerateCaseCondition(const QORBmeAstNode& node, const ZUVUnicodeString& tested) {
    return node.GenerateCaseCondition(tested, *this);
}

ZUVUnicodeString QORBmeMcaGenerator::Declare(ZUVUnicodeString name) {
    // The name is returned even after a failure, so calls can be nested without checking each
    // step.
    if (!_failed) _context.AddCFunctionDeclaration(name);
    return name;
}

ZUVUnicodeString QORBmeMcaGenerator::DeclareVariant(std::string_view family, const QORBmeAstType& type) {
    constexpr std::size_t kMaxDegrees = 4;
    // An array needs a known shape of at most four degrees, or the generation fails. A two-degree
    // array of doubles in the family "str_" gives str_d2.
    if ((type.mask & kAnyArray) && (!type.extra || type.extra->GetDegrees().size() > kMaxDegrees)) return Fail().text;
    return Declare(ZUVUnicodeString(family) + McaTypeLetter(type.mask, "s") + McaDegreeCount(type.extra));
}

QORBmeAstType QORBmeMcaGenerator::TypeOf(const QORBmeAstNode& node) {
    // The generation asks a node's type before those of the nodes below it, which its check has then recorded.
    if (const QORBmeAstType* const known = _checker.KnownTypeOf(node)) return *known;
    const QORBmeCheckedType type = _checker.Check(node);
    // A failed check yields a default type, so the caller can go on while the failure is
    // remembered.
    if (!type) Fail();
    return type.value_or(QORBmeAstType{});
}

const QORBmeVariableDefinition* QORBmeMcaGenerator::DefinitionOf(const QORBmeAstNode& variable) {
    const QORBmeVariableDefinition* const definition = Params().GetVariableNodeDefinition(variable);
    // A definition without a key counts as none, since the key is dereferenced when calls are
    // written.
    if (definition && definition->modelicaKey) return definition;
    Fail();
    return nullptr;
}

ZUVUnicodeString QORBmeMcaGenerator::OwnerKey() {
    const ZUVBaseUnknown* const owner = Params().GetNodeContextForModelicaGeneration();
    return owner ? QORBmeMcaConverter::FromAddressToMcaKEY(owner) : Fail().text;
}

QORBmeMcaFragment QORBmeMcaGenerator::Fail(std::source_location where) {
    // The exchange lets only the first failure raise the assertion, so its location is reported
    // and not those of the failures that follow from it.
    if (!std::exchange(_failed, true)) ZUVSoftAssertion(where.file_name(), static_cast<int>(where.line()));
    return {};
}

ZUVUnicodeString QORBmeMcaGenerator::Finish(ZUVUnicodeString text) const {
    if (_failed) text.clear();
    return text;
}
