#pragma once

#include "core/data/QORIBmeCoreExternalBlockIO.h"
#include "interfaces/data/QORIBmExternalBlockIO.h"

/// The root of an external block's tree: a component of its own, which the core block makes and keeps.
class QORBmeExternalBlockRootIO final : public virtual QORIBmExternalBlockIO {
public:
    static QORIBmExternalBlockIO_var Create(const QORIBmeCoreExternalBlockIO_var& block);

    /// Once deleted, the root has no block and answers E_UNEXPECTED.
    HRESULT ChangeComponentState(ComponentState from, ComponentState to) override;

    NodeKind GetNodeKind() override { return NodeKind::Root; }
    HRESULT GetID(ZUVUnicodeString& name) override;
    HRESULT AttachIO(const QORIBmIO_var& io) override;
    HRESULT AttachBlockIO(const QORIBmExternalBlockIO_var& node) override;
    HRESULT CreateIO(const ZUVUnicodeString& name, QORIBmExternalBlockIO_var& record,
                     const ZUVString* proposedLateType) override;
    HRESULT RemoveIO(const QORIBmExternalBlockIO_var& node) override;
    HRESULT ListIOs(ZUVListValZUVBaseUnknown_var& members) override;

private:
    QORIBmeCoreExternalBlockIO_var _block;
};
