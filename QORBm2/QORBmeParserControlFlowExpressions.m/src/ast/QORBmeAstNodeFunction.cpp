#include "ast/QORBmeAstNodeFunction.h"

#include "ast/QORBmeAstNodeSupport.h"
#include "language/QORBmeAstListNodes.h"
#include "language/QORBmeAstNodeVariable.h"
#include "language/QORBmeGrammarCatalog.h"
#include "modelica/QORBmeMcaDataAccess.h"

namespace {

/// The only arguments that must be literals are the sizes of an array.
bool IsLiteralSize(const QORBmeAstNode& argument) {
    int size = 0;
    return argument.IsAnIntegerValue(size) && size >= 1;
}

ZUVUnicodeString ListSupportedFunctions() {
    ZUVOmxArray<ZUVString> names;
    QORBmeGrammarCatalog::GetCatalog().GetSupportedFunctions(names);
    ZUVUnicodeString list;
    for (const ZUVString& name : names) (list += list.empty() ? "" : ", ") += name;
    return list;
}

}  // namespace

void QORBmeAstNodeFunction::SetParameters(QORBmeAstNodeParameters& parameters) {
    _parameters = &parameters;
    AddChild(parameters);
}

std::span<QORBmeAstNode* const> QORBmeAstNodeFunction::Arguments() const {
    return _parameters ? _parameters->Children() : std::span<QORBmeAstNode* const>();
}

const QORBmeFunctionDefinition* QORBmeAstNodeFunction::FindDefinition() const {
    const QORBmeFunctionDefinition* const function = QORBmeGrammarCatalog::GetCatalog().GetFunctionDefinition(_name);
    return function && function->IsValidArgNumber(static_cast<int>(Arguments().size())) ? function : nullptr;
}

// Semantic check

bool QORBmeAstNodeFunction::WritesExtra() const {
    const QORBmeFunctionDefinition* const function = FindDefinition();
    return function && function->GetPredefinedReturnType() == ExpressionType::kNone;
}

QORBmeCheckedType QORBmeAstNodeFunction::Check(QORBmeAstChecker& checker) const {
    const QORBmeFunctionDefinition* const function = FindDefinition();
    if (!function) return GenerateUnexpectedFunctionError(checker);

    std::vector<QORBmeAstType> arguments;
    for (const QORBmeAstNode* argument : Arguments()) {
        const QORBmeCheckedType type = checker.Check(*argument);
        if (!type) return std::nullopt;
        arguments.push_back(*type);
    }
    return CheckArgumentTypes(checker, *function, arguments);
}

std::nullopt_t QORBmeAstNodeFunction::GenerateUnexpectedFunctionError(QORBmeAstChecker& checker) const {
    const auto site = QORBmeErrorSite::AtName(*this, _name);
    const QORBmeFunctionDefinition* const function = QORBmeGrammarCatalog::GetCatalog().GetFunctionDefinition(_name);
    if (!function) return checker.Fail(site, "SemanticError_Function_UnexpectedFunction", {ListSupportedFunctions()});
    return checker.Fail(site, "SemanticError_Function_UnexpectedArgNumber",
                        {std::to_string(Arguments().size()), function->GetExpectedArgNumbers()});
}

QORBmeCheckedType QORBmeAstNodeFunction::CheckArgumentTypes(QORBmeAstChecker& checker,
                                                            const QORBmeFunctionDefinition& function,
                                                            std::span<const QORBmeAstType> arguments) const {
    std::vector<unsigned> types;
    std::vector<QORBmeExpressionTypeExtra*> extras;
    for (const QORBmeAstType& argument : arguments) {
        types.push_back(argument.mask);
        extras.push_back(argument.extra);
    }
    for (int number = 1; number <= std::ssize(types); ++number) {
        const QORBmeAstType type{types[number - 1]};
        const QORBmeAstType allowed{function.GetArgAuthorizedTypes(number)};
        if (!type.LiesWithin(allowed.mask)) {
            return checker.Fail(QORBmeErrorSite::AtName(*this, _name),
                                "SemanticError_Function_UnexpectedTypeForArgument",
                                {std::to_string(number), type.MaskText(), allowed.MaskText()});
        }
        if (function.IsArgExclusivelyLiteral(number) && !IsLiteralSize(*_parameters->GetItem(number))) {
            return checker.Fail(QORBmeErrorSite::AtName(*this, _name), "SemanticError_Function_NotLiteralArgument",
                                {std::to_string(number)});
        }
    }
    QORBmeAstType result{function.GetPredefinedReturnType()};
    if (result.mask == ExpressionType::kNone) {
        function.EvaluateReturnType(types, extras, _parameters, result.mask, &result.extra);
    }
    return result;
}

// Type inference

void QORBmeAstNodeFunction::Constrain(QORBmeAstTypingConstraint& parent, QORBmeAstTypingConstraintSet& set) {
    const QORBmeFunctionDefinition* const function = FindDefinition();
    if (!function) return set.RequestReset();
    ConstrainCall(*function, Arguments(), parent, set);
}

void QORBmeAstNodeFunction::ConstrainCall(const QORBmeFunctionDefinition& function,
                                          std::span<QORBmeAstNode* const> arguments, QORBmeAstTypingConstraint& parent,
                                          QORBmeAstTypingConstraintSet& set) {
    parent.AddLiteralTypes(function.GetPredefinedReturnType());
    for (int number = 1; number <= std::ssize(arguments); ++number) {
        QORBmeAstTypingConstraint& constraint =
            function.IsArgSharingContraintsWithReturnValue(number) ? parent : set.CreateConstraint();
        constraint.RestrictCompatibleTypes(BuildBaseTypeFromExpressionType(function.GetArgAuthorizedTypes(number)));
        set.Constrain(*arguments[number - 1], constraint);
    }
}

// Generation

QORBmeMcaFragment QORBmeAstNodeFunction::Generate(QORBmeMcaGenerator& generator) const {
    const QORBmeFunctionDefinition* const function = FindDefinition();
    if (!function) return generator.Fail();
    if (_name.Bytes() == "ToString") return generator.GenerateAsString(*_parameters->GetItem(1));
    if (_name.Bytes() == "dim") return GenerateSizeQuery(generator);
    return GenerateCall(generator, *function);
}

QORBmeMcaFragment QORBmeAstNodeFunction::GenerateCall(QORBmeMcaGenerator& generator,
                                                      const QORBmeFunctionDefinition& function) const {
    if (function.IsNecessaryToDeclareCFunction()) generator.Declare(function.GetMcaIdentifier());
    // One text for the whole call, as the arguments' generation may recurse deeply. Only a failed generation, whose
    // text is dropped, gives an empty owner or argument.
    QORBmeMcaFragment call{function.GetMcaIdentifier()};
    call.text += '(';
    if (function.IsParamNodeContextRequested()) {
        call.text += generator.OwnerKey();
        if (!Arguments().empty()) call.text += ',';
    }
    generator.AppendList(call.text, Arguments());
    call.text += ')';
    return call;
}

QORBmeMcaFragment QORBmeAstNodeFunction::GenerateSizeQuery(QORBmeMcaGenerator& generator) const {
    const QORBmeAstNode& array = *_parameters->GetItem(1);
    // The runtime knows the sizes of a variable without reading it, but not those of what an accessor gives.
    if (const QORBmeAstNodeVariable* const variable = array.IsVariableNode(); variable && !variable->GetAccessor()) {
        return GenerateVariableSizeQuery(generator, *variable);
    }
    return GenerateValueSizeQuery(generator, array);
}

QORBmeMcaFragment QORBmeAstNodeFunction::GenerateVariableSizeQuery(QORBmeMcaGenerator& generator,
                                                                   const QORBmeAstNodeVariable& variable) const {
    return QORBmeMcaDataAccess(variable, generator).ReadSize(*_parameters->GetItem(2));
}

ZUVUnicodeString QORBmeAstNodeFunction::NameOfValueSizeQuery(QORBmeMcaGenerator& generator,
                                                             const QORBmeAstNode& array) const {
    return generator.DeclareVariant("dim_", generator.TypeOf(array)) + "(";
}

QORBmeMcaFragment QORBmeAstNodeFunction::GenerateValueSizeQuery(QORBmeMcaGenerator& generator,
                                                                const QORBmeAstNode& array) const {
    QORBmeMcaFragment call{NameOfValueSizeQuery(generator, array)};
    generator.AppendList(call.text, Arguments());
    call.text += ')';
    return call;
}
