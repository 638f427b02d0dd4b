#include "mapping/QORBmeMappingRules.h"

#include "core/data/QORIBmeCoreDataSet.h"
#include "core/data/QORIBmeCoreIO.h"
#include "host/base/ZUVScopeGuard.h"
#include "interfaces/data/QORIBmExternalIO.h"
#include "interfaces/support/QORBmActivation.h"
#include "service/QORBmMappingService.h"
#include "shared/QORBmeErrorMessages.h"
#include "shared/public/QORBmeForwarder.h"

namespace {

enum class SignalRole { None, Source, Sink };

HRESULT GetSignalRole(QORIBmExternalIO& io, SignalRole& role) {
    const bool isDefinition = io.IsDefinitionSide();
    auto direction = QORBmIODirection::DirUnknown;
    QOR_TRY(io.GetDirection(direction));
    switch (direction) {
        case QORBmIODirection::In: role = isDefinition ? SignalRole::Source : SignalRole::Sink; break;
        case QORBmIODirection::Out: role = isDefinition ? SignalRole::Sink : SignalRole::Source; break;
        default: role = SignalRole::None;
    }
    return S_OK;
}

}  // namespace

HRESULT QORBmMappingService::EvaluateSignalFlow(const QORIBmExternalIO_var& first, const QORIBmExternalIO_var& second,
                                                QORIBmExternalIO_var& source, QORIBmExternalIO_var& sink) {
    // A caller may sort two handles in place.
    const QORIBmExternalIO_var a = first;
    const QORIBmExternalIO_var b = second;
    source = sink = nullptr;
    if (!a || !b) return S_FALSE;

    SignalRole roleOfA{}, roleOfB{};
    RETURN_IF_FAILED(GetSignalRole(*a, roleOfA));
    if (roleOfA == SignalRole::None) return S_FALSE;
    RETURN_IF_FAILED(GetSignalRole(*b, roleOfB));
    if (roleOfB == SignalRole::None || roleOfB == roleOfA) return S_FALSE;

    source = roleOfA == SignalRole::Source ? a : b;
    sink = roleOfA == SignalRole::Source ? b : a;
    return S_OK;
}

HRESULT GetMappingDataSet(const ZUVBaseUnknown_var& io, QORIBmeCoreDataSet_var& dataSet) {
    const QORIBmeCoreIO_var core = LiveCoreOf(io);
    if (!core) return AnswerWithoutCore();
    dataSet = core->GetDataSet();
    QOR_EXPECT(dataSet);
    return S_OK;
}

HRESULT QORBmeMappingRules::JudgeDefinitionIO(const QORIBmExternalIO_var& io, const QORIBmExternalIO_var& target) {
    QOR_CHECK(CheckDistinct(io, target));
    QOR_CHECK(RefuseIf(target->IsDefinitionSide(), "BMError_Mapping_CannotBelongsToTheSameResource"));
    // A removed IO denies being on the definition side, so two removed ones would hand the question back and forth.
    static bool isAskingTheTarget = false;
    if (isAskingTheTarget) return AnswerWithoutCore();
    const auto asking = ZUVScopedValue(isAskingTheTarget, true);
    QOR_TRY(target->CanBeMappedTo(io, _canBeMapped, _message));
    return S_OK;
}

HRESULT QORBmeMappingRules::JudgeInstanceIO(const QORIBmExternalIO_var& io, const QORIBmExternalIO_var& target) {
    QOR_CHECK(CheckDistinct(io, target));
    QOR_CHECK(CheckShape(io));
    QOR_CHECK(CheckShape(target));
    QOR_CHECK(CheckNotMappedYet(io, target));
    QOR_CHECK(CheckContext(io, target));
    QOR_CHECK(CheckFlow(io, target));
    _canBeMapped = true;
    return S_OK;
}

HRESULT QORBmeMappingRules::CheckDistinct(const QORIBmExternalIO_var& io, const QORIBmExternalIO_var& target) const {
    QOR_EXPECT(target);
    return RefuseIf(io == target, "BMError_Mapping_CannotConnectItself");
}

HRESULT QORBmeMappingRules::CheckShape(const QORIBmExternalIO_var& io) const {
    auto shape = QORBmIOShape::Scalar;
    QOR_TRY(io->GetShape(shape));
    return RefuseIf(shape == QORBmIOShape::Array, "BMError_Mapping_TargetCannotBeAnArray");
}

HRESULT QORBmeMappingRules::CheckNotMappedYet(const QORIBmExternalIO_var& io,
                                              const QORIBmExternalIO_var& target) const {
    ZUVListValZUVBaseUnknown_var mapped;
    QOR_TRY(io->ListMappedIOs(mapped));
    return RefuseIf(mapped.Locate(target) != 0, "BMError_Mapping_StillMapped");
}

HRESULT QORBmeMappingRules::CheckContext(const QORIBmExternalIO_var& io, const QORIBmExternalIO_var& target) const {
    QORIBmeCoreDataSet_var ownDataSet, targetDataSet;
    RETURN_IF_FAILED(GetMappingDataSet(io, ownDataSet));
    RETURN_IF_FAILED(GetMappingDataSet(target, targetDataSet));
    return RefuseIf(ownDataSet != targetDataSet, "BMError_Mapping_OutOfContext");
}

HRESULT QORBmeMappingRules::CheckFlow(const QORIBmExternalIO_var& io, const QORIBmExternalIO_var& target) const {
    SignalRole ownRole{}, targetRole{};
    RETURN_IF_FAILED(GetSignalRole(*target, targetRole));
    RETURN_IF_FAILED(GetSignalRole(*io, ownRole));
    QOR_CHECK(
        RefuseIf(ownRole == SignalRole::None || targetRole == SignalRole::None, "BMError_Mapping_UnknownDirection"));
    QOR_CHECK(RefuseIf(ownRole == targetRole, "BMError_Mapping_IncompatibleDirection"));
    return ownRole == SignalRole::Source ? CheckSignal(io, target) : CheckSignal(target, io);
}

HRESULT QORBmeMappingRules::CheckSignal(const QORIBmExternalIO_var& source, const QORIBmExternalIO_var& sink) const {
    // The declared types count here, since an untyped IO gets its type from the very mappings that are being made.
    auto sent = QORBmDataType::Unknown;
    auto received = QORBmDataType::Unknown;
    QOR_TRY(source->GetDataType(sent));
    QOR_TRY(sink->GetDataType(received));
    QOR_CHECK(RefuseIf(sent != QORBmDataType::Unknown && received != QORBmDataType::Unknown && sent != received,
                       "BMError_Mapping_IncompatibleType"));

    ZUVListValZUVBaseUnknown_var otherSources;
    QOR_TRY(sink->ListMappedIOs(otherSources));
    if (otherSources.empty()) return S_FALSE;
    QOR_CHECK(RefuseIf(!QORBmActivation::IsIOInterlocks(), "BMError_Mapping_MultiAssignmentNotPossible"));
    return RefuseIf(received != QORBmDataType::Boolean && received != QORBmDataType::Unknown,
                    "BMError_Mapping_MultiAssignment");
}

HRESULT QORBmeMappingRules::RefuseIf(bool refused, std::string_view key) const {
    if (refused && _message) *_message = QORBmeErrorMessages::BuildMessage(key);
    return OkIf(refused);
}
