#include "core/instruction/QORIBmeCorePulse.h"
#include "entity/QORExtIBmEntity.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/instruction/QORIBmPulse.h"
#include "shared/public/QORBmeExtIBmInstruction.h"

namespace {

class QOREBmePulse final : public Forwarder<QORIBmPulse, QORIBmeCorePulse> {
    HRESULT GetVariableText(ZUVUnicodeString& text) override { return Forward(&Core::GetVariableText, text); }
    HRESULT SetVariable(const ZUVUnicodeString& text) override { return Forward(&Core::SetVariable, text); }
    HRESULT SetValue(const ZUVUnicodeString& text) override { return Forward(&Core::SetValue, text); }
    HRESULT GetValue(ZUVUnicodeString& text) override { return Forward(&Core::GetValue, text); }
    HRESULT SetValue2(const ZUVUnicodeString& text) override { return SetValue(text); }
    HRESULT GetValue2(ZUVUnicodeString& text) override { return GetValue(text); }
    HRESULT SetInvert() override { return Forward(&Core::SetInvert); }
    HRESULT ResetInvert() override { return Forward(&Core::ResetInvert); }
    bool IsInverted() override { return ForwardFlag(&Core::IsInverted); }
    HRESULT SetDelay(double seconds) override { return Forward(&Core::SetDelayValue, seconds); }
    HRESULT SetDelayText(const ZUVUnicodeString& text) override { return Forward(&Core::SetDelay, text); }
    HRESULT ResetDelay() override { return Forward(&Core::ResetDelay); }
    HRESULT GetDelay(double& seconds) override { return Forward(&Core::GetDelay, seconds); }
    HRESULT GetDelayText(ZUVUnicodeString& text) override { return Forward(&Core::GetDelayText, text); }
    HRESULT SetDuration(double seconds) override { return Forward(&Core::SetDurationValue, seconds); }
    HRESULT SetDurationText(const ZUVUnicodeString& text) override { return Forward(&Core::SetDuration, text); }
    HRESULT ResetDuration() override { return Forward(&Core::ResetDuration); }
    bool IsDurationInfinite() override { return ForwardFlag(&Core::IsDurationInfinite); }
    HRESULT GetDuration(double& seconds) override { return Forward(&Core::GetDuration, seconds); }
    HRESULT GetDurationText(ZUVUnicodeString& text) override { return Forward(&Core::GetDurationText, text); }
    HRESULT GetDisplayText(ZUVUnicodeString& text) override { return Forward(&Core::GetDisplayText, text); }
    HRESULT SetVariableEntity(const QORIBmDataEntity_var& entity) override {
        return Forward(&Core::SetVariableEntity, entity);
    }
    HRESULT GetVariableEntity(QORIBmDataEntity_var& entity) override {
        return Forward(&Core::GetVariableEntity, entity);
    }
};

constexpr char kPulseIcon[] = "I_QORSqePulse";

class QOREBmePulseInstruction final : public QORBmeDisplayTextInstruction<QORIBmPulse> {};
using QOREBmePulseEntity = QORExtIBmFixedIcon<kPulseIcon>;

}  // namespace

ZUV_EXTENSION(QOREBmePulse, "QORBmePulse", BOA(QORIBmPulse));
ZUV_EXTENSION(QOREBmePulseInstruction, "QORBmePulse", BOA(QORIBmInstruction));
ZUV_EXTENSION(QOREBmePulseEntity, "QORBmePulse", BOA(QORIBmEntity));
