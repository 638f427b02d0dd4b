/*
 * Adds one check to those that instructions inherit: a warning when the description has more
 * characters than a configurable limit. The description is read from the front object, while the
 * limit comes from the activation settings at each check, so a changed limit takes effect without
 * any update here.
 */
#include <string>

#include "core/instruction/QORIBmeCoreCustom.h"
#include "diagnostics/QORBmFailure.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/instruction/QORIBmInstruction.h"
#include "interfaces/support/QORBmActivation.h"
#include "shared/QORBmeErrorMessages.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/instruction/QORBmeInstructionErrors.h"

namespace {

/// An instruction whose meaning is its client's. The engine only warns of a description that is too long.
class QOREBmeCoreCustom final : public InstructionErrors, public virtual QORIBmeCoreCustom {
public:
    HRESULT Reserved17() override { return S_OK; }
    HRESULT Reserved18() override { return S_OK; }

    HRESULT CheckErrors(Severity mask, Severity* severity, ZUVUnicodeString* message) override {
        // The inherited checks come first. The description is measured only if the mask asks for
        // warnings.
        QOR_CHECK(InstructionErrors::CheckErrors(mask, severity, message));
        return Includes(mask, Severity::Warning) ? CheckDescription(severity, message) : S_FALSE;
    }

private:
    HRESULT CheckDescription(Severity* severity, ZUVUnicodeString* message) const {
        constexpr int kNoLimit = -1;
        const int limit = QORBmeActivation9::GetCustomInstructionWarningLimit();
        // The value -1 switches the warning off before the front object is even asked for.
        if (limit == kNoLimit) return S_FALSE;

        const QORIBmInstruction_var instruction = FrontOf(this);
        QOR_EXPECT(instruction);
        ZUVUnicodeString description;
        QOR_TRY(instruction->GetDescription(description));
        const int length = description.GetLengthInChar();
        // The limit itself is still allowed: with a limit of 80, a description of 80 characters
        // passes and one of 81 is reported, with both numbers in the message.
        if (length <= limit) return S_FALSE;
        return ReportProblem(Severity::Warning, severity, message, [&] {
            return QORBmeErrorMessages::BuildMessage2("BMError_InstructionWithSignificantName", std::to_string(length),
                                                      std::to_string(limit));
        });
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmeCoreCustom, "QORBmeCoreCustom", BOA(QORIBmeCoreCustom), TIE(QORIBmeCoreErrors));
