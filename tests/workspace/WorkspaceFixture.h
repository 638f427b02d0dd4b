/*
 * Test fixture helpers that obtain behaviour workspaces and read their properties. One path goes
 * from a product name through RepresentationOf to the workspace held by its representation; the
 * other instantiates a workspace from a feature catalog into a fresh document. Failed calls are
 * recorded as test failures without throwing here, so a helper still returns whatever its output
 * variable holds.
 */
#pragma once

#include "host/component/ZUVRegistration.h"
#include "host/feature/catalog/ZUVOsmSUHandler.h"
#include "host/feature/storage/ZUVDocument.h"
#include "host/feature/storage/ZUVIContainer.h"
#include "host/manufacturing/WUNPLMBmBehavioral.h"
#include "interfaces/support/QORBmSwitches.h"
#include "interfaces/workspace/QORIBmBehaviorWorkspace.h"
#include "interfaces/workspace/QORIBmLibraryWorkspace.h"
#include "interfaces/workspace/QORIBmWorkspaceAccess.h"
#include "support/ModelFixture.h"
#include "workspace/QORExtIBmWorkspaceInitClass.h"
#include "workspace/QORIBmeWorkspaceAccess.h"

inline constexpr const char* kResourceDefault = "WUNPLMBmWorkspaceResourceDefault";

/// Reaches workspaces through their representations.
class WorkspaceFixture : public ModelFixture {
protected:
    /// The behaviour representation of a product, made without workspace when either is missing.
    QORIBmWorkspaceAccess_var RepresentationOf(std::string_view name = "Robot") {
        // Repeated calls with one name reuse the product, so CreateWorkspace("…", "Robot")
        // followed by FindWorkspace("Robot") goes through the same product.
        WUNIPLMBmPrivateBehavioral_var product = Session().FindProduct(name);
        if (!product) product = Session().CreateProduct(name);
        ZUVBaseUnknown_var representation;
        EXPECT_OK(product->GetBehaviorRep(representation, {.create = true}));
        return representation;
    }

    QORIBmeWorkspace_var CreateWorkspace(const ZUVString& initClass = kResourceDefault,
                                         std::string_view product = "Robot") {
        QORIBmWorkspace_var workspace;
        EXPECT_OK(RepresentationOf(product)->FindOrCreateWorkspace(initClass, workspace));
        return workspace;
    }

    /// A behaviour workspace in a new document of its own, which belongs to no representation. A document stays open
    /// after its test, so each has a name of its own.
    QORIBmeWorkspace_var CreateLooseWorkspace() {
        // Static, so the count runs on across fixture instances in the process: the first call
        // makes "Loose1", the next "Loose2", even from another test.
        static int made = 0;
        const ZUVString name = "Loose" + std::to_string(++made);
        const ZUVDocument_var document = _looseDocuments.emplace_back(ZUVDocument::Create(name, nullptr));
        ZUVStartup_var startup;
        EXPECT_OK(ZUVOsmSUHandler("QORBmeCoreBehaviorWorkspaceSU", "", "QORBmeCoreWorkspace.feat").RetrieveSU(startup));
        QORIBmeWorkspace_var workspace;
        Session().Transact([&] {
            ZUVIContainer_var container;
            // ASSERT_OK returns from the lambda only. If the container cannot be made, Instantiate
            // is skipped and the outer method returns the workspace variable still unset.
            ASSERT_OK(document->CreateContainer("Features", "WUNPLMBmActivityCont", "ZUVFeatCont", container));
            workspace = startup->Instantiate("QORBmeCoreBehaviorWorkspace", container);
        });
        return workspace;
    }

    // Not a pure lookup: RepresentationOf creates a missing product and asks for its
    // representation with create set. Only the workspace itself is not requested to be created.
    QORIBmeWorkspace_var FindWorkspace(std::string_view product = "Robot") {
        QORIBmWorkspace_var workspace;
        EXPECT_OK(RepresentationOf(product)->FindWorkspace(workspace));
        return workspace;
    }

    static QORIBmBehavior_var BehaviorIn(const QORIBmBehaviorWorkspace_var& workspace) {
        QORIBmBehavior_var behavior;
        EXPECT_OK(workspace->GetBehavior(behavior));
        return behavior;
    }

    static QORBmWorkspaceType TypeOf(const QORIBmWorkspace_var& workspace) {
        QORBmWorkspaceType type{};
        EXPECT_OK(workspace->GetWorkspaceType(type));
        return type;
    }

    static ZUVString InitClassOf(const QORIBmWorkspace_var& workspace) {
        ZUVString initClass;
        EXPECT_OK(workspace->GetInitClass(initClass));
        return initClass;
    }

    /// The late type that the workspace would give to a new entity of a base type.
    static ZUVString LateTypeFor(const QORIBmeWorkspace_var& workspace, const ZUVString& baseType) {
        ZUVString lateType;
        // The workspace is both the object asked and the first argument; the answer arrives
        // through lateType.
        EXPECT_OK(workspace->CheckInputConsistency(workspace, baseType, lateType));
        return lateType;
    }

private:
    // Holds a handle to each loose document for the fixture's lifetime, beyond the local one in
    // CreateLooseWorkspace.
    std::vector<ZUVDocument_var> _looseDocuments;
};
