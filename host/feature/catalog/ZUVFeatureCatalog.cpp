/*
 * Reads feature catalogs from text and keeps each accepted one in a process-wide registry under
 * its name. `Open` answers from the registry or passes the file's text to `Define`, which has
 * `Read` take one declaration a line. An import line leads back into `Open`, so an imported
 * catalog is complete before the next line is read. Types reach the dictionary once the whole text
 * is accepted. Lookups try one map of type and startup names, then the imports.
 */
#include "host/feature/catalog/ZUVFeatureCatalog.h"

#include <algorithm>
#include <memory>

#include "host/base/ZUVRuntimeView.h"
#include "host/base/ZUVScopeGuard.h"
#include "host/base/ZUVSystem.h"
#include "host/component/ZUVMetaClass.h"
#include "host/feature/catalog/ZUVFmCatalogFacade.h"
#include "host/feature/storage/ZUVTextFormat.h"

namespace {

constexpr std::string_view kFeatureBaseType = "ZUVFeature";
constexpr std::string_view kRootSetBaseType = "ZUVCbiRootSet";

// `beingRead` is a stack with the innermost catalog last. Its views borrow the callers' names,
// which is enough because `Define` pops each before it returns.
struct CatalogRegistry {
    std::unordered_map<std::string_view, std::unique_ptr<ZUVFeatureCatalog>> open;  ///< Keyed by their own names.
    std::vector<std::string_view> beingRead;
};

// Never destroyed, as the keys of the catalogs are kept in static descriptors.
CatalogRegistry& TheCatalogs() {
    static auto* const registry = new CatalogRegistry;
    return *registry;
}

/// Catalog names come from stored documents too, and must not lead out of the catalog folder.
bool IsPlainFileName(std::string_view name) {
    return !name.empty() && std::ranges::none_of(name, [](char c) { return c == '/' || c == '\\' || c == ':' || !c; });
}

}  // namespace

const ZUVISpecAttrKey* ZUVFeatureType::FindKey(std::string_view name) const {
    const auto found = std::ranges::find_if(_keys, [&](const ZUVISpecAttrKey* key) { return key->GetName() == name; });
    return found == _keys.end() ? nullptr : *found;
}

// The subscriber count is taken once per catalog, so one added to the catalog being served first
// hears of a later event.
void ZUVFeatureType::FireEvent(const ZUVISpecObject_var& feature) const {
    for (const ZUVFeatureCatalog* const catalog : _catalogs) {
        // By index, as a subscriber may add another.
        for (std::size_t i = 0, count = catalog->_subscribers.size(); i < count; ++i) {
            // `Next` empties an event, so each subscriber needs its own.
            ZUVFmEvent event(feature);
            (*catalog->_subscribers[i])(event);
        }
    }
}

ZUVFeatureCatalog* ZUVFeatureCatalog::Open(std::string_view name) {
    const auto& open = TheCatalogs().open;
    if (const auto found = open.find(name); found != open.end()) return found->second.get();
    // Checked after the lookup, so that a catalog which `Define` made under a name unfit for a
    // file is still found.
    if (!IsPlainFileName(name)) return nullptr;

    const std::vector<ZUVUnicodeString> paths = ZUVSysRTVWalker({"catalogs"}).FindFiles(name);
    if (paths.empty()) return nullptr;

    std::string text;
    ZUVFileError error{.reason = "the file cannot be read"};
    ZUVFeatureCatalog* const catalog =
        SUCCEEDED(ZUVReadFile(paths.front(), text)) ? Define(name, text, error) : nullptr;
    if (!catalog) {
        error.file = paths.front();
        ZUVSysLogAbend(error.Describe());
    }
    return catalog;
}

ZUVFeatureCatalog* ZUVFeatureCatalog::Define(std::string_view name, std::string_view text, ZUVFileError& error) {
    CatalogRegistry& registry = TheCatalogs();
    if (registry.open.contains(name)) {
        error = {name, 0, "a catalog of that name is open already"};
        return nullptr;
    }

    std::unique_ptr<ZUVFeatureCatalog> catalog(new ZUVFeatureCatalog(name));
    registry.beingRead.push_back(name);
    const ZUVScopeExit doneReading([&] { registry.beingRead.pop_back(); });
    // A refused text leaves its own catalog out of the registry and its types out of the
    // dictionary, but imports opened on the way stay open.
    if (FAILED(ZUVTextReader::Parse(name, text, error, [&](ZUVTextReader& reader) { catalog->Read(reader); }))) {
        return nullptr;
    }

    // Runs in order of declaration, so a base is defined before the types that derive from it.
    // Until then `_lateType` is null and `GetLateType` must not be called.
    for (ZUVFeatureType& type : catalog->_types) {
        ZUVDictionary::DefineType(type._name, type._baseName);
        type._lateType = &ZUVDictionary::TypeNamed(type._name);
    }
    // The key views the name inside the heap object, which stays put when the pointer moves.
    const std::string_view key = catalog->_name;
    return registry.open.emplace(key, std::move(catalog)).first->second.get();
}

const ZUVFeatureType* ZUVFeatureCatalog::FindType(std::string_view name) const {
    if (const auto found = _startups.find(name); found != _startups.end()) return found->second;
    for (const ZUVFeatureCatalog* const imported : _imports) {
        if (const ZUVFeatureType* const type = imported->FindType(name)) return type;
    }
    return nullptr;
}

void ZUVFeatureCatalog::Read(ZUVTextReader& reader) {
    while (reader.NextLine()) {
        const std::string_view word = reader.Word();
        if (word == "import") {
            ReadImport(reader);
        } else if (word == "type") {
            ReadType(reader);
        } else if (word == "startup") {
            ReadStartup(reader);
        } else {
            ReadAttribute(word, reader);
        }
    }
}

void ZUVFeatureCatalog::ReadImport(ZUVTextReader& reader) {
    const std::string_view name = reader.Word();
    // A catalog being read is not yet registered, so `Open` would read it again without end. If A
    // imports B and B imports A, the stack holds A, B when A comes up again, and the import is
    // refused.
    if (std::ranges::count(TheCatalogs().beingRead, name) > 0) reader.Refuse("the catalogs import one another");
    const ZUVFeatureCatalog* const imported = Open(name);
    if (!imported) reader.Refuse("the imported catalog cannot be opened");
    _imports.push_back(imported);
}

void ZUVFeatureCatalog::ReadType(ZUVTextReader& reader) {
    const std::string_view name = reader.Word();
    const ZUVMetaClass* const known = ZUVDictionary::FindType(name);
    if (FindType(name) || (known && known->IsAKindOf(kFeatureBaseType)) || name == "ZUVBaseUnknown") {
        reader.Refuse("the type name is in use");
    }

    ZUVFeatureType type;
    const std::string_view baseName = reader.Accept(":") ? reader.Word() : kFeatureBaseType;
    if (const ZUVFeatureType* const base = FindType(baseName)) {
        // The copy hands down keys, catalogs and the root set mark. The base has all its
        // attributes by now, since a new attribute goes to the last type declared.
        type = *base;
        type._baseName = base->_name;
    } else if (baseName == kFeatureBaseType || baseName == kRootSetBaseType) {
        type._baseName = baseName;
        type._isRootSet = baseName == kRootSetBaseType;
    } else {
        reader.Refuse("the base type is not declared");
    }
    type._name = name;
    // The own catalog stands first, as `GetCatalog` expects. A type of B based on one of A gets B,
    // A; a type of B derived from that one keeps B, A.
    if (type._catalogs.empty() || type._catalogs.front() != this) type._catalogs.insert(type._catalogs.begin(), this);

    const ZUVFeatureType& stored = _types.emplace_back(std::move(type));
    _startups.emplace(stored._name, &stored);
}

void ZUVFeatureCatalog::ReadStartup(ZUVTextReader& reader) {
    const std::string_view name = reader.Word();
    if (FindType(name)) reader.Refuse("the startup name is in use");
    const ZUVFeatureType* const type = FindType(reader.Word());
    if (!type) reader.Refuse("the startup's type is not declared");
    // The deque owns the name and keeps it at a fixed address for the map's view.
    _startups.emplace(_startupNames.emplace_back(name), type);
}

void ZUVFeatureCatalog::ReadAttribute(std::string_view name, ZUVTextReader& reader) {
    if (_types.empty()) reader.Refuse("an attribute stands before the first type");
    ZUVFeatureType& type = _types.back();
    if (type.FindKey(name)) reader.Refuse("the type has that attribute already");

    std::string_view kindName = reader.Word();
    const bool isList = kindName.ends_with("[]");
    if (isList) kindName.remove_suffix(2);
    ZUVAttrKind kind{};
    if (!ZUVParseAttrKind(kindName, kind) || (isList && kind == ZUVAttrKind::Boolean)) {
        reader.Refuse("the kind of attribute is unknown");
    }
    const std::string_view relation = kind == ZUVAttrKind::Link && !reader.AtLineEnd() ? reader.Word() : "";
    // The rank is the key's index in `_keys`, which `Declares` relies on: after two inherited keys
    // with ranks 0 and 1, the first own key gets 2.
    type._keys.push_back(
        &_keys.emplace_back(name, kind, isList, static_cast<std::uint32_t>(type._keys.size()), relation));
}
