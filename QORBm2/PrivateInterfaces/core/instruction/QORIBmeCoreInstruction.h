/*
 * Declares the interface through which instruction features of different kinds can be handled
 * alike: where one stands, which data entities it finds, how it moves, what label it bears and
 * whether it is commented out. Each operation is pure virtual and returns an HRESULT, so what is
 * read comes back through reference parameters.
 */
#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/entity/QORBmTypes.h"

// A forward declaration is enough, as the filter is only passed by pointer.
struct QORBmDataEntityFilter;
ZUV_FORWARD(QORIBmDataEntity);
ZUV_FORWARD(QORIBmInstruction);
ZUV_FORWARD(QORIBmProcedure);

/// What every instruction feature answers: its place in the tree, its label and its comment status. Operations shared
/// with QORIBmInstruction are documented there.
ZUV_DECLARE_INTERFACE(QORIBmeCoreInstruction, "{CDE5E8E3-5A76-4B42-9B5F-571C5218E286}");
class QORIBmeCoreInstruction : public virtual ZUVBaseUnknown {
public:
    virtual HRESULT GetProcedure(QORIBmProcedure_var& procedure) = 0;
    virtual HRESULT GetPosition(int& position) = 0;
    virtual HRESULT GetFatherInstruction(QORIBmInstruction_var& father) = 0;
    virtual HRESULT FindDataEntity(const ZUVUnicodeString& name, QORIBmDataEntity_var& entity) = 0;
    virtual HRESULT ListFilteredDataEntities(ZUVListValZUVBaseUnknown_var& entities,
                                             const QORBmDataEntityFilter* filter) = 0;
    virtual HRESULT MoveTo(const ZUVBaseUnknown_var& target, int position) = 0;
    virtual HRESULT MoveInSequence(QORBmMoveDirection direction) = 0;
    virtual HRESULT GetLabel(ZUVUnicodeString& label) = 0;
    virtual HRESULT RenameLabel(const ZUVUnicodeString& label, bool retargetGotos) = 0;
    virtual HRESULT UnsetLabel() = 0;
    virtual HRESULT ListGotosTo(ZUVListValZUVBaseUnknown_var& gotos) = 0;
    virtual HRESULT SetCommentStatus(bool commented) = 0;
    virtual HRESULT GetCommentStatus(bool& commented) = 0;
    // The handle has the base type, so a caller that needs an instruction's own operations must
    // query it for that interface.
    virtual HRESULT GetOutermostCommentedInstruction(ZUVBaseUnknown_var& instruction) = 0;
};
