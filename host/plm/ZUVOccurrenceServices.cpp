/*
 * Builds trees of occurrences over the references and instances of the product structure, and
 * translates between an occurrence and the path of instances that leads to it. A reference keeps
 * at most one root occurrence, in an extension; each deeper occurrence is made by its father when
 * it is first asked for, and reused from then on. Lookups go down from a root one instance at a
 * time, while paths, roots and liveness are found by climbing the fathers. Fathers and children
 * hold each other, so a tree has to be taken apart when its reference is deleted.
 */
#include "host/plm/ZUVOccurrenceServices.h"

#include <algorithm>
#include <unordered_map>

#include "host/component/ZUVRegistration.h"
#include "host/feature/model/ZUVIAlias.h"

namespace {

/// Holds the children that were asked for, and is held by them, until its root reference is gone.
class KZDOccurrence final : public virtual ZUVIPLMNavOccurrence, public virtual ZUVIAlias {
public:
    explicit KZDOccurrence(ZUVIPLMNavReference_var root) : _reference(std::move(root)) {}
    KZDOccurrence(KZDOccurrence& father, const ZUVIPLMNavInstance_var& instance)
        : _father(&father), _instance(instance), _reference(instance->GetReference()) {}

    ZUVIPLMNavOccurrence_var GetFather() const override { return _father; }
    ZUVIPLMNavInstance_var GetInstance() const override { return _instance; }
    ZUVIPLMNavReference_var GetReference() const override { return _reference; }

    ZUVList<ZUVIPLMNavOccurrence_var> ListChildren() override {
        ZUVList<ZUVIPLMNavOccurrence_var> children;
        if (IsNull()) return children;
        for (const ZUVIPLMNavInstance_var& instance : _reference->ListChildren()) children.Append(ChildFor(instance));
        return children;
    }

    /// Empty when the instance is not placed in this occurrence's reference.
    ZUVHandle<KZDOccurrence> ChildFor(const ZUVIPLMNavInstance_var& instance) {
        if (!instance || instance->IsNull() || instance->GetFather() != _reference) return nullptr;
        // One instance gives one occurrence here, however often it is asked for. The entry stays
        // when the instance is removed, so an instance that is restored leads to the same
        // occurrence as before.
        ZUVHandle<KZDOccurrence>& child = _children[instance];
        if (!child) child = ZUVMake<KZDOccurrence>(*this, instance);
        return child;
    }

    void SetAlias(const ZUVUnicodeString& alias) override {
        if (const ZUVIAlias_var named = NamedObject()) named->SetAlias(alias);
    }
    ZUVUnicodeString GetAlias() override {
        const ZUVIAlias_var named = NamedObject();
        return named ? named->GetAlias() : ZUVUnicodeString();
    }

    // Liveness is worked out on each call and not stored. An occurrence is null as soon as a
    // reference or instance on any level up to the root is: in root/a/b, removing a makes the
    // occurrence of b null too, and restoring a brings it back.
    bool IsNull() const override {
        for (const KZDOccurrence* level = this; level; level = level->_father.Get()) {
            if (!level->_reference || level->_reference->IsNull()) return true;
            if (level->_instance && level->_instance->IsNull()) return true;
        }
        return false;
    }

    /// Ends the whole tree for good.
    static void Dissolve(ZUVHandle<KZDOccurrence> root) {
        // A work list takes the place of recursion, so the depth of the tree does not matter.
        std::vector<ZUVHandle<KZDOccurrence>> pending{std::move(root)};
        while (!pending.empty()) {
            // This handle keeps the occurrence alive while its links are cut, since its father has
            // already let go of it.
            const ZUVHandle<KZDOccurrence> occurrence = std::move(pending.back());
            pending.pop_back();
            for (auto& [instance, child] : std::exchange(occurrence->_children, {})) pending.push_back(child);
            occurrence->ChangeComponentState(ComponentState::Alive, ComponentState::Deleted);
            // Clearing the father breaks the cycle of handles. With the reference empty as well,
            // IsNull stays true for anyone who still holds the occurrence.
            occurrence->_father = nullptr;
            occurrence->_instance = nullptr;
            occurrence->_reference = nullptr;
        }
    }

private:
    ZUVIAlias_var NamedObject() const { return _instance ? ZUVIAlias_var(_instance) : ZUVIAlias_var(_reference); }

    ZUVHandle<KZDOccurrence> _father;
    ZUVIPLMNavInstance_var _instance;
    ZUVIPLMNavReference_var _reference;
    std::unordered_map<ZUVIPLMNavInstance_var, ZUVHandle<KZDOccurrence>> _children;
};

}  // namespace

ZUV_DECLARE_INTERFACE(ZUVIOccurrenceTree);
/// Where a reference keeps its root occurrence.
class ZUVIOccurrenceTree : public virtual ZUVBaseUnknown {
public:
    virtual ZUVIPLMNavOccurrence_var GetRoot(bool create) = 0;
};

namespace {

class ZUVEOccurrenceTree final : public ZUVIOccurrenceTree {
public:
    ZUVIPLMNavOccurrence_var GetRoot(bool create) override {
        // A removed reference gets no new root, but still returns one that it already has.
        if (!_root && create && !IsNull()) _root = ZUVMake<KZDOccurrence>(ZUVIPLMNavReference_var(this));
        return _root;
    }

    HRESULT ChangeComponentState(ComponentState from, ComponentState to) override {
        // The root holds the reference that keeps it, so this cycle must be cut here. The member
        // is emptied first, so the tree can no longer be reached through GetRoot while it is taken
        // apart.
        if (to == ComponentState::Deleted && _root) KZDOccurrence::Dissolve(std::exchange(_root, nullptr));
        return ZUVBaseUnknown::ChangeComponentState(from, to);
    }

private:
    ZUVHandle<KZDOccurrence> _root;
};

// For an occurrence the answer is the top of its own tree, and `create` plays no part.
ZUVIPLMNavOccurrence_var RootOccurrenceOf(const ZUVBaseUnknown_var& object, bool create) {
    if (ZUVIPLMNavOccurrence_var occurrence = object) {
        while (const ZUVIPLMNavOccurrence_var father = occurrence->GetFather()) occurrence = father;
        return occurrence;
    }
    ZUVIOccurrenceTree_var tree = object;
    // An instance belongs to the tree of the reference it is placed in, not of the one it places.
    if (const ZUVIPLMNavInstance_var instance = object) tree = instance->GetFather();
    return tree ? tree->GetRoot(create) : nullptr;
}

}  // namespace

ZUV_COMPONENT(KZDOccurrence, "ZUVBaseUnknown", ZUVIPLMNavOccurrence, ZUVIAlias);
// The extension sits on the common base type, so products, libraries and simulations all have it.
ZUV_EXTENSION(ZUVEOccurrenceTree, "ZUVPLMReference", BOA(ZUVIOccurrenceTree));

ZUVIPLMNavOccurrence_var ZUVRootOccurrenceMgr::RetrieveRootOccurrence(const ZUVBaseUnknown_var& object) {
    return RootOccurrenceOf(object, false);
}

ZUVIPLMNavOccurrence_var ZUVRootOccurrenceMgr::CreateAndUnfold(const ZUVBaseUnknown_var& object) {
    return RootOccurrenceOf(object, true);
}

ZUVInstancePath ZUVOccurrenceServices::GetPath(const ZUVIPLMNavOccurrence_var& occurrence) {
    ZUVInstancePath path;
    // The root has no instance, which ends the climb; the path of a root is therefore empty.
    for (auto level = occurrence; level && level->GetInstance(); level = level->GetFather()) {
        path.Append(level->GetInstance());
    }
    std::reverse(path.begin(), path.end());
    return path;
}

ZUVIPLMNavOccurrence_var ZUVOccurrenceServices::FindOccurrence(const ZUVIPLMNavOccurrence_var& start,
                                                               const ZUVInstancePath& path) {
    ZUVHandle<KZDOccurrence> occurrence = start;
    for (const ZUVIPLMNavInstance_var& instance : path) {
        // Once a step fails the occurrence stays empty through the rest of the path. An empty path
        // returns `start` itself. Steps that fit make the occurrences they pass through.
        if (occurrence) occurrence = occurrence->ChildFor(instance);
    }
    return occurrence;
}

// Goes to the end of the context, climbs to the nearest level that shows the root reference of the
// occurrence, and follows the occurrence's own path from there. Say A places B through b, and B
// places C through c: the occurrence c under the root of B, in the context b, becomes b/c under
// the root of A. A context b/c gives the same, as the climb first drops c.
ZUVIPLMNavOccurrence_var ZUVOccurrenceServices::GetOccurrenceInContext(const ZUVIPLMNavOccurrence_var& occurrence,
                                                                       const ZUVInstancePath& context) {
    if (!occurrence || context.empty()) return occurrence;
    const ZUVIPLMNavReference_var ownRoot = RootOccurrenceOf(occurrence, false)->GetReference();
    ZUVIPLMNavOccurrence_var level = FindOccurrence(RootOccurrenceOf(context[1], true), context);
    while (level && level->GetReference() != ownRoot) level = level->GetFather();
    return FindOccurrence(level, GetPath(occurrence));
}

// Climbs the structure by recursion: an instance occurs once in each occurrence of its father, and
// a reference occurs as its own root and wherever an instance places it. If A places B twice and B
// places C once, C has two occurrences under the root of A, and one more if B has a root of its
// own. Missing roots are not made, but missing children below an existing root are.
ZUVList<ZUVIPLMNavOccurrence_var> ZUVOccurrenceServices::ListOccurrences(const ZUVBaseUnknown_var& object) {
    ZUVList<ZUVIPLMNavOccurrence_var> occurrences;
    if (const ZUVIPLMNavInstance_var instance = object) {
        for (const ZUVIPLMNavOccurrence_var& father : ListOccurrences(instance->GetFather())) {
            if (const auto child = FindOccurrence(father, {instance})) occurrences.Append(child);
        }
    } else if (const ZUVIPLMNavReference_var reference = object) {
        if (const auto root = RootOccurrenceOf(reference, false)) occurrences.Append(root);
        for (const ZUVIPLMNavInstance_var& use : reference->ListInstances())
            occurrences.AppendAll(ListOccurrences(use));
    }
    return occurrences;
}
