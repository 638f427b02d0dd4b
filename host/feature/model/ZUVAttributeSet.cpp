#include "host/feature/model/ZUVAttributeSet.h"

#include <algorithm>
#include <bit>

#include "host/feature/model/ZUVFeature.h"

namespace {

/// Enough for most features, which thus allocate once, when their type has not yet shown how many they hold.
constexpr std::size_t kUsualAttributeCount = 6;

}  // namespace

std::size_t ZUVChildList::IndexOf(const ZUVFeature& child) const {
    return child._slot < _gapBegin ? child._slot : child._slot - Gap();
}

void ZUVChildList::Insert(std::size_t index, ZUVFeature& child) {
    if (Gap() == 0) {
        _gapBegin = static_cast<std::uint32_t>(_slots.size());
        _slots.resize(std::max<std::size_t>(1, 2 * _slots.size()));
        _gapEnd = static_cast<std::uint32_t>(_slots.size());
    }
    MoveGapTo(index);
    Put(_gapBegin++, child);
}

void ZUVChildList::Erase(std::size_t index) {
    MoveGapTo(index);
    ++_gapEnd;
}

void ZUVChildList::MoveGapTo(std::size_t index) {
    while (_gapBegin > index) Put(--_gapEnd, *_slots[--_gapBegin]);
    while (_gapBegin < index) Put(_gapBegin++, *_slots[_gapEnd++]);
}

void ZUVChildList::Put(std::uint32_t slot, ZUVFeature& child) {
    _slots[slot] = &child;
    child._slot = slot;
}

const ZUVAttrValue* ZUVAttributeSet::Find(Key key) const {
    const std::size_t index = IndexOf(key);
    return index < _entries.size() ? &_entries[index].value : nullptr;
}

void ZUVAttributeSet::Exchange(Key key, ZUVAttrValue& value) {
    const bool unsets = std::holds_alternative<std::monostate>(value);
    ObtainValue(key).swap(value);
    if (unsets && !key->IsDynamic()) Erase(key);
}

void ZUVAttributeSet::Erase(Key key) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.key == key; });
    NoteRanks();
}

void ZUVAttributeSet::ToggleDynamic(Entry& entry, std::size_t& index) {
    if (const std::size_t found = IndexOf(entry.key); found < _entries.size()) {
        index = found;
        entry = std::move(_entries[index]);
        _entries.erase(_entries.begin() + index);
    } else {
        _entries.insert(_entries.begin() + index, std::move(entry));
    }
    NoteRanks();
}

void ZUVAttributeSet::KeepPlainValues() {
    std::erase_if(_entries, [](const Entry& entry) {
        return std::holds_alternative<ZUVChildList>(entry.value) || std::holds_alternative<ZUVLinkList>(entry.value);
    });
    NoteRanks();
}

void ZUVAttributeSet::NoteRanks() {
    _ranks = 0;
    for (const Entry& entry : _entries) _ranks |= RankBit(entry.key);
}

std::size_t ZUVAttributeSet::IndexOf(Key key) const {
    if (const std::uint64_t bit = RankBit(key)) {
        if (!(_ranks & bit)) return _entries.size();
        // Two keys of one rank, which only features of different types could hold, send the lookup on to the search.
        const auto index = static_cast<std::size_t>(std::popcount(_ranks & (bit - 1)));
        if (index < _entries.size() && _entries[index].key == key) return index;
    }
    return std::ranges::find(_entries, key, &Entry::key) - _entries.begin();
}

ZUVAttrValue& ZUVAttributeSet::ObtainValue(Key key) {
    if (const std::size_t index = IndexOf(key); index < _entries.size()) return _entries[index].value;
    if (_entries.capacity() == 0) _entries.reserve(kUsualAttributeCount);
    const auto rankOf = [](const Entry& entry) { return entry.key->GetRank(); };
    _ranks |= RankBit(key);
    return _entries.insert(std::ranges::upper_bound(_entries, key->GetRank(), {}, rankOf), {key, {}})->value;
}
