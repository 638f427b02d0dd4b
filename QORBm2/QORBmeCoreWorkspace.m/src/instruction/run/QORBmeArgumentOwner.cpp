#include "instruction/run/QORBmeArgumentOwner.h"

#include "core/expression/QORIBmeCoreExpression.h"
#include "diagnostics/QORBmFailure.h"
#include "shared/QORBmeErrorMessages.h"

HRESULT QORBmeArgumentOwner::CheckArgumentCount(Severity* severity, ZUVUnicodeString* message) {
    if (!HasAllArguments()) {
        // Unlike every other message, this one is empty when the catalog has no text for it.
        return ReportProblem(Severity::Error, severity, message, [] {
            return ZUVMsgCatalog::BuildMessage(QORBmeErrorMessages::kCatalog, "BMError_NotAllArguments");
        });
    }
    for (int index = 1; index <= GetExpressionCount(); ++index) {
        QORIBmeCoreExpression_var argument;
        QOR_TRY(GetExpression(index, argument));
        QOR_CHECK(argument->CheckTyping(severity, message));
    }
    return S_FALSE;
}
