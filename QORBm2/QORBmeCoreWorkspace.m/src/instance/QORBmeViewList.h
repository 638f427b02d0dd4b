#pragma once

#include <utility>
#include <vector>

#include "core/entity/QORIBmeCoreEntity.h"
#include "host/base/ZUVOmxCollections.h"

/// The views that a behaviour instance has of the IOs, or of the services, of its behaviour: at most one for each,
/// found by the front object of its definition. A view that is null keeps its place, for an undo may bring it back.
template <class View>
class QORBmeViewList {
public:
    /// Null when the definition has no view, or one that is null.
    View* Find(const ZUVBaseUnknown_var& definition) const {
        const ZUVHandle<View>* const view = _views.Find(definition);
        return view && !(*view)->IsNull() ? view->Get() : nullptr;
    }

    /// The views that are not null, in order.
    std::vector<ZUVHandle<View>> List() const {
        std::vector<ZUVHandle<View>> live;
        for (const auto& [definition, view] : _views) {
            if (!view->IsNull()) live.push_back(view);
        }
        return live;
    }

    /// Appends a view without data, unless the definition has one.
    void Add(const ZUVBaseUnknown_var& behaviorInstance, const ZUVBaseUnknown_var& definition) {
        if (!_views.Contains(definition))
            _views.Insert(definition, ZUVMake<View>(behaviorInstance, definition, nullptr));
    }

    /// Puts the views into the order of the definitions, makes each missing one with `dataOf(definition)`, and forgets
    /// the deleted ones.
    void Complete(const ZUVBaseUnknown_var& behaviorInstance, const ZUVListValZUVBaseUnknown_var& definitions,
                  auto&& dataOf) {
        const Views previous = std::exchange(_views, {});
        for (const ZUVBaseUnknown_var& definition : definitions) {
            const ZUVHandle<View>* const kept = previous.Find(definition);
            _views.Insert(definition, kept ? *kept : ZUVMake<View>(behaviorInstance, definition, dataOf(definition)));
        }
        for (const auto& [definition, view] : previous) {
            if (view->GetComponentState() != ComponentState::Deleted) _views.Insert(definition, view);
        }
    }

    /// Tells every view of a change of the behaviour instance. They hold it, and so are released when it is deleted.
    void PropagateComponentState(ComponentState from, ComponentState to) {
        for (const auto& [definition, view] : _views) view->ChangeComponentState(from, to);
        if (to == ComponentState::Deleted) _views.RemoveAll();
    }

private:
    using Views = ZUVOmxBaseMap<ZUVBaseUnknown_var, ZUVHandle<View>>;

    Views _views;
};
