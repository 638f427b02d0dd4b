#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/procedure/QORBmeProcedureType.h"
#include "diagnostics/QORBmFailure.h"
#include "interfaces/instruction/QORBmInstructionTypes.h"
#include "interfaces/procedure/QORBmProcedureTypes.h"
#include "shared/QORBmeAttributes.h"

/// A public enumeration that is stored under other values than clients use: the stored value of each public one, at
/// its index. A value outside the table is refused, and nothing is written: with E_INVALIDARG when a caller gave it,
/// with E_FAIL when it was found stored.
template <class Public, class Stored, std::size_t Size>
struct QORBmeStoredEnumeration {
    std::array<Stored, Size> stored;

    HRESULT ToStored(Public value, Stored& result) const {
        const auto index = static_cast<std::size_t>(value);
        if (index >= Size) return E_INVALIDARG;
        result = stored[index];
        return S_OK;
    }

    /// `result` is left as it was on E_FAIL.
    HRESULT ToPublic(Stored value, Public& result) const {
        const auto found = std::ranges::find(stored, value);
        if (found == stored.end()) return E_FAIL;
        result = static_cast<Public>(found - stored.begin());
        return S_OK;
    }

    /// The value of an integer attribute; `value` is left as it was when the stored one is unknown.
    HRESULT Read(const QORBmeAttributes& attributes, QORBmeAttributes::Descriptor& key, Public& value) const {
        return ToPublic(attributes.Integer(key), value);
    }

    /// A failed write prints the banner of a failed call.
    HRESULT Write(const QORBmeAttributes& attributes, QORBmeAttributes::Descriptor& key, Public value) const {
        Stored result{};
        RETURN_IF_FAILED(ToStored(value, result));
        QOR_REPORT(attributes.SetInteger(key, result));
        return S_OK;
    }
};

inline constexpr QORBmeStoredEnumeration<QORBmForType, int, 2> kStoredForTypes{{0, 1}};
// Inverted, as in every saved model.
inline constexpr QORBmeStoredEnumeration<QORBmLoopType, int, 2> kStoredLoopTypes{{1, 0}};
inline constexpr QORBmeStoredEnumeration<QORBmServiceType, int, 2> kStoredServiceTypes{{0, 1}};
inline constexpr QORBmeStoredEnumeration<QORBmMainProcedureType, QORBmeProcedureType, 5> kStoredMainProcedureTypes{
    {QORBmeProcedureType::Ordinary, QORBmeProcedureType::Service, QORBmeProcedureType::Principal,
     QORBmeProcedureType::Type8, QORBmeProcedureType::Type16}};
