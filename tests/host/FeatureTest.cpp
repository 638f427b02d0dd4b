/*
 * Tests how features take writes, fire events, own one another, are removed, undone, redone and
 * copied, and how catalogs are read. Many tests record a state, as a text dump of the document or
 * as a model kept beside it, step the history back and forth, and expect the same state again.
 * What happens on the way is read from two logs, the fixture's journal for events and gLifeEvents
 * for life cycle calls. Set-up mostly happens outside transactions, which leaves nothing to undo,
 * so the history holds just the steps that a test makes on purpose.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <random>

#include "FeatureFixture.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/model/ZUVFeature.h"
#include "host/feature/undo/ZUVOmbSessionRecorder.h"
#include "host/feature/undo/ZUVOmbUndoRedoObserver.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Global because WatchedLifeCycle, which fills it, has no access to the running test. The
// constructor of FeatureTest empties it, since entries of earlier tests would otherwise remain.
std::vector<std::string> gLifeEvents;

/// Removes a feature as applications do, detaching it first, and notes what it hears.
class WatchedLifeCycle final : public ZUVSpecLifeCycleObjectExt {
public:
    // Notes the topmost father before detaching, then leaves the rest to the base class, which
    // removes the children through this same method. Hence the nested log: with leaf below branch,
    // "branch removing" comes first, then the entries of leaf, then "branch removed".
    void remove(int closeContext) override {
        // Spans the detaching as well as the removal. Branch is already detached when leaf walks
        // up its fathers, and yet the tests expect leaf to reach top.
        const ZUVRemovalScope removal;
        const ZUVISpecObject_var self = this;
        ZUVISpecObject_var top = self;
        while (top->GetFather()) top = top->GetFather();
        Note("removing under " + top->GetName().Bytes());
        if (const ZUVISpecObject_var father = self->GetFather()) father->RemoveChild(self);
        ZUVSpecLifeCycleObjectExt::remove(closeContext);
        Note("removed");
    }

    // Notes the change before passing it on: 0>1 when a feature is removed, 1>0 when an undo
    // revives it, 1>2 when its removal becomes final.
    HRESULT ChangeComponentState(ComponentState from, ComponentState to) override {
        Note(std::to_string(static_cast<int>(from)) + ">" + std::to_string(static_cast<int>(to)));
        return ZUVSpecLifeCycleObjectExt::ChangeComponentState(from, to);
    }

private:
    void Note(const std::string& what) {
        gLifeEvents.push_back(ZUVISpecObject_var(this)->GetName().Bytes() + " " + what);
    }
};

class FeatureTest : public FeatureFixture {
protected:
    FeatureTest() { gLifeEvents.clear(); }

    // WatchedNode derives from Node, so the key "Children" accepts it, while its own type name
    // brings in the extension that logs.
    Feature NewWatched(const Feature& father, std::string_view name) const {
        const Feature child = New(name, "WatchedNode");
        EXPECT_OK(father->SetSpecObject(Key("Children"), child));
        return child;
    }

    /// Notes its undo and redo in the journal.
    struct NoteFactory final : ZUVOmbUndoRedoMementoFactory {
        struct Memento final : ZUVOmbUndoRedoMemento {
            using ZUVOmbUndoRedoMemento::ZUVOmbUndoRedoMemento;
            HRESULT Undo() override { return Note("memento undone"); }
            HRESULT Redo() override { return Note("memento redone"); }
        };

        NoteFactory() : ZUVOmbUndoRedoMementoFactory(1) {}
        std::string_view GetName() const override { return "NoteFactory"; }
        // Makes a new memento for each recording and hands its ownership to the caller.
        HRESULT CreateMemento(std::unique_ptr<ZUVOmbUndoRedoMemento>& memento) override {
            memento = std::make_unique<Memento>(GetAllFlags());
            return S_OK;
        }
    };

    struct NotingObserver final : ZUVOmbUndoRedoObserver {
        HRESULT ObserverUpdate(ZUVOmbUndoRedoEventID event) override {
            return Note("observed " + std::to_string(static_cast<int>(event)));
        }
    };

    // Shared by mementos and observers, and so also checks that the history is not recording while
    // either of them runs.
    static HRESULT Note(const std::string& what) {
        EXPECT_FALSE(ZUVHistory::IsRecording());
        Journal().push_back(what);
        return S_OK;
    }
};

}  // namespace

// Ties the extension to the type name "WatchedNode" as its LifeCycleObject. A plain Node does not
// get it and leaves no entries in gLifeEvents.
ZUV_EXTENSION(WatchedLifeCycle, "WatchedNode", BOA(LifeCycleObject));

// Each write starts from the same state, because the last undo of a round takes the write back
// before the next round begins.
TEST_F(FeatureTest, EveryWriteFiresOneEventAndSoDoItsUndoAndRedo) {
    const Feature node = New("node");
    const Feature first = NewChild(node, "first");
    const Feature second = NewChild(node, "second");
    const Feature loose = New("loose");
    const auto speed = node->AddDynamicAttribute("Speed", ZUVAttrKind::Real);
    // Stands behind Speed, so that undoing the removal of Speed has to put it back ahead of
    // another attribute and not just at the end.
    node->AddDynamicAttribute("Later", ZUVAttrKind::Text);
    // Count, Friend and Friends get values here so that the rows for unset, replace and drop find
    // something to change.
    node->SetInteger(Key("Count"), 1);
    node->SetSpecObject(Key("Friend"), first);
    node->SetSpecObject(Key("Friends"), first);

    // Each row holds a label, the one feature whose event is expected, and the write. Setting
    // false or an empty list on an unset attribute is a change too, as set and unset differ.
    // Owning and referring announce the feature whose attribute changes, so inserting loose names
    // node, whereas setting a provisional father names the child, loose.
    const struct {
        const char* kind;
        const char* announced;
        std::function<HRESULT()> write;
    } writes[] = {
        {"text", "node", [&] { return node->SetString(Key("Text"), ""); }},
        {"integer", "node", [&] { return node->SetInteger(Key("Count"), 2); }},
        {"real", "node", [&] { return node->SetDouble(Key("Ratio"), 0.5); }},
        {"boolean", "node", [&] { return node->SetBoolean(Key("Flag"), false); }},
        {"texts", "node", [&] { return node->SetStrings(Key("Texts"), {}); }},
        {"integers", "node",
         [&] {
             return node->SetIntegers(Key("Counts"), {1, 2});
         }},
        {"reals", "node", [&] { return node->SetDoubles(Key("Ratios"), {1.5}); }},
        {"unset", "node", [&] { return node->Unset(Key("Count")); }},
        {"insert", "node", [&] { return node->InsertSpecObject(Key("Children"), loose, 2); }},
        {"move", "node", [&] { return node->MoveSpecObject(Key("Children"), second, 1); }},
        {"detach", "node", [&] { return node->RemoveChild(first); }},
        {"replace a reference", "node", [&] { return node->SetSpecObject(Key("Friend"), second); }},
        {"insert a reference", "node", [&] { return node->InsertSpecObject(Key("Friends"), second, 1); }},
        {"drop a reference", "node", [&] { return node->RemoveAt(Key("Friends"), 1); }},
        {"link", "node", [&] { return node->SetExternalLink(Key("Link"), loose); }},
        {"dynamic value", "node", [&] { return node->SetDouble(speed, 2); }},
        {"add dynamic", "node", [&] { return OkIf(node->AddDynamicAttribute("New", ZUVAttrKind::Integer)); }},
        {"remove dynamic", "node", [&] { return node->RemoveDynamicAttribute(speed); }},
        {"provisional father", "loose", [&] { return loose->SetProvisionalFather(node); }},
        {"create", "new", [&] { return OkIf(New("new") != nullptr); }},
        {"remove", "first", [&] { return Remove(first), S_OK; }},
    };
    for (const auto& [kind, announced, write] : writes) {
        SCOPED_TRACE(kind);
        // Also discards the event of the undo that closed the round before.
        TakeJournal();
        const std::string before = document->Dump();
        Transact([&] { EXPECT_OK(write()); });
        const std::string after = document->Dump();
        EXPECT_NE(after, before);
        // Exactly one entry is allowed. Removing first must therefore not name node as well,
        // though node loses a child and two references by it.
        EXPECT_THAT(TakeJournal(), ElementsAre(announced));

        ASSERT_OK(ZUVHistory::Undo());
        EXPECT_EQ(document->Dump(), before);
        ASSERT_OK(ZUVHistory::Redo());
        EXPECT_EQ(document->Dump(), after);
        EXPECT_THAT(TakeJournal(), ElementsAre(announced, announced));
        ASSERT_OK(ZUVHistory::Undo());
    }
}

// Sets up top, child and grandchild in a line, a feature in another document and one whose type
// does not derive from Node. The dump and the journal are compared once at the end, which covers
// all the calls in between.
TEST_F(FeatureTest, ReadsAndRefusedWritesChangeAndFireNothing) {
    const Feature top = New("top");
    const Feature child = NewChild(top, "child");
    const Feature grandchild = NewChild(child, "grandchild");
    const Feature stranger = NewIn(NewDocument("other"), "stranger");
    const Feature root = New("root", "NodeRoot");
    top->SetString(Key("Text"), "");
    const std::string before = document->Dump();
    TakeJournal();

    ZUVBaseUnknown_var linked;
    EXPECT_TRUE(top->IsSet(Key("Text")));
    EXPECT_FALSE(child->IsSet(Key("Text")));
    // Reading a text as an integer gives 0, a position past the end gives an empty handle, and an
    // unset link gives S_FALSE; none of these reads fails.
    EXPECT_EQ(top->GetInteger(Key("Text")), 0);
    EXPECT_FALSE(top->GetSpecObject(Key("Children"), 2));
    EXPECT_EQ(top->GetExternalLink(Key("Link"), linked), S_FALSE);
    EXPECT_THAT(NamesOf(top->ListChildren()), ElementsAre("child"));

    EXPECT_EQ(top->SetInteger(Key("Text"), 1), E_INVALIDARG);
    EXPECT_EQ(top->SetString(nullptr, "x"), E_INVALIDARG);
    // NodeRoot does not derive from Node, so this key is none of its own.
    EXPECT_EQ(root->SetString(Key("Text"), "x"), E_INVALIDARG);
    // Three ways to close a circle of fathers: owning an ancestor, owning oneself, and taking a
    // descendant as provisional father.
    EXPECT_EQ(grandchild->SetSpecObject(Key("Child"), top), E_INVALIDARG);
    EXPECT_EQ(top->SetSpecObject(Key("Child"), top), E_INVALIDARG);
    EXPECT_EQ(top->SetProvisionalFather(grandchild), E_INVALIDARG);
    // No circle here, but grandchild already belongs to child, and a feature has at most one
    // owner.
    EXPECT_EQ(top->SetSpecObject(Key("Child"), grandchild), E_INVALIDARG);
    // Owning does not cross the border between documents.
    EXPECT_EQ(top->SetSpecObject(Key("Child"), stranger), E_INVALIDARG);
    // With one child the valid positions are 1 and 2, so 3 would leave a gap.
    EXPECT_EQ(top->InsertSpecObject(Key("Children"), root, 3), E_INVALIDARG);
    EXPECT_EQ(top->MoveSpecObject(Key("Children"), grandchild, 1), E_INVALIDARG);
    // Naming a feature that is not a direct child is no error, there is merely nothing to do.
    EXPECT_EQ(top->RemoveChild(grandchild), S_FALSE);
    // Node declares "Text" already, and a dynamic attribute cannot take a declared name.
    EXPECT_EQ(top->AddDynamicAttribute("Text", ZUVAttrKind::Text), nullptr);

    EXPECT_EQ(document->Dump(), before);
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

// Friends holds gone, first and kept. Removing gone empties its place without closing the gap: a
// listing still shows that place, as "-", while a visit passes over it.
TEST_F(FeatureTest, AVisitShowsTheMembersInOrderButTheEmptyOnesUntilItIsToldToStop) {
    const Feature top = New("top");
    const Feature first = NewChild(top, "first");
    NewChild(top, "second");
    const Feature gone = NewChild(first, "gone");
    for (const Feature& member : {gone, first, New("kept")}) top->SetSpecObject(Key("Friends"), member);
    Transact([&] { Remove(gone); });
    // The callback returns false at the name given as last, after noting it, so that member is
    // still among the names. For Text, which holds no objects, the callback is not called.
    const auto visit = [&](std::string_view list, std::string_view last) {
        Names names;
        top->VisitSpecObjects(Key(list), [&](ZUVISpecObject& member) {
            names.push_back(member.GetName().Bytes());
            return member.GetName() != last;
        });
        return names;
    };

    EXPECT_THAT(NamesOf(top->ListSpecObjects(Key("Friends"))), ElementsAre("-", "first", "kept"));
    EXPECT_THAT(visit("Friends", ""), ElementsAre("first", "kept"));
    EXPECT_THAT(visit("Friends", "first"), ElementsAre("first"));
    EXPECT_THAT(visit("Children", ""), ElementsAre("first", "second"));
    EXPECT_THAT(visit("Children", "first"), ElementsAre("first"));
    EXPECT_THAT(visit("Text", ""), IsEmpty());
}

// Edits a list at random beside a plain vector that serves as the model. One vector is kept for
// each step, beginning with the empty list, and the undo at the end walks through them backwards.
TEST_F(FeatureTest, ChildrenKnowTheirPositionsThroughRandomEditsAndTheirUndo) {
    const Feature father = New("father");
    std::vector<std::vector<Feature>> states(1);
    const auto check = [&](const std::vector<Feature>& expected) {
        ASSERT_EQ(father->ListSpecObjects(Key("Children")), expected);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const ZUVISpecAttrKey* key = nullptr;
            int position = 0;
            ASSERT_OK(ZUVSpecObjServices::GetOwningAttribute(expected[i], key, position));
            // Positions count from 1, so the child at index 0 reports 1.
            ASSERT_EQ(std::pair(key, position), std::pair(Key("Children"), static_cast<int>(i) + 1));
        }
    };

    // The fixed seed makes a failing sequence repeat on the next run.
    std::mt19937 random(7);
    for (int step = 0; step < 300; ++step) {
        std::vector<Feature> children = states.back();
        Transact([&] {
            const Feature added = New("child");
            // There is one place more than there are children, since inserting at the end is
            // allowed: with 3 children place is 0 to 3 and the position 1 to 4.
            const int place = static_cast<int>(random() % (children.size() + 1));
            EXPECT_OK(father->InsertSpecObject(Key("Children"), added, place + 1));
            children.insert(children.begin() + place, added);

            // A copy and not a reference into children, because std::erase shifts the elements
            // while it still compares with this value.
            const Feature chosen = children[random() % children.size()];
            // Drawn before chosen is taken out, yet a valid place afterwards. Take a, b, c with a
            // chosen and target 2: erasing leaves b, c, and a returns at index 2, which
            // MoveSpecObject calls position 3.
            const int target = static_cast<int>(random() % children.size());
            std::erase(children, chosen);
            // This may hit the feature added just above. The list is then as before, but the
            // transaction still counts as one step of the history, which keeps states and undo in
            // line.
            if (random() % 2 == 0) return Remove(chosen);
            EXPECT_OK(father->MoveSpecObject(Key("Children"), chosen, target + 1));
            children.insert(children.begin() + target, chosen);
        });
        check(states.emplace_back(children));
    }
    // The last state is the present one, so it goes before the first undo. 300 steps leave 301
    // states; each undo checks one and drops it, and both run out together.
    for (states.pop_back(); ZUVHistory::Undo() == S_OK; states.pop_back()) check(states.back());
    EXPECT_THAT(states, IsEmpty());
}

// Works like the test of the children, with a map of the set attributes as the model: a key
// missing from the map must read as unset and as 0.
TEST_F(FeatureTest, EveryAttributeReadsBackThroughRandomSetsUnsetsAndTheirUndo) {
    // Declared attributes on both sides of the low ranks whose places a feature keeps, and dynamic ones after them.
    const Feature node = New("node", "WideNode");
    const auto* const type = ZUVFeatureCatalog::Open(kCatalog)->FindType("WideNode");
    std::vector<const ZUVISpecAttrKey*> keys;
    for (const char* name : {"Count", "Extra1", "Extra2", "Extra3", "Extra4"}) keys.push_back(type->FindKey(name));
    // Keys of another type, of the same ranks as the first attributes of a node, which it never holds.
    const auto* const stranger = ZUVFeatureCatalog::Open(kCatalog)->FindType("Stranger");
    const ZUVISpecAttrKey* const foreign[] = {stranger->FindKey("Number"), stranger->FindKey("Amount")};
    // Amount and Count both stand second in their types. Without equal ranks the foreign keys
    // would not show that a lookup tells such keys apart.
    ASSERT_EQ(foreign[1]->GetRank(), keys[0]->GetRank());
    using Values = std::map<const ZUVISpecAttrKey*, int>;
    std::vector<Values> states(1);
    const auto check = [&](const Values& expected) {
        for (const ZUVISpecAttrKey* key : keys) {
            const auto found = expected.find(key);
            ASSERT_EQ(node->IsSet(key), found != expected.end()) << key->GetName();
            ASSERT_EQ(node->GetInteger(key), found == expected.end() ? 0 : found->second) << key->GetName();
        }
        for (const ZUVISpecAttrKey* key : foreign) {
            ASSERT_FALSE(node->IsSet(key)) << key->GetName();
            ASSERT_EQ(node->GetInteger(key), 0) << key->GetName();
        }
    };

    std::mt19937 random(11);
    for (int step = 0; step < 200; ++step) {
        Values values = states.back();
        Transact([&] {
            // The choice widens as dynamic attributes join keys, so later steps write to them as
            // well.
            const ZUVISpecAttrKey* const key = keys[random() % keys.size()];
            // Each step changes something, so that each is one step of the history.
            if (values.contains(key) && random() % 3 == 0) {
                EXPECT_OK(node->Unset(key));
                values.erase(key);
            } else {
                // step + 1 is never 0 and never repeats, so a value cannot be mistaken for an
                // unset attribute or for an older value.
                EXPECT_OK(node->SetInteger(key, step + 1));
                values[key] = step + 1;
            }
            if (step % 10 == 0) {
                // Every tenth step adds one, 20 in all, which stays unset until a later step picks
                // it. Undo does not shorten keys, so the check goes on asking for attributes that
                // are gone, and these must read as unset.
                keys.push_back(node->AddDynamicAttribute("Dynamic" + std::to_string(step), ZUVAttrKind::Integer));
            }
        });
        check(states.emplace_back(values));
    }
    for (states.pop_back(); ZUVHistory::Undo() == S_OK; states.pop_back()) check(states.back());
    EXPECT_THAT(states, IsEmpty());
}

// Follows a branch and its leaf through removal, undo, redo and the loss of the history. The
// handles taken at the start must match afterwards, which shows that the same objects return and
// not new ones with equal content.
TEST_F(FeatureTest, AnUndoneRemovalRevivesTheSameObjects) {
    const Feature top = New("top");
    const Feature branch = NewWatched(top, "branch");
    const Feature leaf = NewWatched(branch, "leaf");
    // Taken before the removal, to show that the extension survives along with its feature.
    const LifeCycleObject_var extension = leaf;
    top->SetSpecObject(Key("Friends"), leaf);

    Transact([&] { Remove(branch); });
    EXPECT_THAT(std::exchange(gLifeEvents, {}),
                ElementsAre("branch removing under top", "leaf removing under top", "leaf 0>1", "leaf removed",
                            "branch 0>1", "branch removed"));
    // The history still holds the removed leaf: its handle stays usable, but writes are refused
    // and the reference from top has become an empty place.
    EXPECT_TRUE(leaf->IsNull());
    EXPECT_EQ(leaf->SetInteger(Key("Count"), 1), E_ACCESSDENIED);
    EXPECT_THAT(NamesOf(top->ListSpecObjects(Key("Friends"))), ElementsAre("-"));

    ASSERT_OK(ZUVHistory::Undo());
    // The undo revives the father before the child, the reverse of the removal, where leaf changed
    // its state first.
    EXPECT_THAT(std::exchange(gLifeEvents, {}), ElementsAre("branch 1>0", "leaf 1>0"));
    EXPECT_EQ(top->GetSpecObject(Key("Children"))->GetSpecObject(Key("Children")), leaf);
    EXPECT_EQ(top->GetSpecObject(Key("Friends")), leaf);
    EXPECT_EQ(LifeCycleObject_var(leaf).Get(), extension.Get());

    // A redo repeats the state changes without calling remove, hence no "removing" entries in the
    // last log.
    ASSERT_OK(ZUVHistory::Redo());
    // A write outside a transaction drops the history, and with it the last way back for the
    // removed features, which now go from 1 to 2.
    top->SetInteger(Key("Count"), 1);
    EXPECT_FALSE(ZUVHistory::CanUndo());
    EXPECT_THAT(gLifeEvents, ElementsAre("leaf 0>1", "branch 0>1", "leaf 1>2", "branch 1>2"));
}

// Without a transaction nothing can bring the features back, so 1>2 follows at once. Both of these
// entries still come after "branch removed", thus not before the outermost removal is through.
TEST_F(FeatureTest, ARemovalOutsideATransactionIsFinalOnceItHasReturned) {
    const Feature branch = NewWatched(New("top"), "branch");
    const Feature leaf = NewWatched(branch, "leaf");
    leaf->SetString(Key("Text"), "kept");

    Remove(branch);
    EXPECT_THAT(gLifeEvents, ElementsAre("branch removing under top", "leaf removing under top", "leaf 0>1",
                                         "leaf removed", "branch 0>1", "branch removed", "leaf 1>2", "branch 1>2"));
    // Removing a deleted feature once more is tolerated. Its handle still reads the text and the
    // container, while its father is gone.
    Remove(leaf);
    EXPECT_EQ(leaf->GetComponentState(), ComponentState::Deleted);
    EXPECT_EQ(leaf->GetString(Key("Text")), "kept");
    EXPECT_FALSE(leaf->GetFather());
    EXPECT_THAT(NamesOf(leaf->GetFeatContainer()->ListMembers("Node")), ElementsAre("top"));
}

TEST_F(FeatureTest, DetachingKeepsAChildButUnsettingOrLosingAProvisionalFatherRemovesIt) {
    const Feature top = New("top");
    const Feature detached = NewChild(top, "detached");
    const Feature unset = NewChild(top, "unset");
    const Feature taken = New("taken");
    const Feature orphaned = New("orphaned");
    // A provisional father shows from the child's side only: GetFather answers top, but
    // ListChildren of top names neither taken nor orphaned.
    taken->SetProvisionalFather(top);
    orphaned->SetProvisionalFather(top);
    EXPECT_EQ(taken->GetFather(), top);
    EXPECT_THAT(NamesOf(top->ListChildren()), ElementsAre("detached", "unset"));

    EXPECT_OK(top->RemoveChild(detached));
    EXPECT_FALSE(detached->GetFather());
    // Unsetting the list removes what it still owns, here the feature called unset. The next call
    // removes taken, whereas the same call on detached, a child from the list, just set it free.
    EXPECT_OK(top->Unset(Key("Children")));
    EXPECT_OK(top->RemoveChild(taken));
    EXPECT_THAT(NamesOf(top->GetFeatContainer()->ListMembers("Node")), ElementsAre("top", "detached", "orphaned"));

    // Turns the tree round, with top now below its former child. Removing detached takes top
    // along, and orphaned goes too as its provisional father is lost.
    EXPECT_OK(detached->SetSpecObject(Key("Child"), top));
    Transact([&] { Remove(detached); });
    EXPECT_THAT(top->GetFeatContainer()->ListMembers("Node"), IsEmpty());
    // Answering top would close a circle from detached to top and back, and a walk up the fathers
    // would not end.
    EXPECT_FALSE(detached->GetFather()) << "its former father lies below it";
}

// One step holds three things in this order: the write to first, the memento, and the write to
// second. Undo runs through them backwards and redo forwards, and the observer hears only after
// the last of them.
TEST_F(FeatureTest, MementosAndWritesReplayInOneOrderBeforeObserversHear) {
    const Feature first = New("first");
    const Feature second = New("second");
    const ZUVOmbSessionRecorder recorder(first->GetFeatContainer());
    NoteFactory factory;
    // Outside a transaction there is no step that could take the memento.
    EXPECT_EQ(recorder.RecordMemento(factory), E_ACCESSDENIED);
    const ZUVOmbUndoRedoObserver_var observer = ZUVMake<NotingObserver>();
    const auto subscribe = [&] {
        return ZUVOmbUndoRedoObserverServices::ObserverSubscription(observer, ZUVOmbObserverType::Transactions);
    };
    // Subscribing returns the code given here until S_OK is set again. Left in place, the refusal
    // would also meet the subscription that this test needs.
    ZUVOmbUndoRedoObserverServices::RefuseSubscriptions(E_ACCESSDENIED);
    EXPECT_EQ(subscribe(), E_ACCESSDENIED);
    ZUVOmbUndoRedoObserverServices::RefuseSubscriptions(S_OK);
    ASSERT_OK(subscribe());
    EXPECT_EQ(subscribe(), S_FALSE);
    TakeJournal();

    Transact([&] {
        // Put off until the commit, so this write lands behind the memento although it is named
        // first.
        ZUVHistory::BeforeCommit([&] { second->SetInteger(Key("Count"), 1); });
        first->SetInteger(Key("Count"), 1);
        EXPECT_OK(recorder.RecordMemento(factory));
    });
    // Recording a memento leaves no entry; it shows up when it is undone or redone.
    EXPECT_THAT(TakeJournal(), ElementsAre("first", "second", "observed 2"));
    ASSERT_OK(ZUVHistory::Undo());
    EXPECT_THAT(TakeJournal(), ElementsAre("second", "memento undone", "first", "observed 4"));
    ASSERT_OK(ZUVHistory::Redo());
    EXPECT_THAT(TakeJournal(), ElementsAre("first", "memento redone", "second", "observed 6"));
    // The subscription was made with the service and not with this test, so it is ended here, lest
    // the observer go on writing to the journal in later tests.
    EXPECT_OK(ZUVOmbUndoRedoObserverServices::ObserverCancelSubscription(observer, ZUVOmbObserverType::Transactions));
}

// Three features meet different ends: undone loses its step to a newer one, aborted goes with its
// transaction, and kept outlives the abort of an inner transaction.
TEST_F(FeatureTest, AbortedAndOverwrittenStepsDeleteWhatTheyMade) {
    Feature undone, aborted, kept;
    Transact([&] { undone = New("undone"); });
    ASSERT_OK(ZUVHistory::Undo());
    // An empty transaction makes no step, so it leaves the undone step ready for redo, as does the
    // aborted one below.
    Transact([] {});
    {
        // Without a commit, leaving the block aborts the transaction and deletes what it made.
        // While it is open, neither a redo nor unloading the document is allowed.
        const ZUVTransaction abandoned;
        aborted = New("aborted");
        EXPECT_EQ(ZUVHistory::Redo(), E_ACCESSDENIED);
        EXPECT_EQ(document->Unload(), E_ACCESSDENIED);
    }
    EXPECT_EQ(aborted->GetComponentState(), ComponentState::Deleted);
    EXPECT_TRUE(ZUVHistory::CanRedo());

    Transact([&] {
        kept = New("kept");
        // Destroyed at the end of the lambda, before Transact commits the outer transaction. Its
        // write to Count is taken back, while kept itself stays.
        const ZUVTransaction inner;
        kept->SetInteger(Key("Count"), 1);
    });
    EXPECT_FALSE(kept->IsNull());
    EXPECT_FALSE(kept->IsSet(Key("Count")));
    // The new step replaced the undone one, so nothing can revive this feature any more.
    EXPECT_EQ(undone->GetComponentState(), ComponentState::Deleted);
    EXPECT_EQ(ZUVHistory::Redo(), S_FALSE);
}

// Writes to features made in the same transaction and to one from before must both be taken back
// correctly. The first half aborts at several depths, the second undoes and redoes one committed
// step twice.
TEST_F(FeatureTest, WhatATransactionWroteToWhatItMadeGoesAndComesBackWithTheCreation) {
    const Feature old = New("old");
    Feature outer, inner;
    {
        const ZUVTransaction aborted;
        outer = New("outer");
        outer->SetInteger(Key("Count"), 1);
        old->SetInteger(Key("Count"), 1);
        {
            // Aborts on its own, so the features return to what the enclosing transaction had
            // written: Count is 1 again, and Text is unset.
            const ZUVTransaction nested;
            outer->SetInteger(Key("Count"), 2);
            outer->SetString(Key("Text"), "nested");
            old->SetInteger(Key("Count"), 2);
        }
        EXPECT_EQ(outer->GetInteger(Key("Count")), 1);
        EXPECT_FALSE(outer->IsSet(Key("Text")));
        EXPECT_EQ(old->GetInteger(Key("Count")), 1);

        // A commit inside an open transaction is not final. The feature inner lives on with Count
        // 3, but is deleted when the enclosing transaction aborts.
        Transact([&] {
            inner = New("inner");
            inner->SetInteger(Key("Count"), 3);
        });
        {
            // Takes back the 4 from a feature whose own transaction has been committed already.
            const ZUVTransaction nested;
            inner->SetInteger(Key("Count"), 4);
        }
        EXPECT_EQ(inner->GetInteger(Key("Count")), 3);
        inner->SetInteger(Key("Count"), 5);
    }
    EXPECT_EQ(outer->GetComponentState(), ComponentState::Deleted);
    EXPECT_EQ(inner->GetComponentState(), ComponentState::Deleted);
    EXPECT_FALSE(old->IsSet(Key("Count")));
    EXPECT_FALSE(ZUVHistory::CanUndo());

    const std::string before = document->Dump();
    Feature made, gone;
    // Mixes values that are overwritten, set and then unset, a child, a reference and a feature
    // that is made and removed, all within one step.
    Transact([&] {
        made = New("made");
        made->SetString(Key("Text"), "first");
        made->SetString(Key("Text"), "second");
        made->SetDoubles(Key("Ratios"), {1.5});
        made->SetDouble(made->AddDynamicAttribute("Speed", ZUVAttrKind::Real), 2);
        made->SetSpecObject(Key("Friend"), old);
        NewChild(made, "child")->SetInteger(Key("Count"), 6);
        made->SetInteger(Key("Count"), 7);
        made->Unset(Key("Ratios"));
        gone = New("gone");
        gone->SetInteger(Key("Count"), 8);
        Remove(gone);
        old->SetInteger(Key("Count"), 9);
    });
    const std::string after = document->Dump();

    ASSERT_OK(ZUVHistory::Undo());
    EXPECT_EQ(document->Dump(), before);
    // The handle outlives the undone creation, but what the transaction wrote has left the feature
    // with it.
    EXPECT_TRUE(made->IsNull());
    // As when it was made.
    for (const char* name : {"Text", "Count", "Friend", "Children"}) EXPECT_FALSE(made->IsSet(Key(name))) << name;
    EXPECT_THAT(made->ListDynamicAttributes(), IsEmpty());
    EXPECT_FALSE(gone->IsSet(Key("Count")));

    ASSERT_OK(ZUVHistory::Redo());
    EXPECT_EQ(document->Dump(), after);
    EXPECT_EQ(FindIn(document, "made"), made);
    EXPECT_EQ(made->GetString(Key("Text")), "second");
    EXPECT_EQ(made->GetInteger(Key("Count")), 7);
    EXPECT_FALSE(made->IsSet(Key("Ratios")));
    EXPECT_EQ(made->GetDouble(made->GetAttrKey("Speed")), 2);
    EXPECT_EQ(made->GetSpecObject(Key("Friend")), old);
    EXPECT_EQ(made->GetSpecObject(Key("Children"), 1)->GetInteger(Key("Count")), 6);
    EXPECT_TRUE(gone->IsNull());
    // The redo removes gone again, yet its last value can be read, the 8 written before its
    // removal.
    EXPECT_EQ(gone->GetInteger(Key("Count")), 8);

    // Goes round a second time, because a redo must leave the step fit to be undone again.
    ASSERT_OK(ZUVHistory::Undo());
    EXPECT_EQ(document->Dump(), before);
    ASSERT_OK(ZUVHistory::Redo());
    EXPECT_EQ(document->Dump(), after);
}

// Speed is added and removed while Text and Count stand before it. Later then joins and Text is
// unset, so the feature ends up with other values than it had at the removal, and undo and redo
// must pass through both situations.
TEST_F(FeatureTest, TheUndoOfADynamicAttributesRemovalFindsItsPlaceAmongTheValuesThatANewFeatureTakesAlong) {
    const std::string before = document->Dump();
    Feature made;
    Transact([&] {
        made = New("made");
        made->SetString(Key("Text"), "text");
        made->SetInteger(Key("Count"), 1);
        ASSERT_OK(made->RemoveDynamicAttribute(made->AddDynamicAttribute("Speed", ZUVAttrKind::Real)));
        made->AddDynamicAttribute("Later", ZUVAttrKind::Text);
        made->Unset(Key("Text"));
    });
    const std::string after = document->Dump();

    ASSERT_OK(ZUVHistory::Undo());
    EXPECT_EQ(document->Dump(), before);
    EXPECT_THAT(made->ListDynamicAttributes(), IsEmpty());
    ASSERT_OK(ZUVHistory::Redo());
    EXPECT_EQ(document->Dump(), after);
    EXPECT_EQ(made->GetInteger(Key("Count")), 1);
    EXPECT_FALSE(made->IsSet(Key("Text")));
    EXPECT_EQ(made->GetAttrKey("Speed"), nullptr);
    ASSERT_EQ(made->ListDynamicAttributes().size(), 1U);
    // The key is the same object by either way of asking, not merely one of the same name.
    EXPECT_EQ(made->ListDynamicAttributes()[0], made->GetAttrKey("Later"));
}

// Speed comes between the writes to Text and Count. After undo and redo, the stored order is
// compared as well as the dump.
TEST_F(FeatureTest, ADynamicAttributeAddedToANewFeatureComesBackInItsPlaceAmongTheValuesWrittenAfterIt) {
    Feature made;
    Transact([&] {
        made = New("made");
        made->SetString(Key("Text"), "text");
        made->SetDouble(made->AddDynamicAttribute("Speed", ZUVAttrKind::Real), 2.5);
        made->SetInteger(Key("Count"), 1);
    });
    // Goes past the interface to the ZUVFeature behind the handle and lists the names of its
    // stored entries, declared and dynamic alike.
    const auto order = [&] {
        std::vector<std::string> names;
        for (const auto& entry : ZUVCast<ZUVFeature>(made.Get())->GetAttributes().Entries())
            names.emplace_back(entry.key->GetName());
        return names;
    };
    const std::string after = document->Dump();
    const std::vector<std::string> written = order();

    ASSERT_OK(ZUVHistory::Undo());
    ASSERT_OK(ZUVHistory::Redo());
    EXPECT_EQ(document->Dump(), after);
    EXPECT_EQ(order(), written);
    EXPECT_EQ(made->GetDouble(made->GetAttrKey("Speed")), 2.5);
}

namespace {

// Constructed less destroyed changes, so 0 means that the history has freed all it took.
int gLivingChanges = 0;

/// A change of some size and alignment that fills itself with a mark of its own and checks it at every use.
template <std::size_t kBytes, std::size_t kAlignment>
class MarkedChange final : public ZUVChange {
public:
    MarkedChange() {
        // Counted separately for each size and alignment. The mark is the low byte of the serial,
        // so it repeats after 256 changes of a kind, while neighbours of one kind differ and a
        // stray write between them shows.
        static unsigned serial = 0;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(this) % alignof(MarkedChange), 0u) << sizeof(MarkedChange);
        _mark = static_cast<unsigned char>(++serial);
        _bytes.fill(_mark);
        ++gLivingChanges;
    }
    ~MarkedChange() override {
        // Checked here too, so damage is also found in a change that is dropped without having
        // been undone.
        EXPECT_TRUE(IsIntact());
        --gLivingChanges;
    }
    // Changes nothing and only reports whether the bytes have survived.
    HRESULT Undo() override { return IsIntact() ? S_OK : E_FAIL; }
    HRESULT Redo() override { return IsIntact() ? S_OK : E_FAIL; }

private:
    bool IsIntact() const {
        return std::ranges::all_of(_bytes, [&](unsigned char each) { return each == _mark; });
    }

    unsigned char _mark;
    alignas(kAlignment) std::array<unsigned char, kBytes> _bytes;
};

}  // namespace

TEST_F(FeatureTest, ChangesOfAnySizeKeepTheirBytesAndEveryWayOfDroppingThemFreesThem) {
    // Small ones of either alignment, the largest that share blocks (4096 bytes), and larger ones.
    static_assert(sizeof(MarkedChange<4080, 8>) == 4096);
    const std::function<std::unique_ptr<ZUVChange>()> makers[] = {
        [] { return std::make_unique<MarkedChange<8, 8>>(); },
        [] { return std::make_unique<MarkedChange<8, 16>>(); },
        [] { return std::make_unique<MarkedChange<40, 16>>(); },
        [] { return std::make_unique<MarkedChange<60, 4>>(); },
        [] { return std::make_unique<MarkedChange<4080, 8>>(); },
        [] { return std::make_unique<MarkedChange<4081, 8>>(); },
        [] { return std::make_unique<MarkedChange<9000, 16>>(); },
    };
    std::size_t made = 0;
    // Goes round the seven makers and carries on where the last call stopped, so that sizes lie
    // mixed in every step. Record takes over the ownership.
    const auto record = [&](int count) {
        for (int i = 0; i < count; ++i) ZUVHistory::Record(makers[made++ % std::size(makers)]());
    };
    const auto step = [&](int count) {
        ZUVHistory::Begin();
        record(count);
        ASSERT_OK(ZUVHistory::Commit());
    };
    step(300);
    step(300);
    ZUVHistory::Begin();
    record(100);
    ASSERT_OK(ZUVHistory::Abort());
    // Two steps of 300 remain; the 100 of the aborted transaction are freed at once.
    EXPECT_EQ(gLivingChanges, 600);
    ASSERT_OK(ZUVHistory::Undo());
    ASSERT_OK(ZUVHistory::Undo());
    // The first step is now done and the second undone, so the next commit has something to drop.
    ASSERT_OK(ZUVHistory::Redo());
    step(10);  // drops the step that was undone
    // 600 less the 300 of the dropped step, plus the 10 new ones.
    EXPECT_EQ(gLivingChanges, 310);
    ASSERT_OK(ZUVHistory::Undo());
    ASSERT_OK(ZUVHistory::Redo());
    record(1);  // outside a transaction: the history goes, with this change
    EXPECT_EQ(gLivingChanges, 0);
    // Fills the history afresh, so that Clear has changes of its own to free.
    step(50);
    ASSERT_OK(ZUVHistory::Clear());
    EXPECT_EQ(gLivingChanges, 0);
}

// The copied tree refers to itself in both directions, from top to child as a friend and from
// child to top by a link, and to outside, which is not copied.
TEST_F(FeatureTest, ACopyRedirectsInnerReferencesAndKeepsTheOthers) {
    const Feature outside = New("outside");
    const Feature top = New("top");
    const Feature child = NewChild(top, "child");
    top->SetSpecObject(Key("Friends"), child);
    top->SetSpecObject(Key("Friends"), outside);
    child->SetExternalLink(Key("Link"), top);
    child->SetInteger(child->AddDynamicAttribute("Speed", ZUVAttrKind::Integer), 3);

    const Feature copy =
        ZUVSpecObjServices::DeepCopy(top, NewDocument(ZUVDocument::kClipboardId)->FindContainer("Nodes"));
    const Feature childCopy = copy->GetSpecObject(Key("Children"));
    // The copy lies in the clipboard document, which sets it apart from its original.
    EXPECT_TRUE(ZUVSpecIsClipSource(childCopy));
    EXPECT_FALSE(ZUVSpecIsClipSource(child));
    // The friend inside the tree has become its copy, in the same place of the list, while outside
    // is still the original in the other document.
    EXPECT_THAT(copy->ListSpecObjects(Key("Friends")), ElementsAre(childCopy, outside));
    EXPECT_THAT(copy->ListReferrers(), ElementsAre(childCopy));
    // The dynamic attribute is looked up by name on the copy and not through the key of the
    // original.
    EXPECT_EQ(childCopy->GetInteger(childCopy->GetAttrKey("Speed")), 3);
}

TEST_F(FeatureTest, ADerivedCatalogSharesKeysAndEventsWithItsImports) {
    ZUVFileError error;
    ASSERT_TRUE(ZUVFeatureCatalog::Define(
        "Gears.feat", "import Nodes.feat\ntype Gear : Node\n Teeth integer\nstartup GearSU Gear", error));
    ZUVStartup_var startup;
    // The type's name with a path before the catalog fails, while the declared startup GearSU with
    // the plain catalog name succeeds.
    EXPECT_EQ(ZUVOsmSUHandler("Gear", "", "../catalogs/Gears.feat").RetrieveSU(startup), E_FAIL);
    ASSERT_OK(ZUVOsmSUHandler("GearSU", "", "Gears.feat").RetrieveSU(startup));
    const Feature gear = startup->Instantiate("gear", document->FindContainer("Nodes"));
    // The subscription was made for Nodes.feat, yet it hears of a type that another catalog
    // derives from Node, and hears of it once.
    EXPECT_THAT(TakeJournal(), ElementsAre("gear"));
    EXPECT_EQ(gear->GetAttrKey("Text"), Key("Text"));

    ZUVSpecAttrKeyDescriptor teeth{"Gears", "Gear", "Teeth"};
    // The same descriptor fails for a plain node, whose type has no Teeth, and then succeeds for
    // the gear, which also fills its cachedKey.
    EXPECT_EQ(ZUVSpecAttrKeyServices::Get(teeth, New("node").Get()), nullptr);
    ASSERT_NE(ZUVSpecAttrKeyServices::Get(teeth, gear.Get()), nullptr);
    EXPECT_EQ(static_cast<int>(teeth.cachedKey->GetType()), 28);
}

TEST_F(FeatureTest, ADamagedCatalogIsRefusedWithItsLine) {
    for (const auto& [text, described] : {
             std::pair("Size integer", "Bad.feat:1: an attribute stands before the first type"),
             {"# a comment\n\ntype A : B", "Bad.feat:3: the base type is not declared"},
             {"type A\n Size number", "Bad.feat:2: the kind of attribute is unknown"},
             {"type A\n Size real\ntype B : A\n Size text", "Bad.feat:4: the type has that attribute already"},
             {"type Node", "Bad.feat:1: the type name is in use"},
             {"import Bad.feat", "Bad.feat:1: the catalogs import one another"},
         }) {
        ZUVFileError error;
        // The catalog name and the type A come back in several texts, so a refused definition must
        // leave neither behind, or a later text would fail with another message.
        EXPECT_FALSE(ZUVFeatureCatalog::Define("Bad.feat", text, error));
        EXPECT_EQ(error.Describe(), described);
    }
}
