#pragma once

/// The role of a procedure, as it is stored. Each role is one bit.
enum class QORBmeProcedureType : unsigned {
    None = 0,
    Ordinary = 1,  ///< A main procedure without special role, or a library procedure.
    Service = 2,
    Principal = 4,
    Type8 = 8,
    Type16 = 16,
    SubProcedure = 0x1000,
    ScenarioProcedure = 0x2000,

    AnyMain = Ordinary | Service | Principal | Type8 | Type16,
};

/// Whether a stored type has one of the roles.
constexpr bool Includes(QORBmeProcedureType type, QORBmeProcedureType roles) {
    return (static_cast<unsigned>(type) & static_cast<unsigned>(roles)) != 0;
}
