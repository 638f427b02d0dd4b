// A control-flow text, as a condition or value and as the values of a case, through parsing, checking and the
// Modelica generation.

#include <tuple>

#include "FuzzSupport.h"
#include "language/QORBmeExpressionParsing.h"
#include "language/QORBmeExpressionSemanticParameters.h"
#include "language/QORBmeExpressionType.h"
#include "language/QORBmeExpressionTypeExtra.h"
#include "language/QORBmeMcaContext.h"

namespace {

// Gives the expressions names to refer to: scalars, arrays, an array with an open first degree,
// and names whose type is missing, ambiguous or clashing.
void Declare(QORBmeExpressionSemanticParameters& params) {
    using namespace ExpressionType;
    QORBmeExpressionTypeExtraCatalog& shapes = QORBmeExpressionTypeExtraCatalog::GetBmeCatalog();
    const std::tuple<const char*, unsigned, const char*> names[] = {
        {"a", kBoolean, ""},
        {"i", kInteger, ""},
        {"x", kDouble, ""},
        {"s", kString, ""},
        {"p", kPosition, ""},
        {"iv", kInteger, "3"},
        {"sv", kString, "2"},
        {"m", kDouble, "3,4"},
        {"open", kDouble, "-1,4"},
        {"untyped", kNone, ""},
        {"either", kInteger | kString, ""},
        {"clash", kClash | kBoolean | kString, ""},
    };
    // Empty degrees mean no shape, so "x" is declared with null and "m" with the catalog entry for
    // "3,4".
    for (const auto& [name, type, degrees] : names)
        params.DeclareVariableUnderUXRs(name, type, *degrees ? shapes.GetCatalogEntry(degrees) : nullptr);
}

constexpr unsigned kTargets[] = {ExpressionType::kBoolean, ExpressionType::kInteger,  ExpressionType::kDouble,
                                 ExpressionType::kString,  ExpressionType::kPosition, ExpressionType::kNone};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The comma expression runs the setup once, on the first input, as the initialiser of a
    // static.
    static const bool quiet = (StopAtSoftAssertions(), true);
    (void)quiet;
    // Without a first byte there is nothing to choose by, and size - 1 below would wrap round.
    if (size == 0) return 0;
    // The first byte picks both target and mode: 0x81 is 129, which leaves 3 when divided by 6, so
    // the target is kString, and its top bit selects the case form.
    const unsigned target = kTargets[data[0] % std::size(kTargets)];
    const bool asCase = data[0] & 0x80;
    const std::string text = TextOf(data + 1, size - 1);

    // Declared before the parameters that take its address, so it outlives them.
    ZUVBaseUnknown owner;
    QORBmeExpressionSemanticParameters params(&owner);
    Declare(params);
    params.DeclareTargetType(target);
    QORBmeMcaLocalContext context;
    context.SimulationMonitorMcaKEY("MON");
    QORBmeExpressionParsingError_var error;
    ZUVUnicodeString modelica;

    if (asCase) {
        QORBmeCaseExpressionParsingLauncher launcher;
        launcher.Init(text);
        const auto result = ZUVMake<QORBmeCaseExpressionParsingResult>();
        // Generation relies on a tree that was parsed and checked, so anything but S_OK from
        // either step skips it.
        if (launcher.Parse(result, error) == S_OK && result->ValidateSemantic(params, error) == S_OK) {
            result->GenerateModelicaCaseCondition("tested", params, context, modelica);
            result->GenerateCompositeTestCaseCondition("tested", modelica);
        }
    } else {
        QORBmeExpressionParsingLauncher launcher;
        launcher.Init(text);
        const auto result = ZUVMake<QORBmeExpressionParsingResult>();
        unsigned type = 0;
        if (launcher.Parse(result, error) == S_OK && result->ValidateSemantic(params, type, error) == S_OK) {
            result->GenerateModelicaExpression(params, context, modelica);
            ZUVListValZUVUnicodeString names;
            result->ListOfIdentifiers(names);
        }
    }
    if (error) error->BuildNLSMessage();
    return 0;
}
