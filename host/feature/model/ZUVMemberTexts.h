#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "host/base/ZUVExport.h"
#include "host/base/ZUVUnicodeString.h"

class ZUVFeature;
class ZUVISpecAttrKey;
class ZUVISpecObject;

/// The texts that the members of one list of children hold at one key, kept for a caller who reads them all again and
/// again, as unique naming does for each new sibling. The list's feature tells them of each member that joins or
/// leaves the list and of each write of a member at the key; the next visit reads those members anew, and no others.
class ZUV_HOST_EXPORT ZUVMemberTexts {
public:
    using Key = const ZUVISpecAttrKey*;
    using Admission = std::function<bool(ZUVISpecObject& member)>;
    using Visitor = std::function<void(const ZUVUnicodeString& text)>;

    ZUVMemberTexts(Key list, Key text) : _list(list), _text(text) {}
    ZUVMemberTexts(const ZUVMemberTexts&) = delete;
    ZUVMemberTexts& operator=(const ZUVMemberTexts&) = delete;

    /// Whether these are the texts of the list at that key; of any text key when none is given.
    bool Watches(Key list, Key text) const { return _list == list && (!text || _text == text); }

    /// A member joined or left the list, or its text may have changed. Once it has left, a member is only an address:
    /// it may be gone, and another feature may come to stand there.
    void Note(ZUVFeature& member, bool isMember);
    /// All is read anew on the next visit.
    void Forget();
    /// Shows the text of every member of the owner's list but the excluded one, in no particular order, after reading
    /// the members that changed and asking `admit` of each of them. False, with nothing shown, when `admit` refused
    /// one, or when reading changed the list.
    bool Visit(const ZUVFeature& owner, const ZUVFeature* excluded, const Admission& admit, const Visitor& visit);

private:
    /// Beyond this many changed members, the whole list is read again.
    static constexpr std::size_t kMostChanges = 16;

    struct Entry {
        ZUVFeature* member;
        ZUVUnicodeString text;
    };
    struct Change {
        ZUVFeature* member;
        bool isMember;
    };

    bool ReadAll(const ZUVFeature& owner, const Admission& admit);
    bool ReadChanges(const Admission& admit);
    bool Read(ZUVFeature& member, const Admission& admit);

    Key _list;
    Key _text;
    std::vector<Entry> _entries;
    std::vector<Change> _changes;  ///< The latest of each member since the entries were read.
    std::uint64_t _notes = 0;      ///< How often it was told of a change, so that a visit sees one made while reading.
    bool _isRead = false;
};

/// The member texts that the features of one document keep.
class ZUV_HOST_EXPORT ZUVKeptTexts {
public:
    using Key = ZUVMemberTexts::Key;

    /// Null when the feature keeps no texts of that list at that key.
    ZUVMemberTexts* Find(const ZUVFeature& feature, Key list, Key text);
    ZUVMemberTexts& Add(const ZUVFeature& feature, Key list, Key text);
    /// Tells the feature's texts of the list of a member, those at one text key or, without a key, all of them.
    void Note(const ZUVFeature& feature, Key list, ZUVFeature& member, bool isMember, Key text = nullptr);
    void Forget(const ZUVFeature& feature);
    void Drop(const ZUVFeature& feature) { _byFeature.erase(&feature); }

private:
    std::unordered_map<const ZUVFeature*, std::vector<std::unique_ptr<ZUVMemberTexts>>> _byFeature;
};
