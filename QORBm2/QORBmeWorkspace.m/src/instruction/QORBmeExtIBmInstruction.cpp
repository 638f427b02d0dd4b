#include "shared/public/QORBmeExtIBmInstruction.h"

#include "host/component/ZUVRegistration.h"
#include "interfaces/entity/QORIBmEntity.h"
#include "schema/BmeKeys.h"

HRESULT QORBmeExtIBmInstruction::GetProcedure(QORIBmProcedure_var& procedure) {
    return Forward(&Core::GetProcedure, procedure);
}

HRESULT QORBmeExtIBmInstruction::GetPosition(int& position) { return Forward(&Core::GetPosition, position); }

HRESULT QORBmeExtIBmInstruction::GetFatherInstruction(QORIBmInstruction_var& father) {
    return Forward(&Core::GetFatherInstruction, father);
}

HRESULT QORBmeExtIBmInstruction::FindDataEntity(const ZUVUnicodeString& name, QORIBmDataEntity_var& entity) {
    return Forward(&Core::FindDataEntity, name, entity);
}

HRESULT QORBmeExtIBmInstruction::ListFilteredDataEntities(ZUVListValZUVBaseUnknown_var& entities,
                                                          const QORBmDataEntityFilter* filter) {
    return Forward(&Core::ListFilteredDataEntities, entities, filter);
}

HRESULT QORBmeExtIBmInstruction::MoveTo(const ZUVBaseUnknown_var& target, int position) {
    return Forward(&Core::MoveTo, target, position);
}

HRESULT QORBmeExtIBmInstruction::MoveInSequence(QORBmMoveDirection direction) {
    return Forward(&Core::MoveInSequence, direction);
}

HRESULT QORBmeExtIBmInstruction::GetLabel(ZUVUnicodeString& label) { return Forward(&Core::GetLabel, label); }

HRESULT QORBmeExtIBmInstruction::RenameLabel(const ZUVUnicodeString& label, bool retargetGotos) {
    return Forward(&Core::RenameLabel, label, retargetGotos);
}

HRESULT QORBmeExtIBmInstruction::UnsetLabel() { return Forward(&Core::UnsetLabel); }

HRESULT QORBmeExtIBmInstruction::ListGotosTo(ZUVListValZUVBaseUnknown_var& gotos) {
    return Forward(&Core::ListGotosTo, gotos);
}

HRESULT QORBmeExtIBmInstruction::SetDisplayName(const ZUVUnicodeString& name) {
    const QORIBmEntity_var entity = this;
    QOR_EXPECT(entity);
    return entity->SetApplicativeValue(BmeKey::KEYS.DisplayName, name);
}

HRESULT QORBmeExtIBmInstruction::GetDescription(ZUVUnicodeString& description) {
    const QORIBmEntity_var entity = this;
    QOR_EXPECT(entity);
    const HRESULT named = entity->GetApplicativeValue(BmeKey::KEYS.DisplayName, description);
    return named == S_FALSE ? Describe(description) : named;
}

HRESULT QORBmeExtIBmInstruction::SetCommentStatus(bool commented) {
    return Forward(&Core::SetCommentStatus, commented);
}

HRESULT QORBmeExtIBmInstruction::GetCommentStatus(bool& commented) {
    return Forward(&Core::GetCommentStatus, commented);
}

HRESULT QORBmeExtIBmInstruction::GetOutermostCommentedInstruction(ZUVBaseUnknown_var& instruction) {
    return Forward(&Core::GetOutermostCommentedInstruction, instruction);
}

namespace {

/// For the kinds that have no description of their own.
class QOREBmeInstruction final : public QORBmeExtIBmInstruction {
    HRESULT Describe(ZUVUnicodeString& description) override { return Described(description, "not available"); }
};

}  // namespace

ZUV_EXTENSION(QOREBmeInstruction, "QORBmeInstruction", BOA(QORIBmInstruction));
