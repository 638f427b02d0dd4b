// The texts that a feature keeps of the members of a long list must read as the members themselves do, whatever
// changed the list or a member, and whichever way.

#include <random>
#include <set>

#include "FeatureFixture.h"
#include "host/feature/model/ZUVFeature.h"

using testing::IsEmpty;

namespace {

using Texts = std::multiset<std::string>;

// The default where a test does not care which members are admitted.
const auto kAdmitAll = [](ZUVISpecObject&) { return true; };

// Each check compares two answers: Read asks the members one by one, Kept asks the father. Both
// are multisets, so two members with the text "a" must give it twice, while the order of the texts
// does not count.
class MemberTextsTest : public FeatureFixture {
protected:
    // The list is fetched anew at each call, so an index counts from 0 in the list as it is then,
    // after any removal.
    static std::vector<Feature> Members(const Feature& father) { return father->ListSpecObjects(Key("Children")); }

    /// What reading each member gives.
    static Texts Read(const Feature& father, const ZUVBaseUnknown* excluded) {
        Texts texts;
        for (const Feature& member : Members(father)) {
            // The excluded member is recognised by its address. Another member with an equal text
            // still counts.
            if (member.Get() != excluded) texts.insert(member->GetString(Key("Text")).Bytes());
        }
        return texts;
    }

    /// What the kept texts give; nothing when the feature keeps none.
    static std::optional<Texts> Kept(const Feature& father, const ZUVBaseUnknown* excluded,
                                     const std::function<bool(ZUVISpecObject&)>& admit = kAdmitAll) {
        Texts texts;
        // The visitor only collects; the returned flag decides whether the collection means
        // anything.
        const bool kept = father->VisitMemberTexts(Key("Children"), Key("Text"), excluded, admit,
                                                   [&](const ZUVUnicodeString& text) { texts.insert(text.Bytes()); });
        // A refusal must come before the first text is handed out, or a caller that then reads the
        // members itself would count some texts twice.
        if (!kept) {
            EXPECT_THAT(texts, IsEmpty());
            return std::nullopt;
        }
        return texts;
    }

    // The text is written before the member joins the list; the random test also covers the
    // opposite order. Positions count from 1, so 1 puts the member at the front and the size plus
    // 1 at the end.
    Feature NewMember(const Feature& father, std::string_view text, int position) const {
        const Feature member = New("member");
        EXPECT_OK(member->SetString(Key("Text"), ZUVUnicodeString(text)));
        EXPECT_OK(father->InsertSpecObject(Key("Children"), member, position));
        return member;
    }
};

TEST_F(MemberTextsTest, AShortListIsLeftToTheCallerAndALongOneAsksOnlyWhatChanged) {
    const Feature father = New("father");
    // 31 members are one too few for texts to be kept; the member added below makes 32, the
    // shortest list that has them.
    for (int i = 0; i < 31; ++i) NewMember(father, "m" + std::to_string(i), i + 1);
    EXPECT_EQ(Kept(father, nullptr), std::nullopt);
    EXPECT_FALSE(father->VisitMemberTexts(Key("Child"), Key("Text"), nullptr, kAdmitAll, [](auto&) {}));
    EXPECT_FALSE(father->VisitMemberTexts(Key("Children"), Key("Count"), nullptr, kAdmitAll, [](auto&) {}));

    const Feature last = NewMember(father, "m31", 32);
    int asked = 0;
    // Counts the question and admits the member, since the counter is above 0 after the increment.
    const auto count = [&](ZUVISpecObject&) { return ++asked > 0; };
    EXPECT_EQ(Kept(father, last.Get(), count), Read(father, last.Get()));
    // The excluded last member is asked about as well, hence 32 and not 31.
    EXPECT_EQ(asked, 32);

    asked = 0;
    // Of these two writes only the one to the text makes its member be asked about again, so the
    // count is 1 and not 2.
    EXPECT_OK(Members(father)[5]->SetString(Key("Text"), "changed"));
    EXPECT_OK(Members(father)[7]->SetInteger(Key("Count"), 3));
    EXPECT_EQ(Kept(father, nullptr, count), Read(father, nullptr));
    EXPECT_EQ(asked, 1);
    // Nothing changed since the last visit, so the total stays at 1.
    EXPECT_EQ(Kept(father, nullptr, count), Read(father, nullptr));
    EXPECT_EQ(asked, 1);

    // A member that is refused leaves the reading to the caller, until it is admitted.
    EXPECT_OK(Members(father)[3]->SetString(Key("Text"), "refused"));
    const auto refuse = [](ZUVISpecObject& member) { return member.GetString(Key("Text")) != "refused"; };
    EXPECT_EQ(Kept(father, nullptr, refuse), std::nullopt);
    // Asking again must give the same refusal: the first attempt may not leave the member marked
    // as read.
    EXPECT_EQ(Kept(father, nullptr, refuse), std::nullopt);
    EXPECT_EQ(Kept(father, nullptr), Read(father, nullptr));
}

TEST_F(MemberTextsTest, AChangeMadeWhileTheMembersAreReadLeavesTheReadingToTheCaller) {
    const Feature father = New("father");
    // Each meddling below removes one member, so 40 become 39 and then 38. The list stays above
    // the limit of 32, and a refusal can only come from the change made during the visit.
    for (int i = 0; i < 40; ++i) NewMember(father, "m" + std::to_string(i), i + 1);
    // Admitting one member writes another, takes a third out of the list and deletes it, as making an extension might.
    const auto meddling = [&](int index, const std::function<void()>& change) {
        const Feature at = Members(father)[index];
        // The flag lives in the closure, which is why it is mutable, and it lets the change run
        // once even if the member is asked about again.
        return [at, change, done = false](ZUVISpecObject& member) mutable {
            if (&member == at.Get() && !std::exchange(done, true)) change();
            return true;
        };
    };
    const auto meddle = [&] {
        const std::vector<Feature> members = Members(father);
        EXPECT_OK(members[30]->SetString(Key("Text"), "written while read"));
        Remove(members[35]);
    };
    EXPECT_EQ(Kept(father, nullptr, meddling(2, meddle)), std::nullopt);
    // The next visit must have the text written during the refused one and must lack the removed
    // member.
    EXPECT_EQ(Kept(father, nullptr), Read(father, nullptr));

    // A visit asks only about members whose text changed, so member 4 has to be written first or
    // the meddling would not be set off.
    EXPECT_OK(Members(father)[4]->SetString(Key("Text"), "changed"));
    EXPECT_EQ(Kept(father, nullptr, meddling(4, meddle)), std::nullopt);
    EXPECT_EQ(Kept(father, nullptr), Read(father, nullptr));
    EXPECT_EQ(Members(father).size(), 38u);
}

TEST_F(MemberTextsTest, KeptTextsReadAsTheMembersThroughRandomEditsUndoAndRedo) {
    // The fixed seed gives the same numbers in each run, so a step named in a failure can be
    // reached again.
    std::mt19937 random(5);
    const auto pick = [&](std::size_t count) { return static_cast<std::size_t>(random() % count); };
    // With five texts for dozens of members, equal texts are common, and dropping one copy too
    // many or too few shows up.
    const std::string pool[] = {"a", "b", "a1", "", "long enough not to fit in place"};
    const auto text = [&] { return pool[pick(std::size(pool))]; };

    Feature fathers[] = {New("first"), New("second")};
    for (const Feature& father : fathers) {
        for (int i = 0; i < 40; ++i) NewMember(father, text(), i + 1);
    }
    const auto check = [&](const std::string& step) {
        for (const Feature& father : fathers) {
            if (father->IsNull()) continue;
            const std::vector<Feature> members = Members(father);
            // An empty list has nothing to exclude, and picking from 0 would divide by zero.
            const ZUVBaseUnknown* const excluded = members.empty() ? nullptr : members[pick(members.size())].Get();
            const std::optional<Texts> kept = Kept(father, excluded);
            // Having no kept texts is accepted below 32 members only. A shorter list may still
            // have them, and then they must be right as well.
            ASSERT_TRUE(kept || members.size() < 32) << step;
            if (kept) {
                ASSERT_EQ(*kept, Read(father, excluded)) << step << " in " << father->GetName().Bytes();
            }
        }
    };
    check("start");

    for (int step = 0; step < 1500; ++step) {
        Feature& father = fathers[pick(2)];
        Feature& other = fathers[&father == &fathers[0] ? 1 : 0];
        // An undo may have taken the father away.
        if (father->IsNull()) continue;
        const std::vector<Feature> members = Members(father);
        const Feature member = members.empty() ? nullptr : members[pick(members.size())];
        // Runs from 1 to the size plus 1, so the new member can land at either end.
        const int place = static_cast<int>(pick(members.size() + 1)) + 1;
        std::string what;
        const auto edit = [&](int kind) {
            switch (kind) {
                case 0: what = "insert"; return (void)NewMember(father, text(), place);
                case 1: {
                    // Written after it joined, in the transaction that made it.
                    what = "insert, then write";
                    const Feature made = New("member");
                    EXPECT_OK(father->InsertSpecObject(Key("Children"), made, place));
                    return (void)made->SetString(Key("Text"), ZUVUnicodeString(text()));
                }
                case 2:
                    what = "write";
                    if (member) member->SetString(Key("Text"), ZUVUnicodeString(text()));
                    return;
                case 3:
                    what = "unset";
                    if (member) member->Unset(Key("Text"));
                    return;
                case 4:
                    what = "remove";
                    if (member) Remove(member);
                    return;
                case 5:
                    // The member is already in the list, so the last place is the size itself, one
                    // less than for an insertion.
                    what = "move";
                    if (member)
                        father->MoveSpecObject(Key("Children"), member, static_cast<int>(pick(members.size())) + 1);
                    return;
                case 6:
                    what = "move to the other";
                    // The member leaves one list before it joins the other, and the other father
                    // may have been taken away by an undo.
                    if (member && !other->IsNull()) {
                        EXPECT_OK(father->RemoveAt(Key("Children"), father->Locate(Key("Children"), member)));
                        EXPECT_OK(other->InsertSpecObject(Key("Children"), member, 1));
                    }
                    return;
                // Kind 7: twenty insertions at the front, enough to carry a list of 12 or more
                // over the limit in one edit.
                default:
                    what = "many";
                    for (int i = 0; i < 20; ++i) NewMember(father, text(), 1);
                    return;
            }
        };

        // Of 20 values, 12 give an edit, 2 an aborted pair of edits, 3 undo, 2 redo and 1 the
        // replacement of a father.
        const std::size_t choice = pick(20);
        if (choice < 12) {
            // Outside a transaction a removal is final: the member goes, and a new one may take its address.
            const int kind = static_cast<int>(pick(8));
            if (pick(4) == 0) {
                edit(kind);
            } else {
                Transact([&] { edit(kind); });
            }
        } else if (choice < 14) {
            what = "aborted";
            // No commit is called, so both edits are to be taken back when this goes out of scope
            // at the end of the block.
            const ZUVTransaction aborted;
            edit(static_cast<int>(pick(8)));
            edit(static_cast<int>(pick(8)));
        } else if (choice < 17) {
            what = "undo";
            // Makes up to three undos and stops early when there is nothing left to undo.
            for (std::size_t i = pick(4); i-- > 0 && ZUVHistory::Undo() == S_OK;) {
            }
        } else if (choice < 19) {
            what = "redo";
            for (std::size_t i = pick(4); i-- > 0 && ZUVHistory::Redo() == S_OK;) {
            }
        } else {
            what = "a new father in the place of one";
            Transact([&] { Remove(father); });
            if (pick(2) == 0) {
                ASSERT_OK(ZUVHistory::Undo());
            } else {
                // The reference writes into the array, so later steps use the new father. It gets
                // 32 members, so the check demands kept texts, which must not be those of the old
                // one.
                father = New("father");
                for (int i = 0; i < 32; ++i) NewMember(father, text(), i + 1);
            }
        }
        check("step " + std::to_string(step) + ": " + what);
        // A fatal assertion inside the check leaves only that lambda, so the loop has to be ended
        // here.
        if (HasFailure()) return;
    }
}

}  // namespace
