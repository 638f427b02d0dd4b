#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace ZUVDetail {

/// Entries with distinct keys, in insertion order. Most such collections are tiny, so only a long one gets an index: an
/// open-addressed table of positions in the entries, which copies no key and allocates once as it doubles.
template <class Key, class Entry, const Key& (*KeyOf)(const Entry&)>
class OrderedEntries {
public:
    using value_type = Entry;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    bool Contains(const Key& key) const { return IndexOf(key) < size(); }
    int Size() const { return static_cast<int>(size()); }

    /// False when the key is absent. Takes linear time.
    bool Remove(const Key& key) {
        const std::size_t removed = IndexOf(key);
        if (removed == size()) return false;
        _entries.erase(_entries.begin() + removed);
        if (!_slots.empty()) Reindex(size());
        return true;
    }
    void RemoveAll() {
        _slots.clear();
        _entries.clear();
    }
    /// Makes room for that many entries in all, so that inserting up to them moves and re-indexes nothing.
    void Reserve(std::size_t count) {
        _entries.reserve(count);
        if (2 * count > _slots.size()) Reindex(count);
    }

    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

protected:
    /// `size()` when the key is absent.
    std::size_t IndexOf(const Key& key) const {
        if (_slots.empty()) {
            return std::find_if(begin(), end(), [&](const Entry& entry) { return KeyOf(entry) == key; }) - begin();
        }
        for (std::size_t slot = SlotOf(key);; slot = (slot + 1) & (_slots.size() - 1)) {
            const std::uint32_t held = _slots[slot];
            if (held == kFree) return size();
            if (KeyOf(_entries[held]) == key) return held;
        }
    }

    bool InsertEntry(Entry entry) {
        if (Contains(KeyOf(entry))) return false;
        _entries.push_back(std::move(entry));
        if (2 * size() > _slots.size()) {
            Reindex(size());
        } else {
            Place(size() - 1);
        }
        return true;
    }

    std::vector<Entry> _entries;

private:
    static constexpr std::size_t kLongestUnindexed = 8;
    static constexpr std::uint32_t kFree = UINT32_MAX;

    /// Spreads the hash over the table: handles hash to their addresses, whose low bits are all alike.
    std::size_t SlotOf(const Key& key) const {
        return static_cast<std::size_t>((std::hash<Key>{}(key)*0x9E3779B97F4A7C15ull) >> _shift);
    }

    void Place(std::size_t index) {
        std::size_t slot = SlotOf(KeyOf(_entries[index]));
        while (_slots[slot] != kFree) slot = (slot + 1) & (_slots.size() - 1);
        _slots[slot] = static_cast<std::uint32_t>(index);
    }

    /// Sizes the table so that that many entries fill at most a quarter of its slots, and fills it again.
    void Reindex(std::size_t room) {
        room = std::max(room, size());
        if (room <= kLongestUnindexed) {
            _slots.clear();
            return;
        }
        const std::size_t slots = std::bit_ceil(4 * room);
        _shift = 64 - std::countr_zero(slots);
        _slots.assign(slots, kFree);
        for (std::size_t index = 0; index < size(); ++index) Place(index);
    }

    std::vector<std::uint32_t> _slots;
    int _shift = 64;
};

template <class T>
const T& Itself(const T& item) {
    return item;
}

template <class Key, class Value>
const Key& FirstOf(const std::pair<Key, Value>& entry) {
    return entry.first;
}

}  // namespace ZUVDetail

/// A set that keeps insertion order.
template <class T>
class ZUVOmxOrderedOSet : public ZUVDetail::OrderedEntries<T, T, ZUVDetail::Itself<T>> {
public:
    /// False when the item is there already.
    bool Insert(T item) { return this->InsertEntry(std::move(item)); }
};

/// A map that keeps insertion order, and the first value inserted under a key.
template <class Key, class Value>
class ZUVOmxBaseMap : public ZUVDetail::OrderedEntries<Key, std::pair<Key, Value>, ZUVDetail::FirstOf<Key, Value>> {
public:
    /// False, and nothing changes, when the key is there already.
    bool Insert(Key key, Value value) { return this->InsertEntry({std::move(key), std::move(value)}); }

    /// Null when the key is absent. Valid until the map changes.
    const Value* Find(const Key& key) const {
        const std::size_t index = this->IndexOf(key);
        return index < this->size() ? &this->_entries[index].second : nullptr;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// The key's value, a default one being inserted when the key is absent.
    Value& operator[](const Key& key) {
        if (Value* const value = Find(key)) return *value;
        Insert(key, Value{});
        return this->_entries.back().second;
    }
};

/// A plain growable array. Unlike a list, it counts from 0.
template <class T>
using ZUVOmxArray = std::vector<T>;
