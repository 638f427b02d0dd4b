#pragma once

#include "QORBm2Export.h"
#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmeWorkspaceCusto);

/// Finds the customisation that an init class gives to a workspace.
class QORBM2_EXPORT QORBmeWorkspaceCusto {
public:
    /// E_INVALIDARG when the handle is not empty, E_ACCESSDENIED when the late type is not installed, and E_FAIL when
    /// it is no init class of the engine.
    static HRESULT BindCusto(const ZUVString& lateType, QORIBmeWorkspaceCusto_var& custo);
    /// Tells, without any report, whether the late type is installed and whether it could be bound.
    static HRESULT CheckCusto(const ZUVString& lateType, bool& exists, bool& compatible);

private:
    static ZUVBaseUnknown_var _BindCusto(const ZUVString& lateType);
};
