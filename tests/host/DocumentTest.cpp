/*
 * Checks that documents come back from their saved text unchanged, that damaged text is refused
 * without a trace, and that a failed save keeps the old file. Most tests fill the fixture's
 * document, save or dump it, unload it, read the text back and compare. The unloading matters,
 * because the text is loaded again under the same name. Extensions registered for the test's
 * container and root set types note their calls in one shared list, from which the order of
 * loading is read. The index of features by identifier is tested directly, without a document.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "FeatureFixture.h"
#include "host/base/ZUVPath.h"
#include "host/base/ZUVSystem.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/storage/ZUVFeatureIndex.h"
#include "support/Elapsed.h"
#include "support/FullDisk.h"
#include "support/Patterns.h"
#include "support/TemporaryFolder.h"

using testing::ElementsAre;
using testing::IsEmpty;

ZUV_DECLARE_INTERFACE(TestIContainerInit);
class TestIContainerInit : public ZUVExtends<ZUVICbiInitDelegate> {};

namespace {

using namespace std::string_view_literals;

// The sv suffix keeps the characters after the NUL, where a view made from a plain pointer would
// end. Quotes, backslashes, control characters and # are the ones a line-based text format can
// trip over.
constexpr std::string_view kAwkwardText = "a \"b\" \\ \n\r\t\x1f\0 # é"sv;

// The component system makes the extensions that write here, so the test has no object of its own
// to ask and reads this list instead.
std::vector<std::string> gLoadSteps;

class StreamingContainer final : public ZUVINewStream, public ZUVInit {
public:
    HRESULT WriteStream(std::string& stream, bool&) override {
        // A single character is enough to make the dump hold a stream line, without which the load
        // below would have no stream to hand over.
        stream += '0';
        return S_OK;
    }
    HRESULT OnStreamLoaded() override {
        gLoadSteps.emplace_back("stream");
        return S_OK;
    }
    void Init(bool) override { gLoadSteps.emplace_back("init"); }
    ZUVIContainer_var GetRootContainer() override { return nullptr; }
};

class NodeRootDelegates final : public ZUVICbiDelegate {
public:
    HRESULT GetCCPDelegateIID(IID&) override { return E_NOTIMPL; }
    HRESULT GetInitDelegateIID(IID& iid) override {
        // The root set only names an interface. The container's own extension for that interface,
        // NodeContainerInit, does the work.
        iid = IID_TestIContainerInit;
        return S_OK;
    }
    HRESULT GetWorkspace(ZUVBaseUnknown_var&) override { return E_NOTIMPL; }
    HRESULT SetWorkspace(const ZUVBaseUnknown_var&) override { return E_NOTIMPL; }
};

class NodeContainerInit final : public TestIContainerInit {
public:
    // It notes the root set that the container gives as its own, which shows which of several was
    // chosen.
    void Init() override {
        ZUVICbiRootSet_var rootSet;
        ZUVICbiNavContainer_var(this)->GetRootSet(rootSet);
        gLoadSteps.push_back("delegate of " + ZUVISpecObject_var(rootSet)->GetName().Bytes());
    }
};

class DocumentTest : public FeatureFixture {
protected:
    void BuildEveryKindOfValue() const {
        const Feature child = New("child");
        const Feature top = New("top");
        top->SetString(Key("Text"), kAwkwardText);
        // The smallest int has no positive counterpart, so reading its digits first and negating
        // them afterwards would overflow.
        top->SetInteger(Key("Count"), std::numeric_limits<int>::min());
        // The sum is 0.30000000000000004, not 0.3. It takes 17 significant digits to get the same
        // double back.
        top->SetDouble(Key("Ratio"), 0.1 + 0.2);
        top->SetBoolean(Key("Flag"), true);
        top->SetStrings(Key("Texts"), {"", "b c"});
        // A list that is set but empty must stay different from one that was never set, which is
        // checked by IsSet after loading.
        top->SetIntegers(Key("Counts"), {});
        // Negative zero, infinity and NaN have no ordinary digits to tell them by, and the last
        // value needs an exponent.
        top->SetDoubles(Key("Ratios"), {-0.0, HUGE_VAL, NAN, 1e-300});
        top->SetSpecObject(Key("Child"), child);
        top->SetSpecObject(Key("Friends"), NewChild(top, "removed"));
        top->SetSpecObject(Key("Friends"), NewChild(top, "second"));
        // Removing the first friend leaves an empty place at the front of the list. It has to be
        // saved as well, or "second" would move up.
        Remove(top->GetSpecObject(Key("Friends")));
        top->SetExternalLink(Key("Links"), NewIn(NewDocument("other"), "far"));
        // One link leads to another document and one stays within this one, so both forms of a
        // link are written.
        top->SetExternalLink(Key("Links"), child);
        // Added in the order z, a, so sorting by name would show. The second attribute gets no
        // value, but must still be saved.
        top->SetString(top->AddDynamicAttribute("z name", ZUVAttrKind::Text), "value");
        top->AddDynamicAttribute("a name", ZUVAttrKind::Real);
        New("proxy")->SetProvisionalFather(top);
    }

    static std::string ReadFile(const std::string& path) {
        std::string content;
        EXPECT_OK(ZUVReadFile(path, content));
        return content;
    }

    /// What refusing the text as document "main" says.
    static std::string Refusal(std::string_view text) {
        ZUVDocument_var loaded;
        ZUVFileError error;
        // Together with the check below this shows that a refused text leaves no half-built
        // objects behind. The caller must have unloaded "main" before.
        const std::size_t instances = ZUVBaseUnknown::CountInstances();
        EXPECT_EQ(ZUVDocument::Parse("f", text, "main", nullptr, loaded, error), E_FAIL) << text;
        EXPECT_FALSE(loaded || ZUVDocument::Find("main"));
        EXPECT_EQ(ZUVBaseUnknown::CountInstances(), instances);
        return error.Describe().Bytes();
    }

    TemporaryFolder folder;
    // Members are initialised in the order of their declaration, so the folder has to stand above
    // the path built from it.
    const std::string path = folder.Path() + "/main";
};

}  // namespace

ZUV_EXTENSION(StreamingContainer, "StreamingCont", BOA(ZUVINewStream), BOA(ZUVInit));
ZUV_EXTENSION(NodeRootDelegates, "NodeRoot", BOA(ZUVICbiDelegate));
ZUV_EXTENSION(NodeContainerInit, "NodeCont", BOA(TestIContainerInit));

TEST_F(DocumentTest, WhatAnotherProcessSavedLoadsSilentlyAndSavesToTheSameBytes) {
    // The document is filled and saved in a child process, so nothing in this process knows the
    // features that it loads next. _Exit hands over the result of Save as the exit code and skips
    // the exit callbacks and destructors.
    EXPECT_EXIT((BuildEveryKindOfValue(), std::_Exit(document->Save(path))), testing::ExitedWithCode(S_OK), "");
    ASSERT_OK(document->Unload());
    ZUVFileError error;
    ASSERT_OK(ZUVDocument::Load(path, "main", nullptr, document, error)) << error.Describe();
    ASSERT_OK(document->Save(path + ".again"));
    EXPECT_EQ(ReadFile(path + ".again"), ReadFile(path));
    // Neither loading nor saving may report a change, so the journal stays empty.
    EXPECT_THAT(TakeJournal(), IsEmpty());

    const Feature top = FindIn(document, "top");
    EXPECT_EQ(top->GetString(Key("Text")), kAwkwardText);
    EXPECT_EQ(top->GetDouble(Key("Ratio")), 0.1 + 0.2);
    EXPECT_TRUE(top->IsSet(Key("Counts")));
    // The removed child has left the children altogether, while its empty place among the friends
    // remains and reads as "-".
    EXPECT_THAT(NamesOf(top->ListChildren()), ElementsAre("child", "second"));
    EXPECT_THAT(NamesOf(top->ListSpecObjects(Key("Friends"))), ElementsAre("-", "second"));
    EXPECT_THAT(top->ListDynamicAttributes(), ElementsAre(top->GetAttrKey("z name"), top->GetAttrKey("a name")));
    EXPECT_THAT(FindIn(document, "child")->ListReferrers(), ElementsAre(top));
    EXPECT_EQ(FindIn(document, "proxy")->GetFather(), top);
}

TEST_F(DocumentTest, ALoadRunsTheStreamHookThenInitThenTheDelegateOfTheNewestRootSet) {
    ZUVIContainer_var container;
    const std::string before = document->Dump();
    // Creating a container is part of the transaction, so undoing it must bring back the same dump
    // and redoing it must restore the container for the rest of the test.
    Transact([&] { EXPECT_OK(document->CreateContainer("Logic", "StreamingCont", "", container)); });
    EXPECT_EQ(document->CreateContainer("Logic", "StreamingCont", "", container), E_INVALIDARG);
    ASSERT_OK(ZUVHistory::Undo());
    EXPECT_EQ(document->Dump(), before);
    ASSERT_OK(ZUVHistory::Redo());

    New("older", "NodeRoot");
    New("newer", "NodeRoot");
    ZUVInit_var(document->FindContainer("Nodes"))->Init(false);
    const std::string saved = document->Dump();
    EXPECT_THAT(saved, testing::HasSubstr("stream \"0\"\n"));
    ASSERT_OK(document->Unload());

    document = Parse("main", saved);
    // Parsing runs none of the hooks; they wait for InitAfterLoad.
    EXPECT_THAT(gLoadSteps, IsEmpty());
    document->InitAfterLoad();
    EXPECT_THAT(gLoadSteps, ElementsAre("stream", "init", "delegate of newer"));
}

TEST_F(DocumentTest, AFileThatIsCutAnywhereIsRefused) {
    BuildEveryKindOfValue();
    const std::string saved = document->Dump();
    ASSERT_OK(document->Unload());
    // Tries each proper prefix of the text, from nothing up to all but the last character. Each
    // must be refused with a line number and a reason, even where the cut falls at the end of a
    // line.
    for (std::size_t length = 0; length < saved.size(); ++length) {
        EXPECT_THAT(Refusal(saved.substr(0, length)), MatchesPattern("f:[0-9]+: .+"));
    }
}

TEST_F(DocumentTest, AGarbledOrNewerFileIsRefusedWithItsLineAndChangesNothing) {
    // The other document holds a step that can be undone. At the end that step must still be
    // there, so a refused load may not clear the history.
    const Feature bystander = NewIn(NewDocument("other"), "bystander");
    ASSERT_OK(document->Unload());
    Transact([&] { bystander->SetInteger(Key("Count"), 1); });

    EXPECT_EQ(Refusal("ZUVDocument 2\nend\n"), "f:1: the file is of version 2, newer than this program");
    EXPECT_EQ(Refusal("\x89PNG\n"), "f:1: the file is not in the format ZUVDocument");
    EXPECT_EQ(Refusal("ZUVDocument 1\ndocument \"other\"\nend\n"), "f:2: the file does not hold the expected document");

    const std::string head =
        "ZUVDocument 1\ndocument \"main\"\ncontainer \"Nodes\" \"NodeCont\" \"ZUVFeatCont\"\ncatalog \"Nodes.feat\"\n"
        "feature a Node \"a\"\n";
    for (const auto& [lines, described] : {
             std::pair("garbage", "f:6: the line is of no known kind"),
             {"set Size 1", "f:6: the feature's type has no such attribute"},
             {"set Count 99999999999", "f:6: a number is expected"},
             {"set Count 1 2", "f:6: the line goes on after its end"},
             {"set Text \"open", "f:6: the text is not closed"},
             {"set Text \"\\q\"", "f:6: the text holds an unknown escape"},
             {"set Friend to . \"\" \"a\"\nset Friend to . \"\" \"a\"", "f:7: the attribute is set twice"},
             {"dynamic \"x\" owning a", "f:6: a dynamic attribute cannot be of that kind"},
             {"feature a Node \"again\"", "f:6: the feature's identifier is in use"},
             {"feature b Gadget \"b\"", "f:6: the catalog has no such feature type"},
             {"catalog \"Gone.feat\"", "f:6: the feature catalog Gone.feat is not available"},
             {"container \"Other\" \"Node\" \"\"",
              "f:6: the container's name is in use, or its types are no container types"},
             {"set Children b", "f:6: the document has no feature of that identifier"},
             {"set Children b b\nfeature b Node \"b\"", "f:6: a feature has two fathers"},
             {"set Child b c\nfeature b Node \"b\"\nfeature c Node \"c\"", "f:6: the attribute is no list"},
             {"set Child b\nfeature b Node \"b\"\nset Child a", "f:5: the feature owns itself"},
             {"end\nfeature b Node \"b\"", "f:7: the file goes on after its end"},
         }) {
        EXPECT_EQ(Refusal(head + lines + "\nend\n"), described);
    }
    EXPECT_TRUE(ZUVHistory::CanUndo());
}

/// A document saved once and changed since, so that a save that fails has an old file to keep.
class FailedSave : public DocumentTest {
protected:
    // Call it inside ASSERT_NO_FATAL_FAILURE: a failed assertion in here leaves only this method,
    // and the test would go on without an old file.
    void SaveAndChange(const std::string& where) {
        ASSERT_OK(document->Save(where));
        old = ReadFile(where);
        // The long text makes the new file differ from the old one and need far more room on the
        // disk.
        New("node")->SetString(Key("Text"), std::string(100'000, 'x'));
    }

    std::string old;
};

TEST_F(FailedSave, WhenTheTemporaryCannotBeMadeLeavesTheOldFileWhole) {
    ASSERT_NO_FATAL_FAILURE(SaveAndChange(path));
    // This repeats the name that a save gives its temporary: path, process number and .tmp. A
    // folder of that name keeps the file from being created. If the naming changes in the save, it
    // must change here as well.
    const ZUVUnicodeString temporary = path + "." + std::to_string(ZUVProcessId()) + ".tmp";
    ASSERT_OK(ZUVCreateFolder(temporary));
    EXPECT_EQ(document->Save(path), E_FAIL);
    EXPECT_EQ(ReadFile(path), old);
    std::filesystem::remove(ZUVFileSystemPath(temporary.Bytes()));
    // With the obstacle gone the same save succeeds, so the earlier failure left the document fit
    // to be saved.
    EXPECT_OK(document->Save(path));
    EXPECT_NE(ReadFile(path), old);
}

TEST_F(FailedSave, WhenTheDiskFillsLeavesTheOldFileWhole) {
    std::string absence;
    const std::unique_ptr<FullDisk> disk = FullDisk::Make(absence);
    ASSERT_TRUE(disk) << absence;
    const std::string onTheDisk = disk->Folder() + "/main";
    ASSERT_NO_FATAL_FAILURE(SaveAndChange(onTheDisk));
    // The exit code is 1 for a failed save, 0 for one that succeeded, and 2 where the disk could not be filled.
    const auto saveOnAFullDisk = [&] { std::_Exit(!disk->Fill() ? 2 : FAILED(document->Save(onTheDisk)) ? 1 : 0); };
    // The disk is filled and the save tried in a child process. Its _Exit skips destructors, so
    // the child does not clean up the folder that this process looks into next.
    EXPECT_EXIT(saveOnAFullDisk(), testing::ExitedWithCode(1), "");
    EXPECT_EQ(ReadFile(onTheDisk), old);
    // The temporary went with the failed save: the folder holds the old file alone.
    EXPECT_EQ(ReadFiles(disk->Folder()).size(), 1u);
}

TEST_F(DocumentTest, NestingOfAnyDepthIsSavedLoadedCopiedAndRemoved) {
    // One recursive call per level could exhaust the stack at this depth, so saving, loading,
    // copying and removing have to cope without it.
    constexpr int kDepth = 50'000;
    Feature deepest = New("top");
    for (int depth = 1; depth < kDepth; ++depth) deepest = NewChild(deepest, "nested");
    const std::string saved = document->Dump();
    ASSERT_OK(document->Unload());

    document = Parse("main", saved);
    const ZUVIContainer_var container = document->FindContainer("Nodes");
    const Feature top = FindIn(document, "top");
    Transact([&] {
        ZUVSpecObjServices::DeepCopy(top, container);
        Remove(top);
    });
    // The copy adds 50,000 features and the removal takes the original 50,000 away, so one chain
    // is left.
    EXPECT_EQ(container->ListMembers("Node").Size(), kDepth);
    ASSERT_OK(ZUVHistory::Undo());
    // The comparison is made inside EXPECT_TRUE so that a failure does not print two very long
    // texts.
    EXPECT_TRUE(document->Dump() == saved);
}

TEST(FeatureIndex, FindsEachFeatureThroughGrowthErasureAndTheReuseOfErasedSlots) {
    constexpr std::uint64_t kCount = 1000;
    // The index keeps addresses only, so any distinct ones stand for features.
    std::vector<std::uint64_t> places(kCount + 1);
    const auto feature = [&](std::uint64_t number) { return reinterpret_cast<ZUVFeature*>(&places[number]); };
    // Identifiers one after the other, identifiers that all start on a few slots, the smallest and the largest ones.
    constexpr std::pair<std::uint64_t, std::uint64_t> kFirstAndStride[] = {
        {7, 1}, {7, 1024}, {0, 1}, {UINT64_MAX - 10 * kCount + 1, 1}};
    // With a stride of 1024 the identifiers share their ten low bits. The last start is chosen so
    // that number 9999, the highest used, gives exactly UINT64_MAX and nothing wraps round.
    for (const auto& [first, stride] : kFirstAndStride) {
        const auto id = [&](std::uint64_t number) { return first + number * stride; };
        ZUVFeatureIndex index;
        for (std::uint64_t number = 0; number < kCount; ++number)
            EXPECT_TRUE(index.Insert(id(number), *feature(number)));
        // A second insertion under a known identifier is refused, and the first address stays.
        EXPECT_FALSE(index.Insert(id(5), *feature(kCount)));
        EXPECT_EQ(index.Find(id(5)), feature(5));
        for (std::uint64_t number = 0; number < kCount; number += 2) index.Erase(id(number));
        // Erasing an identifier that is already gone, or one that was never there, must change
        // nothing.
        index.Erase(id(0));
        index.Erase(id(kCount));
        // Identifiers that come and go leave erased slots behind, which later insertions fill or a rebuild drops.
        for (std::uint64_t number = kCount; number < 10 * kCount; ++number) {
            EXPECT_TRUE(index.Insert(id(number), *feature(kCount)));
            index.Erase(id(number));
        }
        // Every fourth number, half of those erased, returns after 9000 others have come and gone.
        for (std::uint64_t number = 0; number < kCount; number += 4)
            EXPECT_TRUE(index.Insert(id(number), *feature(number)));
        for (std::uint64_t number = 0; number <= kCount; ++number) {
            // Odd numbers were never erased and multiples of four came back. Those with remainder
            // 2, such as 2 and 6, stay out, and so does kCount.
            const bool isIn = number < kCount && number % 4 != 2;
            EXPECT_EQ(index.Find(id(number)), isIn ? feature(number) : nullptr)
                << first << " " << stride << " " << number;
        }
    }
}

TEST(FeatureIndex, TwoRunsOfIdentifiersOnTheSameSlotsTakeLinearTime) {
    // A document loaded and then added to holds the identifiers of two random starts, one after the other from each.
    // Starts that differ by a multiple of the table's size are the worst case for slots chosen by the low bits.
    constexpr std::uint64_t kOtherStart = std::uint64_t{1} << 40;
    const auto timeToIndex = [](std::uint64_t count) {
        // One address can stand for every feature, since only the identifiers matter for the time.
        std::uint64_t place = 0;
        ZUVFeature& feature = *reinterpret_cast<ZUVFeature*>(&place);
        auto fastest = std::chrono::steady_clock::duration::max();
        // The fastest of three rounds counts, as other work on the machine can only make a round
        // slower.
        for (int round = 0; round < 3; ++round) {
            ZUVFeatureIndex index;
            // The two runs grow in turn, so each insertion meets the other run at its current
            // length.
            const auto insertBothRuns = [&] {
                for (std::uint64_t number = 0; number < count; ++number) {
                    EXPECT_TRUE(index.Insert(number, feature));
                    EXPECT_TRUE(index.Insert(kOtherStart + number, feature));
                }
            };
            fastest = std::min(fastest, TimeOf(insertBothRuns));
            // The last identifier of the second run is found and the one after it is not, so both
            // a hit and a miss end properly.
            EXPECT_TRUE(index.Find(kOtherStart + count - 1) && !index.Find(kOtherStart + count));
        }
        return fastest;
    };
    // Linear growth would give a factor of about 20, and the limit of 100 leaves five times that
    // for noise while staying well below 400.
    const auto forFew = timeToIndex(2'000);
    // Twenty times the identifiers would take four hundred times as long if each probed the run of the other start.
    EXPECT_LT(timeToIndex(40'000), 100 * forFew);
}
