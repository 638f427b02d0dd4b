// The instructions that have no attributes of their own.

#include "host/component/ZUVRegistration.h"
#include "interfaces/instruction/QORIBmBreak.h"
#include "interfaces/instruction/QORIBmCustom.h"
#include "interfaces/instruction/QORIBmReturn.h"
#include "shared/QORBmeInvariant.h"
#include "shared/public/QORBmeExtIBmInstruction.h"

namespace {

class QOREBmeBreak final : public virtual QORIBmBreak {};

class QOREBmeBreakInstruction final : public QORBmeExtIBmInstruction {
    HRESULT Describe(ZUVUnicodeString& description) override { return Described(description, "break"); }
};

class QOREBmeReturn final : public virtual QORIBmReturn {};

class QOREBmeReturnInstruction final : public QORBmeExtIBmInstruction {
    HRESULT Describe(ZUVUnicodeString& description) override { return Described(description, "return"); }
};

class QOREBmeCustom final : public virtual QORIBmCustom {
    HRESULT SetDisplayName(const ZUVUnicodeString& name) override { return Instruction()->SetDisplayName(name); }
    HRESULT GetDescription(ZUVUnicodeString& description) override {
        return Instruction()->GetDescription(description);
    }

    QORIBmInstruction_var Instruction() {
        const QORIBmInstruction_var instruction = this;
        QOR_ASSERT_AS("hInstruction != NULL_var", instruction != NULL_var);
        return instruction;
    }
};

class QOREBmeCustomInstruction final : public QORBmeExtIBmInstruction {
    HRESULT Describe(ZUVUnicodeString& description) override { return Described(description, "custom"); }
};

}  // namespace

ZUV_EXTENSION(QOREBmeBreak, "QORBmeBreak", BOA(QORIBmBreak));
ZUV_EXTENSION(QOREBmeBreakInstruction, "QORBmeBreak", BOA(QORIBmInstruction));
ZUV_EXTENSION(QOREBmeReturn, "QORBmeReturn", BOA(QORIBmReturn));
ZUV_EXTENSION(QOREBmeReturnInstruction, "QORBmeReturn", BOA(QORIBmInstruction));
ZUV_EXTENSION(QOREBmeCustom, "QORBmeCustom", BOA(QORIBmCustom));
ZUV_EXTENSION(QOREBmeCustomInstruction, "QORBmeCustom", BOA(QORIBmInstruction));
