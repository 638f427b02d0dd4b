/*
 * Manages documents from creation or loading to closing, and finds the open ones by identifier.
 * Loading builds a document through ReadDocument, which closes it again on failure; InitAfterLoad
 * is a separate, later step. Containers enter through AddContainer, which CreateContainer wraps
 * with the type definition and the undo record. Changes of state run through ChangeComponentState,
 * which suspends, resumes or closes the contents, and closing is final.
 */
#include "host/feature/storage/ZUVDocument.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <unordered_map>
#include <utility>

#include "host/base/ZUVScopeGuard.h"
#include "host/base/ZUVSystem.h"
#include "host/base/ZUVUuid.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/model/ZUVFeature.h"
#include "host/feature/storage/ZUVDocumentFormat.h"
#include "host/feature/storage/ZUVTextFormat.h"
#include "host/feature/undo/ZUVHistory.h"

ZUV_COMPONENT(ZUVDocument, "ZUVBaseUnknown", ZUVIDocEvents);

namespace {

/// Keyed by the documents' own identifiers.
std::unordered_map<std::string_view, ZUVDocument*>& OpenDocuments() {
    // Allocated and never freed, so a document destroyed late in the program's exit can still take
    // itself out of the map.
    static auto* const documents = new std::unordered_map<std::string_view, ZUVDocument*>;
    return *documents;
}

/// Another document may hold a link to a feature that was removed here, or never saved. Numbering new features from a
/// random start keeps such a link broken for good, where counting on from the last one would hand it a stranger.
std::uint64_t RandomFeatureId() {
    constexpr std::size_t kRandomDigits = 12;
    const std::string uuid = ZUVUuid().UUID_to_chaine().Bytes();
    std::uint64_t id = 0;
    // The last 12 hexadecimal digits give a number below 2^48, which leaves ample room for
    // counting up in 64 bits. A tail of "00000000001f" would give 31.
    std::from_chars(uuid.data() + uuid.size() - kRandomDigits, uuid.data() + uuid.size(), id, 16);
    return id;
}

/// Fills a new document, which is closed again unless all of its file is accepted.
HRESULT ReadDocument(const ZUVString& id, const ZUVBaseUnknown_var& owner, ZUVDocument_var& document,
                     const auto& parse) {
    ZUVDocument_var restored;
    const ZUVScopeExit closeIfRefused([&] {
        // Closing also takes the identifier out of the map, so a refused file does not block a
        // later attempt to load it.
        if (restored) restored->ChangeComponentState(ComponentState::Alive, ComponentState::Deleted);
    });
    RETURN_IF_FAILED(parse([&](ZUVTextReader& reader) {
        restored = ZUVDocument::Create(id, owner);
        if (!restored) reader.Refuse("the document is open already");
        ZUVDocumentReader(reader, *restored).Read();
    }));
    // Waits until the whole file is accepted, so that a refused one leaves no types in the
    // dictionary.
    for (const ZUVContainer_var& container : restored->ListContainers()) container->DefineLateType();
    // Emptying `restored` disarms the scope guard, which would otherwise close the finished
    // document.
    document = std::exchange(restored, nullptr);
    return S_OK;
}

}  // namespace

ZUVDocument::ZUVDocument(ZUVString id, ZUVBaseUnknown_var owner)
    : _id(std::move(id)), _owner(std::move(owner)), _nextFeatureId(RandomFeatureId()) {
    // The key is a view of `_id`, not a copy, so `_id` must not change while the entry exists. An
    // existing entry would not be replaced; Create therefore checks the identifier first.
    OpenDocuments().emplace(_id, this);
}

ZUVDocument::~ZUVDocument() {
    // A closed document has left the map already, and another of the same identifier may be open
    // by now, whose entry must stay.
    if (Find(_id) == this) OpenDocuments().erase(_id);
}

ZUVDocument_var ZUVDocument::Create(const ZUVString& id, const ZUVBaseUnknown_var& owner) {
    return id.empty() || Find(id) ? nullptr : ZUVMake<ZUVDocument>(id, owner);
}

HRESULT ZUVDocument::Load(const ZUVUnicodeString& path, const ZUVString& id, const ZUVBaseUnknown_var& owner,
                          ZUVDocument_var& document, ZUVFileError& error) {
    return ReadDocument(id, owner, document,
                        [&](const auto& read) { return ZUVTextReader::ParseFile(path, error, read); });
}

HRESULT ZUVDocument::Parse(std::string_view fileName, std::string_view text, const ZUVString& id,
                           const ZUVBaseUnknown_var& owner, ZUVDocument_var& document, ZUVFileError& error) {
    return ReadDocument(id, owner, document,
                        [&](const auto& read) { return ZUVTextReader::Parse(fileName, text, error, read); });
}

ZUVDocument* ZUVDocument::Find(std::string_view id) {
    const auto found = OpenDocuments().find(id);
    return found == OpenDocuments().end() ? nullptr : found->second;
}

ZUVDocument_var ZUVDocument::Of(const ZUVBaseUnknown_var& object) {
    const ZUVILinkableObject_var linkable = object;
    return linkable ? linkable->GetDocument() : nullptr;
}

void ZUVDocument::InitAfterLoad() {
    // A feature container's delegate starts the application, which expects the other containers to be ready.
    std::vector<ZUVContainer_var> containers = ListContainers();
    // Stable, so creation order holds within both groups: feature container A, plain B, feature
    // container C and plain D run as B, D, A, C.
    std::ranges::stable_partition(containers, [](const ZUVContainer_var& each) { return !ZUVFeatCont_var(each); });
    for (const ZUVContainer_var& container : containers) {
        // A failing hook is merely reported; the container's Init and the remaining containers
        // still get their turn.
        if (const ZUVINewStream_var stream = container; stream && FAILED(stream->OnStreamLoaded()))
            ZUV_SOFT_ASSERTION();
        if (const ZUVInit_var init = container) init->Init(true);
    }
}

std::string ZUVDocument::Dump() const {
    std::string text;
    ZUVWriteDocument(*this, text);
    return text;
}

HRESULT ZUVDocument::Save(const ZUVUnicodeString& path) const {
    std::string text;
    // The full text is built in memory first, so a document that cannot be written never touches
    // the file.
    RETURN_IF_FAILED(ZUVWriteDocument(*this, text));
    return ZUVReplaceFile(path, text);
}

HRESULT ZUVDocument::Unload() {
    const ZUVDocument_var keptAlive = this;
    // While the history cannot be cleared, the document stays open and unchanged.
    RETURN_IF_FAILED(ZUVHistory::Clear());
    return ChangeComponentState(GetComponentState(), ComponentState::Deleted);
}

HRESULT ZUVDocument::CreateContainer(std::string_view name, std::string_view lateType, std::string_view superType,
                                     ZUVIContainer_var& container) {
    container = nullptr;
    if (IsNull()) return E_ACCESSDENIED;
    const ZUVContainer_var added = AddContainer(name, lateType, superType);
    if (!added) return E_INVALIDARG;
    // This and the undo record are left out of AddContainer, which just checks the name, makes the
    // container and stores it.
    added->DefineLateType();
    ZUVHistory::RecordCreation(added);
    container = added;
    return S_OK;
}

ZUVContainer_var ZUVDocument::AddContainer(std::string_view name, std::string_view lateType,
                                           std::string_view superType) {
    // Only deleted containers are swept. Removed ones stay, since an undo may revive them.
    std::erase_if(_containers, [](const auto& each) { return each->GetComponentState() == ComponentState::Deleted; });
    // A removed container does not block its name, so a live one may stand beside it under the
    // same name.
    const auto isNamesake = [&](const ZUVContainer_var& each) { return !each->IsNull() && each->GetName() == name; };
    if (name.empty() || std::ranges::any_of(_containers, isNamesake)) return nullptr;
    const ZUVContainer_var container = ZUVContainer::Make(*this, name, lateType, superType);
    if (container) _containers.push_back(container);
    return container;
}

ZUVIContainer_var ZUVDocument::FindContainer(std::string_view name) const {
    for (const ZUVContainer_var& container : _containers) {
        if (!container->IsNull() && container->GetName() == name) return container;
    }
    return nullptr;
}

std::vector<ZUVContainer_var> ZUVDocument::ListContainers() const {
    std::vector<ZUVContainer_var> containers;
    std::ranges::copy_if(_containers, std::back_inserter(containers), [](const auto& each) { return !each->IsNull(); });
    return containers;
}

ZUVFeature* ZUVDocument::FindFeature(std::uint64_t id) const { return _features.Find(id); }

std::vector<ZUVFeature_var> ZUVDocument::ListFeatures() const {
    std::vector<ZUVFeature_var> features;
    for (const ZUVContainer_var& container : _containers) {
        std::ranges::move(container->ListFeatures(), std::back_inserter(features));
    }
    return features;
}

// Passes over numbers in use: starting at 5 with 5 and 6 taken, it returns 7 and goes on from 8
// next time.
std::uint64_t ZUVDocument::NewFeatureId() {
    while (_features.Contains(_nextFeatureId)) ++_nextFeatureId;
    return _nextFeatureId++;
}

HRESULT ZUVDocument::ChangeComponentState(ComponentState from, ComponentState to) {
    // Deleted is final, and repeating the current state does nothing, so the contents are not
    // suspended or closed twice.
    if (GetComponentState() == to || GetComponentState() == ComponentState::Deleted) return S_FALSE;
    const ZUVDocument_var keptAlive = this;
    // The document's own state changes before its contents are told, so a nested call for the same
    // state ends at the check above.
    const HRESULT result = ZUVBaseUnknown::ChangeComponentState(from, to);
    switch (to) {
        case ComponentState::Alive: Resume(); break;
        case ComponentState::Removed: Suspend(); break;
        case ComponentState::Deleted: Close(); break;
    }
    return result;
}

void ZUVDocument::Suspend() {
    // Both lists are gathered before anything changes state, as they contain live objects only.
    // What was removed earlier is not among them and so stays removed when the document resumes.
    std::ranges::copy(ListContainers(), std::back_inserter(_suspended));
    std::ranges::copy(ListFeatures(), std::back_inserter(_suspended));
    for (const ZUVBaseUnknown_var& each : _suspended) {
        each->ChangeComponentState(ComponentState::Alive, ComponentState::Removed);
    }
}

void ZUVDocument::Resume() {
    // Walks a detached copy and leaves `_suspended` empty for the next removal. Containers come
    // back before their features, in the order they were stored.
    for (const ZUVBaseUnknown_var& each : std::exchange(_suspended, {})) {
        each->ChangeComponentState(ComponentState::Removed, ComponentState::Alive);
    }
}

void ZUVDocument::Close() {
    // Done first, so that Find no longer returns a document that is being torn down.
    OpenDocuments().erase(_id);
    _suspended.clear();
    // Takes `_containers` itself rather than ListContainers, so that removed containers are
    // deleted as well as live ones.
    for (const ZUVContainer_var& container : std::exchange(_containers, {})) {
        const ComponentState state = container->GetComponentState();
        if (state != ComponentState::Deleted) container->ChangeComponentState(state, ComponentState::Deleted);
    }
    // The owner may hold the last outside reference to this document; the one in
    // ChangeComponentState keeps it alive until that returns.
    _owner = nullptr;
}

// Defined here as well, so that the library exports it to programs that take its address.
constexpr std::string_view ZUVDocument::kClipboardId;
