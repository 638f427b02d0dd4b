/*
 * Wraps a vector behind positions that count from 1, so that 0 is free to mean "not found".
 * Iteration and the lowercase members follow the standard containers, which lets range loops and
 * algorithms work on the list.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "host/base/ZUVAssert.h"
#include "host/base/ZUVUnicodeString.h"

/// The list that interfaces exchange. Positions count from 1.
template <class T>
class ZUVList {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    ZUVList() = default;
    ZUVList(std::initializer_list<T> items) : _items(items) {}

    int Size() const { return static_cast<int>(_items.size()); }
    const T& operator[](int position) const {
        // A position outside 1 to Size() ends the process. In a list of three, 1 reads the first
        // element and 3 the last, while 0 and 4 are fatal.
        ZUV_ASSERT(position >= 1 && position <= Size());
        return _items[position - 1];
    }
    /// The position of the first equal item; 0 when there is none.
    int Locate(const T& item) const {
        // For the items A, B, B, locating B gives 2. Test the result for 0 before using it as a
        // position.
        const auto found = std::find(begin(), end(), item);
        return found == end() ? 0 : static_cast<int>(found - begin()) + 1;
    }

    void Append(T item) { _items.push_back(std::move(item)); }
    void AppendAll(const ZUVList& other) { _items.insert(_items.end(), other.begin(), other.end()); }
    void RemoveAll() { _items.clear(); }
    void RemoveIf(auto predicate) { std::erase_if(_items, predicate); }

    bool empty() const { return _items.empty(); }
    std::size_t size() const { return _items.size(); }
    auto begin() { return _items.begin(); }
    auto end() { return _items.end(); }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

    friend bool operator==(const ZUVList&, const ZUVList&) = default;

private:
    std::vector<T> _items;
};

using ZUVListValZUVUnicodeString = ZUVList<ZUVUnicodeString>;
