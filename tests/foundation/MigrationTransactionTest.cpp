/*
 * Checks what the migration and reuse transactions remember under a key, how legacy class names
 * are mapped to types through .BMLegacy files, and how nested binding scopes share one word of
 * flags. The declarations are static, so they outlast the call that made them; the tests declare
 * values, read them back through Ask, end the transaction and ask again. A test that brings its
 * own legacy files writes them and sets the folders before its first MigratedTypeOf, because that
 * lookup loads the catalog and later ones use what was loaded.
 */
#include <cstdlib>

#include "catalog/QORBmeCatalog.h"
#include "diagnostics/QORBmInternalError.h"
#include "host/base/ZUVRuntimeView.h"
#include "host/component/ZUVObject.h"
#include "host/plm/ZUVPLMID.h"
#include "migration/QORBm2MigrationTransaction.h"
#include "migration/QORBmReuseTransaction.h"
#include "migration/QORBmWorkspaceBindingParams.h"
#include "schema/QORBmConstants.h"
#include "support/Fixture.h"
#include "support/TemporaryFolder.h"

namespace {

using Migration = QORBm2MigrationTransaction;
using Reuse = QORBmReuseTransaction;
using testing::AllOf;
using testing::HasSubstr;

/// What a query finds, or "none".
ZUVUnicodeString Ask(HRESULT (*query)(const ZUVUnicodeString&, ZUVUnicodeString&), const char* key) {
    ZUVUnicodeString value = "none";
    const HRESULT result = query(key, value);
    // Rests on a failed query leaving the value as it was: "none" must come with E_ACCESSDENIED
    // and anything else with S_OK. A test must therefore not declare "none" as a value.
    EXPECT_EQ(result, value == "none" ? E_ACCESSDENIED : S_OK);
    return value;
}

// Goes the whole way from a legacy class to the type that is declared for it. The reset drops the
// types declared before, so the answer cannot stem from an earlier call, and for an unknown class
// the declaration throws before anything is asked.
ZUVUnicodeString MigratedTypeOf(std::string_view legacyClass) {
    EXPECT_OK(Migration::DeclareFinalTypeBasedOnLegacyCatalog("key", ZUVMake<ZUVObject>(legacyClass), true));
    return Ask(Migration::QueryFinalType, "key");
}

class Transactions : public Fixture {
protected:
    TemporaryFolder _folder;
};

TEST_F(Transactions, TheEndOfAMigrationDropsAllButRoidsAndComponents) {
    ZUVOmxOrderedOSet<ZUVPLMID> components;
    components.Insert({.physicalId = "robot"});
    EXPECT_OK(Migration::RegisterComponentsToBeMigratedForDrivingOpen(components));
    const auto endIt = [] { Migration::EndTransaction(); };
    const auto failIt = [] { Migration::OnExceptionRaised(); };
    // The two lambdas have different types, so the unary plus turns each into a plain function
    // pointer and gives the list one element type.
    for (void (*end)() : {+endIt, +failIt}) {
        // Declared ahead of StartTransaction and still found after it, so a start does not clear
        // anything. The second round has to declare again because the first end dropped the type
        // and the identifier.
        EXPECT_OK(Migration::DeclareFinalType("key", "Type", false));
        EXPECT_OK(Migration::DeclareFinalIDs("key", "Id", "Roid", false));
        Migration::SetBm2DataModelBrowsingStatus(true);
        Migration::StartTransaction();
        EXPECT_TRUE(Migration::IsRunning() && Migration::IsBrowingBm2DataModel());
        EXPECT_EQ(Ask(Migration::QueryFinalType, "key"), "Type");
        EXPECT_EQ(Ask(Migration::QueryFinalID, "key"), "Id");

        end();
        EXPECT_FALSE(Migration::IsRunning() || Migration::IsBrowingBm2DataModel());
        EXPECT_EQ(Ask(Migration::QueryFinalType, "key"), "none");
        EXPECT_EQ(Ask(Migration::QueryFinalID, "key"), "none");
        EXPECT_EQ(Ask(Migration::QueryFinalRID, "key"), "Roid");
    }
    EXPECT_TRUE(Migration::IsComponentToBeMigrated({.physicalId = "robot"}));
    // Registering replaces the earlier set instead of adding to it, so an empty set is the way to
    // forget the components.
    EXPECT_OK(Migration::RegisterComponentsToBeMigratedForDrivingOpen({}));
    EXPECT_FALSE(Migration::IsComponentToBeMigrated({.physicalId = "robot"}));
}

TEST_F(Transactions, DeclaringAgainReplacesAndResetDropsTheOthers) {
    Migration::DeclareFinalIDs("a", "Id1", "Roid1", false);
    Migration::DeclareFinalIDs("a", "Id2", "Roid2", false);
    EXPECT_EQ(Ask(Migration::QueryFinalID, "a"), "Id2");

    // An object without Roid fails after the identifier is declared and before the Roids are touched.
    EXPECT_EQ(Migration::DeclareFinalIDs("b", "Id3", ZUVMake<ZUVObject>("Plain"), true), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 1);
    EXPECT_EQ(Ask(Migration::QueryFinalID, "a"), "none");
    EXPECT_EQ(Ask(Migration::QueryFinalID, "b"), "Id3");
    EXPECT_EQ(Ask(Migration::QueryFinalRID, "a"), "Roid2");

    // With a Roid at hand the reset gets as far as the Roids, and "Roid2", which outlived the
    // failed call, is dropped as well.
    Migration::DeclareFinalIDs("c", "Id4", "Roid4", true);
    EXPECT_EQ(Ask(Migration::QueryFinalRID, "a"), "none");
}

TEST_F(Transactions, TheShippedLegacyFileLeadsToConcreteTypes) {
    ASSERT_OK(QORBmeCatalogInitOnce());
    EXPECT_EQ(MigratedTypeOf(sQORBmWait), "QORBmeWait");
    for (const auto& legacyClass : {sQORBmBehavior, sQORBmProcedure, sQORBmSequence, sQORBmWhileDo, sQORBmGrabRun}) {
        // The type is not compared by name here, just checked as an input where a QORBmeEntity is
        // expected. That check needs the catalog initialised at the start of the test.
        EXPECT_OK(QORBmeCatalog::GetBmeCatalog().CheckInputConsistency("QORBmeEntity", MigratedTypeOf(legacyClass)));
    }
}

TEST_F(Transactions, TheLastLegacyLineWinsAndAnUnknownClassThrows) {
    // The second line holds a comment within a comment and must still yield B with the type Kept,
    // across a tab and a carriage return. "One Two Three" would be a malformed line but lies in a
    // comment that spans two lines. "A Again" replaces "A First".
    _folder.WriteCatalog("1.BMLegacy", "A First\n(* (* B *) X *)B\tKept\r\n(* Lost Line\nOne Two Three *)\nA Again\n");
    // The three characters "(*)" count as a complete comment. Were they an opening alone, the rest
    // would be swallowed and A would stay at "Again".
    _folder.WriteCatalog("2.BMLegacy", "(*)A Second");
    _folder.WriteCatalog("3.BMLegacy", "(* what is taken back:\nA Third\n*)\n");
    // An empty file is no error and declares nothing.
    _folder.WriteCatalog("4.BMLegacy", "");
    ZUVRuntimeView::AppendFolder(_folder.Path());
    EXPECT_EQ(MigratedTypeOf("A"), "Second");
    EXPECT_EQ(MigratedTypeOf("B"), "Kept");

    // "Lost" stands in a commented line alone, so it has to be as unknown as a name that occurs
    // nowhere.
    for (const char* stranger : {"Stranger", "Lost"}) {
        EXPECT_THROW(MigratedTypeOf(stranger), QORBmInternalError);
        EXPECT_TRUE(TookBanner("older class " + std::string(stranger)));
    }
    // The failed lookups had asked for a reset, so "Kept", declared under the same key before
    // them, is gone although no new type took its place.
    EXPECT_EQ(Ask(Migration::QueryFinalType, "key"), "none");
    EXPECT_EQ(Migration::DeclareFinalTypeBasedOnLegacyCatalog("key", nullptr, false), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 1);
}

TEST_F(Transactions, ABadLegacyLineFailsTheLoadOnceAndKeepsWhatCameBefore) {
    _folder.WriteCatalog("Base.BMLegacy", "Earlier Type");
    const std::string path = _folder.WriteCatalog("Client.BMLegacy", "Before Type\nOne Two Three\nAfter Type");
    ZUVRuntimeView::AppendFolder(_folder.Path());
    EXPECT_THROW(MigratedTypeOf("Before"), QORBmInternalError);
    EXPECT_THAT(TakeBanners(), AllOf(HasSubstr(path), HasSubstr("One Two Three"), HasSubstr("could not be loaded")));

    // The failure is reported once; after it, lookups work with what had been read. That is all of
    // Base.BMLegacy and the first line of Client.BMLegacy, while "After" follows the bad line and
    // stays unknown.
    EXPECT_EQ(MigratedTypeOf("Earlier"), "Type");
    EXPECT_EQ(MigratedTypeOf("Before"), "Type");
    EXPECT_THROW(MigratedTypeOf("After"), QORBmInternalError);
    EXPECT_TRUE(TookBanner("older class After"));
}

TEST_F(Transactions, AnUnreadableLegacyFileFailsTheLoadAfterTheFilesBeforeIt) {
    _folder.WriteCatalog("Base.BMLegacy", "Earlier Type");
    ASSERT_TRUE(_folder.WriteUnreadableCatalog("Broken.BMLegacy"));
    ZUVRuntimeView::AppendFolder(_folder.Path());
    EXPECT_THROW(MigratedTypeOf("Earlier"), QORBmInternalError);
    EXPECT_THAT(TakeBanners(), AllOf(HasSubstr("Expecting successfull HResult"), HasSubstr("could not be loaded")));

    EXPECT_EQ(MigratedTypeOf("Earlier"), "Type");
}

TEST_F(Transactions, ALegacyDeclarationWithResetDropsTheTypesEvenForANullObject) {
    ZUVRuntimeView::SetFolders({_folder.Path()});
    EXPECT_OK(Migration::DeclareFinalType("key", "Type", false));
    EXPECT_EQ(Migration::DeclareFinalTypeBasedOnLegacyCatalog("other", nullptr, true), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 1);
    EXPECT_EQ(Ask(Migration::QueryFinalType, "key"), "none");
}

TEST_F(Transactions, WithoutLegacyFilesEveryClassIsUnknown) {
    // SetFolders replaces the list where AppendFolder extends it, so the shipped legacy files are
    // out of reach too and even sQORBmWait is unknown.
    ZUVRuntimeView::SetFolders({_folder.Path()});
    for (const ZUVUnicodeString& legacyClass : {ZUVUnicodeString("A"), sQORBmWait}) {
        EXPECT_THROW(MigratedTypeOf(legacyClass), QORBmInternalError);
        EXPECT_TRUE(TookBanner("BMLegacy_UnknownEntry_ERR_002"));
    }
}

TEST_F(Transactions, EveryMalformedLegacyLineFailsTheLoad) {
    // The catalog is read once a process, so each line is tried in a process of its own. A bad last line is shown
    // without the file's final line end.
    const std::pair<std::string, const char*> files[] = {
        {"A", "\nAfter Type"},     {"A A", "\nAfter Type"}, {"A a", "\nAfter Type"},       {"A #B", "\nAfter Type"},
        {"A#1 B", "\nAfter Type"}, {"A B C", "\n"},         {"A B #base", "\nAfter Type"}, {"A A", "\r"}};
    for (const auto& [line, rest] : files) {
        // Runs in the child process of EXPECT_EXIT. The folder appended there does not pile up in
        // the parent, and each round overwrites the same file.
        const auto load = [&] {
            _folder.WriteCatalog("Client.BMLegacy", "Before Type\n" + line + rest);
            ZUVRuntimeView::AppendFolder(_folder.Path());
            bool thrown = false;
            try {
                MigratedTypeOf("A");
            } catch (const QORBmInternalError&) {
                thrown = true;
            }
            const std::string banners = TakeBanners();
            const bool shown = banners.find("its new type: " + line + " \n") != std::string::npos &&
                               banners.find("could not be loaded") != std::string::npos;
            // The parent sees nothing of the child but its exit code, so all conditions are folded
            // into it. _Exit leaves at once, without running exit handlers or static destructors.
            std::_Exit(thrown && shown && MigratedTypeOf("Before") == "Type" ? 0 : 1);
        };
        EXPECT_EXIT(load(), testing::ExitedWithCode(0), "") << line;
    }
}

TEST_F(Transactions, AReuseScopeKeepsEarlierDeclarationsAndDropsThemAtItsEnd) {
    EXPECT_OK(Reuse::DeclareFinalType("key", ZUVMake<ZUVObject>("Original"), false));
    {
        const QORBmReuseTransactionScope scope;
        EXPECT_TRUE(Reuse::IsRunning());
        // Unlike the legacy declaration of a migration, a null object is turned down here before
        // the reset takes effect, so "key" is still found.
        EXPECT_EQ(Reuse::DeclareFinalType("other", nullptr, true), E_UNEXPECTED);
        EXPECT_EQ(TakeSoftAssertions(), 1);
        EXPECT_EQ(Ask(Reuse::QueryFinalType, "key"), "Original");
    }
    EXPECT_FALSE(Reuse::IsRunning());
    EXPECT_EQ(Ask(Reuse::QueryFinalType, "key"), "none");

    EXPECT_OK(Reuse::DeclareFinalType("key", ZUVMake<ZUVObject>("Original"), false));
    EXPECT_OK(Reuse::DeclareFinalType("other", ZUVMake<ZUVObject>("Copy"), true));
    EXPECT_EQ(Ask(Reuse::QueryFinalType, "key"), "none");
    EXPECT_EQ(Ask(Reuse::QueryFinalType, "other"), "Copy");
    Reuse::StartTransaction();
    Reuse::OnExceptionRaised();
    EXPECT_FALSE(Reuse::IsRunning());
    EXPECT_EQ(Ask(Reuse::QueryFinalType, "other"), "none");
}

TEST_F(Transactions, AnEndedMigrationKeepsOnlyItsRoids) {
    Migration::StartTransaction();
    EXPECT_OK(Migration::DeclareFinalType("key", "Type", false));
    EXPECT_OK(Migration::DeclareFinalIDs("key", "Id", "Roid", false));
    Migration::EndTransaction();
    EXPECT_FALSE(Migration::IsRunning());
    EXPECT_EQ(Ask(Migration::QueryFinalRID, "key"), "Roid");
    EXPECT_EQ(Ask(Migration::QueryFinalID, "key"), "none");
    EXPECT_EQ(Ask(Migration::QueryFinalType, "key"), "none");
}

// Ending the inner scope must not take away a flag that the outer one had set before it.
TEST_F(Transactions, BindingScopesWithTheSameFlagNest) {
    QORBmWorkspaceBindingParams outer;
    outer.StartTransaction(1);
    {
        QORBmWorkspaceBindingParams inner;
        inner.StartTransaction(1);
        inner.EndTransaction();
    }
    EXPECT_EQ(QORBmWorkspaceBindingParams::gGlobalParams, 1u);
    outer.EndTransaction();
    EXPECT_EQ(QORBmWorkspaceBindingParams::gGlobalParams, 0u);
}

TEST_F(Transactions, BindingScopesNest) {
    QORBmWorkspaceBindingParams outer;
    outer.StartTransaction(1);
    QORBmWorkspaceBindingParams inner;
    inner.StartTransaction(2);
    // Flags 1 and 2 combine to 3. When the inner scope fails it takes back its own 2 and leaves 1
    // for the outer scope.
    EXPECT_EQ(QORBmWorkspaceBindingParams::gGlobalParams, 3u);
    inner.OnExceptionRaised();
    EXPECT_EQ(QORBmWorkspaceBindingParams::gGlobalParams, 1u);
    outer.EndTransaction();
    EXPECT_EQ(QORBmWorkspaceBindingParams::gGlobalParams, 0u);

    // The same two objects can start again once they have ended.
    outer.StartTransaction(1);
    inner.StartTransaction(1);
    inner.EndTransaction();
    EXPECT_EQ(QORBmWorkspaceBindingParams::gGlobalParams, 1u);
    outer.EndTransaction();
    EXPECT_EQ(QORBmWorkspaceBindingParams::gGlobalParams, 0u);
}

}  // namespace
