#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class ZUVFeature;

/// The features of a document by identifier. An open-addressed table of pairs: it allocates nothing for a feature, and
/// growing it reads one array instead of a chain of nodes.
class ZUVFeatureIndex {
public:
    /// Null when there is none.
    ZUVFeature* Find(std::uint64_t id) const {
        if (_slots.empty()) return nullptr;
        for (std::size_t slot = SlotOf(id);; slot = Next(slot)) {
            if (!_slots[slot].feature || _slots[slot].id == id) return _slots[slot].feature;
        }
    }
    bool Contains(std::uint64_t id) const { return Find(id) != nullptr; }
    /// False, and nothing changes, when the identifier is taken.
    bool Insert(std::uint64_t id, ZUVFeature& feature);
    void Erase(std::uint64_t id);

private:
    /// A free slot holds no feature.
    struct Slot {
        std::uint64_t id = 0;
        ZUVFeature* feature = nullptr;
    };

    /// Spreads consecutive identifiers over the table.
    std::size_t SlotOf(std::uint64_t id) const { return static_cast<std::size_t>(id * 0x9E3779B97F4A7C15ull >> _shift); }
    std::size_t Next(std::size_t slot) const { return (slot + 1) & (_slots.size() - 1); }
    void Place(const Slot& entry);
    void Grow();

    std::vector<Slot> _slots;
    std::size_t _count = 0;
    int _shift = 64;
};
