/*
 * Keeps the process-wide state of a reuse transaction: a running flag and the late types declared
 * by key. The scope object starts the transaction when constructed and ends it when destroyed, so
 * an early return or an exception ends it too.
 */
#include "migration/QORBmReuseTransaction.h"

#include "diagnostics/QORBmFailure.h"
#include "migration/QORBmDeclarations.h"

namespace {

struct ReuseState {
    bool running = false;
    QORBmDeclarations finalTypes;
};

ReuseState reuse;

}  // namespace

void QORBmReuseTransaction::StartTransaction() { reuse.running = true; }

// Replaces the whole state, so the declared types go with the flag.
void QORBmReuseTransaction::EndTransaction(bool) { reuse = {}; }

void QORBmReuseTransaction::OnExceptionRaised(ZUVBaseUnknown*) { EndTransaction(false); }

bool QORBmReuseTransaction::IsRunning() { return reuse.running; }

HRESULT QORBmReuseTransaction::DeclareFinalType(const ZUVUnicodeString& key, const ZUVBaseUnknown_var& reusedObject,
                                                bool reset) {
    QOR_EXPECT(reusedObject);
    // Stores the type name as text, not the object.
    reuse.finalTypes.Declare(key, reusedObject->IsA(), reset);
    return S_OK;
}

HRESULT QORBmReuseTransaction::QueryFinalType(const ZUVUnicodeString& key, ZUVUnicodeString& lateType) {
    return reuse.finalTypes.Query(key, lateType);
}

QORBmReuseTransactionScope::QORBmReuseTransactionScope() { QORBmReuseTransaction::StartTransaction(); }

QORBmReuseTransactionScope::~QORBmReuseTransactionScope() { QORBmReuseTransaction::EndTransaction(); }
