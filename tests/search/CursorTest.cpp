// The select clause, and how a search steps through its candidates.

#include "host/component/ZUVMetaClass.h"
#include "host/component/ZUVRegistration.h"
#include "search/QORIBmTextSearchCandidate.h"
#include "search/SearchFixture.h"
#include "support/Elapsed.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

// The tests compare the object a match found, never the match itself, because two reads of one
// cursor position hand back different result objects.
class Cursor : public SearchFixture {
protected:
    // A null match becomes a null object, so a search that ends too early fails its comparison
    // instead of dereferencing null.
    static ZUVBaseUnknown_var Found(const QORIBmTextSearchResult_var& match) {
        return match ? match->GetFoundObject() : nullptr;
    }
};

// A whole word here means the whole text: "a ab" is rejected in that mode although "ab" stands
// alone in it. Each list of matches must keep the order of the texts, since erase_if leaves the
// remaining ones in place.
TEST_F(Cursor, AClauseComparesWholeTextsOrParts) {
    struct {
        bool wholeWord, matchCase;
        Lines matching;
    } const cases[] = {{true, true, {"ab"}},
                       {true, false, {"ab", "AB"}},
                       {false, true, {"ab", "a ab", "xaby"}},
                       {false, false, {"ab", "AB", "a ab", "xaby", "xABy"}}};
    for (const auto& [wholeWord, matchCase, matching] : cases) {
        Clause clause("ab");
        clause.MatchWholeWord(wholeWord);
        clause.MatchCase(matchCase);
        Lines texts = {"", "a", "ab", "AB", "a ab", "xaby", "xABy"};
        std::erase_if(texts, [&](const std::string& text) { return !clause.IsStringMatching(text); });
        EXPECT_EQ(texts, matching);
        // Equality with a fresh clause holds for just one row, which pins both flags as being on
        // by default.
        EXPECT_EQ(clause == Clause("ab"), wholeWord && matchCase);
    }

    Clause blank;
    blank.SetFilter(0xFFFF);
    EXPECT_EQ(blank, Clause(""));
    EXPECT_FALSE(blank.IsStringMatching("x"));
    EXPECT_TRUE(Clause("").IsStringMatching("x"));
}

TEST_F(Cursor, ItRestsBeyondEitherEnd) {
    // The waits that don't match give the cursor candidates to pass over before the first match
    // and after the last.
    AddWait("other");
    const QORIBmWait_var first = AddWait("x");
    const QORIBmWait_var last = AddWait("x");
    AddWait("other");
    QORBmTextSearch search = SearchFor("x", Clause::kNames, Body());

    EXPECT_EQ(search.GetCurrentItem(), nullptr);
    EXPECT_EQ(search.GetPreviousItem(), nullptr);
    EXPECT_EQ(Found(search.GetNextItem()), first);
    // The copy is taken while the cursor is on the first match. It keeps its own position, which
    // is read back further down after the original has moved on and been reset.
    QORBmTextSearch copy = search;
    EXPECT_EQ(Found(search.GetNextItem()), last);
    EXPECT_EQ(search.GetNextItem(), nullptr);
    // A second step past the end must not move the cursor any further, or the single step back
    // below would not return to the last match.
    EXPECT_EQ(search.GetNextItem(), nullptr);
    EXPECT_EQ(search.GetCurrentItem(), nullptr);
    EXPECT_EQ(Found(search.GetPreviousItem()), last);
    EXPECT_EQ(Found(search.GetPreviousItem()), first);
    EXPECT_EQ(search.GetPreviousItem(), nullptr);
    EXPECT_EQ(Found(search.GetNextItem()), first);
    EXPECT_EQ(Found(search.GetNextItem()), last);
    search.Reset();
    EXPECT_EQ(search.GetPreviousItem(), nullptr);
    EXPECT_EQ(Found(search.GetNextItem()), first);
    // Every match is appended to what the list already holds, from the first on, and the cursor ends past the last.
    Objects all{Behavior()};
    // The cursor is on the first match at this point, so finding that match in the list shows that
    // collecting starts over instead of continuing from the current position.
    EXPECT_OK(search.GetAllItems(all));
    ASSERT_THAT(all, SizeIs(3));
    // The list counts from one: the entry put in beforehand is all[1] and the first match all[2].
    EXPECT_EQ(all[1], Behavior());
    EXPECT_EQ(Found(all[2]), first);
    EXPECT_EQ(search.GetCurrentItem(), nullptr);
    EXPECT_EQ(Found(search.GetPreviousItem()), last);

    EXPECT_EQ(Found(copy.GetCurrentItem()), first);
    EXPECT_NE(copy.GetCurrentItem(), copy.GetCurrentItem());
    EXPECT_EQ(Found(copy.GetNextItem()), last);
    // The copy rests on the last match, so its next step would give null. A new clause, even with
    // the same text, moves it back before the first candidate.
    copy.ChangeSelectClause(Clause("x"));
    EXPECT_EQ(Found(copy.GetNextItem()), first);
}

TEST_F(Cursor, TheCandidatesAreFrozenAtTheFirstStepButNotTheirTexts) {
    QORBmTextSearch search = SearchFor("x", Clause::kNames, Body());
    // Added after the search is made but before its first step, so this wait still becomes a
    // candidate.
    const QORIBmWait_var wait = AddWait("x");
    EXPECT_EQ(Found(search.GetNextItem()), wait);

    AddWait("x");
    EXPECT_THAT(AllOf(search), SizeIs(1));
    ASSERT_OK(wait->SetCondition("y"));
    EXPECT_EQ(search.GetCurrentItem(), nullptr);

    // Another clause starts over on the same candidates.
    Clause y("y");
    y.SetFilter(Clause::kNames);
    AddWait("y");
    search.ChangeSelectClause(y);
    EXPECT_EQ(search.GetCurrentItem(), nullptr);
    // The text is read at each step: this wait was "x" when the candidates were gathered and is
    // found now as "y". The wait added as "y" came too late to be a candidate, so the next step
    // gives null.
    EXPECT_EQ(Found(search.GetNextItem()), wait);
    EXPECT_EQ(search.GetNextItem(), nullptr);
}

TEST_F(Cursor, AStepBackFromTheFirstCandidateStaysOnIt) {
    const QORIBmWait_var first = AddWait("x");
    const QORIBmWait_var second = AddWait("x");
    QORBmTextSearch search = SearchFor("x", Clause::kNames, Body());
    EXPECT_EQ(Found(search.GetNextItem()), first);
    // With no candidate before the first match, the cursor can't leave it: the step gives null,
    // yet the next one forward finds the second wait. Where a candidate that doesn't match comes
    // first, as in ItRestsBeyondEitherEnd, the same two steps lead back to the first match.
    EXPECT_EQ(search.GetPreviousItem(), nullptr);
    EXPECT_EQ(Found(search.GetCurrentItem()), first);
    EXPECT_EQ(Found(search.GetNextItem()), second);
}

TEST_F(Cursor, NothingIsFoundWithoutClauseOrSearchableScope) {
    const QORIBmWait_var wait = AddWait("x");
    EXPECT_THAT(AllOf(QORBmTextSearch(Behavior())), IsEmpty());

    const QORIBmBehavioral_var bare = Session().CreateProduct("Bare");
    for (const ZUVBaseUnknown_var& scope : Objects{nullptr, wait, bare}) {
        EXPECT_THAT(AllOf(SearchFor("", Clause::kAllFields, scope)), IsEmpty());
    }
    QORIBmBehavior_var made;
    // Searching must not create a behavior in a product that has none. S_FALSE is itself a success
    // code, so the exact value is compared.
    EXPECT_EQ(bare->GetExistingBehavior(made), S_FALSE);
}

TEST_F(Cursor, OnlyACandidateMakesAResult) {
    EXPECT_NE(ZUVDictionary::FindType("QORBmTextSearchResult"), nullptr);
    EXPECT_EQ(ZUVInstantiateComponent("QORBmTextSearchResult"), nullptr);
}

/// A client's candidate that claims every match but makes no result.
class Mute final : public virtual QORIBmTextSearchCandidate {
    // Returns true and leaves the result pointer unwritten, which is the case the search has to
    // cope with.
    bool IsMatchingSelectClause(const QORBmTextSearchSelectClause&, QORIBmTextSearchResult_var*) override {
        return true;
    }
    void GetModelPath(ZUVOmxList<ZUVBaseUnknown>&) override {}
    void GetModelAndDisplayPaths(ZUVOmxList<ZUVBaseUnknown>&, ZUVUnicodeString&) override {}
    ZUVUnicodeString GetAlias(const ZUVBaseUnknown_var&) override { return {}; }
};

/// The catalog must be read before the first workspace is made, which the cell's fixture does at once.
class ClientCandidate : public ModelFixture {};

TEST_F(ClientCandidate, ThatMatchesWithoutResultIsAnEmptyStepThatTheNextOneLeaves) {
    ASSERT_TRUE(AddClientIO("m", "MuteIO"));
    const QORIBmLocalVar_var found = AddVariable("x", DataType::Boolean);

    QORBmTextSearchSelectClause clause("x");
    clause.SetFilter(QORBmTextSearchSelectClause::kNames);
    QORBmTextSearch search(Behavior());
    search.ChangeSelectClause(clause);
    // This null isn't the end of the search: the cursor is on the mute candidate, and the next
    // step goes on to the variable.
    EXPECT_EQ(search.GetNextItem(), nullptr);
    EXPECT_EQ(TakeSoftAssertions(), 1);
    const QORIBmTextSearchResult_var next = search.GetNextItem();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->GetFoundObject(), found);

    ZUVListValZUVBaseUnknown_var all;
    // Collecting stops at the first null step, so the variable behind the mute candidate is
    // missing although the call succeeds.
    EXPECT_OK(search.GetAllItems(all));
    EXPECT_TRUE(all.empty());
    EXPECT_EQ(TakeSoftAssertions(), 1);
}

TEST_F(Cursor, ASearchTakesLinearTime) {
    const auto timeToSearch = [this](int count) {
        // Each run gets its own procedure, so the second doesn't count the waits of the first.
        // Adding them stays outside the timed call.
        const QORIBmSequence_var body = BodyOf(AddProcedure("Long"));
        for (int i = 0; i < count; ++i) AddWait("x", body);
        Objects matches;
        const auto time = TimeOf([&] { EXPECT_OK(SearchFor("x", Clause::kAllFields, body).GetAllItems(matches)); });
        EXPECT_EQ(matches.Size(), count);
        return time;
    };
    const auto forFew = timeToSearch(1'000);
    // Twenty times the instructions would take four hundred times as long if the search were quadratic.
    EXPECT_LT(timeToSearch(20'000), 100 * forFew);
}

}  // namespace

// The name must equal the one passed to AddClientIO, which is how the test's "m" comes to act as a
// Mute candidate.
ZUV_EXTENSION(Mute, "MuteIO", BOA(QORIBmTextSearchCandidate));
