#pragma once

#include <initializer_list>
#include <source_location>
#include <span>
#include <string_view>

#include "ast/QORBmeAstChecker.h"
#include "language/QORBmeMcaContext.h"

/// The forms of Modelica's expression grammar, tightest first. Each may stand wherever a later one may.
enum class QORBmeMcaForm {
    Primary,   ///< 1, f(x), (x), {x}
    Term,      ///< x*y, x^y
    Sum,       ///< x+y, -x
    Relation,  ///< x<y
    Not,       ///< not x
    And,
    Or,
    If,
};

/// The Modelica text of a node, and how tightly it holds together.
struct QORBmeMcaFragment {
    ZUVUnicodeString text;
    QORBmeMcaForm form = QORBmeMcaForm::Primary;
    /// For "and" and "or": whether the first of all their operands is no looser than a sum.
    bool opensWithSum = false;

    void Parenthesise();
    /// Parenthesises the text if it cannot stand where the grammar takes nothing looser than that form.
    void FitInto(QORBmeMcaForm loosest);
};

/// "name(a,b)". Empty arguments are left out.
ZUVUnicodeString WriteMcaCall(std::string_view name, std::initializer_list<std::string_view> arguments);
/// The letter by which the runtime's functions tell the type of a value, or of an array's items. To most of them a
/// string is an integer: its number in the repository.
std::string_view McaTypeLetter(unsigned type, std::string_view stringLetter = "i");
/// The number of degrees by which the runtime's functions tell a shape; empty for a scalar.
ZUVUnicodeString McaDegreeCount(const QORBmeExpressionTypeExtra* extra);

/// One generation of Modelica text from a valid tree. Where some part can have no text, the whole has none.
class QORBmeMcaGenerator {
public:
    QORBmeMcaGenerator(const QORBmeExpressionSemanticParameters& params, QORBmeMcaContext& context)
        : _checker(params, QORBmeAstChecker::Memory::Types), _context(context) {}

    const QORBmeExpressionSemanticParameters& Params() const { return _checker.Params(); }
    QORBmeMcaContext& Context() const { return _context; }

    /// Part of its caller's frame, as every generation that recurses passes through it.
    [[gnu::always_inline]] QORBmeMcaFragment Generate(const QORBmeAstNode& node) {
        return _failed ? QORBmeMcaFragment{} : node.Generate(*this);
    }
    /// The node's value, converted to a string at simulation time. It is part of its caller's frame, like `Generate`.
    [[gnu::always_inline]] QORBmeMcaFragment GenerateAsString(const QORBmeAstNode& node) {
        return IsConvertedToString(node) ? GenerateConversionToString(node) : Generate(node);
    }
    /// The nodes' texts with commas between them.
    ZUVUnicodeString GenerateList(std::span<QORBmeAstNode* const> nodes);
    /// Appends the nodes' texts with commas between them. It is part of its caller's frame, so that a list adds no
    /// frame of its own where generation recurses through it, and leaves the appending to a function apart, so that it
    /// adds little to that frame.
    [[gnu::always_inline]] void AppendList(ZUVUnicodeString& text, std::span<QORBmeAstNode* const> nodes) {
        for (std::size_t i = 0; i < nodes.size(); ++i) AppendItem(text, i, Generate(*nodes[i]));
    }
    /// The items of a list between braces, built in its caller's frame like `AppendList`.
    [[gnu::always_inline]] ZUVUnicodeString GenerateVector(const QORBmeAstNode& list) {
        ZUVUnicodeString vector = "{";
        AppendList(vector, list.Children());
        vector += '}';
        return vector;
    }
    ZUVUnicodeString GenerateCaseCondition(const QORBmeAstNode& node, const ZUVUnicodeString& tested);

    /// Declares an external C function, and answers its name.
    ZUVUnicodeString Declare(ZUVUnicodeString name);
    /// Declares the variant for a type of a function that the runtime has for values of up to four degrees.
    ZUVUnicodeString DeclareVariant(std::string_view family, const QORBmeAstType& type);

    // Each of these fails the generation when it has no answer.

    /// No node is checked twice, however many of its ancestors ask, as long as they ask first.
    QORBmeAstType TypeOf(const QORBmeAstNode& node);
    /// The definition of a variable, if it has a Modelica key; else null.
    const QORBmeVariableDefinition* DefinitionOf(const QORBmeAstNode& variable);
    /// How the runtime is told of the object that owns the expression.
    ZUVUnicodeString OwnerKey();

    /// Fails the generation, with one soft assertion, and answers an empty text.
    QORBmeMcaFragment Fail(std::source_location where = std::source_location::current());
    bool HasFailed() const { return _failed; }
    /// The text of the whole, or an empty one after a failure.
    ZUVUnicodeString Finish(ZUVUnicodeString text) const;

private:
    /// Appends the text of the item with that number from 0, after a comma but for the first.
    [[gnu::noinline]] static void AppendItem(ZUVUnicodeString& text, std::size_t number, const QORBmeMcaFragment& item);
    // Apart from `GenerateAsString`, so that it adds little to the frame where a string operand recurses.
    /// Whether the node's value is of one type, and that not a string. False when its type cannot be found.
    [[gnu::noinline]] bool IsConvertedToString(const QORBmeAstNode& node);
    [[gnu::noinline]] QORBmeMcaFragment GenerateConversionToString(const QORBmeAstNode& node);
    /// The name of the conversion and its opening parenthesis.
    [[gnu::noinline]] ZUVUnicodeString OpenConversionToString(const QORBmeAstNode& node);

    QORBmeAstChecker _checker;
    QORBmeMcaContext& _context;
    bool _failed = false;
};
