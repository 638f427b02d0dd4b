#include "shared/QORBmeEnumerations.h"

#include <algorithm>
#include <array>

namespace {

// Each table holds the stored values, at the index of the public one.
constexpr std::array kStoredForTypes{0, 1};
constexpr std::array kStoredLoopTypes{1, 0};  // inverted, as in every saved model
constexpr std::array kStoredServiceTypes{0, 1};
constexpr std::array kStoredProcedureTypes{QORBmeProcedureType::Ordinary, QORBmeProcedureType::Service,
                                           QORBmeProcedureType::Principal, QORBmeProcedureType::Type8,
                                           QORBmeProcedureType::Type16};

template <class Stored, std::size_t Size, class Public>
HRESULT ToStored(const std::array<Stored, Size>& table, Public value, Stored& stored) {
    const auto index = static_cast<std::size_t>(value);
    if (index >= Size) return E_INVALIDARG;
    stored = table[index];
    return S_OK;
}

template <class Stored, std::size_t Size, class Public>
HRESULT ToPublic(const std::array<Stored, Size>& table, Stored stored, Public& value) {
    const auto found = std::ranges::find(table, stored);
    if (found == table.end()) return E_FAIL;
    value = static_cast<Public>(found - table.begin());
    return S_OK;
}

}  // namespace

HRESULT QORBmeForServices::ToCoreForType(QORBmForType type, int& stored) {
    return ToStored(kStoredForTypes, type, stored);
}

HRESULT QORBmeForServices::ToPublicForType(int stored, QORBmForType& type) {
    return ToPublic(kStoredForTypes, stored, type);
}

HRESULT QORBmeLoopServices::ToCoreLoopType(QORBmLoopType type, int& stored) {
    return ToStored(kStoredLoopTypes, type, stored);
}

HRESULT QORBmeLoopServices::ToPublicLoopType(int stored, QORBmLoopType& type) {
    return ToPublic(kStoredLoopTypes, stored, type);
}

HRESULT QORBmeMainProcedureServices::ToCoreProcedureType(QORBmMainProcedureType type, QORBmeProcedureType& stored) {
    return ToStored(kStoredProcedureTypes, type, stored);
}

HRESULT QORBmeMainProcedureServices::ToPublicProcedureType(QORBmeProcedureType stored, QORBmMainProcedureType& type) {
    // A sub-procedure or a scenario procedure has no public role.
    return FAILED(ToPublic(kStoredProcedureTypes, stored, type)) ? E_INVALIDARG : S_OK;
}

HRESULT QORBmeServiceServices::ToCoreServiceType(QORBmServiceType type, int& stored) {
    return ToStored(kStoredServiceTypes, type, stored);
}

HRESULT QORBmeServiceServices::ToPublicServiceType(int stored, QORBmServiceType& type) {
    return ToPublic(kStoredServiceTypes, stored, type);
}
