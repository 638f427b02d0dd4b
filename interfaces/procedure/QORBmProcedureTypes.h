#pragma once

// The value types of procedures, of their services and of the calls between them.

#include "host/base/ZUVOmxCollections.h"
#include "host/component/ZUVBaseUnknown.h"

/// The role of a main procedure. The last two are kept for clients; the engine gives them no meaning.
enum class QORBmMainProcedureType {
    Ordinary = 0,
    Service = 1,    ///< Offers a service to other behaviours.
    Principal = 2,  ///< A behaviour has at most one.
    Type8 = 3,
    Type16 = 4,
};

/// The form of a service. It is kept for the runtime; the engine treats both alike.
enum class QORBmServiceType { Type0 = 0, Type1 = 1 };

/// The ways in which an instruction starts a procedure. Each value is one bit, so that several make a mask.
enum class QORBmCallKinds : unsigned {
    None = 0,
    ActivityRuns = 1,
    ParallelRuns = 2,
    IndirectRuns = 4,  ///< Runs that start it through an external action or a trigger.
    ServiceCalls = 8,
};

constexpr QORBmCallKinds operator|(QORBmCallKinds left, QORBmCallKinds right) {
    return static_cast<QORBmCallKinds>(static_cast<unsigned>(left) | static_cast<unsigned>(right));
}

/// Whether two masks share a kind.
constexpr bool Includes(QORBmCallKinds mask, QORBmCallKinds kinds) {
    return (static_cast<unsigned>(mask) & static_cast<unsigned>(kinds)) != 0;
}

/// Distinct components, in the order in which they were met.
using QORBmObjectSet = ZUVOmxOrderedOSet<ZUVBaseUnknown_var>;
