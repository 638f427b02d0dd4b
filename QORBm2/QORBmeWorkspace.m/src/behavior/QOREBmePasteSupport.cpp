#include "core/behavior/QORIBmeCoreBehavior.h"
#include "core/procedure/QORIBmeCoreProcedure.h"
#include "core/procedure/QORIBmeCoreService.h"
#include "core/workspace/QORIBmeWorkspace.h"
#include "diagnostics/QORBmFailure.h"
#include "entity/QORBmePredicates.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/behavior/QORIBmePasteSupport.h"
#include "interfaces/entity/QORIBmEntity.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeAttributes.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/QORExtIBmeCoreNamingServer.h"

namespace {

class QOREBmeStoredEntity final : public QORIBmeStoredEntity {
public:
    HRESULT RenewIdentifier() override { return QORIBmeCoreEntity_var(this)->GenerateRoid(); }
    QORIBmEntity_var GetEntity() override { return FrontOf(this); }
};

/// A behaviour takes in a procedure of any role as a main procedure.
class QOREBmeBehaviorPasteTarget final : public QORIBmePasteTarget {
public:
    HRESULT GetFeatureToCopy(const ZUVBaseUnknown_var& source, ZUVISpecObject_var& feature) override {
        feature = QORIBmeCoreProcedure_var(LiveCoreOf(source));
        return feature && QORIsBmeEntityCCPable(source.Get()) ? S_OK : E_INVALIDARG;
    }

    HRESULT TakeCopyIn(const ZUVISpecObject_var& copy, PasteMode mode) override {
        const QORIBmeCoreBehavior_var behavior = LiveCoreOf(this);
        if (!behavior) return QORAccessDeniedIdFct(Diagnostic::MissingObject);
        const QORIBmeCoreEntity_var procedure = copy;
        QOR_EXPECT(procedure);
        RETURN_IF_FAILED(TypeAsMainProcedure(*procedure));
        RETURN_IF_FAILED(behavior->PasteMainProcedure(copy, mode, /*target=*/nullptr));
        RETURN_IF_FAILED(behavior->NormalizeMainProcedureType(copy));
        RETURN_IF_FAILED(MakeNameUnique(copy));
        RETURN_IF_FAILED(procedure->CheckCCPConsistencyInTree());
        const QORIBmeCoreService_var service = QORBmeAttributes(copy).Feature(Key::ProcedureService);
        return service ? service->ListServiceInstances() : S_OK;
    }

private:
    /// A front object keeps the late type that it was made with, so this comes before the copy has one.
    HRESULT TypeAsMainProcedure(QORIBmeCoreEntity& procedure) {
        const ZUVUnicodeString& mainProcedure = BmeKey::KEYS.QORBmeMainProcedure;
        ZUVUnicodeString type;
        QOR_TRY(procedure.GetBaseType(type));
        if (type == mainProcedure) return S_OK;
        const QORIBmeWorkspace_var workspace = WorkspaceOf(CoreOf(this));
        QOR_EXPECT(workspace);
        QOR_TRY(workspace->CheckInputConsistency(this, mainProcedure, type));
        return procedure.SetCustoAndBaseTypes(mainProcedure, type);
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmeStoredEntity, "QORBmeCoreEntity", BOA(QORIBmeStoredEntity));
ZUV_EXTENSION(QOREBmeBehaviorPasteTarget, "QORBmeBehavior", BOA(QORIBmePasteTarget));
