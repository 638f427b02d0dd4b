#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/entity/QORBmTypes.h"

struct QORBmDataEntityFilter;
ZUV_FORWARD(QORIBmDataEntity);
ZUV_FORWARD(QORIBmProcedure);

/// What every instruction has: a place in its procedure, a label, a description and a comment status.
ZUV_DECLARE_INTERFACE(QORIBmInstruction);
class QORIBmInstruction : public virtual ZUVBaseUnknown {
public:
    /// The owning procedure; the scenario for an instruction of a scenario's main procedure.
    virtual HRESULT GetProcedure(QORIBmProcedure_var& procedure) = 0;
    /// The 0-based place in the father sequence; -1 with E_ACCESSDENIED when the father is no sequence.
    virtual HRESULT GetPosition(int& position) = 0;
    /// S_FALSE for the main sequence of a procedure.
    virtual HRESULT GetFatherInstruction(QORIBmInstruction_var& father) = 0;
    /// The data entity that the name means here; S_FALSE when there is none.
    virtual HRESULT FindDataEntity(const ZUVUnicodeString& name, QORIBmDataEntity_var& entity) = 0;
    /// Appends the data entities visible here that pass the filter; all of them without one.
    virtual HRESULT ListFilteredDataEntities(ZUVListValZUVBaseUnknown_var& entities,
                                             const QORBmDataEntityFilter* filter) = 0;
    /// Moves into a sequence of the same procedure (else E_INVALIDARG), at a 0-based position or kAppend. A position
    /// past the end of the target's list, then a move into itself, below itself or into an instruction that holds
    /// none, fails (E_FAIL) and nothing moves.
    virtual HRESULT MoveTo(const ZUVBaseUnknown_var& target, int position) = 0;
    /// Moves among the siblings; E_INVALIDARG past either end, E_ACCESSDENIED when the father is no sequence.
    virtual HRESULT MoveInSequence(QORBmMoveDirection direction) = 0;
    /// S_FALSE when there is none.
    virtual HRESULT GetLabel(ZUVUnicodeString& label) = 0;
    /// Sets the label. A clash is not refused here: the error check reports it.
    virtual HRESULT RenameLabel(const ZUVUnicodeString& label, bool retargetGotos) = 0;
    /// Takes the label away; gotos to it keep their target label.
    virtual HRESULT UnsetLabel() = 0;
    /// Appends the gotos below the father sequence whose target label is this instruction's.
    virtual HRESULT ListGotosTo(ZUVListValZUVBaseUnknown_var& gotos) = 0;
    /// Sets the text that GetDescription answers in place of its own.
    virtual HRESULT SetDisplayName(const ZUVUnicodeString& name) = 0;
    /// The display name, or S_FALSE with a one-line text built from the instruction.
    virtual HRESULT GetDescription(ZUVUnicodeString& description) = 0;
    /// Comments the whole subtree out or in; S_FALSE when nothing changes, as below a commented father.
    virtual HRESULT SetCommentStatus(bool commented) = 0;
    /// Whether the instruction is commented out.
    virtual HRESULT GetCommentStatus(bool& commented) = 0;
    /// The outermost commented one of this instruction and those around it; empty, with S_OK, when none is.
    virtual HRESULT GetOutermostCommentedInstruction(ZUVBaseUnknown_var& instruction) = 0;
};
