#include "workspace/QORBmPhysicalActivityCatalogs.h"

HRESULT QORBmPhysicalActivityCatalogs::GetPhysicalActivityCatalogsForKYV(ZUVListValZUVUnicodeString& catalogs) {
    catalogs.AppendAll({"JRFTrajectoryLibrary.feat", "JRFFittingLibrary.feat", "JRFFITSequencer.feat",
                        "JRFKinematicTrackLibrary.feat", "JRFProdSysFittingLibrary.feat", "SIMAnimVisibilityFeat.feat",
                        "SIMAnimColorFeat.feat", "SIMAnimViewpointFeat.feat", "SIMAnimTextFeat.feat",
                        "ZUVCamCatalog.feat"});
    return S_OK;
}

HRESULT QORBmPhysicalActivityCatalogs::GetPhysicalActivityCatalogsForTvlTemplate(ZUVListValZUVUnicodeString& catalogs) {
    catalogs.AppendAll({"JRFTask.feat", "JRFTavloSimLibrary.feat", "JRFSimulationLibrary.feat", "JRFLytResource.feat",
                        "JRFTvlAnalysisObjects.feat", "WUNRobFabricationModel.feat", "WUNRobSurfaceModel.feat"});
    return S_OK;
}

HRESULT QORBmPhysicalActivityCatalogs::GetPhysicalActivityCatalogsForPrdTemplate(ZUVListValZUVUnicodeString& catalogs) {
    catalogs.AppendAll({"ZUVSIMSequenceLib.feat", "WUNPLMBehavior.feat", "JRFLytResource.feat",
                        "JRFTagDataExtension.feat", "JRFTrajectoryLibrary.feat", "JRFFittingLibrary.feat",
                        "JRFFITSequencer.feat", "ManufacturingActivities.feat", "ManufacturingPrismaticActivities.feat",
                        "ManufacturingSurfaceActivities.feat", "ManufacturingMultiAxisActivities.feat",
                        "ManufacturingLatheActivities.feat", "ManufacturingProbingActivities.feat",
                        "ManufacturingAxialActivities.feat", "ManufacturingAdditive.feat"});
    return S_OK;
}

HRESULT QORBmPhysicalActivityCatalogs::GetPhysicalActivityCatalogsForProdSystem(ZUVListValZUVUnicodeString& catalogs) {
    catalogs.AppendAll({"JRFTrajectoryLibrary.feat", "JRFFittingLibrary.feat", "JRFFITSequencer.feat",
                        "JRFKinematicTrackLibrary.feat", "JRFProdSysFittingLibrary.feat", "JRFPIQLibrary.feat",
                        "JRFArcWeldLibrary.feat", "WUNArrDepBehavior.feat", "WUNTimeDistribution.feat",
                        "WUNPointTrajectory.feat", "WUNRobSurfaceModel.feat"});
    return S_OK;
}
