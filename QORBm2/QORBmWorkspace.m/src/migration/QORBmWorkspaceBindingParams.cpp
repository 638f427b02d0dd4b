/*
 * Adds flags to the process-wide binding parameters when a transaction starts and puts the saved
 * value back when it ends.
 */
#include "migration/QORBmWorkspaceBindingParams.h"

std::uint32_t QORBmWorkspaceBindingParams::gGlobalParams = 0;

void QORBmWorkspaceBindingParams::StartTransaction(std::uint32_t flags) { gGlobalParams |= flags; }

void QORBmWorkspaceBindingParams::EndTransaction() { gGlobalParams = _savedParams; }

void QORBmWorkspaceBindingParams::OnExceptionRaised(ZUVBaseUnknown*) { EndTransaction(); }
