#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/data/QORBmDataTypes.h"
#include "language/QORBmeAstTypingConstraint.h"
#include "shared/QORBmeStamp.h"

/// Infers the types of a workspace's untyped data entities from all its expressions, once for each value of its change
/// counter. `QORIBmeCoreWorkspace` documents the operations.
class QORBmeTypingPass {
public:
    /// The workspace owns its pass.
    explicit QORBmeTypingPass(ZUVBaseUnknown& workspace) : _workspace(workspace) {}

    HRESULT ComputeTyping();
    HRESULT GetExpressionType(const ZUVBaseUnknown_var& entity, unsigned& type);
    HRESULT GetDataEntityType(const ZUVBaseUnknown_var& entity, QORBmDataType& type);

    /// Forgets the inferred types, but not the counter value that they were inferred for.
    void DropTypes() { _types.RemoveAll(); }

private:
    ZUVBaseUnknown& _workspace;
    QORBmeInferredTypesMap _types;
    QORBmeStamp _stamp;
};
