/*
 * Carries out the session's calls on process-wide state: the product structure, the history and
 * the simulation services. The session object itself stores only the text of the last error.
 * Lookups search the structure by name. Calls that read or write files fill a ZUVFileError, which
 * Conclude turns into that text. Closing a session, or failing to load everything during Open,
 * goes through EmptySession.
 */
#include "host/session/ZUVSession.h"

#include "host/base/ZUVToken.h"
#include "host/feature/storage/ZUVDocument.h"
#include "host/feature/storage/ZUVTextFormat.h"
#include "host/feature/undo/ZUVHistory.h"
#include "host/plm/ZUVOccurrenceServices.h"
#include "host/plm/ZUVProductStructure.h"
#include "host/simulation/ZUVSimulation.h"
#include "host/view/ZUVProviders.h"

namespace {

// Cleared as the destructor's last step, so the next session passes the constructor's assertion
// only once the old one has been emptied.
constinit bool gIsSessionOpen = false;

ZUVProductStructure& Structure() { return ZUVProductStructure::Get(); }

// The clipboard is a document found by its own id, so it is unloaded separately from the
// structure; without one, that step is skipped.
void EmptySession() {
    ZUVHistory::Clear();
    if (const ZUVDocument_var clipboard = ZUVDocument::Find(ZUVDocument::kClipboardId)) clipboard->Unload();
    Structure().Clear();
    // Observers hold on to what has changed until a transaction ends.
    ZUVTransaction().Commit();
}

// The kind splits the references in two: simulations, and everything else. With isSimulation
// false, products and libraries are therefore searched together, and the first match in the order
// of List wins when names repeat.
ZUVPLMReference_var FindReference(std::string_view name, bool isSimulation) {
    for (const ZUVPLMReference_var& reference : Structure().List<ZUVPLMReference>()) {
        const bool isOfKind = (reference->GetKind() == ZUVPLMReference::Kind::Simulation) == isSimulation;
        if (isOfKind && reference->GetIdentity().name == name) return reference;
    }
    return nullptr;
}

// Compares instance names and looks one level down only.
ZUVIPLMNavOccurrence_var FindChildOccurrence(ZUVIPLMNavOccurrence& father, std::string_view name) {
    for (const ZUVIPLMNavOccurrence_var& child : father.ListChildren()) {
        if (ZUVPLMInstance_var(child->GetInstance())->GetIdentity().name == name) return child;
    }
    return nullptr;
}

/// Nothing when the object is neither a live reference nor a representation or its content.
std::optional<std::vector<ZUVPLMRepReference_var>> RepresentationsOf(const ZUVBaseUnknown_var& object) {
    // A handle can be set while its object is already gone, hence both tests.
    if (!object || object->IsNull()) return std::nullopt;
    // A reference without representations gives an empty list, not nullopt, so loading or
    // unloading it succeeds with nothing to do.
    if (const ZUVPLMReference_var reference = object) return reference->ListRepresentations();
    if (const auto representation = ZUVPLMRepReference::Of(object)) return std::vector{representation};
    return std::nullopt;
}

// Stops at the first failure, which the error then describes; representations loaded before it
// stay loaded.
HRESULT LoadAll(const std::vector<ZUVPLMRepReference_var>& representations, ZUVFileError& error) {
    for (const ZUVPLMRepReference_var& representation : representations) RETURN_IF_FAILED(representation->Load(error));
    return S_OK;
}

}  // namespace

ZUVSession::ZUVSession() {
    ZUV_ASSERT(!gIsSessionOpen);
    gIsSessionOpen = true;
}

ZUVSession::~ZUVSession() {
    EmptySession();
    // The providers sit in a global list that would otherwise keep them alive after the session.
    ZUVReleaseProviders();
    gIsSessionOpen = false;
}

ZUVIPLMNavReference_var ZUVSession::CreateProduct(std::string_view name, WUNResourceType type) {
    return Structure().CreateReference(name, ZUVPLMReference::Kind::Product, static_cast<int>(type));
}

ZUVIPLMNavReference_var ZUVSession::CreateLibrary(std::string_view name) {
    const ZUVPLMReference_var library = Structure().CreateReference(name, ZUVPLMReference::Kind::Library);
    Structure().CreateRepresentation(library, {ZUVPLMRepRole::kBehaviorDiscipline, ZUVPLMRepRole::kLogicalUsage});
    return library;
}

ZUVISimRepManager_var ZUVSession::CreateSimulation(std::string_view name, const ZUVIPLMNavReference_var& product) {
    return ZUVSimAccessServices::CreateSimulation(name, product);
}

ZUVIPLMNavInstance_var ZUVSession::AddInstance(const ZUVIPLMNavReference_var& father,
                                               const ZUVIPLMNavReference_var& child, std::string_view name) {
    return Structure().CreateInstance(name, father, child);
}

HRESULT ZUVSession::Remove(const ZUVBaseUnknown_var& object) {
    const ZUVIPLMNavOccurrence_var occurrence = object;
    // A conversion gives an empty handle when the object is of another type. An occurrence stands
    // for its instance; any other object is tried as an instance itself, then as a representation.
    if (const ZUVPLMInstance_var instance = occurrence ? ZUVBaseUnknown_var(occurrence->GetInstance()) : object) {
        Structure().Remove(*instance);
    } else if (const ZUVPLMRepReference_var representation = object) {
        Structure().Remove(*representation);
    } else {
        return E_INVALIDARG;
    }
    return S_OK;
}

ZUVIPLMNavReference_var ZUVSession::FindProduct(std::string_view name) const { return FindReference(name, false); }

// For "Cell/Robot.1/Gripper.1", the first name finds the product Cell and its root occurrence,
// then Robot.1 is sought among that root's children and Gripper.1 among those of Robot.1.
ZUVIPLMNavOccurrence_var ZUVSession::FindOccurrence(std::string_view path) const {
    ZUVToken names(path);
    ZUVIPLMNavOccurrence_var occurrence = ZUVRootOccurrenceMgr::CreateAndUnfold(FindProduct(names.GetNextToken("/")));
    for (const ZUVUnicodeString& name : names.GetRemainingTokens("/")) {
        // Once a name is not found the handle stays empty, and the remaining names are passed
        // over.
        if (occurrence) occurrence = FindChildOccurrence(*occurrence, name);
    }
    return occurrence;
}

ZUVISimRepManager_var ZUVSession::FindSimulation(std::string_view name) {
    const ZUVPLMReference_var simulation = FindReference(name, true);
    // An unknown name leaves the handle empty, which Load refuses, so simulation is not
    // dereferenced below.
    if (FAILED(Load(simulation))) return nullptr;
    const auto representations = simulation->ListRepresentations();
    return representations.empty() ? nullptr : ZUVSimAccessServices::GetSpecManagerFrom(representations.front());
}

void ZUVSession::Transact(const std::function<void()>& changes) {
    ZUVTransaction transaction;
    // If this throws, Commit is not reached, and the transaction's destructor takes the changes
    // back.
    changes();
    transaction.Commit();
}

HRESULT ZUVSession::Undo() { return ZUVHistory::Undo(); }

HRESULT ZUVSession::Redo() { return ZUVHistory::Redo(); }

HRESULT ZUVSession::Save(const std::string& folder) {
    ZUVFileError error;
    // The error is passed by reference, so Conclude reads it after Save has filled it.
    return Conclude(Structure().Save(folder, error), error);
}

HRESULT ZUVSession::Open(const std::string& folder, LoadScope scope) {
    // What an undo took away still counts until the history is dropped.
    if (Structure().List<ZUVPLMComponent>().empty()) RETURN_IF_FAILED(ZUVHistory::Clear());

    ZUVFileError error;
    HRESULT result = Structure().Open(folder, error);
    // With StructureOnly the representations stay unloaded until Load is called for them.
    if (SUCCEEDED(result) && scope == LoadScope::Everything) {
        result = LoadAll(Structure().List<ZUVPLMRepReference>(), error);
        // Result and error are locals, so the cause of the failed load survives the emptying and
        // is what the caller gets.
        if (FAILED(result)) EmptySession();
    }
    return Conclude(result, error);
}

HRESULT ZUVSession::Unload(const ZUVBaseUnknown_var& object) {
    const auto representations = RepresentationsOf(object);
    if (!representations) return E_INVALIDARG;
    // A failure ends the loop, with the earlier representations already unloaded.
    for (const ZUVPLMRepReference_var& representation : *representations) RETURN_IF_FAILED(representation->Unload());
    return S_OK;
}

HRESULT ZUVSession::Load(const ZUVBaseUnknown_var& object) {
    const auto representations = RepresentationsOf(object);
    if (!representations) return E_INVALIDARG;
    ZUVFileError error;
    return Conclude(LoadAll(*representations, error), error);
}

// A success clears the text of an earlier failure.
HRESULT ZUVSession::Conclude(HRESULT result, const ZUVFileError& error) {
    _lastError = FAILED(result) ? error.Describe().Bytes() : std::string();
    return result;
}
