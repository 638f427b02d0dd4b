/*
 * Keeps what the members of a list say at one text key, and brings it up to date when it is next
 * visited. Note queues a changed member and Forget drops everything; nothing is read until Visit
 * calls ReadAll or ReadChanges, which both go through Read. Both raise `_notes`, by which Visit
 * notices a change that arrives while it reads. ZUVKeptTexts files these caches under the address
 * of the feature that owns the list.
 */
#include "host/feature/model/ZUVMemberTexts.h"

#include <algorithm>

#include "host/feature/model/ZUVFeature.h"

void ZUVMemberTexts::Note(ZUVFeature& member, bool isMember) {
    ++_notes;
    // With nothing read yet, the next visit reads the whole list anyway. The count above still has
    // to rise, because a first ReadAll runs in this state too.
    if (!_isRead) return;
    if (const auto change = std::ranges::find(_changes, &member, &Change::member); change != _changes.end()) {
        change->isMember = isMember;
    } else if (_changes.size() < kMostChanges) {
        _changes.push_back({&member, isMember});
    } else {
        // Reached when a 17th distinct member changes; a repeated change of a queued member takes
        // no new place.
        Forget();
    }
}

void ZUVMemberTexts::Forget() {
    ++_notes;
    _isRead = false;
    _entries.clear();
    _changes.clear();
}

bool ZUVMemberTexts::Visit(const ZUVFeature& owner, const ZUVFeature* excluded, const Admission& admit,
                           const Visitor& visit) {
    const std::uint64_t notes = _notes;
    // A refused or disturbed reading leaves the entries half updated, so they are dropped and the
    // next visit starts from ReadAll.
    if (!(_isRead ? ReadChanges(admit) : ReadAll(owner, admit)) || _notes != notes) {
        Forget();
        return false;
    }
    for (const Entry& entry : _entries) {
        if (entry.member != excluded) visit(entry.text);
    }
    return true;
}

bool ZUVMemberTexts::ReadAll(const ZUVFeature& owner, const Admission& admit) {
    _entries.clear();
    _changes.clear();
    const ZUVChildList* const children = owner.GetAttributes().Get<ZUVChildList>(_list);
    for (std::size_t index = 0; children && index < children->size(); ++index) {
        if (!Read((*children)[index], admit)) return false;
    }
    _isRead = true;
    return true;
}

bool ZUVMemberTexts::ReadChanges(const Admission& admit) {
    // By place, as a change told while a member is read is appended.
    for (std::size_t index = 0; index < _changes.size(); ++index) {
        // Copied, since a change noted during Read may make the vector reallocate.
        const Change change = _changes[index];
        if (const auto entry = std::ranges::find(_entries, change.member, &Entry::member); entry != _entries.end()) {
            // Moving the last entry into the gap avoids shifting the rest, at the price of the
            // order.
            std::swap(*entry, _entries.back());
            _entries.pop_back();
        }
        // Only a member that is in the list is read: one that left may be gone.
        if (change.isMember && !Read(*change.member, admit)) return false;
    }
    _changes.clear();
    return true;
}

bool ZUVMemberTexts::Read(ZUVFeature& member, const Admission& admit) {
    if (!admit(member)) return false;
    _entries.push_back({&member, member.GetString(_text)});
    return true;
}

ZUVMemberTexts* ZUVKeptTexts::Find(const ZUVFeature& feature, Key list, Key text) {
    const auto found = _byFeature.find(&feature);
    if (found == _byFeature.end()) return nullptr;
    for (const std::unique_ptr<ZUVMemberTexts>& texts : found->second) {
        if (texts->Watches(list, text)) return texts.get();
    }
    return nullptr;
}

ZUVMemberTexts& ZUVKeptTexts::Add(const ZUVFeature& feature, Key list, Key text) {
    // Looks for no existing cache of the same keys, so call Find first. The reference outlives
    // growth of the vector, which holds pointers.
    return *_byFeature[&feature].emplace_back(std::make_unique<ZUVMemberTexts>(list, text));
}

void ZUVKeptTexts::Note(const ZUVFeature& feature, Key list, ZUVFeature& member, bool isMember, Key text) {
    const auto found = _byFeature.find(&feature);
    if (found == _byFeature.end()) return;
    for (const std::unique_ptr<ZUVMemberTexts>& texts : found->second) {
        if (texts->Watches(list, text)) texts->Note(member, isMember);
    }
}

void ZUVKeptTexts::Forget(const ZUVFeature& feature) {
    if (const auto found = _byFeature.find(&feature); found != _byFeature.end()) {
        for (const std::unique_ptr<ZUVMemberTexts>& texts : found->second) texts->Forget();
    }
}
