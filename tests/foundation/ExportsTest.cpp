// The test program links the library as any client does, so naming a symbol here shows that it is exported.

#include <cstdlib>
#include <set>

#include "schema/BmeKeys.h"
#include "schema/QORBmConstants.h"
#include "service/QORBm2Activation.h"
#include "support/Fixture.h"

namespace {

using Exports = Fixture;

TEST_F(Exports, TheNameTablesKeepTheirPositions) {
    EXPECT_EQ(BmeCoreKey::size(), 54u);
    const std::pair<std::size_t, const char*> coreNames[] = {{0, "QORBmeCoreWorkspace.feat"},
                                                             {8, "QORBmeCoreDummyWorkspaceSU"},
                                                             {28, "QORBmeCoreWait"},
                                                             {53, "QORBmeCoreGroupIO"}};
    for (const auto& [position, text] : coreNames) EXPECT_EQ(BmeCoreKey::KEYS[position], text);

    EXPECT_EQ(BmeKey::size(), 125u);
    const std::pair<std::size_t, const char*> frontNames[] = {{0, "true"},  {2, ""},
                                                              {3, "?"},     {4, "QORBmeWorkspace.feat"},
                                                              {61, "Wait"}, {93, "QORBmeExternalIOMapping"},
                                                              {109, "GIO"}, {124, "ReuseRID"}};
    for (const auto& [position, text] : frontNames) EXPECT_EQ(BmeKey::KEYS[position], text);
    EXPECT_EQ(&BmeKey::KEYS[62], &BmeKey::KEYS.QORBmeWait);
}

TEST_F(Exports, AllTextConstantsAreBuiltAtLoad) {
    const std::set<ZUVUnicodeString> texts = {
#define QORBM_CONSTANT(name) s##name,
#define QORBM_CONSTANT_AS(name, text) s##name,
#include "schema/QORBmConstants.def"
    };
    EXPECT_EQ(texts.size(), 156u);
    EXPECT_EQ(sEndFlag, "_SYS_End");
    EXPECT_EQ(sDaisyProcedure, "Daisy Procedure");
    EXPECT_EQ(sQORBmMovingObject, "ResourceObject");
    EXPECT_EQ(sOWVBmCreateRun, "OWVBmCreateRun");
}

std::string LoadTimeSwitches() {
    std::string digits;
    for (const bool answer : {QORBm2Activation::AssertIfHackIsRemovingExternalLinksDuringContainerInit(),
                              QORBm2Activation::IsHackRemovingExternalLinksDuringContainerInitDeactivated(),
                              QORBm2Activation::IsWorkspaceInitWithoutBM1MigrationAndInstanceRecovery(),
                              QORBm2Activation::IsLinkageRemovedBetweenLibWspAndBehaviorWsp(),
                              QORBm2Activation::RemoveGhostInstructionsDuringBM1Migration()}) {
        digits += answer ? '1' : '0';
    }
    return digits;
}

TEST_F(Exports, EnvironmentSwitchesAreReadAtLoadWhateverTheyHold) {
    // This style starts the program anew for the statement, with the environment as it is by then.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const char* variable :
         {"AssertIfHackIsRemovingExternalLinksDuringContainerInit",
          "Reactivate_HackRemovingExternalLinksDuringContainerInit",
          "WorkspaceInitWithoutBM1MigrationAndInstanceRecovery", "LinkageRemovedBetweenLibWspAndBehaviorWsp",
          "NO_RemoveGhostInstructionsDuringBM1Migration"}) {
        setenv(variable, "0", 1);
    }
    EXPECT_EXIT((std::cerr << LoadTimeSwitches(), std::exit(0)), testing::ExitedWithCode(0), "^10010$");
    EXPECT_EQ(LoadTimeSwitches(), "01001");
}

}  // namespace
