// A group definition, such as "{(a, b[1]-b[3]), (c)}", through parsing and checking against a group IO's shape.

#include "FuzzSupport.h"
#include "language/QORBmeDataDefinition.h"
#include "language/QORBmeExpressionType.h"
#include "language/QORBmeGrdExpressionParsing.h"

// Parses a group definition and checks it against a group shape and a fixed set of variables. The
// first byte chooses the shape and the remaining bytes are the text, so an empty input is dropped
// before either is read. The check runs only on a parsed tree, and an error from either step has
// its message built.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (StopAtSoftAssertions(), true);
    (void)quiet;
    if (size == 0) return 0;
    using namespace ExpressionType;
    QORBmeDataDefinitionCatalog& definitions = QORBmeDataDefinitionCatalog::GetBmeCatalog();
    constexpr const char* kGroupShapes[] = {nullptr, "[4]", "[2,3]", "[3](indexing={0})"};
    // A first byte of 5 leaves 1 when divided by 4 and picks "[4]"; a remainder of 0 means no
    // group shape.
    const char* const groupShape = kGroupShapes[data[0] % std::size(kGroupShapes)];
    QORBmeGrdExpressionSemanticParameters params(groupShape ? definitions.GetCatalogEntry(groupShape) : nullptr);
    params.DeclareVariable("a", kBoolean);
    params.DeclareVariable("my a", kBoolean);
    params.DeclareVariable("count", kInteger);
    params.DeclareVariable("untyped", kNone);
    params.DeclareVariable("clash", kClash | kBoolean | kString);
    // "b" and "c" have the same degree but different definitions, so the bases are passed along
    // with the shape.
    for (const auto& [name, shape] : {std::pair{"b", "[4]"}, {"c", "[4](indexing={0})"}, {"m", "[2,3]"}}) {
        const QORBmeDataDefinition& definition = *definitions.GetCatalogEntry(shape);
        params.DeclareVariable(name, kBoolean, definition.GetExpressionTypeExtra(), definition.GetBases());
    }

    QORBmeGrdExpressionParsingLauncher launcher;
    launcher.Init(TextOf(data + 1, size - 1));
    const auto result = ZUVMake<QORBmeGrdExpressionParsingResult>();
    QORBmeGrdExpressionParsingError_var error;
    if (launcher.Parse(result, error) == S_OK) result->GetAst()->ValidateSemantic(params, error);
    if (error) error->BuildNLSMessage();
    return 0;
}
