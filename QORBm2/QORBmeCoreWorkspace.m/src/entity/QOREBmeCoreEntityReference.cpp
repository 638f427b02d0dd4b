#include <algorithm>

#include "core/data/QORIBmeCoreIO.h"
#include "core/entity/QORIBmeCoreEntityReference.h"
#include "host/component/ZUVRegistration.h"

namespace {

/// Keeps the views of an IO or a service in step with it.
class QOREBmeCoreEntityReference final : public virtual QORIBmeCoreEntityReference {
public:
    HRESULT RegisterInstance(QORBmeRegisteredInstance* instance) override {
        if (std::ranges::find(_instances, instance) == _instances.end()) _instances.push_back(instance);
        return S_OK;
    }

    HRESULT UnregisterInstance(QORBmeRegisteredInstance* instance) override {
        std::erase(_instances, instance);
        return S_OK;
    }

    void InvalidateInstances() override {
        if (const QORIBmeCoreIO_var io = this) io->RemoveItemData();
        for (const auto& instance : HoldInstances()) instance->RemoveData();
    }

    HRESULT ChangeComponentState(ComponentState from, ComponentState to) override {
        for (const auto& instance : HoldInstances()) instance->ChangeComponentState(from, to);
        if (to == ComponentState::Deleted) _instances.clear();
        return ZUVBaseUnknown::ChangeComponentState(from, to);
    }

private:
    /// A view may unregister, or go, while it is being told.
    std::vector<ZUVHandle<QORBmeRegisteredInstance>> HoldInstances() const {
        return {_instances.begin(), _instances.end()};
    }

    std::vector<QORBmeRegisteredInstance*> _instances;
};

}  // namespace

ZUV_EXTENSION(QOREBmeCoreEntityReference, ZUVLateTypes("QORBmeCoreIO", "QORBmeCoreService"),
              BOA(QORIBmeCoreEntityReference));
