#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>
#include "host/base/ZUVExport.h"

class ZUVFeature;

/// The features of a document by identifier. An open-addressed table of pairs, whose size is a power of two: it
/// allocates nothing for a feature, and growing it reads one array instead of a chain of nodes.
class ZUV_HOST_EXPORT ZUVFeatureIndex {
public:
    /// Null when there is none.
    ZUVFeature* Find(std::uint64_t id) const {
        const std::size_t slot = SlotHolding(id);
        return slot < _slots.size() ? _slots[slot].feature : nullptr;
    }
    bool Contains(std::uint64_t id) const { return SlotHolding(id) < _slots.size(); }
    /// False, and nothing changes, when the identifier is taken.
    bool Insert(std::uint64_t id, ZUVFeature& feature);
    void Erase(std::uint64_t id);

private:
    /// A free slot holds no feature; an erased one holds `kErased`, and lets a probe go on.
    struct Slot {
        std::uint64_t id = 0;
        ZUVFeature* feature = nullptr;
    };
    static inline ZUVFeature* const kErased = reinterpret_cast<ZUVFeature*>(alignof(std::uint64_t));
    /// Consecutive identifiers share blocks of sixteen slots, the size of the smallest table.
    static constexpr int kBlockBits = 4;
    static constexpr std::uint64_t kBlockMask = (1u << kBlockBits) - 1;

    /// Identifiers are mostly given out one after the other, on from a random start in each document. A block of
    /// consecutive ones goes to slots side by side, where a new one mostly finds its own slot free, and the blocks are
    /// spread over the table: the identifiers of two starts (a document loaded and then added to) would otherwise
    /// fall on the same run of slots, where each new one probes the whole run.
    std::size_t SlotOf(std::uint64_t id) const {
        const std::uint64_t block = (id >> kBlockBits) * 0x9E3779B97F4A7C15ull >> _shift;
        return static_cast<std::size_t>((block & ~kBlockMask) | (id & kBlockMask));
    }
    std::size_t Next(std::size_t slot) const { return (slot + 1) & (_slots.size() - 1); }
    /// `_slots.size()` when the identifier is absent.
    std::size_t SlotHolding(std::uint64_t id) const {
        if (_slots.empty()) return 0;
        for (std::size_t slot = SlotOf(id);; slot = Next(slot)) {
            const Slot& held = _slots[slot];
            if (!held.feature) return _slots.size();
            if (held.id == id && held.feature != kErased) return slot;
        }
    }
    void Rebuild();

    std::vector<Slot> _slots;
    std::size_t _count = 0;  ///< Slots that hold a feature.
    std::size_t _used = 0;   ///< Slots that hold a feature or are erased.
    int _shift = 64;         ///< Leaves as many high bits of a product as a slot's number has.
};
