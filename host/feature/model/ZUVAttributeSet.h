#pragma once

// How a feature keeps its values in memory. Nothing here is logged or announced.

#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include "host/base/ZUVExport.h"
#include "host/feature/catalog/ZUVISpecAttrKey.h"
#include "host/feature/link/ZUVLink.h"

class ZUVFeature;

/// The children of one owning attribute, indexed from 0. Each child knows its slot, so its index is found at once; the
/// spare slots form a gap that stays where the last edit was, so a run of edits at either end or in one place is
/// linear.
class ZUV_HOST_EXPORT ZUVChildList {
public:
    std::size_t size() const { return _slots.size() - Gap(); }
    ZUVFeature& operator[](std::size_t index) const { return *_slots[index < _gapBegin ? index : index + Gap()]; }
    std::size_t IndexOf(const ZUVFeature& child) const;

    void Insert(std::size_t index, ZUVFeature& child);
    void Erase(std::size_t index);

private:
    std::size_t Gap() const { return _gapEnd - _gapBegin; }
    void MoveGapTo(std::size_t index);
    void Put(std::uint32_t slot, ZUVFeature& child);

    std::vector<ZUVFeature*> _slots;  ///< The container keeps them alive.
    std::uint32_t _gapBegin = 0;
    std::uint32_t _gapEnd = 0;
};

/// What a referring or link attribute holds.
using ZUVLinkList = std::vector<ZUVLink>;

/// The value of an attribute. A single child, reference or link is a list of one.
using ZUVAttrValue = std::variant<std::monostate, ZUVUnicodeString, int, double, bool, std::vector<ZUVUnicodeString>,
                                  std::vector<int>, std::vector<double>, ZUVLinkList, ZUVChildList>;

/// The declared attributes that are set, in catalog order, followed by the dynamic ones in creation order.
class ZUV_HOST_EXPORT ZUVAttributeSet {
public:
    using Key = const ZUVISpecAttrKey*;

    ZUVAttributeSet() = default;
    // A set stays with its feature: nothing would keep a copy's or a moved-from set's places right.
    ZUVAttributeSet(const ZUVAttributeSet&) = delete;
    ZUVAttributeSet& operator=(const ZUVAttributeSet&) = delete;

    struct Entry {
        Key key;
        ZUVAttrValue value;
    };

    std::span<const Entry> Entries() const { return _entries; }
    /// Null for an unset declared attribute, and for a dynamic one that the feature does not have.
    const ZUVAttrValue* Find(Key key) const {
        const std::size_t index = IndexOf(key);
        return index < _entries.size() ? &_entries[index].value : nullptr;
    }

    /// Null unless the attribute holds a `T`.
    template <class T>
    const T* Get(Key key) const {
        return std::get_if<T>(Find(key));
    }

    /// The attribute's `T`, an empty one being made when it is unset.
    template <class T>
    T& Obtain(Key key) {
        ZUVAttrValue& value = ObtainValue(key);
        return std::holds_alternative<T>(value) ? std::get<T>(value) : value.emplace<T>();
    }

    /// Makes room for that many attributes.
    void Reserve(std::size_t count) { _entries.reserve(count); }
    /// Swaps the attribute's value with the given one; no value means unset.
    void Exchange(Key key, ZUVAttrValue& value);
    void Erase(Key key);
    /// Moves a dynamic attribute out, noting its index, when it is there; else moves it in at that index.
    void ToggleDynamic(Entry& entry, std::size_t& index);
    /// Drops the children, references and links.
    void KeepPlainValues();
    /// Swaps all the entries with those given.
    void ExchangeEntries(std::vector<Entry>& other);

private:
    /// Where the entries of the low ranks stand, four bits a rank: 0 when none of that rank is set, 15 when its place
    /// must be searched for, else the position plus one. Entries are in rank order, so a declared attribute stands at
    /// most at its rank, and a lookup mostly reads its own entry alone.
    static constexpr std::uint32_t kPlacedRanks = 14;
    static constexpr std::uint64_t kSearch = 15;

    std::size_t IndexOf(Key key) const {
        if (key && key->GetRank() < kPlacedRanks) {
            const std::uint64_t place = _places >> 4 * key->GetRank() & 15;
            if (place == 0) return _entries.size();
            // Keys of one rank from another type, which the entries do not normally hold, send a lookup on.
            if (place != kSearch && _entries[place - 1].key == key) return place - 1;
        }
        return SearchFor(key);
    }
    std::size_t SearchFor(Key key) const;
    ZUVAttrValue& ObtainValue(Key key);
    void NotePlaces();
    /// Notes the entry at that index as the first of its rank, unless one before it is.
    void NotePlace(std::uint32_t rank, std::size_t index);

    std::vector<Entry> _entries;
    std::uint64_t _places = 0;
};
