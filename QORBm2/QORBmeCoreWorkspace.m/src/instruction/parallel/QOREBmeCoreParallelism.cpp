#include "core/instruction/QORIBmeCoreParallelism.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/instruction/QORIBmSequence.h"
#include "shared/QORBmeOwnedEntities.h"
#include "shared/instruction/QORBmeInstructionErrors.h"
#include "shared/instruction/QORBmeInstructionWalks.h"

namespace {

/// Runs its branches side by side.
class QOREBmeCoreParallelism final : public InstructionErrors, public BranchingInstruction<QORIBmeCoreParallelism> {
public:
    HRESULT ListBranches(ZUVListValZUVBaseUnknown_var& branches) override {
        branches.RemoveAll();
        return ListOwnedEntities(this, Key::ParallelismSequences, branches);
    }

    /// The new branch is active even in a commented parallelism.
    HRESULT AddBranch(QORIBmSequence_var& branch, int position) override {
        const QORBmeEntityKind kind{BmeCoreKey::KEYS.QORBmeCoreSequence, BmeKey::KEYS.QORBmeSubSequence,
                                    BmeKey::KEYS.SubSequence};
        return InCreationScope(branch, [&](QORBmeCreatedObjects& created) {
            return CreateOwnedEntity({this, Key::ParallelismSequences, position}, kind, {}, branch, created);
        });
    }

    HRESULT ListEntries(std::vector<ZUVBaseUnknown_var>& entries) override {
        const std::vector<ZUVISpecObject_var> branches = Attributes().Features(Key::ParallelismSequences);
        entries.insert(entries.end(), branches.begin(), branches.end());
        return S_OK;
    }

    bool IsChildCheckSkipped() override { return false; }
};

}  // namespace

ZUV_EXTENSION(QOREBmeCoreParallelism, "QORBmeCoreParallelism", BOA(QORIBmeCoreParallelism), TIE(QORIBmeCoreErrors),
              TIE(QORIBmeCoreInstructionNavigate), TIE(QORIBmeCoreInstructionVisitor));
