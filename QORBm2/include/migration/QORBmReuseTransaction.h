#pragma once

#include "QORBm2Export.h"
#include "host/component/ZUVBaseUnknown.h"

/// How a host that copies behaviour objects gives the copies the late types of their originals. While the transaction
/// runs, a creation takes its late type from the declaration keyed by its base late type, and gets no default proxy.
class QORBM2_EXPORT QORBmReuseTransaction {
public:
    /// Keeps what was declared before.
    static void StartTransaction();
    /// Drops the declarations.
    static void EndTransaction(bool succeeded = true);
    /// The same as `EndTransaction`.
    static void OnExceptionRaised(ZUVBaseUnknown* cause = nullptr);
    static bool IsRunning();

    /// Declares the late type of the reused object, replacing that of the key or, with `reset`, all others.
    static HRESULT DeclareFinalType(const ZUVUnicodeString& key, const ZUVBaseUnknown_var& reusedObject, bool reset);
    /// E_ACCESSDENIED, and nothing is written, for a key that is not declared.
    static HRESULT QueryFinalType(const ZUVUnicodeString& key, ZUVUnicodeString& lateType);
};

/// Runs the reuse transaction for as long as it lives.
class QORBM2_EXPORT QORBmReuseTransactionScope {
public:
    QORBmReuseTransactionScope();
    QORBmReuseTransactionScope(const QORBmReuseTransactionScope&) = delete;
    QORBmReuseTransactionScope& operator=(const QORBmReuseTransactionScope&) = delete;
    ~QORBmReuseTransactionScope();
};
