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
        const HRESULT checked = argument->CheckTyping(severity, message);
        QOR_TRY(checked);
        if (checked == S_OK) return S_OK;
    }
    return S_FALSE;
}
