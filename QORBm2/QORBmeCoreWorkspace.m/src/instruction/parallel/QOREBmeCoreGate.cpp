#include "core/instruction/QORIBmeCoreGate.h"
#include "diagnostics/QORBmFailure.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "interfaces/entity/QORIBmEntity.h"
#include "shared/QORBmeAttributes.h"
#include "shared/QORBmeCoreOsmServices.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/QORBmeInvariant.h"

namespace {

/// Lists the synchros that wait for one another. Its context is the procedure that owns it.
class QOREBmeCoreGate final : public FeatureExtension, public virtual QORIBmeCoreGate {
public:
    HRESULT GetSynchroContextEntity(QORIBmEntity_var& context) override {
        context = nullptr;
        QORIBmeCoreEntity_var owner;
        RETURN_IF_FAILED(GetSynchroContext(owner));
        return HandOut(context, FrontOf(owner));
    }

    HRESULT GetSynchroContext(QORIBmeCoreEntity_var& context) override {
        if (context) return E_INVALIDARG;
        return HandOut(context, QORBmeCoreOsmServices::GetParent(this));
    }

    HRESULT IsInSynchroContext(const ZUVBaseUnknown_var& synchro, bool& inside) override {
        inside = false;
        QORIBmeCoreEntity_var context;
        RETURN_IF_FAILED(GetSynchroContext(context));
        QOR_ASSERT_AS("hSynchroSpec != NULL_var", ZUVISpecObject_var(synchro) != NULL_var);
        QOR_ASSERT_AS("hSynchroContextSpec != NULL_var", ZUVISpecObject_var(context) != NULL_var);
        inside = QORBmeCoreOsmServices::HasAncestor(synchro, context);
        return S_OK;
    }

    HRESULT AddInstruction(const ZUVBaseUnknown_var& synchro) override {
        if (!synchro) return E_INVALIDARG;
        QOR_REPORT(Attributes().SetFeature(Key::GateInstructions, synchro));
        return S_OK;
    }

    HRESULT GetInstructions(ZUVListValZUVBaseUnknown_var& synchros) override {
        for (const ZUVISpecObject_var& synchro : Attributes().Features(Key::GateInstructions)) synchros.Append(synchro);
        return S_OK;
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmeCoreGate, "QORBmeCoreGate", BOA(QORIBmeCoreGate));
