#include "host/feature/model/ZUVAttributeSet.h"

#include <algorithm>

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

void ZUVAttributeSet::Exchange(Key key, ZUVAttrValue& value) {
    const bool unsets = std::holds_alternative<std::monostate>(value);
    ZUVAttrValue& held = ObtainValue(key);
    if (std::holds_alternative<std::monostate>(held)) {
        // A first value, as for each attribute of a new feature: a move, cheaper than a swap of two kinds of value.
        held = std::move(value);
        value.emplace<std::monostate>();
    } else {
        held.swap(value);
    }
    if (unsets && !key->IsDynamic()) Erase(key);
}

void ZUVAttributeSet::Erase(Key key) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.key == key; });
    NotePlaces();
}

void ZUVAttributeSet::ToggleDynamic(Entry& entry, std::size_t& index) {
    if (const std::size_t found = IndexOf(entry.key); found < _entries.size()) {
        index = found;
        entry = std::move(_entries[index]);
        _entries.erase(_entries.begin() + index);
    } else {
        // Values that a new feature takes along with its creation are not taken back before this, so fewer entries
        // than at the removal may stand before its place.
        const std::size_t place = std::min(index, _entries.size());
        _entries.insert(_entries.begin() + static_cast<std::ptrdiff_t>(place), std::move(entry));
    }
    NotePlaces();
}

void ZUVAttributeSet::KeepPlainValues() {
    std::erase_if(_entries, [](const Entry& entry) {
        return std::holds_alternative<ZUVChildList>(entry.value) || std::holds_alternative<ZUVLinkList>(entry.value);
    });
    NotePlaces();
}

void ZUVAttributeSet::ExchangeEntries(std::vector<Entry>& other) {
    _entries.swap(other);
    NotePlaces();
}

void ZUVAttributeSet::NotePlaces() {
    _places = 0;
    for (std::size_t index = 0; index < _entries.size(); ++index) NotePlace(_entries[index].key->GetRank(), index);
}

void ZUVAttributeSet::NotePlace(std::uint32_t rank, std::size_t index) {
    if (rank >= kPlacedRanks || (_places >> 4 * rank & 15) != 0) return;
    _places |= std::min<std::uint64_t>(index + 1, kSearch) << 4 * rank;
}

std::size_t ZUVAttributeSet::SearchFor(Key key) const {
    return std::ranges::find(_entries, key, &Entry::key) - _entries.begin();
}

ZUVAttrValue& ZUVAttributeSet::ObtainValue(Key key) {
    if (const std::size_t index = IndexOf(key); index < _entries.size()) return _entries[index].value;
    if (_entries.capacity() == 0) _entries.reserve(kUsualAttributeCount);
    const std::uint32_t rank = key->GetRank();
    if (_entries.empty() || _entries.back().key->GetRank() <= rank) {
        // Attributes are mostly set in rank order: the new entry goes last, and only the place of its rank may change.
        _entries.emplace_back(key);
        NotePlace(rank, _entries.size() - 1);
        return _entries.back().value;
    }
    const auto rankOf = [](const Entry& entry) { return entry.key->GetRank(); };
    const auto entry = _entries.insert(std::ranges::upper_bound(_entries, rank, {}, rankOf), {key, {}});
    NotePlaces();
    return entry->value;
}
