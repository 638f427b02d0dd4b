/*
 * Builds catalog messages and runs checks on labels, IO assignments and data types. The checks
 * share one convention: S_FALSE means that no problem was found, while a problem is described
 * through the severity and message pointers.
 */
#include "shared/QORBmeErrorMessages.h"

#include "core/data/QORIBmeCoreIO.h"
#include "diagnostics/QORBmFailure.h"
#include "interfaces/data/QORIBmExternalIO.h"
#include "interfaces/support/QORBmActivation.h"
#include "schema/BmeKeys.h"
#include "service/QORBmFrameUtils.h"
#include "shared/QORBmeAttributes.h"
#include "shared/QORBmeCoreOsmServices.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/instruction/QORBmeLabelTable.h"

ZUVUnicodeString QORBmeErrorMessages::BuildMessage(std::string_view key) {
    return ZUVMsgCatalog::BuildMessageOrKey(kCatalog, key);
}

ZUVUnicodeString QORBmeErrorMessages::BuildMessage1(std::string_view key, const ZUVUnicodeString& parameter) {
    return ZUVMsgCatalog::BuildMessageOrKey(kCatalog, key, {parameter});
}

ZUVUnicodeString QORBmeErrorMessages::BuildMessage2(std::string_view key, const ZUVUnicodeString& first,
                                                    const ZUVUnicodeString& second) {
    return ZUVMsgCatalog::BuildMessageOrKey(kCatalog, key, {first, second});
}

HRESULT QORBmeErrorMessages::CheckLabelRedeclaration(const ZUVBaseUnknown_var& instruction, Severity* severity,
                                                     ZUVUnicodeString* message) {
    QOR_TRY(instruction ? S_OK : E_INVALIDARG);
    const ZUVUnicodeString& label = QORBmeAttributes(instruction).Text(Key::InstructionLabel);
    if (label.empty()) return S_FALSE;

    const auto table = QORBmeCoreOsmServices::QueryInterfaceOnParents<QORIBmeCoreLabelTable>(instruction);
    QOR_EXPECT(table);
    std::span<ZUVBaseUnknown* const> bearers;
    QOR_TRY(table->FindLabel(label, bearers));
    // The table may list the instruction itself. No bearer, or this instruction alone, is no
    // clash; a single other bearer is one, and so are two or more bearers.
    const bool isShared = bearers.size() > 1 || (bearers.size() == 1 && bearers.front() != instruction.GetImpl());
    if (!isShared) return S_FALSE;
    return ReportProblem(Severity::Error, severity, message,
                         [&] { return ZUVMsgCatalog::BuildMessage(kCatalog, "BMError_RedeclarationLabel", {label}); });
}

HRESULT QORBmeErrorMessages::CheckIOMultipleAssignment(const QORIBmeCoreIO_var& io, Severity* severity,
                                                       ZUVUnicodeString* message) {
    QOR_EXPECT(io);
    const bool isDefinition = io->IsDefinitionSide();
    auto direction = QORBmIODirection::DirUnknown;
    QOR_TRY(io->GetDirection(direction));
    // One direction is checked on each side: Out on the definition side, In on the other. An In on
    // the definition side therefore leaves with S_FALSE before its mappings are listed.
    if (direction != (isDefinition ? QORBmIODirection::Out : QORBmIODirection::In)) return S_FALSE;

    const QORIBmExternalIO_var externalIO = FrontOf(io);
    QOR_EXPECT(externalIO);
    ZUVListValZUVBaseUnknown_var mappings;
    QOR_TRY(externalIO->ListAllMappings(mappings));
    if (mappings.Size() <= 1) return S_FALSE;

    auto type = QORBmDataType::Unknown;
    QOR_TRY(io->GetResolvedDataType(type));
    // Without interlocks, multiple mappings are reported whatever the data type, with the messages
    // that end in GA.
    if (!QORBmActivation::IsIOInterlocks()) {
        return ReportError(
            severity, message,
            isDefinition ? "BMError_IO_OutputWithMultipleAssignmentGA" : "BMError_IO_InputWithMultipleAssignmentGA");
    }
    // With interlocks, a Boolean may have several mappings, and an Unknown type is not reported
    // either. An IO of another type with two mappings gets the error below.
    if (type == QORBmDataType::Unknown || type == QORBmDataType::Boolean) return S_FALSE;
    return ReportError(
        severity, message,
        isDefinition ? "BMError_IO_OutputWithMultipleAssignment" : "BMError_IO_InputWithMultipleAssignment");
}

HRESULT QORBmeErrorMessages::CheckErrorFlag(const QORIBmeCoreDataEntity_var& entity, Severity* severity,
                                            ZUVUnicodeString* message) {
    QOR_EXPECT(entity);
    // IsTypeUnresolved is handed the message to fill, so only the severity is left to set here.
    // The caller may pass no severity pointer.
    if (!entity->IsTypeUnresolved(message, /*onlyOverConstrained=*/true)) return S_FALSE;
    if (severity) *severity = Severity::Error;
    return S_OK;
}

// Takes a single severity, not a mask: a value that matches no case ends in a fatal error.
// Information maps to None, so it does not count as an error.
QORBmErrorLevel ErrorLevelOf(Severity severity) {
    switch (severity) {
        case Severity::Error: return QORBmErrorLevel::Error;
        case Severity::MinorError: return QORBmErrorLevel::MinorError;
        case Severity::Warning: return QORBmErrorLevel::Warning;
        case Severity::Information: return QORBmErrorLevel::None;
        default: ZUVFatalError("AssertionFailed:0", __FILE__, __LINE__);
    }
}

void QORBmeErrors::DisplayWarningBM2BMEMessage() {
    // Without a frame nothing is displayed.
    if (QORIBmFrameUtils* const frame = QORBmFrameUtils::Get()) {
        frame->DisplayMessage(QORIBmFrameUtils::MessageKind::Warning, QORBmeErrorMessages::kCatalog,
                              "BMError_MixedTitle", "BMError_MixedBMEBM2");
    }
}
