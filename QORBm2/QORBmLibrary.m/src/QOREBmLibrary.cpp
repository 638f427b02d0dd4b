#include "diagnostics/QORBmFailure.h"
#include "host/component/ZUVRegistration.h"
#include "host/manufacturing/WUNPLMRepServices.h"
#include "interfaces/procedure/QORIBmLibraryProcedure.h"
#include "library/QORBmLibraryServices.h"
#include "library/QORExtIBmLibrary.h"
#include "library/QORExtIBmLibraryEntity.h"

namespace {

constexpr const char* kLibraryInitClass = "WUNPLMBmWorkspacePrdTemplate";

/// A library, or a product, whose workspace lies in the representation that the host keeps for it.
class QOREBmLibrary final : public QORExtIBmLibrary {
public:
    HRESULT GetLibraryWorkspace(QORIBmLibraryWorkspace_var& workspace, bool create) override {
        const WUNIPLMBmLibraryStorageAccess_var storage = this;
        QOR_EXPECT(storage);
        ZUVBaseUnknown_var representation;
        QOR_TRY(storage->GetLibraryRepresentation(representation));
        QOR_EXPECT(ZUVIPLMNavRepReference_var(representation));

        const HRESULT result =
            QORBmLibraryWorkspaceServices::GetLibraryWorkspace(representation, workspace, create, kLibraryInitClass);
        QOR_TRY(result);
        return result;
    }
};

class QOREBmLibraryEntity final : public QORExtIBmLibraryEntity {};

/// Marks the library procedures of the older behaviour model.
class QOREBmLibraryProcedure final : public virtual QORIBmLibraryProcedure {};

}  // namespace

ZUV_EXTENSION(QOREBmLibrary, ZUVLateTypes("PCCMemZUVSysBehaviorLibReference", "PCCMemKZDReference"),
              BOA(QORIBmLibrary));
ZUV_EXTENSION(QOREBmLibraryEntity, "PCCMemZUVSysBehaviorLibReference", BOA(QORIBmEntity));
ZUV_EXTENSION(QOREBmLibraryProcedure, "QORBmLibraryProcedure", BOA(QORIBmLibraryProcedure));
