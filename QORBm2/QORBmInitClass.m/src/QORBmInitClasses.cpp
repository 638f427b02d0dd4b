// The init classes of the engine. Each is a late type that the host makes by name, and an extension of that late type
// that answers QORIBmWorkspaceInitClass.

#include <span>

#include "diagnostics/QORBmFailure.h"
#include "host/component/ZUVRegistration.h"
#include "host/manufacturing/WUNPLMInitClass.h"
#include "interfaces/entity/QORIBmEntity.h"
#include "interfaces/workspace/QORIBmLibrary.h"
#include "interfaces/workspace/QORIBmLibraryWorkspace.h"
#include "interfaces/workspace/QORIBmWorkspace.h"
#include "interfaces/workspace/QORIBmWorkspacePrivateAccess.h"
#include "service/QORBmProdSysServicesAccess.h"
#include "workspace/QORBmPhysicalActivityCatalogs.h"
#include "workspace/QORExtIBmWorkspaceInitClass.h"

namespace {

using Catalogs = QORBmPhysicalActivityCatalogs;
using enum QORBmWorkspaceType;

constexpr const char* kStationVisuProvider = "QORPspVisuProvider";

HRESULT AppendStationCatalogs(ZUVListValZUVUnicodeString& catalogs) {
    catalogs.AppendAll({"JRFLytResource.feat", "JRFSpotWelding.feat", "JRFTrajectoryLibrary.feat",
                        "JRFFittingLibrary.feat", "JRFTagDataExtension.feat", "JRFArcWeldLibrary.feat",
                        "WUNPointTrajectory.feat", "WUNPointOperation.feat", "WUNRobFabricationModel.feat",
                        "WUNRobSurfaceModel.feat"});
    return S_OK;
}

HRESULT AppendMachineCatalogs(ZUVListValZUVUnicodeString& catalogs) {
    catalogs.AppendAll(
        {"WUNPLMProdExpModel.feat", "JRFTask.feat", "JRFSimulationLibrary.feat", "SIMAnimDynamicColorFeat.feat"});
    return S_OK;
}

// The late types.

/// A late type that only the engine knows.
class PlainLateType : public virtual ZUVBaseUnknown {};

/// A late type that is also an init class of the older behaviour model.
class LateTypeOfBothModels : public WUNPLMBmWorkspace {
public:
    bool HasBehavior() override { return true; }
};

class QORPspWorkspace final : public LateTypeOfBothModels {
public:
    HRESULT GetPhysicalActivityCatalogs(ZUVListValZUVUnicodeString& catalogs) override {
        return AppendStationCatalogs(catalogs);
    }
    HRESULT SubstituteLateType(ZUVUnicodeString& lateType) override {
        if (lateType == "QORBmBehavior") lateType = "QORBmStationBehavior";
        return S_OK;
    }
    HRESULT GetVisuProvider(ZUVUnicodeString& provider) override {
        provider = kStationVisuProvider;
        return S_OK;
    }
};

class WUNPLMBmWorkspaceProdExperience final : public LateTypeOfBothModels {
public:
    HRESULT GetPhysicalActivityCatalogs(ZUVListValZUVUnicodeString& catalogs) override {
        return AppendMachineCatalogs(catalogs);
    }
};

class WUNPLMBmWorkspaceResourceDefault final : public LateTypeOfBothModels {};
class WUNPLMBmWorkspaceUserDefined final : public LateTypeOfBothModels {};
class WUNPLMBmWorkspaceVURT final : public LateTypeOfBothModels {};
class JRFTvlTemplateLibraryInitClass final : public PlainLateType {};
class WUNPLMBmWorkspaceKYV final : public PlainLateType {};
class WUNPLMBmWorkspaceLibrary final : public PlainLateType {};
class WUNPLMBmWorkspacePrdTemplate final : public PlainLateType {};
class WUNPLMBmWorkspaceProdSystem final : public PlainLateType {};
class WUNPLMBmWorkspaceReview final : public PlainLateType {};
class WUNPLMBmWorkspaceSpec final : public PlainLateType {};

// Their extensions.

struct Substitution {
    std::string_view lateType;
    std::string_view substitute;
};

constexpr Substitution kStationTypes[] = {{"QORBmeBehavior", "QORBmeStationBehavior"}};
constexpr Substitution kRobotTemplateTypes[] = {{"QORBmeLibraryProcedure", "QORBmeTvlTemplate"}};
constexpr Substitution kProductTemplateTypes[] = {
    {"QORBmeSubSequence", "QORBmeMfgActivity"},
    {"QORBmeLibraryProcedure", "QORBmeMfgMachiningProcess"},
    {"QORBmeLocalActivity", "QORBmeMfgMachiningMotion"},
};

HRESULT AppendStationEngineCatalogs(ZUVListValZUVUnicodeString& catalogs) {
    AppendStationCatalogs(catalogs);
    catalogs.AppendAll({"WUNOWVBmBehavior.feat"});
    return S_OK;
}

HRESULT AppendNoCatalog(ZUVListValZUVUnicodeString&) { return S_OK; }

constexpr std::span<const Substitution> kNoSubstitution;

/// An init class that its kind of workspace, its catalogs and its substitutions describe.
template <QORBmWorkspaceType kType, auto AppendCatalogs = AppendNoCatalog, const auto& kSubstitutions = kNoSubstitution>
class InitClass : public QORExtIBmWorkspaceInitClass {
public:
    QORBmWorkspaceType GetWorkspaceType() override { return kType; }

    HRESULT SubstituteBmeType(const QORIBmWorkspace_var&, const ZUVBaseUnknown_var&,
                              ZUVUnicodeString& lateType) override {
        const auto found = std::ranges::find(kSubstitutions, std::string_view(lateType), &Substitution::lateType);
        if (found != std::end(kSubstitutions)) lateType = found->substitute;
        return S_OK;
    }

    HRESULT GetPhysicalActivityCatalogs(ZUVListValZUVUnicodeString& catalogs) override {
        return AppendCatalogs(catalogs);
    }
};

class QORPspWorkspaceImpl final : public InitClass<Behavior, AppendStationEngineCatalogs, kStationTypes> {};
class WUNPLMBmWorkspaceProdExperienceImpl final : public InitClass<Behavior, AppendMachineCatalogs> {};
class WUNEPLMBmWorkspaceResourceDefault final : public InitClass<Behavior> {};
class WUNPLMBmWorkspaceUserDefinedImpl final : public InitClass<Behavior> {};
class WUNPLMBmWorkspaceLibraryImpl final : public InitClass<Library> {};
class JRFTvlTemplateLibraryInitClassImpl final
    : public InitClass<Library, Catalogs::GetPhysicalActivityCatalogsForTvlTemplate, kRobotTemplateTypes> {};
class WUNPLMBmWorkspaceKYVImpl final : public InitClass<Simulation, Catalogs::GetPhysicalActivityCatalogsForKYV> {};
class WUNEPLMBmWorkspaceVURT final : public InitClass<Dummy> {};
class WUNPLMBmWorkspaceReviewImpl final : public InitClass<Dummy> {};

class WUNPLMBmWorkspacePrdTemplateImpl final
    : public InitClass<Library, Catalogs::GetPhysicalActivityCatalogsForPrdTemplate, kProductTemplateTypes> {
public:
    HRESULT AfterTransactionWithChanges(const QORIBmWorkspace_var& workspace) override {
        QORIBmLibrary_var library;
        if (const QORIBmLibraryWorkspace_var libraryWorkspace = workspace) libraryWorkspace->GetLibrary(library);
        if (const QORIBmEntity_var entity = library) entity->OnModify();
        return S_OK;
    }

    HRESULT GetRepChildren(const QORIBmWorkspace_var& workspace, ZUVListValZUVBaseUnknown_var& children) override {
        QOR_CHECK(InitClass::GetRepChildren(workspace, children));
        const QORIBmWorkspacePrivateAccess_var access = workspace;
        return access ? access->ListProxies("JRFTrajectoryOp", children) : S_FALSE;
    }
};

class WUNPLMBmWorkspaceProdSystemImpl final
    : public InitClass<Dummy, Catalogs::GetPhysicalActivityCatalogsForProdSystem> {
public:
    HRESULT Init(const QORIBmWorkspace_var& workspace) override {
        if (!workspace) return E_INVALIDARG;
        QORIBmProdSysServicesAccess* const services = QORBmProdSysServicesAccess::Get();
        QOR_EXPECT(services);
        QORIBmActivityProxy_var rootProxy;
        return services->InitWorkspace(workspace, rootProxy);
    }

    HRESULT GetVisuProvider(ZUVUnicodeString& provider) override {
        provider = kStationVisuProvider;
        return S_OK;
    }
};

}  // namespace

#define QOR_LATE_TYPE(LateType, ...)      \
    ZUV_COMPONENT(LateType, __VA_ARGS__); \
    ZUV_CREATABLE(LateType)
#define QOR_INIT_CLASS(LateType, Extension)    \
    QOR_LATE_TYPE(LateType, "ZUVBaseUnknown"); \
    ZUV_EXTENSION(Extension, #LateType, BOA(QORIBmWorkspaceInitClass))
#define QOR_INIT_CLASS_OF_BOTH_MODELS(LateType, Extension)            \
    QOR_LATE_TYPE(LateType, "WUNPLMBmWorkspace", WUNIPLMBmInitClass); \
    ZUV_EXTENSION(Extension, #LateType, BOA(QORIBmWorkspaceInitClass))

QOR_INIT_CLASS_OF_BOTH_MODELS(QORPspWorkspace, QORPspWorkspaceImpl);
QOR_INIT_CLASS_OF_BOTH_MODELS(WUNPLMBmWorkspaceProdExperience, WUNPLMBmWorkspaceProdExperienceImpl);
QOR_INIT_CLASS_OF_BOTH_MODELS(WUNPLMBmWorkspaceResourceDefault, WUNEPLMBmWorkspaceResourceDefault);
QOR_INIT_CLASS_OF_BOTH_MODELS(WUNPLMBmWorkspaceUserDefined, WUNPLMBmWorkspaceUserDefinedImpl);
QOR_INIT_CLASS_OF_BOTH_MODELS(WUNPLMBmWorkspaceVURT, WUNEPLMBmWorkspaceVURT);
QOR_INIT_CLASS(JRFTvlTemplateLibraryInitClass, JRFTvlTemplateLibraryInitClassImpl);
QOR_INIT_CLASS(WUNPLMBmWorkspaceKYV, WUNPLMBmWorkspaceKYVImpl);
QOR_INIT_CLASS(WUNPLMBmWorkspaceLibrary, WUNPLMBmWorkspaceLibraryImpl);
QOR_INIT_CLASS(WUNPLMBmWorkspacePrdTemplate, WUNPLMBmWorkspacePrdTemplateImpl);
QOR_INIT_CLASS(WUNPLMBmWorkspaceProdSystem, WUNPLMBmWorkspaceProdSystemImpl);
QOR_INIT_CLASS(WUNPLMBmWorkspaceReview, WUNPLMBmWorkspaceReviewImpl);
QOR_LATE_TYPE(WUNPLMBmWorkspaceSpec, "ZUVBaseUnknown");
