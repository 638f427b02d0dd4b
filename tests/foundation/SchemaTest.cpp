/*
 * Checks that the attribute accessors and the name table agree with the feature catalog, and what
 * the entity classes do when an attribute is not declared there. The fixture holds a document with
 * one container, in which Instantiate creates features by type name. For the failing cases,
 * CatalogWithout puts a reduced copy of the catalog in front, and the read or write runs in a new
 * process, because keys and catalogs that have been read once stay in memory.
 */
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <set>
#include <sstream>

#include "core/data/QORIBmeCoreGroupIO.h"
#include "core/data/QORIBmeCoreVar.h"
#include "core/entity/QORIBmeCoreEntity.h"
#include "core/instruction/QORIBmeCoreAssignement.h"
#include "core/instruction/QORIBmeCoreCondition.h"
#include "core/instruction/QORIBmeCoreInstructionNavigate.h"
#include "core/instruction/QORIBmeCorePulse.h"
#include "core/instruction/QORIBmeCoreServiceCall.h"
#include "core/instruction/QORIBmeCoreWait.h"
#include "host/base/ZUVRuntimeView.h"
#include "host/base/ZUVSystem.h"
#include "interfaces/QORBm2Interfaces.h"

#include "host/feature/catalog/ZUVOsmSUHandler.h"
#include "host/feature/model/ZUVISpecAttrAccess.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "host/feature/storage/ZUVDocument.h"
#include "schema/BmeKeys.h"
#include "schema/ZUVKeySetQORBmeCoreWorkspace.h"
#include "support/Fixture.h"
#include "support/TemporaryFolder.h"

namespace {

class Schema : public Fixture {
protected:
    Schema() { EXPECT_OK(_document->CreateContainer("Features", "TestContainer", "ZUVFeatCont", _container)); }
    // The body of the destructor runs before the members are released, so the document is unloaded
    // while both handles are still held.
    ~Schema() override { EXPECT_OK(_document->Unload()); }

    // Looks up the startup of the type in the given catalog file and creates an unnamed instance
    // in the container of the fixture. Types from another catalog, such as QORBmeRootSetSU, need
    // the second argument.
    ZUVISpecAttrAccess_var Instantiate(std::string_view type, std::string_view catalog = "QORBmeCoreWorkspace.feat") {
        ZUVStartup_var startup;
        EXPECT_OK(ZUVOsmSUHandler(type, "", catalog).RetrieveSU(startup)) << type;
        return startup->Instantiate("", _container);
    }

private:
    // Declared ahead of the container, so it exists when the constructor creates the container in
    // it and is released after the container's handle.
    ZUVDocument_var _document = ZUVDocument::Create("Schema", nullptr);
    ZUVIContainer_var _container;
};

TEST_F(Schema, EveryAccessorIsExportedAndFindsItsAttributeInTheCatalog) {
    const struct {
        // The rows come from the .def file, one per attribute, through the macro below. An entry
        // (Pulse, Delay2) would give "QORBmeCorePulse", "Delay2" and the accessor
        // GetKeyQORBmeCorePulseDelay2, so an accessor that is not declared stops the build.
        const char *type, *attribute;
        const ZUVISpecAttrKey* (*accessor)(const ZUVISpecAttrAccess*);
    } attributes[] = {
#define QORBM_ATTRIBUTE(type, attribute, ...) \
    {"QORBmeCore" #type, #attribute, ZUVKeySetQORBmeCoreWorkspace::GetKeyQORBmeCore##type##attribute},
#include "schema/QORBmeCoreAttributes.def"
    };
    // One feature of an arbitrary type serves all accessors: each has to find the key of its own
    // type, whatever type it is handed.
    const ZUVISpecAttrAccess_var anyFeature = Instantiate("QORBmeCoreBreak");
    std::set<const ZUVISpecAttrKey*> keys;
    for (const auto& [type, attribute, accessor] : attributes) {
        const ZUVISpecAttrKey* const key = accessor(anyFeature.Get());
        ASSERT_TRUE(key) << type << '.' << attribute;
        // Compares addresses: the accessor must return the very key that an instance of the type
        // itself reports.
        EXPECT_EQ(key, Instantiate(type)->GetAttrKey(attribute));
        keys.insert(key);
    }
    // A set of pointers, so two accessors that return the same key lower the count. The number has
    // to follow when attributes are added to or removed from the .def file.
    EXPECT_EQ(keys.size(), 107u);
}

TEST_F(Schema, EveryTypeOfTheNameTableIsAStartupAndAllButTheSetsAreEntities) {
    // Starts at 1, so the entry at position 0 is not instantiated.
    for (std::size_t position = 1; position < BmeCoreKey::size(); ++position) {
        const ZUVUnicodeString& type = BmeCoreKey::KEYS[position];
        const bool isSet = type == "QORBmeCoreValueSet" || type == "QORBmeCoreDataSet";
        EXPECT_EQ(Instantiate(type)->IsAKindOf("QORBmeCoreEntity"), !isSet) << type;
    }
}

TEST_F(Schema, OnlyASuccessfulResolutionIsKept) {
    const auto accessor = ZUVKeySetQORBmeCoreWorkspace::GetKeyQORBmeCoreWaitCondition;
    const ZUVISpecAttrAccess_var rootSet = Instantiate("QORBmeRootSetSU", "QORBmeWorkspace.feat");
    EXPECT_NE(ZUVKeySetQORBmeWorkspace::GetKeyQORBmeRootSetWorkspace(rootSet.Get()), nullptr);
    // The order matters. Both failures, on null and on a feature that does not lead to the catalog
    // of the attribute, have to come before the first success, since afterwards the kept key is
    // returned even for null.
    EXPECT_EQ(accessor(nullptr), nullptr);
    EXPECT_EQ(accessor(rootSet.Get()), nullptr);

    const ZUVISpecAttrKey* const key = accessor(Instantiate("QORBmeCoreWait").Get());
    EXPECT_NE(key, nullptr);
    EXPECT_EQ(accessor(nullptr), key);
}

TEST_F(Schema, AnEntityOutsideAnyWorkspaceHasNoCounters) {
    const QORIBmeCoreEntity_var entity = Instantiate("QORBmeCoreWait");
    ASSERT_TRUE(entity);
    // The largest 32-bit value stands for "no counter". Each of the two reads is answered with it,
    // and together they leave two soft assertions.
    EXPECT_EQ(entity->GetWorkspaceCounterVersion(), std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(entity->GetGlobalCounterVersion(), std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(TakeSoftAssertions(), 2);
}

/// The behaviour catalog without the declaration of one attribute of one type, ahead of the others while it lives.
/// Catalogs and keys are read once a process, so only a new one, as a death test runs, reads the copy.
class CatalogWithout {
public:
    CatalogWithout(std::string_view type, std::string_view attribute) : _folders(ZUVRuntimeView::GetFolders()) {
        const std::vector<ZUVUnicodeString> paths = ZUVSysRTVWalker({"catalogs"}).FindFiles("QORBmeCoreWorkspace.feat");
        std::string text;
        EXPECT_FALSE(paths.empty());
        EXPECT_OK(ZUVReadFile(paths.front(), text));
        std::istringstream lines(text);
        std::string copy, line, inType;
        bool dropped = false;
        while (std::getline(lines, line)) {
            // For "type Foo : Bar" the name starts at 5 and the first space or colon is at 8,
            // which gives "Foo". Without either the rest of the line is the name.
            if (line.starts_with("type ")) inType = line.substr(5, line.find_first_of(" :", 5) - 5);
            // An attribute line is indented by four spaces: in "    Delay2 x" the next space is at
            // 10, which gives the six characters "Delay2". The type has to match as well, because
            // other types may declare an attribute of the same name.
            const bool isTheAttribute =
                inType == type && line.starts_with("    ") && line.substr(4, line.find(' ', 4) - 4) == attribute;
            dropped = dropped || isTheAttribute;
            if (!isTheAttribute) copy += line + '\n';
        }
        // Without this check a misspelt type or attribute would leave the copy complete, and the
        // cases would test nothing.
        EXPECT_TRUE(dropped) << type << '.' << attribute;
        _copy.Write("catalogs/QORBmeCoreWorkspace.feat", copy);
        std::vector<ZUVUnicodeString> folders{_copy.Path()};
        folders.insert(folders.end(), _folders.begin(), _folders.end());
        ZUVRuntimeView::SetFolders(std::move(folders));
    }
    // Restores the folders before the members go, so the list does not name the temporary folder
    // once that is removed.
    ~CatalogWithout() { ZUVRuntimeView::SetFolders(_folders); }

private:
    TemporaryFolder _copy;
    std::vector<ZUVUnicodeString> _folders;
};

TEST_F(Schema, AReadWithoutItsAttributeInTheCatalogEndsTheProcessNamingTheKeyAsItsSiteDoes) {
    // This style starts the program anew and runs the test up to the statement under test. A
    // merely forked child would inherit the catalogs and keys that its parent had read.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ZUVUnicodeString text;
    QORIBmService_var service;
    QORIBmSequence_var sequence;
    ZUVListValZUVBaseUnknown_var members;
    const struct {
        const char *type, *attribute;
        std::function<void()> read;
        const char* text;
    } cases[] = {
        // The second attribute of a pair, as the numeric delay is not set.
        {"QORBmeCorePulse", "Delay2", [&] { QORIBmeCorePulse_var(Instantiate("QORBmeCorePulse"))->GetDelayText(text); },
         "key2"},
        {"QORBmeCoreWait", "TimeOut2",
         [&] { QORIBmeCoreWait_var(Instantiate("QORBmeCoreWait"))->GetTimeOutText(text); }, "key2"},
        // The older form of the variable, as the expression text is not set.
        {"QORBmeCorePulse", "DataEntityName",
         [&] { QORIBmeCorePulse_var(Instantiate("QORBmeCorePulse"))->GetVariableText(text); }, "old_key"},
        {"QORBmeCoreAssignement", "DataEntityName",
         [&] { QORIBmeCoreAssignement_var(Instantiate("QORBmeCoreAssignement"))->GetVariableText(text); }, "old_key"},
        {"QORBmeCoreServiceCall", "BehaviorInstance",
         [&] { QORIBmeCoreServiceCall_var(Instantiate("QORBmeCoreServiceCall"))->GetServiceReference(service); },
         "keyBI"},
        // The walk names the branch; handing it out does not.
        {"QORBmeCoreCondition", "ElseSequence",
         [&] {
             QORIBmeCoreInstructionNavigate_var(Instantiate("QORBmeCoreCondition"))
                 ->GetSubInstructions(members, IID_QORIBmInstruction, false);
         },
         "Elsekey"},
        {"QORBmeCoreCondition", "ElseSequence",
         [&] { QORIBmeCoreCondition_var(Instantiate("QORBmeCoreCondition"))->GetElseSequence(sequence); }, "key"},
        // The definition as the older list, as none is written.
        {"QORBmeCoreGroupIO", "IOs",
         [&] { QORIBmeCoreGroupIO_var(Instantiate("QORBmeCoreGroupIO"))->GetGroupDefinition(text); }, "old_key"},
        {"QORBmeCoreVar", "DefaultValue",
         [&] { QORIBmeCoreVar_var(Instantiate("QORBmeCoreVar"))->GetDefaultValue(text); }, "key"},
    };
    for (const auto& [type, attribute, read, expected] : cases) {
        // The new process passes through here too and makes its own copy, so the reduced catalog
        // is in place before the read touches it.
        const CatalogWithout catalog(type, attribute);
        // The colon before the name and " in " after it pin down the whole name: "key" does not
        // pass for "old_key", "Elsekey" or "key2".
        EXPECT_DEATH(read(), std::string("AssertionFailed:") + expected + " in ") << type << '.' << attribute;
    }
}

TEST_F(Schema, AWriterWithoutItsAttributeInTheCatalogAnswersEUnexpectedAndChangesNothing) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char *type, *attribute;
        // The lambdas take the handle of their own interface; std::function converts the feature's
        // handle at the call.
        std::function<HRESULT(const ZUVISpecAttrAccess_var&)> write;
        // Null where the writer has no second attribute to look at; the check for changes then
        // passes by itself.
        const char* untouched;  // an attribute that a sound catalog would have seen written
    } cases[] = {
        {"QORBmeCorePulse", "DataEntityName",
         [](const QORIBmeCorePulse_var& pulse) { return pulse->SetVariable("Out1"); }, "Variable"},
        {"QORBmeCoreAssignement", "Variable",
         [](const QORIBmeCoreAssignement_var& assignment) { return assignment->SetVariable("Out1"); },
         "DataEntityName"},
        {"QORBmeCoreGroupIO", "IOs",
         [](const QORIBmeCoreGroupIO_var& group) { return group->SetGroupDefinition("(a,b)"); }, "GroupDefinition"},
        {"QORBmeCoreVar", "DefaultValue",
         [](const QORIBmeCoreVar_var& variable) { return variable->SetDefaultValue("1"); }, nullptr},
        {"QORBmeCoreVar", "DefaultValue",
         [](const QORIBmeCoreVar_var& variable) { return variable->UnsetDefaultValue(); }, nullptr},
    };
    for (const auto& [type, attribute, write, untouched] : cases) {
        const CatalogWithout catalog(type, attribute);
        // The verdict leaves the new process as its exit code: what it failed, or 0.
        EXPECT_EXIT(
            {
                const ZUVISpecAttrAccess_var feature = Instantiate(type);
                const bool refused = write(feature) == E_UNEXPECTED;
                const bool asserted = TakeSoftAssertions() == 1;
                const bool unchanged = !untouched || !feature->IsSet(feature->GetAttrKey(untouched));
                std::exit((refused ? 0 : 1) + (asserted ? 0 : 2) + (unchanged ? 0 : 4));
            },
            testing::ExitedWithCode(0), "")
            << type << '.' << attribute;
    }
}

}  // namespace
