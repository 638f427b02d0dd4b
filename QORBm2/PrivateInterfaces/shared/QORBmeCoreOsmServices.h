#pragma once

#include <vector>

#include "host/component/ZUVBaseUnknown.h"

/// What a visit of the feature tree tells the walk.
enum class TreeWalk { Continue, SkipChildren, Stop };

/// Ways through the feature tree. They ask the features themselves, never their front objects, and any object that is
/// no feature has neither father nor children.
class QORBmeCoreOsmServices {
public:
    /// The fathers of a feature, nearest first: `for (ZUVBaseUnknown* father : Ancestors(feature))`.
    class Ancestors {
    public:
        explicit Ancestors(const ZUVBaseUnknown_var& feature) : _current(GetParent(feature)) {}

        Ancestors begin() const { return *this; }
        std::nullptr_t end() const { return nullptr; }
        ZUVBaseUnknown* operator*() const { return _current; }
        void operator++() { _current = GetParent(_current); }
        bool operator==(std::nullptr_t) const { return _current == nullptr; }

    private:
        ZUVBaseUnknown* _current;
    };

    /// The father, or null.
    static ZUVBaseUnknown* GetParent(const ZUVBaseUnknown_var& feature);
    static std::vector<ZUVBaseUnknown_var> ListChildren(const ZUVBaseUnknown_var& feature);
    /// The feature itself does not count.
    static bool HasAncestor(const ZUVBaseUnknown_var& feature, const ZUVBaseUnknown_var& candidate);

    /// The nearest ancestor that answers the interface; empty when none does.
    template <class Interface>
    static ZUVHandle<Interface> QueryInterfaceOnParents(const ZUVBaseUnknown_var& feature) {
        for (ZUVBaseUnknown* ancestor : Ancestors(feature)) {
            if (Interface* const answer = ZUVCast<Interface>(ancestor)) return answer;
        }
        return nullptr;
    }

    /// The same, starting with the object itself.
    template <class Interface>
    static ZUVHandle<Interface> QueryInterfaceUp(const ZUVBaseUnknown_var& object) {
        if (Interface* const answer = ZUVCast<Interface>(object.Get())) return answer;
        return QueryInterfaceOnParents<Interface>(object);
    }

    /// Appends the front object of a core entity when it answers the interface.
    static void AppendLateTypedEntityIfImplements(const ZUVBaseUnknown_var& core, const IID& iid,
                                                  ZUVListValZUVBaseUnknown_var& entities);

    /// Shows `TreeWalk visit(const ZUVBaseUnknown_var&)` a feature and all below it, in pre-order, at any depth.
    /// False when a visit stopped the walk.
    static bool VisitTree(const ZUVBaseUnknown_var& root, auto&& visit) {
        std::vector<ZUVBaseUnknown_var> pending{root};
        while (!pending.empty()) {
            const ZUVBaseUnknown_var feature = std::move(pending.back());
            pending.pop_back();
            const TreeWalk step = visit(feature);
            if (step == TreeWalk::Stop) return false;
            if (step == TreeWalk::SkipChildren) continue;
            std::vector<ZUVBaseUnknown_var> children = ListChildren(feature);
            pending.insert(pending.end(), std::move_iterator(children.rbegin()), std::move_iterator(children.rend()));
        }
        return true;
    }

    /// The same without the feature itself.
    static bool VisitChildren(const ZUVBaseUnknown_var& root, auto&& visit) {
        return VisitTree(root, [&](const ZUVBaseUnknown_var& feature) -> TreeWalk {
            return feature == root ? TreeWalk::Continue : visit(feature);
        });
    }
};
