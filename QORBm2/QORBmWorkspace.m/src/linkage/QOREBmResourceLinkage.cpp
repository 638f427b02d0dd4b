/*
 * Answers two questions about a resource in the product structure: which organizational resources
 * use it, and which resources lie inside it. Both searches work on instance paths and pass through
 * holders, that is groups and, unless switched off, tool holders. The upward search lengthens the
 * path at its outer end, the downward one at its inner end, and OccurrenceOfPath turns the
 * finished path into an occurrence. Results are appended to the caller's lists, which are not
 * cleared first.
 */
#include <optional>

#include "diagnostics/QORBmFailure.h"
#include "host/base/ZUVSystem.h"
#include "host/component/ZUVRegistration.h"
#include "host/manufacturing/WUNIPLMRMResourceAttributes.h"
#include "host/manufacturing/WUNPLMRepServices.h"
#include "host/plm/ZUVOccurrenceServices.h"
#include "linkage/QORBmBehaviorLinkageUtility.h"
#include "linkage/QORIBmResourceLinkage.h"
#include "service/QORBmOccurrenceServices.h"
#include "shared/QORBmeInvariant.h"

namespace {

/// Nothing when the object is no resource, or its type cannot be read.
std::optional<WUNResourceType> ResourceTypeOf(const WUNIPLMRMResourceAttributes_var& resource) {
    WUNResourceType type{};
    if (!resource || FAILED(resource->GetResourceType(type))) return std::nullopt;
    return type;
}

/// Whether linkage looks through a resource, to those inside it.
bool IsHolder(std::optional<WUNResourceType> type) {
    // An empty type equals neither value, so an object that is no resource is never a holder. Tool
    // holders count only while the switch allows them, which changes both searches and the
    // candidate test together.
    return type == WUNResourceType::Group ||
           (type == WUNResourceType::ToolHolder && QORBmBehaviorLinkageUtility::IsLinkageAuthorizedWithToolHolders());
}

// The outer path is taken by value, so the caller's path stays unchanged and can be reused for the
// next sibling.
ZUVInstancePath JoinPaths(ZUVInstancePath outer, const ZUVInstancePath& inner) {
    outer.AppendAll(inner);
    return outer;
}

/// The occurrence of a path under the reference that holds its first instance.
ZUVIPLMNavOccurrence_var OccurrenceOfPath(const ZUVInstancePath& path) {
    ZUVIPLMNavOccurrence_var root;
    // The path must hold at least one instance, since its first one (position 1) supplies the
    // father that becomes the root.
    if (FAILED(QORBmOccurrenceServices::ComputeRootOccurrenceForFilter(path[1]->GetFather(), root))) return nullptr;
    return ZUVOccurrenceServices::FindOccurrence(root, path);
}

/// Climbs from the outer end of a path through the holders, to the resources that use what is at its inner end.
void SearchUpwards(const ZUVInstancePath& path, ZUVListValZUVBaseUnknown_var& users,
                   ZUVListValZUVBaseUnknown_var& occurrences) {
    // Say tool instance t lies in group G, and G is used as g in organizational O. The path {t}
    // has father G, a holder, so the search goes on with {g, t}; its father is O, and the pair of
    // O and the occurrence of {g, t} is added. With any other father the climb ends and adds
    // nothing.
    const ZUVIPLMNavReference_var father = path[1]->GetFather();
    const std::optional<WUNResourceType> type = ResourceTypeOf(father);
    if (IsHolder(type)) {
        for (const ZUVIPLMNavInstance_var& use : father->ListInstances())
            SearchUpwards(JoinPaths({use}, path), users, occurrences);
    } else if (type == WUNResourceType::Organizational) {
        // Both lists grow together or not at all, which keeps them parallel for callers that pair
        // them by position.
        if (const ZUVIPLMNavOccurrence_var occurrence = OccurrenceOfPath(path)) {
            users.Append(father);
            occurrences.Append(occurrence);
        }
    }
}

/// Descends from a holder, which the path leads to, through the holders in it.
HRESULT SearchDownwards(const ZUVIPLMNavReference& holder, const ZUVInstancePath& path,
                        ZUVListValZUVBaseUnknown_var& occurrences) {
    for (const ZUVIPLMNavInstance_var& child : holder.ListChildren()) {
        const ZUVIPLMNavReference_var resource = child->GetReference();
        const std::optional<WUNResourceType> type = ResourceTypeOf(resource);
        // The skip also covers what is below: children of an object without a readable resource
        // type, or of a manufactured product, are not visited.
        if (!type || type == WUNResourceType::ManufacturedProduct) continue;

        const ZUVInstancePath childPath = JoinPaths(path, {child});
        // A group is passed through but not listed itself: a holder with group G containing A and
        // B yields A and B. A tool holder is listed and, if linkage looks through it, searched as
        // well.
        if (type != WUNResourceType::Group) {
            const ZUVIPLMNavOccurrence_var occurrence = OccurrenceOfPath(childPath);
            // Unlike the upward search, which passes over a path without an occurrence, this one
            // treats it as an error.
            QOR_EXPECT(occurrence);
            occurrences.Append(occurrence);
        }
        if (IsHolder(type)) QOR_TRY(SearchDownwards(*resource, childPath, occurrences));
    }
    return S_OK;
}

/// The linkage of product references, instances and occurrences.
class QOREBmResourceLinkage final : public virtual QORIBmResourceLinkage {
public:
    HRESULT ListUsedBehaviorsAndOccurrences(ZUVListValZUVBaseUnknown_var& users,
                                            ZUVListValZUVBaseUnknown_var& occurrences) override {
        // The extension serves several kinds of object, so each branch asks this object for an
        // interface and the first that answers decides.
        if (const ZUVIPLMNavInstance_var instance = this) {
            ZUVListValZUVBaseUnknown_var fathers;
            ZUVListValZUVBaseUnknown_var used;
            RETURN_IF_FAILED(WUNPLMRepRestrictedServices::GetUsingContextsFromInst(instance, fathers, used));
            // The two lists serve only this check that an instance has exactly one father; the
            // search below finds the users by itself.
            QOR_ASSERT_AS("1 == listDirectFathers.Size() && 1 == listUsedInsts.Size()",
                          fathers.Size() == 1 && used.Size() == 1);
            SearchUpwards({instance}, users, occurrences);
        } else if (const ZUVIPLMNavReference_var reference = this) {
            for (const ZUVIPLMNavInstance_var& use : reference->ListInstances())
                SearchUpwards({use}, users, occurrences);
        } else if (const ZUVIPLMNavOccurrence_var occurrence = this) {
            if (const ZUVInstancePath path = ZUVOccurrenceServices::GetPath(occurrence); !path.empty()) {
                // The whole path of the occurrence is kept, so the climb starts above its
                // outermost instance and other uses of the same reference are left out.
                SearchUpwards(path, users, occurrences);
            } else if (const QORIBmResourceLinkage_var root = occurrence->GetReference()) {
                return root->ListUsedBehaviorsAndOccurrences(users, occurrences);
            }
        } else {
            return E_INVALIDARG;
        }
        return S_OK;
    }

    HRESULT ListToolHolderResources(ZUVListValZUVBaseUnknown_var& occurrences) override {
        const WUNIPLMRMResourceAttributes_var resource = this;
        QOR_TRY(resource ? S_OK : E_INVALIDARG);
        const std::optional<WUNResourceType> type = ResourceTypeOf(resource);
        // An organizational resource may be the starting point although it is no holder: its
        // direct children are listed, but one met further down is not entered. Any other type
        // gives an empty list and success.
        if (type != WUNResourceType::Organizational && !IsHolder(type)) return S_OK;

        if (const ZUVIPLMNavInstance_var instance = this) {
            const ZUVIPLMNavReference_var reference = instance->GetReference();
            QOR_EXPECT(reference);
            // Starting with the instance places the occurrences under the instance's father; in
            // the reference branch the path starts empty, so they lie under the reference itself.
            QOR_TRY(SearchDownwards(*reference, {instance}, occurrences));
        } else if (const ZUVIPLMNavReference_var reference = this) {
            QOR_TRY(SearchDownwards(*reference, {}, occurrences));
        }
        // An occurrence lists nothing.
        return S_OK;
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmResourceLinkage,
              ZUVLateTypes("ASMPRODUCT", "PCCMemKZDReference", "PCCMemKZDInstance", "KZDOccurrence"),
              BOA(QORIBmResourceLinkage));

bool QORBmBehaviorLinkageUtility::IsLinkageAuthorizedWithToolHolders() {
    // Tool holders are looked through unless the variable is set. The answer is fixed on first use
    // for the life of the process.
    static const bool kAuthorized = !ZUVGetEnv("NO_BehaviorLinkageWithToolHolders");
    return kAuthorized;
}

bool QORBmBehaviorLinkageUtility::IsUsedRscOccurrenceCandidateForLinkage(const ZUVBaseUnknown_var& object) {
    const ZUVIPLMNavOccurrence_var occurrence = object;
    if (!occurrence) {
        ZUV_SOFT_ASSERTION();
        return false;
    }
    // Checks each ancestor strictly between the occurrence and the root, which is recognised by
    // having no father. In O/G/T only G is tested for T, and an occurrence directly under the root
    // is accepted with no test at all.
    for (auto ancestor = occurrence->GetFather(); ancestor && ancestor->GetFather(); ancestor = ancestor->GetFather()) {
        const ZUVIPLMNavReference_var product = ancestor->GetReference();
        const WUNIPLMRMResourceAttributes_var resource = product;
        WUNResourceType type{};
        // A product that is no resource is an ordinary refusal, made below; only a missing product
        // or an unreadable type raises the assertion.
        if (!product || (resource && FAILED(resource->GetResourceType(type)))) {
            ZUV_SOFT_ASSERTION();
            return false;
        }
        if (!resource || !IsHolder(type)) return false;
    }
    return true;
}
