#include "host/feature/storage/ZUVFeatureIndex.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {

constexpr std::size_t kSmallestTable = 16;

}  // namespace

bool ZUVFeatureIndex::Insert(std::uint64_t id, ZUVFeature& feature) {
    if (Contains(id)) return false;
    // At most three quarters full, so that a probe ends soon: identifiers are mostly consecutive, and spread evenly.
    if (4 * (_count + 1) > 3 * _slots.size()) Grow();
    Place({id, &feature});
    ++_count;
    return true;
}

void ZUVFeatureIndex::Erase(std::uint64_t id) {
    if (_slots.empty()) return;
    std::size_t hole = SlotOf(id);
    while (_slots[hole].feature && _slots[hole].id != id) hole = Next(hole);
    if (!_slots[hole].feature) return;
    // Moves back each later entry of the run that its own slot does not keep after the hole, so that no probe stops short.
    for (std::size_t slot = Next(hole); _slots[slot].feature; slot = Next(slot)) {
        const std::size_t home = SlotOf(_slots[slot].id);
        const bool staysAfterHole = hole < slot ? home > hole && home <= slot : home > hole || home <= slot;
        if (staysAfterHole) continue;
        _slots[hole] = _slots[slot];
        hole = slot;
    }
    _slots[hole] = {};
    --_count;
}

void ZUVFeatureIndex::Place(const Slot& entry) {
    std::size_t slot = SlotOf(entry.id);
    while (_slots[slot].feature) slot = Next(slot);
    _slots[slot] = entry;
}

void ZUVFeatureIndex::Grow() {
    const std::size_t size = std::max(kSmallestTable, 2 * _slots.size());
    std::vector<Slot> old = std::exchange(_slots, std::vector<Slot>(size));
    _shift = 64 - std::countr_zero(size);
    for (const Slot& entry : old) {
        if (entry.feature) Place(entry);
    }
}
