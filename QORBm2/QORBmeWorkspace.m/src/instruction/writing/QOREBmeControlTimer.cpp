#include "core/instruction/QORIBmeCoreControlTimer.h"
#include "entity/QORExtIBmEntity.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/instruction/QORIBmControlTimer.h"
#include "shared/public/QORBmeExtIBmInstruction.h"

namespace {

class QOREBmeControlTimer final : public Forwarder<QORIBmControlTimer, QORIBmeCoreControlTimer> {
    HRESULT GetControlType(QORBmControlTimerType& type) override { return Forward(&Core::GetControlType, type); }
    HRESULT SetControlType(QORBmControlTimerType type) override { return Forward(&Core::SetControlType, type); }
    HRESULT GetTimer(ZUVUnicodeString& text) override { return Forward(&Core::GetTimer, text); }
    HRESULT SetTimer(const ZUVUnicodeString& text) override { return Forward(&Core::SetTimer, text); }
    HRESULT GetDisplayText(ZUVUnicodeString& text) override { return Forward(&Core::GetDisplayText, text); }
    HRESULT GetTimerEntity(QORIBmTimer_var& timer) override { return Forward(&Core::GetTimerEntity, timer); }
    HRESULT SetTimerEntity(const QORIBmDataEntity_var& timer) override { return Forward(&Core::SetTimerEntity, timer); }
};

constexpr char kControlTimerIcon[] = "I_QORSqeControlTimer";

class QOREBmeControlTimerInstruction final : public QORBmeDisplayTextInstruction<QORIBmControlTimer> {};
using QOREBmeControlTimerEntity = QORExtIBmFixedIcon<kControlTimerIcon>;

}  // namespace

ZUV_EXTENSION(QOREBmeControlTimer, "QORBmeControlTimer", BOA(QORIBmControlTimer));
ZUV_EXTENSION(QOREBmeControlTimerInstruction, "QORBmeControlTimer", BOA(QORIBmInstruction));
ZUV_EXTENSION(QOREBmeControlTimerEntity, "QORBmeControlTimer", BOA(QORIBmEntity));
