// The test program links the library as any client does, so naming a symbol here shows that it is exported.

#include <cstdlib>
#include <regex>
#include <set>

#include "catalog/QORBmeCatalog.h"
#include "host/base/ZUVSystem.h"
#include "schema/BmeKeys.h"
#include "schema/QORBmConstants.h"
#include "service/QORBm2Activation.h"
#include "support/EngineSources.h"
#include "support/Fixture.h"
#include "support/Patterns.h"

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

/// What the engine's sources declare: the interfaces, and the factory of each binding of an extension or component.
struct DeclaredExports {
    std::set<std::string> identifiers;
    std::set<std::string> factories;
};

DeclaredExports ReadDeclaredExports(const std::vector<std::string_view>& folders = {"QORBm2"}) {
    const std::regex interface(R"(ZUV_DECLARE_INTERFACE\(\s*(\w+))");
    const std::regex registration(R"(^ZUV_(?:EXTENSION|COMPONENT\w*)\((\w+),([^;]*)\);)",
                                  std::regex::ECMAScript | std::regex::multiline);
    const std::regex binding(R"(\b(BOA|TIE)(?:_IF)?\(\s*(\w+))");
    DeclaredExports declared;
    for (const std::string_view folder : folders) {
        for (const std::string& source : ReadSources(folder, {".h", ".cpp"})) {
            for (std::sregex_iterator found(source.begin(), source.end(), interface), end; found != end; ++found) {
                declared.identifiers.insert("IID_" + (*found)[1].str());
            }
            for (std::sregex_iterator found(source.begin(), source.end(), registration), end; found != end; ++found) {
                const std::string bindings = (*found)[2].str();
                for (std::sregex_iterator bound(bindings.begin(), bindings.end(), binding); bound != end; ++bound) {
                    declared.factories.insert("Create" + (*bound)[1].str() + (*bound)[2].str() + (*found)[1].str());
                }
            }
        }
    }
    return declared;
}

TEST_F(Exports, EveryInterfaceIdentifierAndFactoryOfTheEngineIsExportedByTheLibraryItself) {
    // This program has its own copies of the identifiers that it includes: the library's must be found.
    const DeclaredExports declared = ReadDeclaredExports();
    EXPECT_GT(declared.identifiers.size(), 80u);
    EXPECT_GT(declared.factories.size(), 300u);
    for (const auto* names : {&declared.identifiers, &declared.factories}) {
        for (const std::string& name : *names) EXPECT_TRUE(ZUVLibrarySymbol("QORBm2", name)) << name;
    }
    for (const char* factory : {"CreateBOAQORIBmeCoreValueSetQOREBmeCoreValueSet",
                                "CreateBOAZUVIPLMModelerEventListenerQORBmPLMModelerEventListener",
                                "CreateBOAZUVIPLMModelerEventListenerQORBmPLMModelerEventListenerAsync"}) {
        EXPECT_TRUE(declared.factories.contains(factory)) << factory;
    }
}

TEST_F(Exports, EveryFactoryOfTheHostAndTheSiblingLibrariesIsExportedByItsOwnLibrary) {
    const struct {
        const char* library;
        std::vector<std::string_view> folders;
        const char* oneFactory;
    } libraries[] = {
        {"ZUVHost",
         {"host/base", "host/component", "host/feature", "host/plm", "host/simulation", "host/view"},
         "CreateBOAZUVIOccurrenceTreeZUVEOccurrenceTree"},
        {"ZUVManufacturing",
         {"host/manufacturing", "host/session"},
         "CreateBOAWUNIPLMBmWorkspaceSearchWUNEPLMBmWorkspaceSearch"},
        {"QORLcmPLMInterfaces", {"interfaces/lcm"}, "CreateBOAQORILcmProxyQORELcmProxy"},
    };
    for (const auto& [library, folders, oneFactory] : libraries) {
        const std::set<std::string> factories = ReadDeclaredExports(folders).factories;
        EXPECT_TRUE(factories.contains(oneFactory)) << library;
        for (const std::string& factory : factories) EXPECT_TRUE(ZUVLibrarySymbol(library, factory)) << factory;
    }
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

/// The switch class's private flags, found by the names under which the library exports them, in the order of its
/// functions: '?' for one that is not exported.
std::string LoadTimeFlags() {
    std::string digits;
    for (const std::string_view flag :
         {"_bAssertIfHackIsRemovingExternalLinksDuringContainer",
          "_bIsHackRemovingExternalLinksDuringContainerInitDeactivated",
          "_bIsWorkspaceInitWithoutBM1MigrationAndInstanceRecovery", "_bLinkageRemovedBetweenLibWspAndBehaviorWsp",
          "_bRemoveGhostInstructionsDuringBM1Migration"}) {
        // The linkage name of a static data member of the class.
        const std::string symbol = "_ZN16QORBm2Activation" + std::to_string(flag.size()) + std::string(flag) + "E";
        const auto* const value = static_cast<const bool*>(ZUVLibrarySymbol("QORBm2", symbol));
        digits += !value ? '?' : *value ? '1' : '0';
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
        ZUVSetEnv(variable, "0");
    }
    // The flag of the third records the variable, which its function disregards.
    EXPECT_EXIT((std::cerr << LoadTimeSwitches() << ' ' << LoadTimeFlags(), std::exit(0)), testing::ExitedWithCode(0),
                ContainsPattern("^10010 10110$"));
    EXPECT_EQ(LoadTimeSwitches(), "01001");
    EXPECT_EQ(LoadTimeFlags(), "01001");
}

}  // namespace
