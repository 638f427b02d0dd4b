#include "host/feature/storage/ZUVFeatureIndex.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {

constexpr std::size_t kSmallestTable = 16;

}  // namespace

bool ZUVFeatureIndex::Insert(std::uint64_t id, ZUVFeature& feature) {
    if (Contains(id)) return false;
    // At most three quarters used, so that a probe ends soon.
    if (4 * (_used + 1) > 3 * _slots.size()) Rebuild();
    std::size_t slot = SlotOf(id);
    while (_slots[slot].feature && _slots[slot].feature != kErased) slot = Next(slot);
    if (!_slots[slot].feature) ++_used;
    _slots[slot] = {id, &feature};
    ++_count;
    return true;
}

void ZUVFeatureIndex::Erase(std::uint64_t id) {
    const std::size_t slot = SlotHolding(id);
    if (slot == _slots.size()) return;
    _slots[slot].feature = kErased;
    --_count;
}

void ZUVFeatureIndex::Rebuild() {
    // Dropping the erased slots makes room enough while at most half of the slots hold features.
    const std::size_t size =
        2 * (_count + 1) > _slots.size() ? std::max(kSmallestTable, 2 * _slots.size()) : _slots.size();
    std::vector<Slot> old = std::exchange(_slots, std::vector<Slot>(size));
    _shift = 64 - std::countr_zero(size);
    for (const Slot& entry : old) {
        if (!entry.feature || entry.feature == kErased) continue;
        std::size_t slot = SlotOf(entry.id);
        while (_slots[slot].feature) slot = Next(slot);
        _slots[slot] = entry;
    }
    _used = _count;
}
