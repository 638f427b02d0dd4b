#include "core/instruction/QORIBmeCoreWait.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/instruction/QORIBmWait.h"
#include "shared/QORBmeInvariant.h"
#include "shared/public/QORBmeExtIBmInstruction.h"

namespace {

class QOREBmeWait final : public Forwarder<QORIBmWait, QORIBmeCoreWait> {
    HRESULT GetCondition(ZUVUnicodeString& text) override { return Forward(&Core::GetCondition, text); }
    HRESULT SetCondition(const ZUVUnicodeString& text) override { return Forward(&Core::SetCondition, text); }
    HRESULT GetTimeOut(double& seconds) override { return Forward(&Core::GetTimeOut, seconds); }
    HRESULT GetTimeOutText(ZUVUnicodeString& text) override { return Forward(&Core::GetTimeOutText, text); }
    HRESULT SetTimeOut(double seconds) override { return Forward(&Core::SetTimeOut, seconds); }
    HRESULT SetTimeOutText(const ZUVUnicodeString& text) override { return Forward(&Core::SetTimeOutText, text); }
    HRESULT ResetTimeOut() override { return Forward(&Core::ResetTimeOut); }
};

class QOREBmeWaitInstruction final : public QORBmeExtIBmInstruction {
    HRESULT Describe(ZUVUnicodeString& description) override {
        const QORIBmWait_var wait = this;
        QOR_ASSERT_AS("hMeWait != NULL_var", wait != NULL_var);
        description = "wait " + TextOf(*wait, &QORIBmWait::GetCondition);
        ZUVUnicodeString timeOut;
        const bool hasTimeOut = wait->GetTimeOutText(timeOut) == S_OK;
        description += hasTimeOut ? " (" + timeOut + " s)" : " (inf)";
        return S_FALSE;
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmeWait, "QORBmeWait", BOA(QORIBmWait));
ZUV_EXTENSION(QOREBmeWaitInstruction, "QORBmeWait", BOA(QORIBmInstruction));
