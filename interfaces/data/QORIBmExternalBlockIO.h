#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmIO);

ZUV_DECLARE_INTERFACE(QORIBmExternalBlockIO);

/// A node of an external block's tree. Leaves have no members: editing them answers E_NOTIMPL.
class QORIBmExternalBlockIO : public virtual ZUVBaseUnknown {
public:
    enum class NodeKind {
        Root = 1,
        Record = 2,
        Leaf = 3,  ///< An IO or a variable of the behaviour.
    };

    /// What the node stands for.
    virtual NodeKind GetNodeKind() = 0;
    /// The name of the block, the record or the data entity.
    virtual HRESULT GetID(ZUVUnicodeString& name) = 0;
    /// Appends an IO to the members. S_FALSE when it is one already; E_INVALIDARG when it is of another behaviour.
    virtual HRESULT AttachIO(const QORIBmIO_var& io) = 0;
    /// As AttachIO, for any node.
    virtual HRESULT AttachBlockIO(const QORIBmExternalBlockIO_var& node) = 0;
    /// Creates a record as last member; an empty name means "Record".
    virtual HRESULT CreateIO(const ZUVUnicodeString& name, QORIBmExternalBlockIO_var& record,
                             const ZUVString* proposedLateType = nullptr) = 0;
    /// Deletes a record, or detaches a data entity. S_FALSE when the node is no member.
    virtual HRESULT RemoveIO(const QORIBmExternalBlockIO_var& node) = 0;
    /// Appends the members. S_FALSE on a leaf.
    virtual HRESULT ListIOs(ZUVListValZUVBaseUnknown_var& members) = 0;
};
