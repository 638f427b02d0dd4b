/*
 * Reports an error for a break with no loop, for-loop or test above it. The whole chain of
 * ancestors is searched, so a break nested in a condition inside a loop still passes.
 */
#include "core/instruction/QORIBmeCoreFor.h"
#include "core/instruction/QORIBmeCoreLoop.h"
#include "core/instruction/QORIBmeCoreTest.h"
#include "host/component/ZUVRegistration.h"
#include "shared/QORBmeCoreOsmServices.h"
#include "shared/QORBmeErrorMessages.h"
#include "shared/instruction/QORBmeInstructionErrors.h"

namespace {

/// Leaves a loop, a for-loop or a test, so it must stand below one.
class QOREBmeCoreBreak final : public InstructionErrors {
    HRESULT CheckKind(Severity* severity, ZUVUnicodeString* message) override {
        for (const ZUVBaseUnknown* ancestor : QORBmeCoreOsmServices::Ancestors(this)) {
            for (const IID* kind : {&IID_QORIBmeCoreLoop, &IID_QORIBmeCoreFor, &IID_QORIBmeCoreTest}) {
                // One match at any height is enough. S_FALSE means that there is nothing to
                // report.
                if (ancestor->Answers(*kind)) return S_FALSE;
            }
        }
        return ReportError(severity, message, "BMError_WrongBreakPlace");
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmeCoreBreak, "QORBmeCoreBreak", BOA(QORIBmeCoreErrors));
