#pragma once

// A feature catalog is the file `catalogs/<name>` of the runtime view, one declaration a line:
//
//     # A comment takes a line of its own.
//     import QORLcmPLM.feat                       the types of that catalog may serve as bases
//     type QORBmeCoreEntity                       a type, which is also a startup of the same name
//     type QORBmeCoreSequence : QORBmeCoreEntity  a base is declared before the types that derive from it
//         Label text                              an attribute of the last type, with its kind
//         Instructions owning[]                   [] makes a list
//         Behavior link WUN_LinkToBehavior        a link may name the relation that it makes
//     type QORBmeRootSet : ZUVCbiRootSet          the built-in base of root sets
//     startup QORBmeRootSetSU QORBmeRootSet       a further startup name for a type
//
// The kinds are text, integer, real, boolean, owning (a child feature), referring (another feature) and link (an
// external link); all but boolean can be lists. Each type is also a late type, which extensions attach to.

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/base/ZUVExport.h"
#include "host/component/ZUVBaseUnknown.h"
#include "host/feature/catalog/ZUVISpecAttrKey.h"

class ZUVFeatureCatalog;
class ZUVFmEvent;
class ZUVTextReader;
struct ZUVFileError;
ZUV_FORWARD(ZUVISpecObject);

/// A type of feature. It lives as long as the process.
class ZUV_HOST_EXPORT ZUVFeatureType {
public:
    const ZUVString& GetName() const { return _name; }
    const ZUVMetaClass& GetLateType() const { return *_lateType; }
    const ZUVFeatureCatalog& GetCatalog() const { return *_catalogs.front(); }
    bool IsRootSet() const { return _isRootSet; }

    /// An own or inherited attribute, or null.
    const ZUVISpecAttrKey* FindKey(std::string_view name) const;
    bool Declares(const ZUVISpecAttrKey& key) const {
        return key.GetRank() < _keys.size() && _keys[key.GetRank()] == &key;
    }

    /// Fires the feature event of the type's catalog, then those of the other catalogs that its bases come from.
    void FireEvent(const ZUVISpecObject_var& feature) const;

    /// How many attributes a feature of the type was seen to hold, up to a bound, so that a new one makes room for as
    /// many at once; 0 before the first. Features of one type mostly hold the same ones.
    std::size_t GetUsualAttributeCount() const { return _usualAttributeCount; }
    void NoteAttributeCount(std::size_t count) const {
        if (count > _usualAttributeCount)
            _usualAttributeCount = static_cast<std::uint32_t>(std::min<std::size_t>(count, 16));
    }

private:
    friend class ZUVFeatureCatalog;

    ZUVString _name;
    ZUVString _baseName;
    const ZUVMetaClass* _lateType = nullptr;
    std::vector<const ZUVFeatureCatalog*> _catalogs;
    std::vector<const ZUVISpecAttrKey*> _keys;
    bool _isRootSet = false;
    mutable std::uint32_t _usualAttributeCount = 0;
};

/// The feature types of one application. A catalog is read once and lives as long as the process.
class ZUV_HOST_EXPORT ZUVFeatureCatalog {
public:
    using Subscriber = std::function<void(ZUVFmEvent& event)>;

    /// Null when the runtime view has no such catalog, or a damaged one, which is logged.
    static ZUVFeatureCatalog* Open(std::string_view name);
    /// Makes a catalog from its text instead of its file. Null, with the reason, for a damaged text or a name in use.
    static ZUVFeatureCatalog* Define(std::string_view name, std::string_view text, ZUVFileError& error);

    const ZUVString& GetName() const { return _name; }
    /// The type of that name or startup name, here or in an imported catalog; null when there is none.
    const ZUVFeatureType* FindType(std::string_view name) const;

    /// Has a function told of every change of a feature of the catalog, for the rest of the process.
    void Subscribe(Subscriber subscriber) {
        _subscribers.push_back(std::make_unique<const Subscriber>(std::move(subscriber)));
    }

private:
    friend class ZUVFeatureType;

    explicit ZUVFeatureCatalog(std::string_view name) : _name(name) {}

    void Read(ZUVTextReader& reader);
    void ReadImport(ZUVTextReader& reader);
    void ReadType(ZUVTextReader& reader);
    void ReadStartup(ZUVTextReader& reader);
    void ReadAttribute(std::string_view name, ZUVTextReader& reader);

    ZUVString _name;
    std::vector<const ZUVFeatureCatalog*> _imports;
    std::deque<ZUVFeatureType> _types;
    std::deque<ZUVISpecAttrKey> _keys;
    std::deque<ZUVString> _startupNames;
    std::unordered_map<std::string_view, const ZUVFeatureType*> _startups;
    /// Each apart, so that the one being called stays where it is when another is added.
    std::vector<std::unique_ptr<const Subscriber>> _subscribers;
};
