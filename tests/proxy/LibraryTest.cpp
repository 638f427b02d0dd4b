#include "host/manufacturing/WUNPLMRepServices.h"
#include "host/simulation/ZUVSimulation.h"
#include "interfaces/procedure/QORIBmLibraryProcedure.h"
#include "interfaces/workspace/QORIBmLibrary.h"
#include "interfaces/workspace/QORIBmLibraryWorkspace.h"
#include "library/QORBmLibraryServices.h"
#include "linkage/QORBmLcmConversions.h"
#include "support/ModelFixture.h"

namespace {

using Library = ModelFixture;
using Objects = ZUVListValZUVBaseUnknown_var;

/// What a converter makes of the codes from 0 on.
template <class Code>
std::vector<int> Converted(int count, auto convert) {
    std::vector<int> codes;
    for (int code = 0; code < count; ++code) codes.push_back(static_cast<int>(convert(static_cast<Code>(code))));
    return codes;
}

TEST_F(Library, ItsFirstProcedureMakesItsWorkspace) {
    QORIBmLibrary_var library;
    ASSERT_OK(QORBmLibraryServices::CreatePrdLibrary(library, nullptr));
    Objects procedures{library};
    EXPECT_EQ(library->ListLibraryProcedures(procedures), S_FALSE);
    EXPECT_EQ(procedures, Objects{library});
    QORIBmLibraryWorkspace_var workspace;
    EXPECT_EQ(library->GetLibraryWorkspace(workspace, false), S_FALSE);

    QORIBmLibraryProcedure_var procedure;
    ASSERT_OK(library->CreateLibraryProcedure("Drill", procedure));
    // The init class of product templates chooses that type.
    EXPECT_EQ(procedure->IsA(), "QORBmeMfgMachiningProcess");
    AddWait("true", BodyOf(procedure));

    SaveAndReopen();
    library = Session().FindProduct("Library");
    ASSERT_OK(library->ListLibraryProcedures(procedures));
    ASSERT_EQ(procedures.Size(), 1);
    EXPECT_EQ(InstructionsOf(BodyOf(procedures[1])).Size(), 1);
    QORIBmLibrary_var owner;
    EXPECT_OK(QORIBmEntity_var(procedures[1])->GetOwningLibrary(owner));
    EXPECT_EQ(owner, library);
}

TEST_F(Library, WhatIsNoLibraryIsRefused) {
    const auto lookUp = [](const ZUVBaseUnknown_var& representation, QORIBmLibraryWorkspace_var workspace = nullptr) {
        return QORBmLibraryWorkspaceServices::GetLibraryWorkspace(representation, workspace, false, "");
    };
    EXPECT_EQ(lookUp(nullptr), E_INVALIDARG);
    EXPECT_EQ(lookUp(Behavior()), E_INVALIDARG);
    EXPECT_EQ(lookUp(WUNIPLMAssociatedRep_var(Behavior())->GetRepresentation()), E_UNEXPECTED);

    QORIBmLibraryWorkspace_var workspace;
    ASSERT_OK(QORIBmLibrary_var(Session().CreateLibrary("Moves"))->GetLibraryWorkspace(workspace, true));
    const ZUVBaseUnknown_var representation = WUNIPLMAssociatedRep_var(workspace)->GetRepresentation();
    EXPECT_OK(lookUp(representation));
    const QORIBmLibraryWorkspace_var held = workspace;
    EXPECT_EQ(QORBmLibraryWorkspaceServices::GetLibraryWorkspace(representation, workspace, false, ""), E_INVALIDARG);
    EXPECT_EQ(workspace, held);
    QORIBmLibrary_var library;
    EXPECT_OK(workspace->GetLibrary(library));
    EXPECT_EQ(library, Session().FindProduct("Moves"));

    ZUVBaseUnknown_var simulation;
    ASSERT_OK(WUNIPLMAssociatedRep_var(Session().CreateSimulation("Run"))->GetAssociatedObject(simulation));
    EXPECT_EQ(QORBmLibraryServices::CreatePrdLibrary(library, simulation), E_UNEXPECTED);
}

TEST_F(Library, AsAnEntityItCanBeEditedButNotRemoved) {
    const QORIBmEntity_var entity = Session().CreateLibrary("Moves");
    bool removable = true, extractable = true, editable = false;
    EXPECT_OK(entity->CanBeRemoved(removable));
    EXPECT_OK(entity->CanBeExtracted(extractable));
    EXPECT_OK(entity->CanBeEdited(editable));
    EXPECT_TRUE(editable && !removable && !extractable);
    EXPECT_EQ(entity->OnRemove(), E_FAIL);
    QORIBmLibrary_var library;
    EXPECT_OK(entity->GetOwningLibrary(library));
    EXPECT_EQ(library, entity);
}

TEST_F(Library, CodesConvertToThoseOfLogicControlAndBack) {
    using testing::ElementsAre;
    EXPECT_THAT(Converted<QORBmIODirection>(4, BmToLcmDirection), ElementsAre(1, 2, 3, -1));
    EXPECT_THAT(Converted<QORICsmBase::Direction>(5, LcmToBmDirection), ElementsAre(3, 0, 1, 2, 3));
    EXPECT_THAT(Converted<DataType>(7, BmToLcmType), ElementsAre(2, 1, 4, 6, -1, -1, -1));
    EXPECT_THAT(Converted<QORICsmBase::BaseType>(7, [](auto code) { return LcmToBmType(code); }),
                ElementsAre(5, 1, 0, 5, 2, 5, 3));
}

}  // namespace
