#pragma once

#include "QORBm2Export.h"
#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmActivityProxy);
ZUV_FORWARD(QORIBmBehavior);
ZUV_FORWARD(WUNIPLMRefReps);
ZUV_FORWARD(ZUVIPLMNavOccurrence);

/// The activity proxies of a resource, and the migration of its behaviour. Handles convert to one another, so the
/// first argument must have the very type of the form that is meant.
class QORBM2_EXPORT QORBmResourceServices {
public:
    /// Migrates the resource's behaviour, if that asks for it; E_FAIL when the resource has none.
    static HRESULT BM1ToBM2MigrationForKWZR(const WUNIPLMRefReps_var& resource);

    /// Creates a shared activity with its proxy in the behaviour's workspace.
    static HRESULT CreateProxy(const QORIBmBehavior_var& behavior, const ZUVUnicodeString& proxyType,
                               const ZUVUnicodeString& clientId, const ZUVUnicodeString& catalog,
                               QORIBmActivityProxy_var& proxy);
    /// The same for the behaviour of an occurrence, which is made when it is missing.
    static HRESULT CreateProxy(const ZUVIPLMNavOccurrence_var& occurrence, const ZUVUnicodeString& proxyType,
                               const ZUVUnicodeString& clientId, const ZUVUnicodeString& catalog,
                               QORIBmActivityProxy_var& proxy);
    /// The same for that of a representation or a product.
    static HRESULT CreateProxy(const WUNIPLMRefReps_var& representation, const ZUVUnicodeString& proxyType,
                               const ZUVUnicodeString& clientId, const ZUVUnicodeString& catalog,
                               QORIBmActivityProxy_var& proxy);

    /// Appends the proxies of the behaviour's workspace that are a kind of the type.
    static HRESULT ListProxy(const QORIBmBehavior_var& behavior, const ZUVUnicodeString& proxyType,
                             ZUVListValZUVBaseUnknown_var& proxies);
    /// The same for an occurrence; one without behaviour has none.
    static HRESULT ListProxy(const ZUVIPLMNavOccurrence_var& occurrence, const ZUVUnicodeString& proxyType,
                             ZUVListValZUVBaseUnknown_var& proxies);
    /// The same for a representation, whatever its kind of workspace; one without workspace has none.
    static HRESULT ListProxy(const WUNIPLMRefReps_var& representation, const ZUVUnicodeString& proxyType,
                             ZUVListValZUVBaseUnknown_var& proxies);
};
