#include "core/instruction/QORIBmeCoreCondition.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/instruction/QORIBmCondition.h"
#include "shared/QORBmeInvariant.h"
#include "shared/public/QORBmeExtIBmInstruction.h"

namespace {

class QOREBmeCondition final : public Forwarder<QORIBmCondition, QORIBmeCoreCondition> {
    HRESULT GetCondition(ZUVUnicodeString& text) override { return Forward(&Core::GetCondition, text); }
    HRESULT SetCondition(const ZUVUnicodeString& text) override { return Forward(&Core::SetCondition, text); }
    HRESULT GetThenSequence(QORIBmSequence_var& sequence) override { return Forward(&Core::GetThenSequence, sequence); }
    HRESULT GetElseSequence(QORIBmSequence_var& sequence) override { return Forward(&Core::GetElseSequence, sequence); }
};

class QOREBmeConditionInstruction final : public QORBmeExtIBmInstruction {
    HRESULT Describe(ZUVUnicodeString& description) override {
        const QORIBmCondition_var condition = this;
        QOR_ASSERT_AS("hMeCond != NULL_var", condition != NULL_var);
        return Described(description, "if( " + TextOf(*condition, &QORIBmCondition::GetCondition) + " )");
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmeCondition, "QORBmeCondition", BOA(QORIBmCondition));
ZUV_EXTENSION(QOREBmeConditionInstruction, "QORBmeCondition", BOA(QORIBmInstruction));
