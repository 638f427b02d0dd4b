// The texts that identify values and PLM objects.

#include "host/feature/model/ZUVIAlias.h"
#include "host/plm/ZUVIPLMComponent.h"
#include "service/QORBmDumpServices.h"
#include "support/ModelFixture.h"
#include "support/Patterns.h"

namespace {

using Dumps = ModelFixture;
using Services = QORBmDumpServices;
using Target = QORBmDumpSearchTarget;

TEST_F(Dumps, ADirectionOutOfRangeIsUnknown) {
    EXPECT_EQ(Services::DumpIODirection(QORBmIODirection::InOut), "InOut");
    // The cast makes a value that no enumerator names, so the fallback text is reached for both
    // enumerations.
    EXPECT_EQ(Services::DumpIODirection(QORBmIODirection{9}), "DirUnknown");
    EXPECT_EQ(Services::DumpGroupIODirection(QORBmGroupIODirection::Out), "Out");
    EXPECT_EQ(Services::DumpGroupIODirection(QORBmGroupIODirection{9}), "DirUnknown");
}

// The first flag asks for the M part and the second for the L part; with neither, the brackets go
// too. A star marks an M that differs from P: M1 beside P1 gives "*M:M1", while P1 beside P1 gives
// "M:P1".
TEST_F(Dumps, AnIdentifierShowsThePartsAskedFor) {
    const ZUVPLMID id{"P1", "M1", "L1", "Part"};
    EXPECT_EQ(Services::DumpPLMID(id, false, false), "P1 Part");
    EXPECT_EQ(Services::DumpPLMID(id, true, true), "[P:P1,*M:M1, L:L1] Part");
    EXPECT_EQ(Services::DumpPLMID(id, false, true), "[P:P1, L:L1] Part");
    EXPECT_EQ(Services::DumpPLMID({"P1", "P1", "L1", "Part"}, true, false), "[P:P1, M:P1] Part");
    EXPECT_EQ(Services::DumpPLMID(ZUVPLMID{}, true, true), ZUVPLMID{}.GetUnicodeDump());
    // A behavior yields no identifier of its own; its component, reached through GetPLMComponent,
    // does.
    EXPECT_EQ(Services::DumpPLMID(Behavior()), "???");
}

TEST_F(Dumps, AWorkspaceIsIdentifiedByItsResource) {
    QORIBmWorkspace_var workspace;
    EXPECT_EQ(Services::GetResourceUserIdentificationString(workspace), "");
    ASSERT_OK(Behavior()->GetEntityWorkspace(workspace));
    // The alias is set on the product after the workspace was fetched and still shows up as its
    // title, so the text is built at the time of the call.
    ZUVIAlias_var(Session().FindProduct("Robot"))->SetAlias("Welder");
    EXPECT_EQ(Services::GetResourceUserIdentificationString(workspace), "Title=Welder - Name=Robot - Revision=A");
}

TEST_F(Dumps, AComponentStoredInAnotherStandsForItself) {
    const ZUVBaseUnknown_var manager = Session().CreateSimulation("Trial");
    ZUVIAlias_var(manager)->SetAlias("Night shift");
    // Only the alias is shown here, without the name and revision that a product's text carries.
    EXPECT_EQ(Services::GetUserIdentificationString(manager), "Alias=Night shift");
}

TEST_F(Dumps, WhatIsNotLoadedIsFoundInTheDatabase) {
    ZUVIPLMComponent_var representation;
    ASSERT_OK(Behavior()->GetPLMComponent(representation));
    ZUVIAlias_var(representation)->SetAlias("Logic");
    // The identifier and its suffix are taken while the representation is still loaded, because
    // the lookups after Unload have only the identifier to go by.
    const ZUVPLMID id = representation->GetPLMID();
    const ZUVUnicodeString suffix = " PID='" + Services::DumpPLMID(representation) + "'";
    const auto identify = [&](Target target, bool withIdentifier = false) {
        return Services::GetUserIdentificationString(id, target, withIdentifier).Bytes();
    };

    const std::string stored = identify(Target::Database);
    // The form tells which source answered: the database quotes its values, the session joins them
    // with dashes.
    EXPECT_THAT(stored, MatchesPattern("Title='Logic' Name='.+' Revision='A'"));
    EXPECT_THAT(identify(Target::SessionThenDatabase), MatchesPattern("Title=Logic - Name=.+ - Revision=A"));

    ASSERT_OK(Session().Unload(representation));
    // With the session alone there is nothing left to describe, so the identifier appears even
    // though it wasn't asked for.
    EXPECT_EQ(identify(Target::Session), suffix);
    EXPECT_EQ(identify(Target::SessionThenDatabase, true), stored + suffix.Bytes());
}

TEST_F(Dumps, AnIdentifierThatLeadsNowhereShowsItself) {
    EXPECT_EQ(Services::GetUserIdentificationString({"P1", "P1", "P1", "Part"}, Target::Database, false),
              " PID='P1 Part'");
    EXPECT_EQ(Services::GetUserIdentificationString({}, Target::Database, false), "PLMID() - DEAD");
    // The count covers both lookups above, which together raise exactly one soft assertion.
    EXPECT_EQ(TakeSoftAssertions(), 1);
}

}  // namespace
