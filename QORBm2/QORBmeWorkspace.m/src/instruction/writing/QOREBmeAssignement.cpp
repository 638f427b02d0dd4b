#include "core/instruction/QORIBmeCoreAssignement.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/data/QORIBmDataEntity.h"
#include "interfaces/instruction/QORIBmAssignement.h"
#include "interfaces/support/QORBmActivation.h"
#include "shared/QORBmeInvariant.h"
#include "shared/public/QORBmeExtIBmInstruction.h"

namespace {

class QOREBmeAssignement final : public Forwarder<QORIBmAssignement, QORIBmeCoreAssignement> {
    HRESULT GetVariableText(ZUVUnicodeString& text) override { return Forward(&Core::GetVariableText, text); }
    HRESULT SetVariable(const ZUVUnicodeString& text) override { return Forward(&Core::SetVariable, text); }
    HRESULT GetValue(ZUVUnicodeString& text) override { return Forward(&Core::GetValue, text); }
    HRESULT SetValue(const ZUVUnicodeString& text) override { return Forward(&Core::SetValue, text); }
    HRESULT GetVariableEntity(QORIBmDataEntity_var& entity) override {
        return Forward(&Core::GetVariableEntity, entity);
    }
    HRESULT SetVariableEntity(const QORIBmDataEntity_var& entity) override {
        return Forward(&Core::SetVariableEntity, entity);
    }
    HRESULT GetValue2(ZUVUnicodeString& text) override { return GetValue(text); }
    HRESULT SetValue2(const ZUVUnicodeString& text) override { return SetValue(text); }
};

class QOREBmeAssignementInstruction final : public QORBmeExtIBmInstruction {
    HRESULT Describe(ZUVUnicodeString& description) override {
        if (!QORBmActivation::IsArrayVarOrFullScopeSupportedFor(GetImpl())) return DescribeByEntity(description);
        const QORIBmAssignement_var assignment = this;
        QOR_EXPECT(assignment);
        ZUVUnicodeString variable, value;
        QOR_TRY(assignment->GetVariableText(variable));
        QOR_TRY(assignment->GetValue(value));
        return Described(description, OrUnknown(variable) + " := " + OrUnknown(value));
    }

    static ZUVUnicodeString OrUnknown(const ZUVUnicodeString& text) {
        return text.empty() ? ZUVUnicodeString(kUnknown) : text;
    }

    HRESULT DescribeByEntity(ZUVUnicodeString& description) {
        const QORIBmAssignement_var assignment = this;
        QOR_ASSERT_AS("hMeAss != NULL_var", assignment != NULL_var);
        QORIBmDataEntity_var variable;
        assignment->GetVariableEntity(variable);
        if (!variable) return Described(description, "Error assign");

        const HRESULT named = variable->GetName(description);
        ZUVUnicodeString value;
        if (FAILED(assignment->GetValue2(value))) value = " ? ";
        description += " := " + value;
        return FAILED(named) ? named : S_FALSE;
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmeAssignement, "QORBmeAssignement", BOA(QORIBmAssignement));
ZUV_EXTENSION(QOREBmeAssignementInstruction, "QORBmeAssignement", BOA(QORIBmInstruction));
