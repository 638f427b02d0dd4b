/*
 * Runs the host's base services against real files, environment variables and child processes.
 * Tests that need files write them to the fixture's temporary folder, and those that look up
 * catalogs or walk resources first point the runtime view at that folder. The runtime view, the
 * environment and the switches are state of the whole process, so a lookup must come after the
 * call that sets them. Exits are tried in child processes, and the fixture's own checks are tried
 * by running an inner test whose failure the outer one intercepts.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest-spi.h>

#include "host/base/ZUVError.h"
#include "host/base/ZUVMsgCatalog.h"
#include "host/base/ZUVPath.h"
#include "host/base/ZUVRuntimeView.h"
#include "host/base/ZUVSystem.h"
#include "host/base/ZUVToken.h"
#include "host/base/ZUVUuid.h"
#include "host/component/ZUVCallbackManager.h"
#include "interfaces/support/QORBmActivation.h"
#include "support/Fixture.h"
#include "support/Patterns.h"
#include "support/TemporaryFolder.h"

namespace {

using testing::ElementsAre;

class BaseServices : public Fixture {
protected:
    TemporaryFolder _folder;
};

TEST_F(BaseServices, TokensSkipRunsOfSeparators) {
    ZUVToken tokens(",,a b,, c,");
    EXPECT_EQ(tokens.GetNextToken(","), "a b");
    // The separators may change between calls. With the space now a separator too, the rest comes
    // out as "c"; the comma alone would leave " c".
    EXPECT_THAT(tokens.GetRemainingTokens(", "), ElementsAre("c"));
    // An empty token marks the end of the text, which works as an end sign because runs of
    // separators never yield one.
    EXPECT_EQ(tokens.GetNextToken(","), "");
}

TEST_F(BaseServices, IdentifiersAreDistinctAndOfTheStandardForm) {
    std::set<std::string> texts;
    // The set drops duplicates, so a size of 200 proves that no two identifiers were equal.
    for (int i = 0; i < 200; ++i) texts.insert(ZUVUuid().UUID_to_chaine().Bytes());
    EXPECT_EQ(texts.size(), 200u);
    // The fixed 4 is the version digit of a random UUID, and 8, 9, a or b is the digit that
    // carries its variant bits.
    EXPECT_THAT(texts,
                testing::Each(MatchesPattern("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
}

TEST_F(BaseServices, WalkerKeepsTheOrderOfFoldersSortsWithinThemAndVisitsNoneTwice) {
    // Creation order is the reverse of name order here, and z is listed before a below. Neither
    // creation order nor one sort over all the folders could give the expected lists.
    const std::string late = _folder.Write("z/sub/dir/b.cat", "");
    const std::string early = _folder.Write("z/sub/dir/ab.cat", "");
    const std::string other = _folder.Write("a/sub/dir/b.cat", "");
    // Two decoys: a name that has .cat only in its middle, and a file one level above the folder
    // walked.
    _folder.Write("z/sub/dir/b.cat.old", "");
    _folder.Write("z/sub/c.cat", "");
    const std::string root = _folder.Path();
    // The missing folder is passed over, and a/../z is the first folder in another spelling, so
    // its files must not be listed a second time.
    ZUVRuntimeView::SetFolders({root + "/z", root + "/missing", root + "/a", root + "/a/../z"});

    const ZUVSysRTVWalker walker({"sub", "dir"});
    EXPECT_THAT(walker.ListFiles(".cat"), ElementsAre(early, late, other));
    EXPECT_THAT(walker.FindFiles("b.cat"), ElementsAre(late, other));
    // Seen from z/sub/dir this names z/sub/c.cat, which exists, but a search does not leave the
    // folder it walks.
    EXPECT_THAT(walker.FindFiles("../c.cat"), testing::IsEmpty());
}

TEST_F(BaseServices, TheEnvironmentNamesTheRuntimeView) {
    // Whole paths of this system, which begin with a drive's name on some.
    const std::string one = _folder.Path() + "/one";
    const std::string two = _folder.Path() + "/two";
    const std::string separator(ZUVPathListSeparator());
    // The doubled separator makes an empty entry between the two paths, which must not become a
    // folder of its own.
    ZUVSetEnv("ZUV_RUNTIME_VIEW", (one + separator + separator + two).c_str());
    EXPECT_THAT(ZUVRuntimeView::GetFolders(), ElementsAre(one, two));
}

TEST_F(BaseServices, MessagesAreFilledInOnePassAndTheFirstFolderWins) {
    // No folder holds the catalog yet, so the default comes back as it stands, with /p1 unfilled
    // although a parameter was given.
    EXPECT_EQ(ZUVMsgCatalog::BuildMessage("Test", "Pair", {"a"}, "default /p1"), "default /p1");
    // The text covers a commented-out entry for the same key, CRLF line ends, escaped quotes, an
    // escaped line break and a place, /p3, for which no parameter is given.
    _folder.Write("1/messages/Test.ZUVNls",
                  "// Pair = \"old\";\r\nPair=\"/p2 \\\"and\\\"\\n/p1/p3\";\r\nBlank = \"\";");
    _folder.Write("2/messages/Test.ZUVNls", "Pair = \"hidden\";\nMore = \"in/put\";\n");
    ZUVRuntimeView::SetFolders({_folder.Path() + "/1", _folder.Path() + "/2"});

    // The parameters look like places themselves: /p2 becomes "/p2" and /p1 becomes "/p1",
    // swapped. A second pass would replace the inserted texts again. The unmatched /p3 vanishes.
    EXPECT_EQ(ZUVMsgCatalog::BuildMessage("Test", "Pair", {"/p2", "/p1"}), "/p1 \"and\"\n/p2");
    // The first folder wins key by key, not file by file, so More is still found in the second.
    // Its "/p" has no digit after it and stays plain text.
    EXPECT_EQ(ZUVMsgCatalog::BuildMessage("Test", "More"), "in/put");
    EXPECT_EQ(ZUVMsgCatalog::BuildMessage("Test", "Unknown"), "");
    EXPECT_EQ(ZUVMsgCatalog::BuildMessageOrKey("Test", "Unknown"), "Unknown");
    // An entry with an empty text counts as no text, so the key is shown for it too.
    EXPECT_EQ(ZUVMsgCatalog::BuildMessageOrKey("Test", "Blank"), "Blank");
}

TEST_F(BaseServices, AnErrorIsThrownAsItsOwnClassWithItsPlaceAndTexts) {
    _folder.Write("messages/Test.ZUVNls", "Jam = \"/p1 is stuck.\";\nJam.Advice = \"Pull.\";");
    ZUVRuntimeView::AppendFolder(_folder.Path());
    ZUVInternalError error("Jam", "Test");
    error.SetNLSDiagnosticParams({"Door"});
    // The clone is held by its base class, so Throw has to raise the object's real class; throwing
    // a copy made as ZUVError would miss the catch clause below. The clone must also carry the
    // parameter "Door".
    const std::unique_ptr<ZUVError> clone = error.CloneSelf();
    try {
        clone->Throw("Door.cpp", 7);
    } catch (const ZUVInternalError& caught) {
        // The entry under the key with ".Advice" is appended on a line of its own.
        EXPECT_EQ(caught.GetNLSMessage(), "Door is stuck.\nPull.");
        EXPECT_EQ(caught.GetSourceFileName(), "Door.cpp");
        EXPECT_EQ(caught.GetSourceLineNumber(), 7);
    }
}

TEST_F(BaseServices, ReplacingAFileLeavesNoTemporaryWhetherItWorksOrNot) {
    const std::string path = _folder.Write("file", "old");
    // The length is given because the literal holds a NUL. The CR and LF would show a file opened
    // in text mode, where some systems translate line ends.
    const std::string bytes("new\0\r\n", 6);
    std::string content;
    EXPECT_OK(ZUVReplaceFile(path, bytes));
    EXPECT_OK(ZUVReadFile(path, content));
    EXPECT_EQ(content, bytes);

    // A folder with something in it stands where the file should go, so the replacement has to
    // fail after it was asked for.
    _folder.Write("folder/inner", "");
    EXPECT_EQ(ZUVReplaceFile(_folder.Path() + "/folder", "text"), E_FAIL);
    EXPECT_EQ(ZUVReadFile(_folder.Path() + "/folder", content), E_FAIL);
    EXPECT_EQ(ZUVReadFile(_folder.Path() + "/missing", content), E_FAIL);
    // The two entries are "file" and "folder"; a temporary left by either call would be a third.
    // The empty braces stand for the end iterator.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ZUVFileSystemPath(_folder.Path())), {}), 2);
}

TEST_F(BaseServices, APathThatIsNoUtf8TextNamesAMissingFileAndRaisesNothing) {
    // The byte ff never occurs in UTF-8, and c3 opens a sequence that is cut short. Turning such a
    // path into a system file name must give a failure code, not an exception.
    const std::string path = _folder.Path() + "/missing\xff\xc3";
    std::string content;
    EXPECT_EQ(ZUVReadFile(path, content), E_FAIL);
    ZUVUnicodeString folder;
    ZUVUnicodeString fileName;
    ZUVSplitPath(path, folder, fileName);
    EXPECT_EQ(folder, _folder.Path());
}

TEST_F(BaseServices, ExitCallbacksRunOnceByLevelHoweverTheProcessEnds) {
    // The callbacks are registered against the order of their levels, so "early," first shows that
    // the level decides.
    const auto endWith = [](void (*end)(int)) {
        ZUVCallOnExit([](int) { return std::fputs("late.", stderr); }, 3);
        ZUVCallOnExit([](int) { return std::fputs("early,", stderr); }, 1);
        end(5);
    };
    // EXPECT_EXIT runs the call in a child process, so this process registers nothing. The pattern
    // is anchored at both ends, so a callback that ran twice would not match.
    EXPECT_EXIT(endWith(ZUVExit), testing::ExitedWithCode(5), ContainsPattern("^early,late.$"));
    EXPECT_EXIT(endWith(std::exit), testing::ExitedWithCode(5), ContainsPattern("^early,late.$"));
}

TEST_F(BaseServices, ACallbackReachesItsSubscriberThroughItsVirtualBaseAndRefusesOneOfAnotherClass) {
    struct Counter {
        int heard = 0;
    };
    // C++ has no static_cast from a virtual base down to a derived class, so the way from the
    // subscriber to Listener must be found at run time.
    struct Listener final : Counter, virtual ZUVBaseUnknown {
        void OnEvent(const char*, void*, ZUVNotification*, void*, ZUVCallback) { ++heard; }
    };
    struct Other : virtual ZUVBaseUnknown {};
    Listener listener;
    Other other;
    ZUVCallbackManager manager;
    manager.AddCallback(&listener, "Event", &Listener::OnEvent);
    manager.DispatchCallbacks("Event", nullptr);
    EXPECT_EQ(listener.heard, 1);

    // Subscribing with a method of another class is accepted; the mismatch shows only on delivery,
    // when the cast fails.
    manager.AddCallback(&other, "Event", &Listener::OnEvent);
    EXPECT_THROW(manager.DispatchCallbacks("Event", nullptr), std::bad_cast);
    // The listener subscribed first, so it heard the second event before the other one's cast
    // threw.
    EXPECT_EQ(listener.heard, 2);
}

TEST_F(BaseServices, SubscriptionsMayChangeDuringADelivery) {
    struct Listener : ZUVBaseUnknown {
        // The pointer given on subscribing comes back as the action, so each subscription can run
        // a function of its own.
        void OnEvent(const char*, void*, ZUVNotification*, void* action, ZUVCallback) {
            (*static_cast<std::function<void()>*>(action))();
        }
    } first, second, third;
    ZUVCallbackManager manager;
    std::string heard;
    std::function<void()> plain = [&] { heard += "plain "; };
    std::function<void()> added = [&] { heard += "added "; };
    // It runs in the middle of a delivery, where it ends its own subscription, ends one whose turn
    // has yet to come, and adds a new one.
    std::function<void()> meddling = [&] {
        manager.RemoveSubscriberCallbacks(&first);
        manager.RemoveSubscriberCallbacks(&second);
        manager.AddCallback(&second, "Event", &Listener::OnEvent, &added);
        heard += "meddling ";
    };
    manager.AddCallback(&first, "Event", &Listener::OnEvent, &meddling);
    manager.AddCallback(&second, "Event", &Listener::OnEvent, &plain);
    manager.AddCallback(&third, "Other", &Listener::OnEvent, &plain);
    const ZUVCallback last = manager.AddCallback(&third, "Event", &Listener::OnEvent, &plain);

    manager.DispatchCallbacks("Event", nullptr);
    // The second's old subscription was removed before its turn, and its new one waits for the
    // next delivery. The third still gets its turn, although entries around it changed.
    EXPECT_EQ(heard, "meddling plain ");
    // This takes away one subscription by its identifier. With the first's gone as well, only
    // "added" is left to hear the event.
    manager.RemoveCallback(last);
    manager.DispatchCallbacks("Event", nullptr);
    EXPECT_EQ(heard, "meddling plain added ");
}

TEST_F(BaseServices, SwitchesFollowTheirDefaultTheEnvironmentAndCalls) {
    ZUVSetEnv("QORBM_MaxJoints", "6");
    ZUVSetEnv("QORBM_Engine", "nonsense");
    EXPECT_EQ(QORBmActivation::GetPositionVariablesMaxJoints(), 6);
    EXPECT_TRUE(QORBmeActivation::IsBmeActivated());
    EXPECT_EQ(QORBmeActivation9::GetCustomInstructionWarningLimit(), -1);

    QORBmSwitches::Set(QORBmSwitch::ArrayFullScope, false);
    EXPECT_FALSE(QORBmActivation::IsArrayVarOrFullScopeActivated());
    // Either of the two scopes is enough: the full one is still switched off here.
    QORBmSwitches::Set(QORBmSwitch::ArrayVarScope, true);
    EXPECT_TRUE(QORBmActivation::IsArrayVarOrFullScopeActivated());
    QORBmSwitches::Reset();
    EXPECT_FALSE(QORBmActivation::IsArrayVarScopeActivated());
}

/// A test of its own, run inside another one, which ends when it goes out of scope.
class InnerTest final : public Fixture {
public:
    using Fixture::TakeSoftAssertions;
    using Fixture::TookBanner;
    // The class needs a body to be instantiated, but no one runs it: the tests below use only its
    // construction and destruction.
    void TestBody() override {}
};

TEST_F(BaseServices, AnyTestFailsOnASoftAssertionOrBannerThatItDidNotTake) {
    // The inner test ends inside the intercepted braces, so the failure it reports on destruction
    // is caught here instead of failing the outer test.
    EXPECT_NONFATAL_FAILURE(
        {
            InnerTest inner;
            ZUV_SOFT_ASSERTION();
        },
        "unexpected soft assertions");
    EXPECT_NONFATAL_FAILURE(
        {
            InnerTest inner;
            ZUVPrintBanner("#QOR# stray\n");
        },
        "unexpected banners:\n#QOR# stray");
    {
        // Nothing intercepts failures here, so both must be taken before the brace closes or the
        // outer test fails.
        InnerTest inner;
        ZUV_SOFT_ASSERTION();
        ZUVPrintBanner("#QOR# expected\n");
        EXPECT_EQ(inner.TakeSoftAssertions(), 1);
        EXPECT_TRUE(inner.TookBanner("expected"));
    }
    // The outer test hears again what comes after the inner one.
    ZUV_SOFT_ASSERTION();
    EXPECT_EQ(TakeSoftAssertions(), 1);
}

}  // namespace

TEST_F(BaseServices, AStartedProgramGetsItsArgumentsAsTheyStandAndAnswersItsExitCode) {
    // The helper program writes the arguments after this path to the file, one to a line, and
    // exits with their number. The path itself has spaces and an accent, so it must survive the
    // passing too.
    const std::string written = _folder.Path() + "/Zelle é 1.txt";
    // Each text is one that quoting or a shell could change. Where arguments travel as one command
    // line, a trailing backslash, for example, could escape the closing quote and swallow the next
    // argument.
    const std::vector<std::string> given = {
        "",
        "two words",
        "\"quoted\"",
        "ends with a backslash\\",
        "\\\"",
        "a\\\\\"b",
        "\ttab",
        "%PATH% $HOME `true` $(true) & | ; < > 'single' *",
        "é ü 漢",
        "\\",
        "\\\\server\\share\\",
        "a\\b c\\\\",
        "\"",
        "say \"\"twice\"\"",
        "two\nlines",
    };
    std::vector<std::string> arguments = {WRITE_ARGUMENTS, written};
    arguments.insert(arguments.end(), given.begin(), given.end());
    // It starts at a value the program does not return, so the 15 expected below must come from
    // the run.
    int exitCode = -1;
    ASSERT_OK(ZUVRunProgram(arguments, exitCode));
    EXPECT_EQ(exitCode, std::ssize(given));
    std::string expected;
    for (const std::string& argument : given) expected += argument + '\n';
    std::string content;
    ASSERT_OK(ZUVReadFile(written, content));
    EXPECT_EQ(content, expected);

    // A NUL would end the argument early: the program is not started.
    const std::string notWritten = _folder.Path() + "/not written.txt";
    EXPECT_EQ(ZUVRunProgram(std::vector<std::string>{WRITE_ARGUMENTS, notWritten, std::string("a\0b", 3)}, exitCode),
              E_FAIL);
    EXPECT_TRUE(FAILED(ZUVReadFile(notWritten, content)));
    // A batch file would be run by a command interpreter, which reads the arguments as part of a command.
    const std::string batch = _folder.Path() + "/ends well.bat";
    // The batch file would succeed if it ran, so E_FAIL below can only mean that it was not
    // accepted.
    ASSERT_OK(ZUVReplaceFile(batch, "@exit 0\r\n"));
    // Windows drops dots and spaces at the end of a file name and ignores case, so all three names
    // lead to the same file there.
    for (const std::string& name : {batch, batch + ". .", _folder.Path() + "/ends well.BAT"}) {
        EXPECT_EQ(ZUVRunProgram(std::vector<std::string>{name, "%PATH%"}, exitCode), E_FAIL) << name;
    }
    EXPECT_EQ(ZUVRunProgram(std::vector<std::string>{_folder.Path() + "/no such program"}, exitCode), E_FAIL);
    EXPECT_EQ(ZUVRunProgram({}, exitCode), E_FAIL);
}
