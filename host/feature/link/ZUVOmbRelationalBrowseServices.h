#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "host/base/ZUVExport.h"
#include "host/feature/model/ZUVISpecAttrAccess.h"

/// Whether a relation reaches its target: the codes that this host gives. A host may report others.
enum class ZUVRelationStatus : int { Resolved = 0, TargetMissing = 1, PathBroken = 2, NotLoaded = 3 };
/// What a relation answers when asked for its status: nothing when it cannot tell.
using ZUVRelationStatusAnswer = std::optional<ZUVRelationStatus>;

ZUV_FORWARD(ZUVOmbRelation);

/// A named dependency of one PLM component on others, as it stood when it was asked for.
class ZUVOmbRelation final : public virtual ZUVBaseUnknown {
public:
    ZUVOmbRelation(ZUVRelationStatusAnswer status, ZUVListValZUVBaseUnknown_var objects,
                   ZUVListValZUVBaseUnknown_var components)
        : _status(status), _objects(std::move(objects)), _components(std::move(components)) {}

    /// E_FAIL, and the status left alone, when the relation cannot tell it.
    HRESULT GetStatus(ZUVRelationStatus& status) const {
        if (!_status) return E_FAIL;
        status = *_status;
        return S_OK;
    }
    /// The features whose links make the relation.
    const ZUVListValZUVBaseUnknown_var& GetObjects() const { return _objects; }
    /// What the relation leads through. For a universal link: the instances of the path, the representation's
    /// instance and the representation; each is empty when it is missing.
    const ZUVListValZUVBaseUnknown_var& GetComponents() const { return _components; }

private:
    ZUVRelationStatusAnswer _status;
    ZUVListValZUVBaseUnknown_var _objects;
    ZUVListValZUVBaseUnknown_var _components;
};

using ZUVOmbRelationsSnapshot = std::vector<ZUVOmbRelation_var>;

/// Selects the relations of one name.
class ZUVOmbRelationsFilter {
public:
    explicit ZUVOmbRelationsFilter(std::string_view name) : _name(name) {}

    const ZUVString& GetName() const { return _name; }

private:
    ZUVString _name;
};

ZUV_DECLARE_INTERFACE(ZUVIOmbRelationSource);

/// A PLM component that has relations of its own, besides those that the links of its features make.
class ZUVIOmbRelationSource : public virtual ZUVBaseUnknown {
public:
    virtual ZUVOmbRelationsSnapshot ListOwnRelations(std::string_view name) = 0;
};

/// Browses the relations between PLM components. Only loaded features take part, the oldest first.
class ZUV_HOST_EXPORT ZUVOmbRelationalBrowseServices {
public:
    /// The relations that leave a component: its own, then those of the features of its document.
    static ZUVOmbRelationsSnapshot GetRelationsSnapshot(const ZUVBaseUnknown_var& component,
                                                        const ZUVOmbRelationsFilter& filter);
    /// The relations of the features that link into a component's document.
    static ZUVOmbRelationsSnapshot GetInverseRelationsSnapshot(const ZUVBaseUnknown_var& component,
                                                               const ZUVOmbRelationsFilter& filter);
    /// The relation that one link attribute makes: S_FALSE when it is unset, E_INVALIDARG when it is no such attribute.
    static HRESULT GetRelationSnapshot(const ZUVISpecAttrAccess_var& owner, const ZUVISpecAttrKey* key,
                                       ZUVOmbRelation_var& relation);
};
