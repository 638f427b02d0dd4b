// An array definition, such as "[2,*](indexing={0,1})", through parsing and checking.

#include "FuzzSupport.h"
#include "language/QORBmeArdExpressionParsing.h"
#include "language/QORBmeArdExpressionSemanticParameters.h"

// Takes the whole input as text, parses it, checks the tree without further context, and fills the
// degrees and bases only when both steps give S_OK.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (StopAtSoftAssertions(), true);
    (void)quiet;
    QORBmeArdExpressionParsingLauncher launcher;
    launcher.Init(TextOf(data, size));
    const auto result = ZUVMake<QORBmeArdExpressionParsingResult>();
    QORBmeArdExpressionParsingError_var error;
    if (launcher.Parse(result, error) == S_OK &&
        result->GetAst()->ValidateSemantic(QORBmeArdExpressionSemanticParameters(nullptr), error) == S_OK) {
        ZUVOmxArray<int> degrees, bases;
        result->GetAst()->FillDegreesAndIndexing(degrees, bases);
    }
    // Refused input goes on to build its message, so that the error texts are exercised too.
    if (error) error->BuildNLSMessage();
    return 0;
}
