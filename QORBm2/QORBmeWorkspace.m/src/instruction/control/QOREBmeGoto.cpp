#include "core/instruction/QORIBmeCoreGoto.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/instruction/QORIBmGoto.h"
#include "shared/QORBmeInvariant.h"
#include "shared/public/QORBmeExtIBmInstruction.h"

namespace {

class QOREBmeGoto final : public Forwarder<QORIBmGoto, QORIBmeCoreGoto> {
    HRESULT GetTargetLabel(ZUVUnicodeString& label) override { return Forward(&Core::GetTargetLabel, label); }
    HRESULT SetTargetLabel(const ZUVUnicodeString& label) override { return Forward(&Core::SetTargetLabel, label); }
    HRESULT GetTarget(QORIBmInstruction_var& target) override { return Forward(&Core::GetTarget, target); }
    HRESULT SetTarget(const QORIBmInstruction_var& target) override { return Forward(&Core::SetTarget, target); }
    HRESULT ListVisibleTargets(ZUVListValZUVBaseUnknown_var& targets) override {
        return Forward(&Core::ListVisibleTargets, targets);
    }
    HRESULT ListVisibleLabels(ZUVListValZUVUnicodeString& labels) override {
        return Forward(&Core::ListVisibleLabels, labels);
    }
    HRESULT IsVisibleTarget(const QORIBmInstruction_var& instruction, bool& visible) override {
        return Forward(&Core::IsVisibleTarget, instruction, visible);
    }
};

class QOREBmeGotoInstruction final : public QORBmeExtIBmInstruction {
    HRESULT Describe(ZUVUnicodeString& description) override {
        ZUVUnicodeString label;
        const QORIBmGoto_var jump = this;
        QOR_ASSERT_AS("hMeGoto != NULL_var", jump != NULL_var);
        if (FAILED(jump->GetTargetLabel(label))) label = kUnknown;
        return Described(description, "goto " + label);
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmeGoto, "QORBmeGoto", BOA(QORIBmGoto));
ZUV_EXTENSION(QOREBmeGotoInstruction, "QORBmeGoto", BOA(QORIBmInstruction));
