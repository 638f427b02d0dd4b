/*
 * Gives a delegating IO the behavior type and checks it for multiple assignment.
 */
#include "transient/QORBmeCoreDelegatingIO.h"

#include "shared/QORBmeErrorMessages.h"

HRESULT QORBmeCoreDelegatingIO::GetIOType(IOType& type) {
    type = IOType::Behavior;
    return S_OK;
}

HRESULT QORBmeCoreDelegatingIO::CheckErrors(Severity mask, Severity* severity, ZUVUnicodeString* message) {
    // The one check here yields errors, so a mask without Error skips it.
    if (!Includes(mask, Severity::Error)) return S_FALSE;
    return QORBmeErrorMessages::CheckIOMultipleAssignment(this, severity, message);
}
