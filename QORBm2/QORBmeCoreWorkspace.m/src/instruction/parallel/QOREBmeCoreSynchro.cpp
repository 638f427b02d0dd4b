#include "core/instruction/QORIBmeCoreGate.h"
#include "core/instruction/QORIBmeCoreSynchro.h"
#include "core/procedure/QORIBmeCoreGateSynchroContext.h"
#include "diagnostics/QORBmFailure.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "interfaces/entity/QORIBmEntity.h"
#include "interfaces/instruction/QORIBmGate.h"
#include "interfaces/instruction/QORIBmSynchro.h"
#include "shared/QORBmeCoreOsmServices.h"
#include "shared/QORBmeCreatedObjects.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/QOREBmeCoreEntityLifeCycle.h"

namespace {

/// A point where parallel flows meet. It stores nothing: its gate is the one that refers to it.
class QOREBmeCoreSynchro final : public virtual QORIBmeCoreSynchro {
public:
    HRESULT ConnectTo(const QORIBmSynchro_var& partner, const ZUVUnicodeString* gateId) override {
        if (!partner) return E_INVALIDARG;
        const QORIBmeCoreSynchro_var target = CoreOf(partner);
        QOR_EXPECT(target);
        if (IsEqual(target.Get())) return E_INVALIDARG;

        QORIBmeCoreGate_var ownGate;
        QORIBmeCoreGate_var targetGate;
        QOR_TRY(GetCoreGate(ownGate));
        QOR_TRY(target->GetCoreGate(targetGate));
        if (!ownGate && !targetGate) return ConnectThroughNewGate(target, gateId);
        if (ownGate && targetGate && ownGate != targetGate) return E_INVALIDARG;

        if (targetGate) RETURN_IF_FAILED(CheckInContext(*targetGate, this));
        if (ownGate) RETURN_IF_FAILED(CheckInContext(*ownGate, target));
        if (gateId) QOR_REPORT(QORIBmeCoreEntity_var(ownGate ? ownGate : targetGate)->SetID(*gateId));
        if (!ownGate) QOR_REPORT(targetGate->AddInstruction(this));
        if (!targetGate) QOR_REPORT(ownGate->AddInstruction(target));
        return S_OK;
    }

    HRESULT GetPartner(QORIBmSynchro_var& partner) override {
        partner = nullptr;
        return AskGate([&](const QORIBmeCoreGate_var& gate) {
            ZUVListValZUVBaseUnknown_var synchros;
            QOR_TRY(gate->GetInstructions(synchros));
            if (synchros.Size() > 2) return E_INVALIDARG;
            // The gate was found through this very synchro, so an empty list means a broken model.
            if (synchros.Size() == 0) return E_UNEXPECTED;
            if (synchros.Size() == 1) return S_FALSE;
            return HandOut(partner, FrontOf(IsEqual(synchros[1].Get()) ? synchros[2] : synchros[1]),
                           Diagnostic::MissingObject);
        });
    }

    HRESULT GetGateID(ZUVUnicodeString& gateId) override {
        gateId.clear();
        return AskGate([&](const QORIBmeCoreEntity_var& gate) {
            gateId = gate->GetID();
            return S_OK;
        });
    }

    HRESULT SetGateID(const ZUVUnicodeString& gateId) override {
        const HRESULT result = AskGate([&](const QORIBmeCoreEntity_var& gate) {
            QOR_TRY(gate->SetID(gateId));
            return S_OK;
        });
        return result == S_FALSE ? E_INVALIDARG : result;
    }

    HRESULT GetSynchroContextEntity(QORIBmEntity_var& context) override {
        context = nullptr;
        return AskGate([&](const QORIBmeCoreGate_var& gate) {
            QOR_TRY(gate->GetSynchroContextEntity(context));
            return S_OK;
        });
    }

    HRESULT GetCoreGate(QORIBmeCoreGate_var& gate) override {
        if (gate) return E_INVALIDARG;
        std::vector<ZUVISpecObject_var> gates = ZUVISpecObject_var(this)->ListReferrers();
        std::erase_if(gates, [](const auto& referrer) { return !referrer->Answers(IID_QORIBmeCoreGate); });
        if (gates.empty()) return S_FALSE;
        if (gates.size() > 1) return QORFailedIdFct(Diagnostic::InvalidUsage);
        gate = gates.front();
        return S_OK;
    }

    HRESULT GetGate(QORIBmGate_var& gate) override {
        gate = nullptr;
        return AskGate([&](const QORIBmeCoreGate_var& core) {
            gate = FrontOf(core);
            QOR_EXPECT(gate);
            return S_OK;
        });
    }

private:
    /// The answer of `ask(gate)`; S_FALSE when the synchro is not connected.
    HRESULT AskGate(auto&& ask) {
        QORIBmeCoreGate_var gate;
        QOR_TRY(GetCoreGate(gate));
        return gate ? ask(gate) : S_FALSE;
    }

    static HRESULT CheckInContext(QORIBmeCoreGate& gate, const ZUVBaseUnknown_var& synchro) {
        bool inside = false;
        RETURN_IF_FAILED(gate.IsInSynchroContext(synchro, inside));
        return inside ? S_OK : E_INVALIDARG;
    }

    /// The nearest context around both synchros; empty when there is none.
    QORIBmeCoreGateSynchroContext_var FindCommonSynchroContext(const ZUVBaseUnknown_var& target) const {
        for (const QORIBmeCoreGateSynchroContext_var context : QORBmeCoreOsmServices::Ancestors(target)) {
            if (context && QORBmeCoreOsmServices::HasAncestor(this, context)) return context;
        }
        return nullptr;
    }

    HRESULT ConnectThroughNewGate(const ZUVBaseUnknown_var& target, const ZUVUnicodeString* gateId) {
        const QORIBmeCoreGateSynchroContext_var context = FindCommonSynchroContext(target);
        if (!context) return E_INVALIDARG;
        return InCreationScope([&](QORBmeCreatedObjects& created) {
            QORIBmGate_var front;
            QOR_REPORT(context->CreateGate(front, gateId, created));
            const QORIBmeCoreGate_var gate = CoreOf(front);
            if (!gate) return QORFailedIdFct(Diagnostic::MissingObject);
            QOR_REPORT(gate->AddInstruction(this));
            QOR_REPORT(gate->AddInstruction(target));
            return S_OK;
        });
    }
};

/// A synchro takes its gate along unless two others still meet there.
class QOREBmeCoreSynchroLifeCycle final : public QOREBmeCoreEntityLifeCycle {
    void RemoveDependants() override {
        QORIBmeCoreGate_var gate;
        if (QORIBmeCoreSynchro_var(this)->GetCoreGate(gate) != S_OK) return;
        ZUVListValZUVBaseUnknown_var synchros;
        gate->GetInstructions(synchros);
        if (synchros.Size() < 3) RemoveObject(gate);
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmeCoreSynchro, "QORBmeCoreSynchro", BOA(QORIBmeCoreSynchro));
ZUV_EXTENSION(QOREBmeCoreSynchroLifeCycle, "QORBmeCoreSynchro", BOA(LifeCycleObject));
