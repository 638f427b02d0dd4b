#include "core/instruction/QORIBmeCoreGate.h"
#include "core/instruction/QORIBmeCoreSynchro.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/instruction/QORIBmGate.h"
#include "interfaces/instruction/QORIBmSynchro.h"
#include "shared/public/QORBmeExtIBmInstruction.h"

namespace {

class QOREBmeSynchro final : public Forwarder<QORIBmSynchro, QORIBmeCoreSynchro> {
    HRESULT ConnectTo(const QORIBmSynchro_var& partner, const ZUVUnicodeString* gateId) override {
        return Forward(&Core::ConnectTo, partner, gateId);
    }
    HRESULT GetPartner(QORIBmSynchro_var& partner) override { return Forward(&Core::GetPartner, partner); }
    HRESULT GetGateID(ZUVUnicodeString& gateId) override { return Forward(&Core::GetGateID, gateId); }
    HRESULT SetGateID(const ZUVUnicodeString& gateId) override { return Forward(&Core::SetGateID, gateId); }
    HRESULT GetSynchroContextEntity(QORIBmEntity_var& context) override {
        return Forward(&Core::GetSynchroContextEntity, context);
    }
    HRESULT GetGate(QORIBmGate_var& gate) override { return Forward(&Core::GetGate, gate); }
};

class QOREBmeSynchroInstruction final : public QORBmeExtIBmInstruction {
    HRESULT Describe(ZUVUnicodeString& description) override { return Described(description, "synchro"); }
};

class QOREBmeGate final : public Forwarder<QORIBmGate, QORIBmeCoreGate> {
    HRESULT GetSynchroContextEntity(QORIBmEntity_var& context) override {
        return Forward(&Core::GetSynchroContextEntity, context);
    }

    /// A caller's empty or deleted synchro is refused here: the core takes a synchro without feature as a broken
    /// invariant, which would end the process.
    HRESULT IsInSynchroContext(const ZUVBaseUnknown_var& synchro, bool& inside) override {
        const ZUVBaseUnknown_var core = LiveCoreOf(synchro);
        if (!core) {
            inside = false;
            return E_INVALIDARG;
        }
        return Forward(&Core::IsInSynchroContext, core, inside);
    }

    HRESULT GetInstructions(ZUVListValZUVBaseUnknown_var& synchros) override {
        ZUVListValZUVBaseUnknown_var features;
        RETURN_IF_FAILED(Forward(&Core::GetInstructions, features));
        for (const ZUVBaseUnknown_var& feature : features) RETURN_IF_FAILED(AppendFrontOf(feature, synchros));
        return S_OK;
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmeSynchro, "QORBmeSynchro", BOA(QORIBmSynchro));
ZUV_EXTENSION(QOREBmeSynchroInstruction, "QORBmeSynchro", BOA(QORIBmInstruction));
ZUV_EXTENSION(QOREBmeGate, "QORBmeGate", BOA(QORIBmGate));
