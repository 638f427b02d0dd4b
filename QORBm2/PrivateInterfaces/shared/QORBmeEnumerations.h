#pragma once

// Four enumerations are stored under other values than clients use. A value outside one is refused, and nothing is
// written: with E_INVALIDARG when a caller gave it, with E_FAIL when it was found stored.

#include "core/procedure/QORBmeProcedureType.h"
#include "interfaces/instruction/QORBmInstructionTypes.h"
#include "interfaces/procedure/QORBmProcedureTypes.h"

class QORBmeForServices {
public:
    static HRESULT ToCoreForType(QORBmForType type, int& stored);
    static HRESULT ToPublicForType(int stored, QORBmForType& type);
};

class QORBmeLoopServices {
public:
    static HRESULT ToCoreLoopType(QORBmLoopType type, int& stored);
    static HRESULT ToPublicLoopType(int stored, QORBmLoopType& type);
};

class QORBmeMainProcedureServices {
public:
    static HRESULT ToCoreProcedureType(QORBmMainProcedureType type, QORBmeProcedureType& stored);
    static HRESULT ToPublicProcedureType(QORBmeProcedureType stored, QORBmMainProcedureType& type);
};

class QORBmeServiceServices {
public:
    static HRESULT ToCoreServiceType(QORBmServiceType type, int& stored);
    static HRESULT ToPublicServiceType(int stored, QORBmServiceType& type);
};
