#include "catalog/QORBmeCatalog.h"
#include "diagnostics/QORBmInternalError.h"
#include "host/base/ZUVRuntimeView.h"
#include "host/component/ZUVObject.h"
#include "host/manufacturing/WUNPLMBmUxrRuntimeController.h"
#include "schema/BmeKeys.h"
#include "support/Fixture.h"
#include "support/NullDeviceCatalog.h"
#include "support/TemporaryFolder.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

/// The shipped catalog, followed by a client's file.
class LateTypeCatalog : public Fixture {
protected:
    LateTypeCatalog() { ZUVRuntimeView::AppendFolder(_folder.Path()); }

    HRESULT LoadWith(std::string_view content) {
        _client = _folder.WriteCatalog("Client.BMCatalog", content);
        return _catalog.Init(true);
    }

    /// The banners of a load that must fail.
    std::string FailureWith(std::string_view content) {
        EXPECT_THROW(LoadWith(content), QORBmInternalError) << content;
        const std::string banners = TakeBanners();
        EXPECT_THAT(banners, HasSubstr("Diagnostic : The catalog of behavior types could not be loaded."));
        return banners;
    }

    bool Knows(const char* lateType) const { return _catalog.GetCatalogEntry(lateType) != nullptr; }

    TemporaryFolder _folder;
    std::string _client;
    QORBmeCatalog& _catalog = QORBmeCatalog::GetBmeCatalog();
};

TEST_F(LateTypeCatalog, TheShippedFileDeclaresEveryLateTypeOfTheNameTable) {
    ASSERT_OK(QORBmeCatalogInitOnce());
    EXPECT_EQ(QORBmeCatalogInitOnce(), S_FALSE);
    constexpr std::size_t kFirstFrontName = 16;
    for (std::size_t position = kFirstFrontName; position < BmeKey::size(); ++position) {
        const ZUVUnicodeString& name = BmeKey::KEYS[position];
        if (!name.Bytes().starts_with("QORBme")) continue;
        EXPECT_TRUE(_catalog.LateTypeInherit(name, "QORBmeEntity")) << name;
        EXPECT_TRUE(ZUVObject(name).IsAKindOf("QORBmeEntity")) << name;
    }
}

TEST_F(LateTypeCatalog, AClientTypeJoinsTheTreeButOnlyTheMasterHasBaseTypes) {
    ASSERT_OK(LoadWith("Leaf Middle\nMiddle\tQORBmeWait  #BASE #abstract #base #local"));
    const QORBmeCatalogEntry* const leaf = _catalog.GetCatalogEntry("Leaf");
    ASSERT_TRUE(leaf);
    EXPECT_FALSE(leaf->IsBase() || leaf->IsLocal() || leaf->IsAbstract());
    const QORBmeCatalogEntry* const middle = leaf->GetSuperEntry();
    EXPECT_TRUE(middle->IsBase() && middle->IsLocal() && middle->IsAbstract());
    EXPECT_EQ(leaf->GetCatalogPath(), _client);
    EXPECT_EQ(leaf->GetBaseType()->GetName(), "QORBmeWait");
    EXPECT_TRUE(ZUVObject("Leaf").IsAKindOf("QORBmeInstruction"));
    EXPECT_FALSE(_catalog.LateTypeInherit("QORBmeWait", "Leaf"));
    EXPECT_FALSE(_catalog.LateTypeInherit("Leaf", "Unknown"));
    EXPECT_FALSE(Knows("leaf"));

    EXPECT_EQ(_catalog.GetCatalogEntry("QORBmeEntity")->GetBaseType(), nullptr);
    EXPECT_EQ(TakeSoftAssertions(), 1);
}

TEST_F(LateTypeCatalog, CommentsAndBlankLinesAreDropped) {
    for (const char* text : {"(* a (* b *) B QORBmeWait *)A QORBmeWait", "(*)A QORBmeWait", "*)A QORBme*)Wait",
                             "A (* one\nB QORBmeWait\n*) QORBmeWait", " \t\r\n\r\nA QORBmeWait\r\n \r\n",
                             "A QORBmeWait(* unclosed\nB QORBmeWait"}) {
        ASSERT_OK(LoadWith(text)) << text;
        EXPECT_TRUE(_catalog.LateTypeInherit("A", "QORBmeWait")) << text;
        EXPECT_FALSE(Knows("B")) << text;
    }
    EXPECT_OK(LoadWith(""));
    EXPECT_OK(LoadWith("(* nothing *)"));
    EXPECT_FALSE(Knows("A"));
}

TEST_F(LateTypeCatalog, AMalformedLineStopsTheLoadAndIsShown) {
    for (const std::string line :
         {"A", "A A", "A a", "A#1 QORBmeWait", "A #base", "A QORBmeWait #final", "A QORBmeWait base"}) {
        const std::string banners = FailureWith("Before QORBmeWait\n" + line + "\nAfter QORBmeWait");
        EXPECT_THAT(banners, AllOf(HasSubstr(_client), HasSubstr(": " + line + " \n\"Catalog Inconsistency\"")));
        EXPECT_EQ(_catalog.Init(false), S_FALSE);
        EXPECT_TRUE(Knows("Before"));
        EXPECT_FALSE(Knows("After"));
    }
    // A line break that ends the file stays in the last line; before it, a break only cuts.
    for (const std::string ending : {"\n", "\r", "\r\n"}) {
        const std::string shown = ending == "\r\n" ? "" : ending;
        EXPECT_THAT(FailureWith("Before QORBmeWait\nA #base" + ending),
                    HasSubstr(": A #base" + shown + " \n\"Catalog Inconsistency\""));
    }
}

TEST_F(LateTypeCatalog, ConflictsBetweenFilesFailTheLoad) {
    std::string banners = FailureWith("QORBmeWait QORBmeLoop");
    EXPECT_THAT(banners,
                AllOf(HasSubstr("QORBmeWait is declared twice"), HasSubstr("QORBm2.BMCatalog and in " + _client)));
    banners = FailureWith("A QORBmeEntity\nB QORBmeEntity");
    EXPECT_THAT(banners,
                AllOf(HasSubstr("A of " + _client + " cannot derive from QORBmeEntity"), HasSubstr("Type B of")));
}

TEST_F(LateTypeCatalog, OnlyTheFirstFileWithTheMastersNameIsTheMaster) {
    _folder.WriteCatalog("QORBm2.BMCatalog", "Second QORBmeWait #base");
    ASSERT_OK(_catalog.Init(false));
    EXPECT_EQ(_catalog.GetCatalogEntry("Second")->GetBaseType()->GetName(), "QORBmeWait");

    // It is read first although the client's file sorts before it.
    ZUVRuntimeView::SetFolders({_folder.Path()});
    _folder.WriteCatalog("QORBm2.BMCatalog", "Second QORBmeEntity #base");
    ASSERT_OK(LoadWith("Third Second"));
    EXPECT_EQ(_catalog.GetCatalogEntry("Third")->GetBaseType()->GetName(), "Second");
}

TEST_F(LateTypeCatalog, ASecondMasterDeclaringTheRootAndAnExtendedLocalTypeFailTheLoad) {
    _folder.WriteCatalog("QORBm2.BMCatalog", "QORBmeEntity QORBmeWait");
    EXPECT_THAT(FailureWith(""), HasSubstr("QORBmeEntity is declared twice"));

    // Alone in the runtime view, without the message texts.
    ZUVRuntimeView::SetFolders({_folder.Path()});
    _folder.WriteCatalog("QORBm2.BMCatalog", "Private QORBmeEntity #base #local");
    EXPECT_THROW(LoadWith("Leaf Private"), QORBmInternalError);
    EXPECT_THAT(TakeBanners(), AllOf(HasSubstr("BMCatalog_LocalLateTypeCannotBeExtendedOutside_ERR_002"),
                                     HasSubstr("Diagnostic : BMCatalog_InitializationIssue_ERR_000")));
}

TEST_F(LateTypeCatalog, AnUndeclaredSuperTypeIsolatesAllBelowIt) {
    ASSERT_OK(LoadWith("A Ghost\nB Ghost\nA1 A\nB1 B\nB2 B\nSound QORBmeWait"));
    EXPECT_THAT(TakeBanners(), AllOf(HasSubstr("Type B of " + _client + " has the super type Ghost"),
                                     HasSubstr("Ghost, B, B2, B1, A, A1.")));
    for (const char* name : {"Ghost", "A", "A1", "B", "B1", "B2"}) EXPECT_FALSE(Knows(name)) << name;
    EXPECT_TRUE(Knows("Sound"));
}

TEST_F(LateTypeCatalog, ACycleIsIsolatedAndNeverHangsALookup) {
    ASSERT_OK(LoadWith("A B\nB C\nC A\nTail B"));
    EXPECT_TRUE(TookBanner("derives from itself"));
    for (const char* name : {"A", "B", "C", "Tail"}) EXPECT_FALSE(Knows(name)) << name;

    FailureWith("A B\nB A\nmalformed");
    EXPECT_FALSE(_catalog.LateTypeInherit("A", "QORBmeWait"));
}

TEST_F(LateTypeCatalog, AMissingMasterOrUnreadableFileIsAFailedLoadThatIsNotRetried) {
    struct WithoutMaster : WUNPLMBmUxrRuntimeController {
        bool IsCatalogAvailable(std::string_view fileName) const override { return fileName != "QORBm2.BMCatalog"; }
    };
    {
        const WithoutMaster controller;
        EXPECT_THROW(QORBmeCatalogInitOnce(), QORBmInternalError);
        EXPECT_TRUE(TookBanner("could not be loaded"));
    }
    EXPECT_EQ(QORBmeCatalogInitOnce(), S_FALSE);
    EXPECT_FALSE(Knows("QORBmeWait"));

    ASSERT_OK(LoadWith(""));
    ASSERT_TRUE(_folder.WriteUnreadableCatalog("Unreadable.BMCatalog"));
    EXPECT_THAT(FailureWith(""), HasSubstr("Expecting successfull HResult"));
}

TEST_F(LateTypeCatalog, AFileThatOpensButHasNoSizeFailsTheLoadWithoutTheBannerOfAFailedCall) {
    std::string absence;
    const std::unique_ptr<NullDeviceCatalog> nullDevice = NullDeviceCatalog::Make(absence);
    ASSERT_TRUE(nullDevice) << absence;
    ASSERT_OK(LoadWith(""));
    ZUVRuntimeView::AppendFolder(nullDevice->Folder());
    const std::string banners = FailureWith("");
    EXPECT_THAT(banners, testing::Not(HasSubstr("Expecting successfull HResult")));
}

TEST_F(LateTypeCatalog, AProposedTypeMustBeAConcreteKindOfItsBase) {
    ASSERT_OK(LoadWith("Vague QORBmeWait #abstract"));
    EXPECT_OK(_catalog.CheckInputConsistency("QORBmeWait", "QORBmeWait"));
    EXPECT_OK(_catalog.CheckInputConsistency("QORBmeLocalActivity", "QORBmeGrab"));
    const struct {
        const char *base, *proposed, *reason;
    } refusals[] = {
        {"QORBmeWait", "", "No type was proposed for an object of base type QORBmeWait."},
        {"QORBmeWait", "Ghost", "Ghost, proposed for an object of base type QORBmeWait, is not declared"},
        {"Ghost", "QORBmeWait", "-\"Invalid Usage\""},
        {"QORBmeWait", "QORBmeLoop", "QORBmeLoop is not a kind of QORBmeWait"},
        {"QORBmeWait", "Vague", "Vague, proposed for an object of base type QORBmeWait, is abstract"},
    };
    for (const auto& [base, proposed, reason] : refusals) {
        EXPECT_EQ(_catalog.CheckInputConsistency(base, proposed), E_FAIL);
        EXPECT_THAT(TakeBanners(), AllOf(HasSubstr(reason), HasSubstr("Invalid Usage")));
    }
}

}  // namespace
