#pragma once

#include "QORBm2Export.h"
#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmActivityProxy);
ZUV_FORWARD(QORIBmWorkspace);
ZUV_FORWARD(WUNIPLMRefReps);

/// The review workspace of a product, and the proxies in it.
class QORBM2_EXPORT QORBmReviewServices {
public:
    /// S_FALSE and nothing when there is none and `create` is false.
    static HRESULT FindOrCreateReviewWorkspace(const WUNIPLMRefReps_var& product, QORIBmWorkspace_var& workspace,
                                               bool create);
    /// Creates a proxy that stands for no activity, and the workspace first when it is missing.
    static HRESULT CreateProxy(const WUNIPLMRefReps_var& product, const ZUVUnicodeString& proxyType,
                               const ZUVUnicodeString& clientId, const ZUVUnicodeString& catalog,
                               QORIBmActivityProxy_var& proxy);
    /// Appends the proxies that are a kind of the type. Creates no workspace.
    static HRESULT ListProxy(const WUNIPLMRefReps_var& product, const ZUVUnicodeString& proxyType,
                             ZUVListValZUVBaseUnknown_var& proxies);
};
