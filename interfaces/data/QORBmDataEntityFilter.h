#pragma once

#include <cstdint>

#include "host/component/ZUVInterface.h"

/// Selects data entities for a listing: by kind and direction, or by an interface that they must answer.
struct QORBmDataEntityFilter {
    enum class Mode { ByInterface = 0, ByKinds = 1 };

    /// The bits of `kinds`. An IO that is neither input nor output passes only when both bits of its kind are set.
    enum Kind : std::uint16_t {
        ExternalInput = 1 << 0,
        ExternalOutput = 1 << 1,
        GroupInput = 1 << 2,
        GroupOutput = 1 << 3,
        ProcedureInput = 1 << 4,
        ProcedureOutput = 1 << 5,
        Variable = 1 << 6,
        Constant = 1 << 7,
        Timer = 1 << 8,
        ForIndex = 1 << 9,
        AllKinds = 0xFFFF,
    };

    /// Takes the entities of the kinds whose bits are set.
    explicit constexpr QORBmDataEntityFilter(std::uint16_t kindBits = AllKinds) : kinds(kindBits) {}
    /// Takes the entities that answer an interface.
    explicit constexpr QORBmDataEntityFilter(const IID& required) : mode(Mode::ByInterface), iid(required) {}

    constexpr bool Selects(Kind kind) const { return (kinds & kind) != 0; }

    Mode mode = Mode::ByKinds;
    std::uint16_t kinds = 0;
    IID iid;
};
