#include "core/instruction/QORIBmeCoreLoop.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/instruction/QORIBmLoop.h"
#include "shared/QORBmeInvariant.h"
#include "shared/public/QORBmeExtIBmInstruction.h"

namespace {

class QOREBmeLoop final : public Forwarder<QORIBmLoop, QORIBmeCoreLoop> {
    HRESULT GetCondition(ZUVUnicodeString& text) override { return Forward(&Core::GetCondition, text); }
    HRESULT SetCondition(const ZUVUnicodeString& text) override { return Forward(&Core::SetCondition, text); }
    HRESULT GetLoopType(QORBmLoopType& type) override { return Forward(&Core::GetLoopType, type); }
    HRESULT SetLoopType(QORBmLoopType type) override { return Forward(&Core::SetLoopType, type); }
};

class QOREBmeLoopInstruction final : public QORBmeExtIBmInstruction {
    HRESULT Describe(ZUVUnicodeString& description) override {
        const QORIBmLoop_var loop = this;
        QOR_ASSERT_AS("hMeLoop != NULL_var", loop != NULL_var);
        const ZUVUnicodeString test = "while( " + TextOf(*loop, &QORIBmLoop::GetCondition) + " )";
        QORBmLoopType type = QORBmLoopType::WhileDo;
        loop->GetLoopType(type);
        return Described(description, type == QORBmLoopType::WhileDo ? test + " do" : "do " + test);
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmeLoop, "QORBmeLoop", BOA(QORIBmLoop));
ZUV_EXTENSION(QOREBmeLoopInstruction, "QORBmeLoop", BOA(QORIBmInstruction));
