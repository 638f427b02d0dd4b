/*
 * Stands as the root node of an external block's tree and passes the requests on its members to
 * the core block. Create ties the root to its block, and the change to the Deleted state unties
 * it. In between, each request checks the block and then returns the block's own answer, so the
 * root keeps no list of members itself.
 */
#include "shared/public/QORBmeExternalBlockRootIO.h"

#include "core/entity/QORIBmeCoreEntity.h"
#include "diagnostics/QORBmFailure.h"
#include "host/component/ZUVRegistration.h"

ZUV_COMPONENT(QORBmeExternalBlockRootIO, "ZUVBaseUnknown", QORIBmExternalBlockIO);
ZUV_DEFINE_FACTORY(QORBmeExternalBlockRootIO, BOA, QORIBmExternalBlockIO, nullptr)

QORIBmExternalBlockIO_var QORBmeExternalBlockRootIO::Create(const QORIBmeCoreExternalBlockIO_var& block) {
    // The object is made without arguments, so the block is set right after; until then the
    // requests below would fail their check.
    const auto root = ZUVMake<QORBmeExternalBlockRootIO>();
    root->_block = block;
    return root;
}

HRESULT QORBmeExternalBlockRootIO::ChangeComponentState(ComponentState from, ComponentState to) {
    // Dropped before the base class handles the change, so a deleted root no longer holds on to
    // the block.
    if (to == ComponentState::Deleted) _block = nullptr;
    return ZUVBaseUnknown::ChangeComponentState(from, to);
}

HRESULT QORBmeExternalBlockRootIO::GetID(ZUVUnicodeString& name) {
    // The ID is read through the core entity interface, so the root bears the name of its block.
    // The check below covers both a missing block and one that does not answer that interface.
    const QORIBmeCoreEntity_var block = _block;
    QOR_EXPECT(block);
    name = block->GetID();
    return S_OK;
}

HRESULT QORBmeExternalBlockRootIO::AttachIO(const QORIBmIO_var& io) {
    QOR_EXPECT(_block);
    return _block->AttachIO(io);
}

HRESULT QORBmeExternalBlockRootIO::AttachBlockIO(const QORIBmExternalBlockIO_var& node) {
    QOR_EXPECT(_block);
    return _block->AttachBlockIO(node);
}

HRESULT QORBmeExternalBlockRootIO::CreateIO(const ZUVUnicodeString& name, QORIBmExternalBlockIO_var& record,
                                            const ZUVString* proposedLateType) {
    QOR_EXPECT(_block);
    return _block->CreateIO(name, record, proposedLateType);
}

HRESULT QORBmeExternalBlockRootIO::RemoveIO(const QORIBmExternalBlockIO_var& node) {
    QOR_EXPECT(_block);
    return _block->RemoveIO(node);
}

HRESULT QORBmeExternalBlockRootIO::ListIOs(ZUVListValZUVBaseUnknown_var& members) {
    QOR_EXPECT(_block);
    return _block->ListIOs(members);
}
