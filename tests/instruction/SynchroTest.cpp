/*
 * Exercises the connection of synchros through gates. Connecting two synchros puts both on a gate
 * in the nearest procedure around them; further synchros may join it, and it goes when a single
 * one is left. Partner, gate name and context are looked up through that gate, so a synchro listed
 * by two gates makes these queries fail. The tests create synchros with the fixture's helpers,
 * connect them, and compare gates, names and dumps of the model before and after.
 */
#include "core/instruction/QORIBmeCoreGate.h"
#include "core/instruction/QORIBmeCoreSynchro.h"
#include "instruction/ControlFixture.h"
#include "shared/QORBmeFrontAndCore.h"

using testing::ElementsAre;

class Synchro : public ControlFixture {
protected:
    QORIBmSynchro_var AddSynchro(const QORIBmSequence_var& owner = nullptr) {
        QORIBmSynchro_var synchro;
        EXPECT_OK(Or(owner)->CreateSynchro(synchro));
        return synchro;
    }

    QORIBmProcedure_var Main() {
        QORIBmProcedure_var procedure;
        EXPECT_OK(QORIBmInstruction_var(Body())->GetProcedure(procedure));
        return procedure;
    }

    ZUVListValZUVBaseUnknown_var Gates() {
        ZUVListValZUVBaseUnknown_var gates;
        EXPECT_OK(Main()->ListGates(gates));
        return gates;
    }

    // The result must agree with the text: S_OK exactly when a name was written, and "stale" must
    // be cleared for an unconnected synchro. The helper does not suit a gate whose name is empty,
    // where GetGateID succeeds with "".
    static std::string GateIdOf(const QORIBmSynchro_var& synchro) {
        ZUVUnicodeString gateId = "stale";
        const HRESULT connected = synchro->GetGateID(gateId);
        EXPECT_EQ(connected, OkIf(!gateId.empty()));
        return gateId.Bytes();
    }
};

TEST_F(Synchro, TheGateAppearsSurvivesGoesAndReturns) {
    const QORIBmParallelism_var parallelism = AddParallelism();
    const QORIBmSynchro_var a = AddSynchro(AddBranch(parallelism));
    const QORIBmSynchro_var b = AddSynchro(AddBranch(parallelism));
    const QORIBmSequence_var thirdBranch = AddBranch(parallelism);
    const QORIBmSynchro_var c = AddSynchro(thirdBranch);
    QORIBmSynchro_var partner;
    EXPECT_EQ(a->GetPartner(partner), S_FALSE);

    const ZUVUnicodeString name = "G1";
    // Each step is a transaction of its own because the undos below count them: connect, join,
    // remove `a`, remove the branch. Two undos bring back both removals, and two more take away
    // the join and the gate.
    Session().Transact([&] { EXPECT_OK(a->ConnectTo(b, &name)); });
    QORIBmGate_var gate;
    ASSERT_OK(b->GetGate(gate));
    EXPECT_THAT(Gates(), ElementsAre(gate));
    EXPECT_OK(b->GetPartner(partner));
    EXPECT_EQ(partner, a);

    Session().Transact([&] { EXPECT_OK(c->ConnectTo(b)); });
    EXPECT_EQ(GateIdOf(c), "G1");
    // A partner exists for exactly two connected synchros: an unconnected one answers S_FALSE, and
    // one of three answers E_INVALIDARG. Once `a` is removed, `b` and `c` are partners.
    for (const QORIBmSynchro_var& each : {a, b, c}) EXPECT_EQ(each->GetPartner(partner), E_INVALIDARG);

    Session().Transact([&] { Remove(a); });
    EXPECT_THAT(Gates(), ElementsAre(gate));
    EXPECT_OK(b->GetPartner(partner));
    EXPECT_EQ(partner, c);
    Session().Transact([&] { Remove(thirdBranch); });
    EXPECT_TRUE(Gates().empty());
    EXPECT_EQ(GateIdOf(b), "");

    Session().Undo();
    Session().Undo();
    ZUVListValZUVBaseUnknown_var connected;
    EXPECT_OK(gate->GetInstructions(connected));
    EXPECT_THAT(connected, ElementsAre(a, b, c));
    EXPECT_EQ(GateIdOf(b), "G1");
    Session().Undo();
    Session().Undo();
    EXPECT_TRUE(Gates().empty());
}

TEST_F(Synchro, ARefusedConnectionChangesNothing) {
    QORIBmProcedure_var sub;
    ASSERT_OK(Main()->CreateSubProcedure("Sub", sub));
    const QORIBmSynchro_var inSub = AddSynchro(BodyOf(sub));
    const QORIBmSynchro_var inMain = AddSynchro();
    const QORIBmSynchro_var alone = AddSynchro();
    const QORIBmSynchro_var elsewhere = AddSynchro(BodyOf(AddProcedure("Other")));
    ASSERT_OK(inSub->ConnectTo(AddSynchro(BodyOf(sub))));
    ASSERT_OK(inMain->ConnectTo(AddSynchro()));
    const std::string before = Dump();

    const ZUVUnicodeString name = "Renamed";
    // The last three pairs fail because of gates: inMain and inSub already have different ones,
    // and the gate of inSub lies in "Sub", which does not contain `alone`. A name is passed as
    // well, so a rename of an existing gate would show in the dump too.
    const std::pair<QORIBmSynchro_var, QORIBmSynchro_var> refused[] = {
        {alone, nullptr}, {alone, alone}, {alone, elsewhere}, {inMain, inSub}, {alone, inSub}, {inSub, alone}};
    for (const auto& [from, to] : refused) EXPECT_EQ(from->ConnectTo(to, &name), E_INVALIDARG);
    EXPECT_EQ(alone->SetGateID(name), E_INVALIDARG);
    EXPECT_EQ(Dump(), before);

    // A removed synchro is still one, but no gate can list it.
    const QORIBmSynchro_var removed = AddSynchro();
    Session().Transact([&] {
        Remove(removed);
        // The reference dump is taken inside the transaction, after the removal, because the
        // removal itself changes the model.
        const std::string whileRemoved = Dump();
        EXPECT_EQ(alone->ConnectTo(removed), E_FAIL);
        EXPECT_TRUE(TookBanner("Expecting successfull HResult"));
        EXPECT_EQ(TakeSoftAssertions(), 0);
        EXPECT_EQ(Dump(), whileRemoved);
    });
}

TEST_F(Synchro, TheGateLiesInTheNearestProcedureAroundBothAndIsSaved) {
    QORIBmProcedure_var sub;
    ASSERT_OK(Main()->CreateSubProcedure("Sub", sub));
    const QORIBmSynchro_var inMain = AddSynchro();
    const QORIBmSynchro_var inSub = AddSynchro(BodyOf(sub));
    ASSERT_OK(inMain->ConnectTo(inSub));
    QORIBmEntity_var context;
    EXPECT_OK(inSub->GetSynchroContextEntity(context));
    EXPECT_EQ(context, Main());
    EXPECT_EQ(GateIdOf(inSub), "Gate");

    const ZUVUnicodeString name = "Handover";
    EXPECT_OK(inSub->ConnectTo(inMain, &name));
    SaveAndReopen();
    const QORIBmSynchro_var loaded = InstructionsOf(Body())[1];
    QORIBmSynchro_var partner;
    EXPECT_OK(loaded->GetPartner(partner));
    EXPECT_EQ(GateIdOf(partner), "Handover");
}

TEST_F(Synchro, AGateTellsWhatLiesInItsContextAndRefusesAHandleWithoutFeature) {
    const QORIBmSynchro_var a = AddSynchro();
    const QORIBmSynchro_var elsewhere = AddSynchro(BodyOf(AddProcedure("Other")));
    ASSERT_OK(a->ConnectTo(AddSynchro()));
    QORIBmGate_var front;
    ASSERT_OK(a->GetGate(front));
    const QORIBmeCoreGate_var gate = CoreOf(front);
    for (const auto& [synchro, expected] : {std::pair{a, true}, std::pair{elsewhere, false}}) {
        bool inside = !expected;
        EXPECT_OK(gate->IsInSynchroContext(CoreOf(synchro), inside));
        EXPECT_EQ(inside, expected);
    }
    // The core gate ends the process on an empty handle, so the call is made in a child process.
    // In the threadsafe style that child runs the test anew instead of carrying on from a fork,
    // which suits a process with threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    bool inside = false;
    EXPECT_DEATH(gate->IsInSynchroContext(nullptr, inside), "AssertionFailed:hSynchroSpec != NULL_var");

    // Through the public gate a caller's empty or deleted synchro is refused, and the process goes on.
    const QORIBmSynchro_var deleted = AddSynchro();
    Session().Transact([&] { Remove(deleted); });
    for (const ZUVBaseUnknown_var& synchro : {ZUVBaseUnknown_var(), ZUVBaseUnknown_var(deleted)}) {
        inside = true;
        EXPECT_EQ(front->IsInSynchroContext(synchro, inside), E_INVALIDARG);
        EXPECT_FALSE(inside);
    }
    bool inMain = false;
    EXPECT_OK(front->IsInSynchroContext(a, inMain));
    EXPECT_TRUE(inMain);

    // Both answers must go into empty handles.
    QORIBmeCoreGate_var held = gate;
    EXPECT_EQ(QORIBmeCoreSynchro_var(CoreOf(a))->GetCoreGate(held), E_INVALIDARG);
    QORIBmeCoreEntity_var context = CoreOf(Body());
    EXPECT_EQ(gate->GetSynchroContext(context), E_INVALIDARG);
}

TEST_F(Synchro, ConnectingAPairAgainRenamesTheirGateOnlyWhenANameIsPassed) {
    const QORIBmSynchro_var a = AddSynchro();
    const QORIBmSynchro_var b = AddSynchro();
    const ZUVUnicodeString name = "G1";
    ASSERT_OK(a->ConnectTo(b, &name));
    EXPECT_OK(b->ConnectTo(a));
    EXPECT_EQ(GateIdOf(a), "G1");
    // A pointer to an empty text counts as a name, unlike no pointer, and clears the gate's name.
    // GetGateID is asked directly because GateIdOf takes an empty name as unconnected.
    const ZUVUnicodeString empty;
    EXPECT_OK(b->ConnectTo(a, &empty));
    ZUVUnicodeString gateId = "stale";
    EXPECT_OK(a->GetGateID(gateId));
    EXPECT_EQ(gateId, "");
    EXPECT_EQ(Gates().Size(), 1);
}

TEST_F(Synchro, ASynchroListedByTwoGatesIsAnInvalidUsageForAllThatAsksForItsGate) {
    const QORIBmSynchro_var a = AddSynchro();
    const QORIBmSynchro_var b = AddSynchro();
    const QORIBmSynchro_var c = AddSynchro();
    ASSERT_OK(a->ConnectTo(b));
    ASSERT_OK(c->ConnectTo(AddSynchro()));
    QORIBmGate_var first;
    ASSERT_OK(a->GetGate(first));
    // Adding `c` at the core level goes round ConnectTo and leaves it listed twice: by its own
    // gate and by the one of `a` and `b`.
    ASSERT_OK(QORIBmeCoreGate_var(CoreOf(first))->AddInstruction(CoreOf(c)));

    QORIBmeCoreGate_var gate;
    EXPECT_EQ(QORIBmeCoreSynchro_var(CoreOf(c))->GetCoreGate(gate), E_FAIL);
    EXPECT_TRUE(TookBanner("Invalid Usage"));
    EXPECT_FALSE(gate);
    ZUVUnicodeString gateId;
    QORIBmSynchro_var partner;
    QORIBmEntity_var context;
    // The calls are stored as functions so that each runs inside the loop, where its banner and
    // single soft assertion are taken before the next one. `b` meets the problem through its
    // argument, and GetGate must also empty `first`, which was filled above.
    const std::function<HRESULT()> asks[] = {
        [&] { return c->GetPartner(partner); }, [&] { return c->GetGateID(gateId); },
        [&] { return c->SetGateID("G"); },      [&] { return c->GetSynchroContextEntity(context); },
        [&] { return c->GetGate(first); },      [&] { return b->ConnectTo(c); }};
    for (const auto& ask : asks) {
        EXPECT_EQ(ask(), E_FAIL);
        EXPECT_TRUE(TookBanner("Invalid Usage"));
        EXPECT_EQ(TakeSoftAssertions(), 1);
    }
    EXPECT_TRUE(gateId.empty() && !partner && !context && !first);
}
