// Checks an expression against declared names, and prints its type and its Modelica text, or else what is wrong.
//
//     02_expression                                          shows a few expressions
//     02_expression speed:Double axes:Double[6] 'axes[1] * -speed'

#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/ZUVSystem.h"
#include "language/QORBmeDataDefinition.h"
#include "language/QORBmeExpressionParsing.h"
#include "language/QORBmeExpressionSemanticParameters.h"
#include "language/QORBmeExpressionType.h"
#include "language/QORBmeMcaContext.h"

namespace {

/// Declares "name:Type" or "name:Type[2,3]". False when the text is neither.
bool Declare(std::string_view declaration, QORBmeExpressionSemanticParameters& params) {
    // In "speed:Double" the name is what stands before the first colon and the type what follows
    // it.
    const std::size_t colon = declaration.find(':');
    if (colon == std::string_view::npos) return false;
    std::string_view typeName = declaration.substr(colon + 1);

    QORBmeExpressionTypeExtra* shape = nullptr;
    if (const std::size_t bracket = typeName.find('['); bracket != std::string_view::npos) {
        QORBmeDataDefinitionCatalog& arrays = QORBmeDataDefinitionCatalog::GetBmeCatalog();
        // For "Double[2,3]" the catalog is asked for "[2,3]", and "Double" is left as the type
        // name. Brackets that give no shape make the declaration fail.
        shape = arrays.GetCatalogEntry(typeName.substr(bracket))->GetExpressionTypeExtra();
        if (!shape) return false;
        typeName = typeName.substr(0, bracket);
    }
    // Each scalar type is one bit. The loop starts at Boolean, moves the bit up by one place each
    // turn and stops at the first bit outside the scalar mask, so an unknown type name falls
    // through to the false below.
    for (unsigned type = ExpressionType::kBoolean; type & ExpressionType::kAnyScalar; type <<= 1) {
        if (ConvertExpressionTypeToString(type) != typeName) continue;
        return SUCCEEDED(params.DeclareVariableUnderUXRs(declaration.substr(0, colon), type, shape));
    }
    return false;
}

/// False when the expression is refused.
bool Show(std::string_view expression, const QORBmeExpressionSemanticParameters& params) {
    QORBmeExpressionParsingLauncher launcher;
    launcher.Init(expression);
    const auto result = ZUVMake<QORBmeExpressionParsingResult>();
    QORBmeExpressionParsingError_var error;
    unsigned type = 0;
    QORBmeExpressionTypeExtra* shape = nullptr;
    // The order is needed: validation works on the tree that parsing has put into the result, and
    // is skipped when parsing fails. Either failure leaves its message in the same error handle.
    if (FAILED(launcher.Parse(result, error)) ||
        FAILED(result->GetAst()->ValidateSemantic(params, type, &shape, error))) {
        std::cout << error->BuildNLSMessage() << '\n';
        return false;
    }

    QORBmeMcaLocalContext context;
    context.SimulationMonitorMcaKEY("monitor");
    ZUVUnicodeString modelica;
    // Translation can fail for an expression that is valid, so its outcome is kept and the type is
    // printed first.
    const bool translated = SUCCEEDED(result->GenerateModelicaExpression(params, context, modelica));
    std::cout << "type:      " << ConvertExpressionTypesToString(type, shape) << '\n';
    if (!translated) {
        std::cout << "Modelica:  none, the simulation runtime has no function for this expression\n";
        return false;
    }
    std::cout << "Modelica:  " << modelica << '\n' << "functions:";
    // The context gathers these while the expression is translated, so they can be listed only
    // afterwards.
    for (const ZUVUnicodeString& function : context.GetCFunctionDeclarations()) std::cout << ' ' << function;
    std::cout << '\n';
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Declared before the parameters, which hold on to its address.
    ZUVBaseUnknown owner;  // In a model, the instruction that holds the expression.
    QORBmeExpressionSemanticParameters params(&owner);

    const std::vector<std::string> arguments = ZUVProgramArguments(argc, argv);
    if (arguments.size() == 1) {
        for (const char* declaration : {"ready:Boolean", "speed:Double", "axes:Double[2,3]"}) {
            Declare(declaration, params);
        }
        for (const char* expression :
             {"ready and speed * -2 < 0x10", "axes[1] + {1, 2, 3}", "speed == 1", "ready or speed + true > 0"}) {
            std::cout << "> " << expression << '\n';
            // The outcome is not used here, so the run without arguments ends with 0 even when a
            // sample is refused.
            Show(expression, params);
        }
        return 0;
    }

    // Everything between the program name and the last argument is a declaration. Four arguments,
    // program included, give the two in the middle, and an expression alone gives an empty span.
    for (const std::string& declaration : std::span(arguments).subspan(1, arguments.size() - 2)) {
        if (Declare(declaration, params)) continue;
        std::cerr << "Expected name:Type or name:Type[2,3], not " << declaration << '\n';
        // The exit code is 2 for a bad declaration, 1 for an expression that is refused or has no
        // translation, and 0 otherwise.
        return 2;
    }
    return Show(arguments.back(), params) ? 0 : 1;
}
