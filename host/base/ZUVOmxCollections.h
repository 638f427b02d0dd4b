#pragma once

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ZUVDetail {

/// Entries with distinct keys, in insertion order. Most such collections are tiny, so only a long one gets an index.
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
        _index.erase(key);
        for (auto& indexed : _index) indexed.second -= indexed.second > removed;
        _entries.erase(_entries.begin() + removed);
        return true;
    }
    void RemoveAll() {
        _index.clear();
        _entries.clear();
    }

    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

protected:
    /// `size()` when the key is absent.
    std::size_t IndexOf(const Key& key) const {
        if (_index.empty()) {
            return std::find_if(begin(), end(), [&](const Entry& entry) { return KeyOf(entry) == key; }) - begin();
        }
        const auto found = _index.find(key);
        return found == _index.end() ? size() : found->second;
    }

    bool InsertEntry(Entry entry) {
        if (Contains(KeyOf(entry))) return false;
        _entries.push_back(std::move(entry));
        if (size() > kLongestUnindexed || !_index.empty()) {
            for (std::size_t i = _index.size(); i < size(); ++i) _index.emplace(KeyOf(_entries[i]), i);
        }
        return true;
    }

    std::vector<Entry> _entries;

private:
    static constexpr std::size_t kLongestUnindexed = 8;

    std::unordered_map<Key, std::size_t> _index;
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
