/*
 * Builds relations on request from the links that features hold. The inverse index names the
 * candidate features, and their attributes are then read again to make one relation for each
 * matching link. Each relation records the status and components found at that moment and is not
 * updated afterwards. A component's identifier doubles as the id of its document, which is what
 * connects the two sides.
 */
#include "host/feature/link/ZUVOmbRelationalBrowseServices.h"

#include "host/feature/link/ZUVInverseIndex.h"
#include "host/feature/model/ZUVFeature.h"

namespace {

ZUVRelationStatus RelationStatusOf(const ZUVLink& link) {
    ZUVBaseUnknown_var object;
    // The two enumerations number their values differently, so a cast would not do: NotLoaded is 1
    // for a link and 3 for a relation. RepresentationMissing and Unreadable fall under
    // TargetMissing.
    switch (ZUVOmbLinkStatusServices::GetLinkStatusFromRc(link.Resolve(object))) {
        case ZUVLinkStatus::Resolved: return ZUVRelationStatus::Resolved;
        case ZUVLinkStatus::NotLoaded: return ZUVRelationStatus::NotLoaded;
        case ZUVLinkStatus::PathBroken: return ZUVRelationStatus::PathBroken;
        default: return ZUVRelationStatus::TargetMissing;
    }
}

ZUVOmbRelation_var RelationOf(ZUVFeature& source, const ZUVLink& link) {
    ZUVListValZUVBaseUnknown_var components;
    // A missing component is appended as an empty handle, so the later ones keep their positions.
    for (const ZUVString& instance : link.path) components.Append(ZUVFindLiveComponent(instance));
    if (link.IsUniversal()) components.Append(ZUVFindLiveComponent(link.representation));
    // A target without a document is itself the PLM component; otherwise the component is the one
    // that shares the document's identifier.
    components.Append(
        ZUVFindLiveComponent(link.target.document.empty() ? link.target.identifier : link.target.document));
    return ZUVMake<ZUVOmbRelation>(RelationStatusOf(link), ZUVListValZUVBaseUnknown_var{&source},
                                   std::move(components));
}

/// Appends a feature's relations of a name: all of them, or those into one document.
void AppendRelations(ZUVFeature& source, const ZUVString& name, const ZUVString* document,
                     ZUVOmbRelationsSnapshot& snapshot) {
    for (const auto& [key, value] : source.GetAttributes().Entries()) {
        const auto* const links = std::get_if<ZUVLinkList>(&value);
        if (!links || key->GetRelation() != name) continue;
        for (const ZUVLink& link : *links) {
            // The test is needed for each link because a feature listed for one document may hold
            // links of the same relation into others.
            if (!document || link.target.document == *document) snapshot.push_back(RelationOf(source, link));
        }
    }
}

}  // namespace

ZUVOmbRelationsSnapshot ZUVOmbRelationalBrowseServices::GetRelationsSnapshot(const ZUVBaseUnknown_var& component,
                                                                             const ZUVOmbRelationsFilter& filter) {
    ZUVOmbRelationsSnapshot snapshot;
    if (const ZUVIOmbRelationSource_var source = component) snapshot = source->ListOwnRelations(filter.GetName());
    // The index lists a feature once however many links it has; three matching links still give
    // three relations.
    for (const ZUVISpecObject_var& feature :
         ZUVInverseIndex::FindRelatedFrom(ZUVLinkIdentifierOf(component), filter.GetName())) {
        AppendRelations(*ZUVFeature::Of(feature), filter.GetName(), nullptr, snapshot);
    }
    return snapshot;
}

ZUVOmbRelationsSnapshot ZUVOmbRelationalBrowseServices::GetInverseRelationsSnapshot(
    const ZUVBaseUnknown_var& component, const ZUVOmbRelationsFilter& filter) {
    ZUVOmbRelationsSnapshot snapshot;
    const ZUVString document = ZUVLinkIdentifierOf(component);
    // Links to PLM components are filed under an empty document, so a component without an
    // identifier would otherwise match all of those with this relation.
    if (document.empty()) return snapshot;
    for (const ZUVISpecObject_var& feature : ZUVInverseIndex::FindRelatedTo(document, filter.GetName())) {
        AppendRelations(*ZUVFeature::Of(feature), filter.GetName(), &document, snapshot);
    }
    return snapshot;
}

HRESULT ZUVOmbRelationalBrowseServices::GetRelationSnapshot(const ZUVISpecAttrAccess_var& owner,
                                                            const ZUVISpecAttrKey* key, ZUVOmbRelation_var& relation) {
    relation = nullptr;
    // Empty when the owner is not a feature, which the next line rejects.
    const ZUVFeature_var source = owner;
    if (!source || !key || key->GetType() != ZUVAttrType::Link) return E_INVALIDARG;
    if (const auto* const links = source->GetAttributes().Get<ZUVLinkList>(key)) {
        // A broken link still gives a relation; its status tells what is wrong. Only the first
        // link of the attribute is used.
        relation = RelationOf(*source, links->front());
    }
    return OkIf(relation != nullptr);
}
