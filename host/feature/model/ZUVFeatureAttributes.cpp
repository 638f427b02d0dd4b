// How a feature's attributes are read and written.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>

#include "host/feature/catalog/ZUVFeatureCatalog.h"
#include "host/feature/link/ZUVInverseIndex.h"
#include "host/feature/model/ZUVFeature.h"
#include "host/feature/storage/ZUVDocument.h"
#include "host/feature/undo/ZUVHistory.h"

namespace {

template <class T>
T ValueOrDefault(const ZUVAttributeSet& attributes, const ZUVISpecAttrKey* key) {
    const T* const value = attributes.Get<T>(key);
    return value ? *value : T{};
}

// The span looks straight into the stored vector and copies nothing, so a write to the attribute
// can leave it dangling. An attribute without such a vector gives an empty span.
template <class T>
std::span<const T> MembersOf(const ZUVAttributeSet& attributes, const ZUVISpecAttrKey* key) {
    const auto* const members = attributes.Get<std::vector<T>>(key);
    return members ? std::span<const T>(*members) : std::span<const T>();
}

// Positions count from 1 while the containers count from 0. A size of 0 admits no position at all,
// so callers may index with position - 1 once this holds.
bool IsPositionWithin(int position, int size) { return position >= 1 && position <= size; }

/// How many members ahead a walk of a list of children asks for each member's lines, and half as many for the lines
/// that they point to: a walk that reads a little of each member waits on memory for each otherwise.
constexpr std::size_t kFetchAhead = 8;

/// What the log keeps of a write of a plain value: the attribute's key and the value that the feature does not hold, in
/// one word. Often there is no such value, as a first write replaces none: then the word is the key itself. Else it
/// points to the key and the value on the heap, and its lowest bit, which no key's address has, is set.
class KeyedValue {
public:
    // The word has to be the bare key before Keep runs, because Keep reads the key back out of the
    // word.
    KeyedValue(const ZUVISpecAttrKey* key, ZUVAttrValue&& value) : _word(WordOf(key)) { Keep(std::move(value)); }
    // The source falls back to its bare key, so only one of the two objects deletes the box, and
    // the source can still answer its key.
    KeyedValue(KeyedValue&& other) noexcept : _word(std::exchange(other._word, WordOf(other.GetKey()))) {}
    KeyedValue& operator=(KeyedValue&&) = delete;
    ~KeyedValue() { delete GetBox(); }

    /// Swaps the value with the one that the attributes hold, and answers the key.
    const ZUVISpecAttrKey* ExchangeWith(ZUVAttributeSet& attributes) {
        // The box survives this move with an emptied value. Keep then either refills it or frees
        // it, depending on what the attributes gave in exchange.
        ZUVAttrValue value = GetBox() ? std::move(GetBox()->value) : ZUVAttrValue();
        const ZUVISpecAttrKey* const key = GetKey();
        attributes.Exchange(key, value);
        Keep(std::move(value));
        return key;
    }

private:
    // The key is stored next to the value because the word, once it holds the address of a box,
    // has no room left for the key.
    struct Box {
        const ZUVISpecAttrKey* key;
        ZUVAttrValue value;
    };
    static constexpr std::uintptr_t kBoxed = 1;
    // An alignment above 1 means that both kinds of address are even. The lowest bit is therefore
    // free to tell a box from a bare key.
    static_assert(alignof(ZUVISpecAttrKey) > kBoxed && alignof(Box) > kBoxed);

    static std::uintptr_t WordOf(const ZUVISpecAttrKey* key) { return reinterpret_cast<std::uintptr_t>(key); }
    // The mark has to be cleared before the word is used as a pointer: a word of 0x1001 stands for
    // a box at 0x1000.
    Box* GetBox() const { return _word & kBoxed ? reinterpret_cast<Box*>(_word & ~kBoxed) : nullptr; }
    const ZUVISpecAttrKey* GetKey() const {
        return GetBox() ? GetBox()->key : reinterpret_cast<const ZUVISpecAttrKey*>(_word);
    }

    // Brings the word into the form that suits the value: no value frees the box and leaves the
    // bare key, while a value reuses the present box or allocates one.
    void Keep(ZUVAttrValue&& value) {
        // Read before the box is deleted, since the key may be stored only there.
        const ZUVISpecAttrKey* const key = GetKey();
        if (std::holds_alternative<std::monostate>(value)) {
            delete GetBox();
            _word = WordOf(key);
        } else if (Box* const box = GetBox()) {
            box->value = std::move(value);
        } else {
            _word = reinterpret_cast<std::uintptr_t>(new Box{key, std::move(value)}) | kBoxed;
        }
    }

    std::uintptr_t _word;
};

}  // namespace

/// A write whose undo and redo are the same call, which swaps what the feature holds with what the call holds.
template <class Swap>
class ZUVFeature::AttributeChange final : public ZUVChange {
public:
    AttributeChange(ZUVFeature& feature, Swap swap) : _feature(&feature), _swap(std::move(swap)) {}

    // Calls the swap directly and not through ChangeAttribute, so that undoing records no new
    // change. A deleted feature is left untouched and answers S_FALSE.
    HRESULT Undo() override {
        if (_feature->GetComponentState() == ComponentState::Deleted) return S_FALSE;
        _swap(*_feature);
        _feature->Announce();
        return S_OK;
    }
    // The swap is its own inverse. After a write of 5 over 3 the change holds 3; Undo puts 3 back
    // and holds 5, and Redo puts 5 back and holds 3.
    HRESULT Redo() override { return Undo(); }

private:
    Ref _feature;
    Swap _swap;
};

// The swap runs first and is logged afterwards, because running it is what fills it with the old
// contents that an undo needs. It must therefore carry its own state and undo itself when called
// again.
void ZUVFeature::ChangeAttribute(auto swap) {
    swap(*this);
    LogAttributeChange(std::move(swap));
}

// For a write that has already been applied: the swap passed in must hold what the feature held
// before. The change is recorded before the feature announces it.
void ZUVFeature::LogAttributeChange(auto swap) {
    ZUVHistory::Record(std::make_unique<AttributeChange<decltype(swap)>>(*this, std::move(swap)));
    Announce();
}

void ZUVFeature::ChangeValue(Key key, ZUVAttrValue value) {
    // From here on, `value` is what the attribute held before, and that is what goes into the log
    // below.
    _attributes.Exchange(key, value);
    NoteWrite(key);
    // Taking back the feature's creation takes this value back, and redoing it brings the feature back with its values.
    if (ZUVHistory::IsMadeInOpenTransaction(_creationMark)) return Announce();
    // NoteWrite is called on each undo and redo too, so they are noted just like the first write.
    LogAttributeChange([other = KeyedValue(key, std::move(value))](ZUVFeature& self) mutable {
        self.NoteWrite(other.ExchangeWith(self._attributes));
    });
}

// The lambda owns the range and the links, and each run rewrites both. Inserting two links at
// index 3 starts with {3, 0} and two links, and leaves {3, 2} and none; the undo takes those two
// out and is back at {3, 0}.
void ZUVFeature::ChangeLinks(Key key, Range range, ZUVLinkList links) {
    ChangeAttribute(
        [key, range, links = std::move(links)](ZUVFeature& self) mutable { self.ExchangeLinks(key, range, links); });
}

// One call both adds and removes the attribute, depending on whether the feature has it. Callers
// must settle that first: AddDynamicAttribute makes sure that the name is free, and
// RemoveDynamicAttribute that the key is there.
void ZUVFeature::ToggleDynamic(Key key) {
    // The index starts at the end of the entries, so a new attribute comes after those that the
    // feature already has.
    ChangeAttribute(
        [entry = ZUVAttributeSet::Entry{key, {}}, index = _attributes.Entries().size()](ZUVFeature& self) mutable {
            self._attributes.ToggleDynamic(entry, index);
            self.NoteWrite(entry.key);
        });
}

/// Swaps a range of the attribute's links with others, and leaves the range on those that came in.
void ZUVFeature::ExchangeLinks(Key key, Range& range, ZUVLinkList& other) {
    ZUVLinkList& links = _attributes.Obtain<ZUVLinkList>(key);
    const auto first = links.begin() + range.index;
    const auto last = first + range.count;
    ZUVLinkList taken(std::make_move_iterator(first), std::make_move_iterator(last));
    // The inverse index has to follow each change of the list. Old links leave it before new ones
    // enter, so a link that is replaced by an equal one is still indexed at the end.
    for (const ZUVLink& link : taken) ZUVInverseIndex::Remove(*this, *key, link);
    for (const ZUVLink& link : other) ZUVInverseIndex::Add(*this, *key, link);
    // Erasing answers the place of the gap, and the new links go in there. Both calls can
    // invalidate `first` and `last`, which must not be used after this.
    links.insert(links.erase(first, last), std::make_move_iterator(other.begin()),
                 std::make_move_iterator(other.end()));
    // IsSet looks only for an entry with a value, so an empty list must not stay behind. `links`
    // refers to nothing once the entry is erased.
    if (links.empty()) _attributes.Erase(key);

    // Only the elements of `other` were moved from, so its size still counts the links that came
    // in. This must be read before `other` takes over the old ones.
    range.count = other.size();
    other = std::move(taken);
}

// Puts a value in without logging or announcing it. Links go through ExchangeLinks, as an
// insertion at the front, because a plain exchange would leave them out of the inverse index.
void ZUVFeature::RestoreValue(Key key, ZUVAttrValue value) {
    if (ZUVLinkList* const links = std::get_if<ZUVLinkList>(&value)) {
        Range start{0, 0};
        ExchangeLinks(key, start, *links);
    } else {
        _attributes.Exchange(key, value);
        NoteWrite(key);
    }
    _featureType.NoteAttributeCount(_attributes.Entries().size());
}

// `copies` maps each copied feature to its copy and must contain every child of the source, as
// `at` throws otherwise. The writes go through the usual logged methods.
void ZUVFeature::CopyAttributesOf(const ZUVFeature& source,
                                  const std::unordered_map<const ZUVFeature*, ZUVFeature_var>& copies) {
    for (const auto& [key, value] : source._attributes.Entries()) {
        if (const auto* const children = std::get_if<ZUVChildList>(&value)) {
            for (std::size_t i = 0; i < children->size(); ++i) Place(*copies.at(&(*children)[i]), key, i);
        } else if (const auto* const sourceLinks = std::get_if<ZUVLinkList>(&value)) {
            ZUVLinkList links = *sourceLinks;
            for (ZUVLink& link : links) {
                // A target outside the copied set is not found and stays as it is. If A refers to
                // B and C, and only A and B are copied, the copy of A refers to the copy of B and
                // to C itself.
                const auto copy = link.IsUniversal() ? copies.end() : copies.find(link.target.FindFeature());
                if (copy != copies.end()) link.target = copy->second->AsLinkTarget();
            }
            ChangeLinks(key, {0, 0}, std::move(links));
        } else {
            // A dynamic attribute is not declared by the type, so the copy has to be given it
            // before its value is written.
            if (key->IsDynamic()) ToggleDynamic(key);
            ChangeValue(key, value);
        }
    }
}

// Not logged here. The links are taken out of the inverse index while the attributes still hold
// them, since KeepPlainValues then discards them along with the children.
void ZUVFeature::DropChildrenAndLinks() {
    for (const auto& [key, value] : _attributes.Entries()) {
        if (const auto* const links = std::get_if<ZUVLinkList>(&value)) {
            for (const ZUVLink& link : *links) ZUVInverseIndex::Remove(*this, *key, link);
        }
    }
    _attributes.KeepPlainValues();
    // The flag spares features that never kept any texts a call to the document.
    if (_keepsTexts) Document()._keptTexts.Drop(*this);
    _keepsTexts = false;
}

// Success also promises that the key is not null, so callers may dereference it afterwards. A
// dynamic attribute is not declared and passes only because the feature holds an entry for it,
// even one without a value.
HRESULT ZUVFeature::CheckWritable(Key key) const {
    if (IsNull()) return E_ACCESSDENIED;
    return key && (_featureType.Declares(*key) || _attributes.Find(key)) ? S_OK : E_INVALIDARG;
}

/// What setting a position replaces.
bool ZUVFeature::FindRange(Key key, int position, Range& range) const {
    const int size = GetListSize(key);
    if (!key->IsList()) {
        // Positions 0 and 1 mean the same for a single attribute: the range covers what is there,
        // {0, 0} when unset and {0, 1} when set.
        range = {0, static_cast<std::size_t>(size)};
        return position == 0 || position == 1;
    }
    // In a list of five, position 0 gives {5, 0}, which appends, and position 3 gives {2, 1},
    // which replaces the third member. The range is filled in even for a bad position, so it
    // counts only when the answer is true.
    range = position == 0 ? Range{static_cast<std::size_t>(size), 0} : Range{static_cast<std::size_t>(position) - 1, 1};
    return position == 0 || IsPositionWithin(position, size);
}

// The type's own attributes are searched first, so a declared name wins over an entry of the
// feature.
ZUVFeature::Key ZUVFeature::GetAttrKey(std::string_view name) const {
    if (const Key declared = _featureType.FindKey(name)) return declared;
    for (const ZUVAttributeSet::Entry& entry : _attributes.Entries()) {
        if (entry.key->GetName() == name) return entry.key;
    }
    return nullptr;
}

bool ZUVFeature::IsSet(Key key) const {
    const ZUVAttrValue* const value = _attributes.Find(key);
    // A dynamic attribute that was added but never written has an entry without a value, so
    // finding the entry is not enough.
    return value && !std::holds_alternative<std::monostate>(*value);
}

HRESULT ZUVFeature::Unset(Key key) {
    RETURN_IF_FAILED(CheckWritable(key));
    if (!IsSet(key)) return S_OK;
    if (key->GetKind() == ZUVAttrKind::Owning) {
        // Goes through a copied list of handles, because each removal changes the list of children
        // itself.
        for (const ZUVISpecObject_var& child : ListSpecObjects(key)) Of(child)->RemoveThroughLifeCycle(0);
    } else if (ZUVIsPlainAttrKind(key->GetKind())) {
        ChangeValue(key, {});
    } else {
        ChangeLinks(key, {0, static_cast<std::size_t>(GetListSize(key))}, {});
    }
    return S_OK;
}

int ZUVFeature::GetListSize(Key key) const {
    const ZUVAttrValue* const value = _attributes.Find(key);
    if (!value) return 0;
    return std::visit(
        []<class T>(const T& held) {
            // The count follows from the held type: one with a size() answers it, and another
            // counts as 1, or as 0 when there is no value. A new type among the attribute values
            // is counted by the same rule.
            if constexpr (requires { held.size(); }) {
                return static_cast<int>(held.size());
            } else {
                return std::is_same_v<T, std::monostate> ? 0 : 1;
            }
        },
        *value);
}

const ZUVUnicodeString& ZUVFeature::GetString(Key key) const {
    // Lives for the whole process, so the reference given out for an unset attribute stays valid.
    static const ZUVUnicodeString kEmpty;
    const ZUVUnicodeString* const text = _attributes.Get<ZUVUnicodeString>(key);
    return text ? *text : kEmpty;
}

int ZUVFeature::GetInteger(Key key) const { return ValueOrDefault<int>(_attributes, key); }

double ZUVFeature::GetDouble(Key key) const { return ValueOrDefault<double>(_attributes, key); }

bool ZUVFeature::GetBoolean(Key key) const { return ValueOrDefault<bool>(_attributes, key); }

std::span<const ZUVUnicodeString> ZUVFeature::GetStrings(Key key) const {
    return MembersOf<ZUVUnicodeString>(_attributes, key);
}

std::span<const int> ZUVFeature::GetIntegers(Key key) const { return MembersOf<int>(_attributes, key); }

std::span<const double> ZUVFeature::GetDoubles(Key key) const { return MembersOf<double>(_attributes, key); }

// Kind and list flag must match exactly and nothing is converted: SetInteger on a Real attribute
// answers E_INVALIDARG. Each setter must pass the kind that fits its value's type, or the getters
// would not find the value.
HRESULT ZUVFeature::WritePlain(Key key, ZUVAttrKind kind, bool isList, ZUVAttrValue value) {
    RETURN_IF_FAILED(CheckWritable(key));
    if (key->GetKind() != kind || key->IsList() != isList) return E_INVALIDARG;
    ChangeValue(key, std::move(value));
    return S_OK;
}

HRESULT ZUVFeature::SetString(Key key, ZUVUnicodeString value) {
    return WritePlain(key, ZUVAttrKind::Text, false, std::move(value));
}

HRESULT ZUVFeature::SetInteger(Key key, int value) { return WritePlain(key, ZUVAttrKind::Integer, false, value); }

HRESULT ZUVFeature::SetDouble(Key key, double value) { return WritePlain(key, ZUVAttrKind::Real, false, value); }

HRESULT ZUVFeature::SetBoolean(Key key, bool value) { return WritePlain(key, ZUVAttrKind::Boolean, false, value); }

HRESULT ZUVFeature::SetStrings(Key key, std::vector<ZUVUnicodeString> values) {
    return WritePlain(key, ZUVAttrKind::Text, true, std::move(values));
}

HRESULT ZUVFeature::SetIntegers(Key key, std::vector<int> values) {
    return WritePlain(key, ZUVAttrKind::Integer, true, std::move(values));
}

HRESULT ZUVFeature::SetDoubles(Key key, std::vector<double> values) {
    return WritePlain(key, ZUVAttrKind::Real, true, std::move(values));
}

ZUVISpecObject_var ZUVFeature::GetSpecObject(Key key, int position) const {
    if (!IsPositionWithin(position, GetListSize(key))) return nullptr;
    if (key->GetKind() == ZUVAttrKind::Owning) return &(*_attributes.Get<ZUVChildList>(key))[position - 1];
    // Link attributes have members too, but those are read through GetExternalLink.
    if (key->GetKind() != ZUVAttrKind::Referring) return nullptr;
    ZUVFeature* const referred = MembersOf<ZUVLink>(_attributes, key)[position - 1].target.FindFeature();
    return referred && !referred->IsNull() ? referred : nullptr;
}

// Reads the feature's own fields to learn what to fetch, so it helps only once those have arrived.
// ForEachMember therefore calls it some members after PrefetchObject.
void ZUVFeature::PrefetchReferred() const noexcept {
    ZUVPrefetch(_attributes.Entries().data());
    PrefetchExtensions();
}

// Calls `each` with a pointer per member until it answers false. The pointer is null for a
// reference whose feature is gone. The size is read once, so `each` must not change the attribute.
void ZUVFeature::ForEachMember(Key key, auto each) const {
    if (key && key->GetKind() == ZUVAttrKind::Owning) {
        // Straight from the list of children.
        const ZUVChildList* const children = _attributes.Get<ZUVChildList>(key);
        const std::size_t size = children ? children->size() : 0;
        for (std::size_t index = 0; index < size; ++index) {
            // The member at index 12 has its own lines requested at index 4 and those that it
            // points to at index 8, four steps later. The bounds keep both requests inside the
            // list.
            if (index + kFetchAhead < size) (*children)[index + kFetchAhead].PrefetchObject();
            if (index + kFetchAhead / 2 < size) (*children)[index + kFetchAhead / 2].PrefetchReferred();
            if (!each(&(*children)[index])) return;
        }
        return;
    }
    const int size = key && key->GetElementType() == ZUVAttrType::Feature ? GetListSize(key) : 0;
    for (int position = 1; position <= size; ++position) {
        // The temporary handle lasts until `each` returns, so the raw pointer is good during the
        // call but must not be kept without a handle.
        if (!each(GetSpecObject(key, position).Get())) return;
    }
}

// Empty members are kept as empty handles, so the member at position 3 is always at index 2. Since
// the vector is a copy, a caller may change the attribute while going through it.
std::vector<ZUVISpecObject_var> ZUVFeature::ListSpecObjects(Key key) const {
    std::vector<ZUVISpecObject_var> members;
    members.reserve(key ? GetListSize(key) : 0);
    ForEachMember(key, [&](ZUVISpecObject* member) {
        members.emplace_back(member);
        return true;
    });
    return members;
}

void ZUVFeature::VisitSpecObjects(Key key, const std::function<bool(ZUVISpecObject& member)>& visit) const {
    // An empty member counts as a step that goes on, so it neither reaches `visit` nor ends the
    // walk.
    ForEachMember(key, [&](ZUVISpecObject* member) { return !member || visit(*member); });
}

bool ZUVFeature::VisitMemberTexts(Key key, Key text, const ZUVBaseUnknown* excluded,
                                  const std::function<bool(ZUVISpecObject& member)>& admit,
                                  const std::function<void(const ZUVUnicodeString& text)>& visit) {
    if (!key || key->GetKind() != ZUVAttrKind::Owning || !text || text->GetKind() != ZUVAttrKind::Text ||
        text->IsList()) {
        return false;
    }
    ZUVKeptTexts& kept = Document()._keptTexts;
    // The flag covers the whole feature and not this pair of keys, so the search can still come
    // back empty.
    ZUVMemberTexts* texts = _keepsTexts ? kept.Find(*this, key, text) : nullptr;
    if (!texts) {
        // The length matters only when keeping starts. A list whose texts are already kept goes on
        // using them even after it has become shorter.
        if (GetListSize(key) < kShortestKeptList) return false;
        text->Watch();
        texts = &kept.Add(*this, key, text);
        _keepsTexts = true;
    }
    return texts->Visit(*this, ZUVCast<ZUVFeature>(excluded), admit, visit);
}

int ZUVFeature::Locate(Key key, const ZUVISpecObject_var& feature) const {
    const ZUVFeature* const member = Of(feature);
    if (!key || !member) return 0;
    // An owned child knows its father, key and index, so no search is needed. Its index counts
    // from 0, hence the 1 that is added.
    if (member->_father.Get() == this && member->_owningKey == key) return static_cast<int>(member->GetIndex()) + 1;
    const std::span<const ZUVLink> links = MembersOf<ZUVLink>(_attributes, key);
    // References and links are compared by target. When the same target occurs more than once, the
    // first position is answered.
    const auto found = std::ranges::find(links, member->AsLinkTarget(), &ZUVLink::target);
    return found == links.end() ? 0 : static_cast<int>(found - links.begin()) + 1;
}

HRESULT ZUVFeature::SetSpecObject(Key key, const ZUVISpecObject_var& feature, int position) {
    RETURN_IF_FAILED(CheckWritable(key));
    Range range{};
    if (!FindRange(key, position, range)) return E_INVALIDARG;
    // Comes after the position check, so clearing a single attribute at position 2 is still
    // refused. An empty handle for a list goes on to WriteFeature, which answers E_INVALIDARG.
    if (!feature && key->IsSingleFeature()) return Unset(key);
    return WriteFeature(key, Of(feature), range);
}

HRESULT ZUVFeature::InsertSpecObject(Key key, const ZUVISpecObject_var& feature, int position) {
    RETURN_IF_FAILED(CheckWritable(key));
    // One position past the end is allowed: a list of four takes 1 to 5, and 5 becomes index 4,
    // which appends.
    if (!key->IsList() || !IsPositionWithin(position, GetListSize(key) + 1)) return E_INVALIDARG;
    return WriteFeature(key, Of(feature), {static_cast<std::size_t>(position) - 1, 0});
}

// The shared end of setting and inserting, for a range that the caller has already checked. A
// range with a count of 0 replaces nothing.
HRESULT ZUVFeature::WriteFeature(Key key, ZUVFeature* feature, Range range) {
    if (!feature || feature->IsNull()) return E_INVALIDARG;
    if (key->GetKind() == ZUVAttrKind::Referring) {
        ChangeLinks(key, range, {ZUVLink{feature->AsLinkTarget()}});
        return S_OK;
    }
    if (key->GetKind() != ZUVAttrKind::Owning) return E_INVALIDARG;

    ZUVFeature* const replaced = range.count > 0 ? &(*_attributes.Get<ZUVChildList>(key))[range.index] : nullptr;
    // Setting a child where it already is succeeds without a change. Without this test the child
    // would go on to be removed as the one replaced.
    if (replaced == feature) return S_OK;
    // Tested before anything is removed, so a refused feature leaves the present child in place.
    if (!CanAdopt(feature)) return E_INVALIDARG;
    if (replaced) {
        // Its life cycle may remove more than itself.
        replaced->RemoveThroughLifeCycle(0);
        // The removal may have taken this feature or the new one with it, or the attribute may
        // have been filled again, so the conditions are tested anew. The replaced child is gone by
        // then even though the answer is E_FAIL.
        if (IsNull() || !CanAdopt(feature) || (!key->IsList() && IsSet(key))) return E_FAIL;
    }
    // The list may have lost more than one member. An index of 4 in a list that is down to two
    // children becomes 2, which is its end.
    Place(*feature, key, std::min<std::size_t>(range.index, GetListSize(key)));
    return S_OK;
}

HRESULT ZUVFeature::MoveSpecObject(Key key, const ZUVISpecObject_var& child, int position) {
    RETURN_IF_FAILED(CheckWritable(key));
    // Locate finds references and links as well, so the kind is tested first to let only owned
    // children be moved.
    const int current = key->GetKind() == ZUVAttrKind::Owning ? Locate(key, child) : 0;
    if (current == 0 || !IsPositionWithin(position, GetListSize(key))) return E_INVALIDARG;
    if (position != current) Place(*Of(child), key, position - 1);
    return S_OK;
}

HRESULT ZUVFeature::RemoveAt(Key key, int position) {
    RETURN_IF_FAILED(CheckWritable(key));
    if (ZUVIsPlainAttrKind(key->GetKind()) || !IsPositionWithin(position, GetListSize(key))) return E_INVALIDARG;
    // Only an owning attribute holds a list of children; references and links take the other
    // branch. The position check above ensures that the member exists.
    if (const auto* const children = _attributes.Get<ZUVChildList>(key)) {
        (*children)[position - 1].Detach();
    } else {
        ChangeLinks(key, {static_cast<std::size_t>(position) - 1, 1}, {});
    }
    return S_OK;
}

HRESULT ZUVFeature::GetExternalLink(Key key, ZUVBaseUnknown_var& object, int position) const {
    // Cleared first, so that a caller never sees an earlier object after a failure or an unset
    // link.
    object = nullptr;
    if (!key || key->GetKind() != ZUVAttrKind::Link || !_featureType.Declares(*key)) return E_INVALIDARG;
    const std::span<const ZUVLink> links = MembersOf<ZUVLink>(_attributes, key);
    if (IsPositionWithin(position, static_cast<int>(links.size()))) return links[position - 1].Resolve(object);
    // Reached when no link is at that position. Only position 1 of a single attribute counts as
    // unset; any missing position of a list is an error.
    return !key->IsList() && position == 1 ? S_FALSE : E_INVALIDARG;
}

HRESULT ZUVFeature::SetExternalLink(Key key, const ZUVILinkableObject_var& object, int position) {
    const std::optional<ZUVLinkTarget> target = ZUVLinkTarget::Of(object);
    if (!target || object->IsNull()) return E_INVALIDARG;
    ZUVLinkableObjectImplementation::RegisterRegisterObject(object);
    return WriteLink(key, {*target}, position);
}

HRESULT ZUVFeature::SetExternalLink(Key key, const ZUVIOmbUniversalLink& link, int position) {
    const ZUVLink* const stored = ZUVLink::Of(link);
    return stored ? WriteLink(key, *stored, position) : E_INVALIDARG;
}

// Both forms of SetExternalLink end here. Only attributes of kind Link are accepted; references
// are written through SetSpecObject.
HRESULT ZUVFeature::WriteLink(Key key, const ZUVLink& link, int position) {
    RETURN_IF_FAILED(CheckWritable(key));
    Range range{};
    if (key->GetKind() != ZUVAttrKind::Link || !FindRange(key, position, range)) return E_INVALIDARG;
    ChangeLinks(key, range, {link});
    return S_OK;
}

ZUVFeature::Key ZUVFeature::AddDynamicAttribute(std::string_view name, ZUVAttrKind kind) {
    if (IsNull() || name.empty() || !ZUVIsPlainAttrKind(kind)) return nullptr;
    // Asking again for the same name and kind answers the existing key and logs nothing. A
    // declared attribute, or a dynamic one of another kind, blocks the name.
    if (const Key taken = GetAttrKey(name)) return taken->IsDynamic() && taken->GetKind() == kind ? taken : nullptr;
    const Key key = &ZUVISpecAttrKey::Dynamic(name, kind);
    ToggleDynamic(key);
    return key;
}

HRESULT ZUVFeature::RemoveDynamicAttribute(Key key) {
    RETURN_IF_FAILED(CheckWritable(key));
    if (!key->IsDynamic()) return E_INVALIDARG;
    // CheckWritable has found the key on this feature, so the toggle takes the attribute away and
    // does not add it.
    ToggleDynamic(key);
    return S_OK;
}

std::vector<ZUVFeature::Key> ZUVFeature::ListDynamicAttributes() const {
    std::vector<Key> keys;
    for (const ZUVAttributeSet::Entry& entry : _attributes.Entries()) {
        if (entry.key->IsDynamic()) keys.push_back(entry.key);
    }
    return keys;
}
