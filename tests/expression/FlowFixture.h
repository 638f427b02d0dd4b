#pragma once

#include <regex>
#include <string>

#include "interfaces/support/QORBmSwitches.h"
#include "language/QORBmeExpressionParsing.h"
#include "language/QORBmeExpressionSemanticParameters.h"
#include "language/QORBmeExpressionType.h"
#include "language/QORBmeExpressionTypeExtra.h"
#include "language/QORBmeMcaContext.h"
#include "support/Fixture.h"
#include "support/Patterns.h"

/// Parses, checks and translates control-flow texts over a fixed set of names, each its own Modelica key.
class FlowFixture : public Fixture {
protected:
    FlowFixture() {
        DeclareNames(_params);
        RenewContext();
    }

    /// Drops the declarations and the string numbers.
    void RenewContext() { _context.emplace().SimulationMonitorMcaKEY("MON"); }

    static QORBmeExpressionTypeExtra* Shape(const char* degrees) {
        return QORBmeExpressionTypeExtraCatalog::GetBmeCatalog().GetCatalogEntry(degrees);
    }

    static void DeclareNames(QORBmeExpressionSemanticParameters& params) {
        using namespace ExpressionType;
        const std::tuple<const char*, unsigned, const char*> names[] = {
            {"a", kBoolean, ""},
            {"b", kBoolean, ""},
            {"c", kBoolean, ""},
            {"i", kInteger, ""},
            {"abc", kInteger, ""},
            {"x", kDouble, ""},
            {"y", kDouble, ""},
            {"s", kString, ""},
            {"p", kPosition, ""},
            {"iv", kInteger, "3"},
            {"dv", kDouble, "3"},
            {"sv", kString, "2"},
            {"pv", kPosition, "3"},
            {"m", kDouble, "3,4"},
            {"open", kDouble, "-1,4"},
            {"untyped", kNone, ""},
            {"either", kInteger | kString, ""},
            {"clash", kClash | kBoolean | kString, ""},
        };
        for (const auto& [name, type, degrees] : names) params.DeclareVariableUnderUXRs(name, type, Shape(degrees));
    }

    /// Parses into a new result, which lives as long as the test.
    HRESULT TryParse(const std::string& text) {
        QORBmeExpressionParsingLauncher launcher;
        launcher.Init(text);
        _result = _results.emplace_back(ZUVMake<QORBmeExpressionParsingResult>());
        return launcher.Parse(_result, _error);
    }

    /// The root of a text that must parse.
    QORBmeAstNode& Parse(const std::string& text) {
        if (FAILED(TryParse(text))) throw std::runtime_error(_error->BuildNLSMessage().Bytes());
        return *_result->GetAst();
    }

    HRESULT Validate(const QORBmeAstNode& node) { return node.ValidateSemantic(_params, _type, &_extra, _error); }

    /// The Modelica text of a node that must be valid, with "@" for each address.
    std::string Modelica(const QORBmeAstNode& node) {
        if (FAILED(Validate(node))) return _error->BuildNLSMessage().Bytes();
        const std::string text = node.GenerateModelicaExpression(_params, *_context).Bytes();
        if (text.find('"') == std::string::npos) return text;
        return std::regex_replace(text, std::regex("\"[0-9]+\""), "@");
    }

    /// The functions declared since the last call, between blanks.
    std::string TakeDeclared() {
        std::string names;
        for (const auto& name : _context->GetCFunctionDeclarations())
            names += (names.empty() ? "" : " ") + name.Bytes();
        RenewContext();
        return names;
    }

    /// The last error as "key <lexeme> column; argument; argument", without the key's "SemanticError_".
    std::string ErrorSummary() const {
        std::string summary = std::regex_replace(_error->GetErrorId().Bytes(), std::regex("^SemanticError_"), "") +
                              " <" + _error->GetLexeme().Bytes() + "> " + std::to_string(_error->GetColumn());
        for (const ZUVUnicodeString& argument : _error->GetArguments()) summary += "; " + argument.Bytes();
        return summary;
    }

    /// The summary of the error that a node must have. Its message must have a text that shows every argument.
    std::string ErrorOf(const QORBmeAstNode& node) {
        if (Validate(node) != E_FAIL) return "no error";
        const std::string message = _error->BuildNLSMessage().Bytes();
        EXPECT_THAT(message, testing::Not(ContainsPattern("SemanticError|/p[1-4]")));
        for (const auto& argument : _error->GetArguments()) EXPECT_THAT(message, testing::HasSubstr(argument.Bytes()));
        return ErrorSummary();
    }

    ZUVBaseUnknown _owner;
    QORBmeExpressionSemanticParameters _params{&_owner};
    std::optional<QORBmeMcaLocalContext> _context;
    std::vector<QORBmeExpressionParsingResult_var> _results;
    QORBmeExpressionParsingResult_var _result;
    QORBmeExpressionParsingError_var _error;
    unsigned _type = 0;
    QORBmeExpressionTypeExtra* _extra = nullptr;
};
