// The public side of external blocks, and of the records and leaves of their trees.

#include "core/data/QORIBmeCoreExternalBlock.h"
#include "core/data/QORIBmeCoreExternalBlockIO.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/data/QORIBmDataEntity.h"
#include "interfaces/data/QORIBmExternalBlock.h"
#include "interfaces/data/QORIBmExternalBlockIO.h"
#include "shared/public/QORBmeForwarder.h"

namespace {

// Shared by blocks and records. The core returns the ID itself and not an HRESULT, so the call is
// written out here in place of Forward. Without a live core, the name is left as the caller gave
// it and the result is that of AnswerWithoutCore.
HRESULT GetBlockOrRecordID(const ZUVBaseUnknown_var& front, ZUVUnicodeString& name) {
    const QORIBmeCoreEntity_var core = LiveCoreOf(front);
    if (!core) return AnswerWithoutCore();
    name = core->GetID();
    return S_OK;
}

// The block itself is not a node of its tree: GetBlockIO gives the root, and members are reached
// from there.
class QOREBmeExternalBlock final : public Forwarder<QORIBmExternalBlock, QORIBmeCoreExternalBlock> {
public:
    HRESULT GetID(ZUVUnicodeString& name) override { return GetBlockOrRecordID(this, name); }
    // SetID belongs to the general core entity interface, so it is named there and not through
    // Core.
    HRESULT SetID(const ZUVUnicodeString& name) override { return Forward(&QORIBmeCoreEntity::SetID, name); }
    HRESULT GetBlockIO(QORIBmExternalBlockIO_var& root) override { return Forward(&Core::GetBlockIO, root); }
};

/// An entity as a node of a block's tree; by default, one that can have no members.
class QORBmeExtIBmExternalBlockIO : public Forwarder<QORIBmExternalBlockIO, QORIBmeCoreExternalBlockIO> {
public:
    // Requests that would change the members fail by default, so a node kind that can have members
    // must override each of them.
    HRESULT AttachIO(const QORIBmIO_var&) override { return E_NOTIMPL; }
    HRESULT AttachBlockIO(const QORIBmExternalBlockIO_var&) override { return E_NOTIMPL; }
    HRESULT CreateIO(const ZUVUnicodeString&, QORIBmExternalBlockIO_var&, const ZUVString*) override {
        return E_NOTIMPL;
    }
    HRESULT RemoveIO(const QORIBmExternalBlockIO_var&) override { return E_NOTIMPL; }
    // Not a failure, unlike the requests above: the list is left untouched and S_FALSE says that
    // there is nothing to add. A walk over the tree can thus ask a leaf as it asks a record.
    HRESULT ListIOs(ZUVListValZUVBaseUnknown_var&) override { return S_FALSE; }
};

// The inner node of the tree: it overrides all the member requests of the base class and sends
// them to its core, which holds the members.
class QOREBmeExternalBlockRecordIO final : public QORBmeExtIBmExternalBlockIO {
public:
    NodeKind GetNodeKind() override { return NodeKind::Record; }
    HRESULT GetID(ZUVUnicodeString& name) override { return GetBlockOrRecordID(this, name); }
    HRESULT AttachIO(const QORIBmIO_var& io) override { return Forward(&Core::AttachIO, io); }
    HRESULT AttachBlockIO(const QORIBmExternalBlockIO_var& node) override {
        return Forward(&Core::AttachBlockIO, node);
    }
    // The new record comes back through the second argument. The proposed late type is a pointer
    // and is handed on as received.
    HRESULT CreateIO(const ZUVUnicodeString& name, QORIBmExternalBlockIO_var& record,
                     const ZUVString* proposedLateType) override {
        return Forward(&Core::CreateIO, name, record, proposedLateType);
    }
    HRESULT RemoveIO(const QORIBmExternalBlockIO_var& node) override { return Forward(&Core::RemoveIO, node); }
    HRESULT ListIOs(ZUVListValZUVBaseUnknown_var& members) override { return Forward(&Core::ListIOs, members); }
};

/// An external IO or a variable, as a node of a block's tree.
class QOREBmeExternalBlockLeafIO final : public QORBmeExtIBmExternalBlockIO {
public:
    NodeKind GetNodeKind() override { return NodeKind::Leaf; }
    // A leaf is a data entity too, so its ID is its public name, asked from the data entity
    // interface of the same object. The result, including any failure, is that of GetName.
    HRESULT GetID(ZUVUnicodeString& name) override { return QORIBmDataEntity_var(this)->GetName(name); }
};

}  // namespace

ZUV_EXTENSION(QOREBmeExternalBlock, "QORBmeExternalBlock", BOA(QORIBmExternalBlock));
ZUV_EXTENSION(QOREBmeExternalBlockRecordIO, "QORBmeExternalBlockRecordIO", BOA(QORIBmExternalBlockIO));
// One class serves both types, since as nodes external IOs and variables behave alike.
ZUV_EXTENSION(QOREBmeExternalBlockLeafIO, ZUVLateTypes("QORBmeExternalIO", "QORBmeLocalVar"),
              BOA(QORIBmExternalBlockIO));
