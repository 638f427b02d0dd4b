/*
 * Checks, types and translates into Modelica the call of a function of the grammar catalog.
 * Checking, typing and generation each look the function up again through `FindDefinition`, by
 * name and number of arguments, and each has its own way to fail when nothing matches. The
 * argument list is both a child of the node and a pointer, which stays null for a call without
 * arguments; `Arguments` hides that difference. The text of a call is made in three steps: an
 * opening that includes its parenthesis, the arguments, then the closing parenthesis.
 */
#include "ast/QORBmeAstNodeFunction.h"

#include "ast/QORBmeAstNodeSupport.h"
#include "language/QORBmeAstListNodes.h"
#include "language/QORBmeAstNodeVariable.h"
#include "language/QORBmeGrammarCatalog.h"
#include "modelica/QORBmeMcaDataAccess.h"

namespace {

/// The only arguments that must be literals are the sizes of an array.
bool IsLiteralSize(const QORBmeAstNode& argument) {
    // Read only once the argument has proved to be an integer value. The smallest size accepted is
    // 1, so a literal 0 is refused just like a variable.
    int size = 0;
    return argument.IsAnIntegerValue(size) && size >= 1;
}

// The separator goes before each name but the first, so two names a and b give "a, b" and an empty
// catalog gives an empty text.
ZUVUnicodeString ListSupportedFunctions() {
    ZUVOmxArray<ZUVString> names;
    QORBmeGrammarCatalog::GetCatalog().GetSupportedFunctions(names);
    ZUVUnicodeString list;
    for (const ZUVString& name : names) (list += list.empty() ? "" : ", ") += name;
    return list;
}

}  // namespace

void QORBmeAstNodeFunction::SetParameters(QORBmeAstNodeParameters& parameters) {
    // Only the address is kept, so the list must live as long as this node.
    _parameters = &parameters;
    AddChild(parameters);
}

std::span<QORBmeAstNode* const> QORBmeAstNodeFunction::Arguments() const {
    // The empty span lets callers loop and count without a test for null.
    return _parameters ? _parameters->Children() : std::span<QORBmeAstNode* const>();
}

const QORBmeFunctionDefinition* QORBmeAstNodeFunction::FindDefinition() const {
    const QORBmeFunctionDefinition* const function = QORBmeGrammarCatalog::GetCatalog().GetFunctionDefinition(_name);
    // Null stands for two cases, an unknown name and a wrong number of arguments;
    // `GenerateUnexpectedFunctionError` tells them apart.
    return function && function->IsValidArgNumber(static_cast<int>(Arguments().size())) ? function : nullptr;
}

// Semantic check

bool QORBmeAstNodeFunction::WritesExtra() const {
    // A predefined type of `kNone` means that `CheckArgumentTypes` works the type out from the
    // arguments. A call that matches no definition gives no shape.
    const QORBmeFunctionDefinition* const function = FindDefinition();
    return function && function->GetPredefinedReturnType() == ExpressionType::kNone;
}

QORBmeCheckedType QORBmeAstNodeFunction::Check(QORBmeAstChecker& checker) const {
    const QORBmeFunctionDefinition* const function = FindDefinition();
    if (!function) return GenerateUnexpectedFunctionError(checker);

    std::vector<QORBmeAstType> arguments;
    for (const QORBmeAstNode* argument : Arguments()) {
        const QORBmeCheckedType type = checker.Check(*argument);
        // The first argument that fails ends the check, so `arguments` reaches
        // `CheckArgumentTypes` with exactly one type for each argument, in order.
        if (!type) return std::nullopt;
        arguments.push_back(*type);
    }
    return CheckArgumentTypes(checker, *function, arguments);
}

std::nullopt_t QORBmeAstNodeFunction::GenerateUnexpectedFunctionError(QORBmeAstChecker& checker) const {
    const auto site = QORBmeErrorSite::AtName(*this, _name);
    // Looked up by name alone this time: if a function is found, the number of arguments must be
    // what made `FindDefinition` fail.
    const QORBmeFunctionDefinition* const function = QORBmeGrammarCatalog::GetCatalog().GetFunctionDefinition(_name);
    if (!function) return checker.Fail(site, "SemanticError_Function_UnexpectedFunction", {ListSupportedFunctions()});
    return checker.Fail(site, "SemanticError_Function_UnexpectedArgNumber",
                        {std::to_string(Arguments().size()), function->GetExpectedArgNumbers()});
}

QORBmeCheckedType QORBmeAstNodeFunction::CheckArgumentTypes(QORBmeAstChecker& checker,
                                                            const QORBmeFunctionDefinition& function,
                                                            std::span<const QORBmeAstType> arguments) const {
    // `EvaluateReturnType` takes masks and shapes apart, so the two lists run in parallel: the
    // same index is the same argument.
    std::vector<unsigned> types;
    std::vector<QORBmeExpressionTypeExtra*> extras;
    for (const QORBmeAstType& argument : arguments) {
        types.push_back(argument.mask);
        extras.push_back(argument.extra);
    }
    // The catalog and `GetItem` number arguments from 1, the vectors from 0. Without arguments the
    // loop never runs, so the null `_parameters` is not dereferenced in it.
    for (int number = 1; number <= std::ssize(types); ++number) {
        const QORBmeAstType type{types[number - 1]};
        const QORBmeAstType allowed{function.GetArgAuthorizedTypes(number)};
        if (!type.LiesWithin(allowed.mask)) {
            return checker.Fail(QORBmeErrorSite::AtName(*this, _name),
                                "SemanticError_Function_UnexpectedTypeForArgument",
                                {std::to_string(number), type.MaskText(), allowed.MaskText()});
        }
        // Comes after the type test, so an argument that has a wrong type and is no literal either
        // is reported for its type.
        if (function.IsArgExclusivelyLiteral(number) && !IsLiteralSize(*_parameters->GetItem(number))) {
            return checker.Fail(QORBmeErrorSite::AtName(*this, _name), "SemanticError_Function_NotLiteralArgument",
                                {std::to_string(number)});
        }
    }
    QORBmeAstType result{function.GetPredefinedReturnType()};
    // Without a predefined type, the function derives both the mask and the shape from the
    // arguments and writes them into `result`.
    if (result.mask == ExpressionType::kNone) {
        function.EvaluateReturnType(types, extras, _parameters, result.mask, &result.extra);
    }
    return result;
}

// Type inference

void QORBmeAstNodeFunction::Constrain(QORBmeAstTypingConstraint& parent, QORBmeAstTypingConstraintSet& set) {
    const QORBmeFunctionDefinition* const function = FindDefinition();
    // Without a definition there are no authorized types to put on the arguments, so this call
    // adds no constraint and asks for a reset instead.
    if (!function) return set.RequestReset();
    ConstrainCall(*function, _parameters, parent, set);
}

void QORBmeAstNodeFunction::ConstrainCall(const QORBmeFunctionDefinition& function, const QORBmeAstNode* argumentList,
                                          QORBmeAstTypingConstraint& parent, QORBmeAstTypingConstraintSet& set) {
    const auto arguments = argumentList ? argumentList->Children() : std::span<QORBmeAstNode* const>();
    parent.AddLiteralTypes(function.GetPredefinedReturnType());
    for (int number = 1; number <= std::ssize(arguments); ++number) {
        // An argument that shares with the return value is put under `parent` itself, so a
        // restriction on it also narrows the call's value. In f(a, b) where only argument 1
        // shares, a restricts `parent` and b gets a constraint of its own.
        QORBmeAstTypingConstraint& constraint =
            function.IsArgSharingContraintsWithReturnValue(number) ? parent : set.CreateConstraint();
        constraint.RestrictCompatibleTypes(BuildBaseTypeFromExpressionType(function.GetArgAuthorizedTypes(number)));
        set.Constrain(*arguments[number - 1], constraint);
    }
}

// Generation

// Every way down passes through this one frame, so that a call recurses through as little of the stack as it can: the
// size of a variable in the query's own frame, and the rest in the text of the call being written.
QORBmeMcaFragment QORBmeAstNodeFunction::Generate(QORBmeMcaGenerator& generator) const {
    const QORBmeFunctionDefinition* const function = FindDefinition();
    if (!function) return generator.Fail();
    // Writes no call of its own, only the argument as a string. The lookup above has already
    // refused a wrong number of arguments.
    if (_name.Bytes() == "ToString") return generator.GenerateAsString(*_parameters->GetItem(1));

    const bool isSizeQuery = _name.Bytes() == "dim";
    if (isSizeQuery) {
        const QORBmeAstNode& array = *_parameters->GetItem(1);
        // The runtime knows the sizes of a variable without reading it, but not those of what an accessor gives.
        if (const QORBmeAstNodeVariable* const variable = array.IsVariableNode();
            variable && !variable->GetAccessor()) {
            // The variable itself is not generated on this path; only the second argument, which
            // picks the dimension, is handed on.
            return QORBmeMcaDataAccess(*variable, generator).ReadSize(*_parameters->GetItem(2));
        }
    }
    // Only a failed generation, whose text is dropped, gives an empty owner or argument.
    QORBmeMcaFragment call{isSizeQuery ? OpenSizeQuery(generator) : OpenCall(generator, *function)};
    // The opening ends right after its parenthesis or after the owner's comma, so the list can
    // follow directly. With neither owner nor arguments, f gives "f()".
    generator.AppendList(call.text, Arguments());
    call.text += ')';
    return call;
}

ZUVUnicodeString QORBmeAstNodeFunction::OpenCall(QORBmeMcaGenerator& generator,
                                                 const QORBmeFunctionDefinition& function) const {
    if (function.IsNecessaryToDeclareCFunction()) generator.Declare(function.GetMcaIdentifier());
    ZUVUnicodeString opening = function.GetMcaIdentifier();
    opening += '(';
    // The owner comes before the arguments, and its comma is written only if some follow: with
    // owner K, f(x) opens as "f(K," and f() as "f(K".
    if (function.IsParamNodeContextRequested()) {
        opening += generator.OwnerKey();
        if (!Arguments().empty()) opening += ',';
    }
    return opening;
}

ZUVUnicodeString QORBmeAstNodeFunction::OpenSizeQuery(QORBmeMcaGenerator& generator) const {
    // The name depends on the type of the first argument, so it cannot be the fixed catalog
    // identifier that `OpenCall` uses.
    return generator.DeclareVariant("dim_", generator.TypeOf(*_parameters->GetItem(1))) + "(";
}
