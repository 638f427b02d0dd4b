/*
 * Checks how cycles of calls between procedures are found and reported, and how runs, callers and
 * called procedures are listed. The tests put runs into the bodies of procedures and then ask a
 * procedure for its problem: an error that names the procedures and the runs on the way back to
 * it. The search goes depth first, takes the runs in their order and follows each once, so it
 * answers the first way back and not the shortest. Since one check may keep results that another
 * uses, many tests edit, undo or reload the model and ask again in a different order.
 */
#include <functional>
#include <map>
#include <random>
#include <vector>

#include "ProcedureFixture.h"
#include "core/entity/QORIBmeCoreErrors.h"
#include "core/instruction/QORIBmeCoreSequence.h"
#include "core/procedure/QORIBmeCoreActivity.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "instruction/QORBmeCoreInstructionVisitor.h"
#include "interfaces/entity/QORBmEntityVisitor.h"
#include "shared/QORBmeFrontAndCore.h"

namespace {

// Each test starts with P, Q and R, which do not call each other. The helpers name every run that
// they add, because the error text is built from these names.
class Calls : public ProcedureFixture {
protected:
    /// Appends a run that is shown under the given name.
    static QORIBmInstruction_var AddRun(const QORIBmSequence_var& body, const QORIBmActivity_var& called,
                                        const ZUVUnicodeString& name) {
        // The called activity may be null, for a run whose target is set afterwards.
        QORIBmActivityRun_var run;
        EXPECT_OK(body->CreateActivityRun(called, run));
        return Shown(run, name);
    }

    static QORIBmInstruction_var AddParallelRun(const QORIBmSequence_var& body, const QORIBmProcedure_var& started,
                                                const ZUVUnicodeString& name) {
        QORIBmParallelRun_var run;
        // The started procedure is made spawnable before the run refers to it, and stays so after
        // the call.
        EXPECT_OK(started->SetSpawnable(true));
        EXPECT_OK(body->CreateParallelRun(run));
        EXPECT_OK(run->SetProcedure(started));
        return Shown(run, name);
    }

    static QORIBmInstruction_var Shown(const QORIBmInstruction_var& instruction, const ZUVUnicodeString& name) {
        EXPECT_OK(instruction->SetDisplayName(name));
        return instruction;
    }

    // Both lists are joined by arrows. A cycle of n runs has n + 1 procedure names, the first and
    // the last being the same.
    static std::string Cycle(const ZUVUnicodeString& procedures, const ZUVUnicodeString& instructions) {
        return Message("BMError_CyclingProcedures", {procedures, instructions});
    }

    /// Over 10,000 sub-procedures of the top one, each called by a run "next" of the one before; answers the last. As
    /// a tree, so that each has few siblings to be compared with.
    static QORIBmProcedure_var AddChain(const QORIBmProcedure_var& top) {
        QORIBmProcedure_var last = top;
        // Goes down before it goes on to the next sibling, and lets each new procedure be called
        // by the one made just before, not by its owner. Four levels of ten thus give 10 + 100 +
        // 1000 + 10000 = 11110 procedures in a single line of calls. The lambda is handed to
        // itself because it cannot name itself.
        const auto extend = [&](const auto& self, const QORIBmProcedure_var owner, int levels) -> void {
            for (int member = 0; levels > 0 && member < 10; ++member) {
                const QORIBmProcedure_var next = AddSub(owner, "S" + std::to_string(member));
                AddRun(BodyOf(last), next, "next");
                last = next;
                self(self, next, levels - 1);
            }
        };
        extend(extend, top, 4);
        return last;
    }

    const QORIBmProcedure_var _p = AddProcedure("P");
    const QORIBmProcedure_var _q = AddProcedure("Q");
    const QORIBmProcedure_var _r = AddProcedure("R");
};

TEST_F(Calls, ACycleIsReportedWithItsPathUntilOneRunIsCommentedOut) {
    AddParallelRun(BodyOf(_p), _q, "start Q");
    // The run lies in a sequence within the body, so the search has to look into nested sequences
    // too. It also has to treat the parallel run above like an activity run.
    const QORIBmInstruction_var back = AddRun(AddSequence(BodyOf(_q)), _p, "call P");
    // The path starts and ends at the procedure that is asked, so the same cycle reads differently
    // from P and from Q.
    EXPECT_EQ(ProblemOf(_p), Cycle("P -> Q -> P", "start Q -> call P"));
    EXPECT_EQ(ProblemOf(_q), Cycle("Q -> P -> Q", "call P -> start Q"));
    const QORIBmeCoreErrors_var check = CoreOf(_p);
    auto level = Severity::None;
    // The message may be left out by passing null. A severity at which nothing is found answers
    // S_FALSE, as the question for warnings shows.
    EXPECT_OK(check->CheckErrors(Severity::Error, &level, nullptr));
    EXPECT_EQ(level, Severity::Error);
    EXPECT_EQ(check->CheckErrors(Severity::Warning, &level, nullptr), S_FALSE);

    // One commented run is enough to open the cycle. The undo must bring the error back, so the
    // empty answer given in between may not be kept.
    Session().Transact([&] { EXPECT_OK(back->SetCommentStatus(true)); });
    EXPECT_EQ(ProblemOf(_p), "");
    ASSERT_OK(Session().Undo());
    EXPECT_EQ(ProblemOf(_p), Cycle("P -> Q -> P", "start Q -> call P"));
}

TEST_F(Calls, AProcedureThatRunsItselfIsItsOwnCycle) {
    // No caller can set it, as a procedure is not visible from itself; a file from elsewhere might hold it.
    const ZUVISpecObject_var run = CoreOf(AddRun(BodyOf(_p), _q, "again"));
    // Writes the attribute itself and so gets past the setter; the run was made for Q only to have
    // a valid target at first.
    ASSERT_OK(run->SetSpecObject(run->GetAttrKey("RunReference"), ZUVISpecObject_var(CoreOf(_p))));
    EXPECT_EQ(ProblemOf(_p), Cycle("P -> P", "again"));

    // A walk into the run arrives at the body that it started from, and goes on.
    struct Counter final : QORBmeCoreInstructionVisitor {
        Counter() : QORBmeCoreInstructionVisitor(Mode::Recurse | Mode::VisitSequences | Mode::EnterActivityRuns) {}
        void Visit(QORIBmeCoreInstruction&) override { ++sequences; }
        int sequences = 0;
    } counter;
    AddSequence(BodyOf(_p));
    EXPECT_OK(QORIBmeCoreSequence_var(CoreOf(BodyOf(_p)))->AcceptWithFreshVisitedSet(counter));
    // There are two sequences, P's body and the one added to it. The run that leads back into the
    // body neither raises the count nor keeps the walk going round.
    EXPECT_EQ(counter.sequences, 2);
}

TEST_F(Calls, ACycleFurtherOnIsNotTheCallersButShowsInItsPath) {
    AddRun(BodyOf(_p), _q, "1");
    AddRun(BodyOf(_q), _r, "2");
    AddRun(BodyOf(_r), _q, "3");
    // Q and R call each other, but no call leads back to P. P reaches the cycle without being on
    // it, and so has no error.
    EXPECT_EQ(ProblemOf(_p), "");
    EXPECT_EQ(ProblemOf(_r), Cycle("R -> Q -> R", "3 -> 2"));

    AddRun(BodyOf(_q), _p, "4");
    // After 1, 2 and 3 the search is in Q for the second time. Run 2 has been followed already, so
    // it takes run 4, which leads to P. Q therefore stands twice in the path.
    EXPECT_EQ(ProblemOf(_p), Cycle("P -> Q -> R -> Q -> P", "1 -> 2 -> 3 -> 4"));
}

TEST_F(Calls, ADeadEndIsLeftOutOfThePath) {
    AddRun(BodyOf(_p), _r, "1");
    AddRun(BodyOf(_p), _q, "2");
    AddRun(BodyOf(_q), _r, "3");
    AddRun(BodyOf(_q), _p, "4");
    // R calls nothing, so runs 1 and 3 end there. The search takes them off the path again as it
    // backs out.
    EXPECT_EQ(ProblemOf(_p), Cycle("P -> Q -> P", "2 -> 4"));
}

TEST_F(Calls, CyclesAreNotLookedForWithoutFullVisibility) {
    AddRun(BodyOf(_p), _q, "1");
    AddRun(BodyOf(_q), _p, "2");
    QORBmSwitches::Set(QORBmSwitch::RunnableFullVisibility, 0);
    // The cycle Q -> P -> Q is there all the same; with the switch at 0 it is just not reported.
    EXPECT_EQ(ProblemOf(_q), "");
}

TEST_F(Calls, ALongChainOfCallsIsFollowedBackToItsStart) {
    // A search that nested one function call in another for each step would go more than 11,000
    // levels deep here.
    const QORIBmProcedure_var last = AddChain(_p);
    AddRun(BodyOf(last), _q, "leave");
    AddRun(BodyOf(_q), _p, "again");

    const std::string problem = ProblemOf(_p);
    // The chain goes down first: four times S0, one in the other, and then S1 beside the
    // innermost.
    EXPECT_THAT(problem, testing::HasSubstr("P -> S0 -> S0 -> S0 -> S0 -> S1 -> "));
    EXPECT_THAT(problem, testing::HasSubstr(" -> S8 -> S9 -> Q -> P"));

    // A walk that follows the runs lists every one of them once, the last one leading back to where it began.
    struct Counter final : QORBmeCoreInstructionVisitor {
        Counter() : QORBmeCoreInstructionVisitor(Mode::Recurse | Mode::VisitEntries | Mode::EnterActivityRuns) {}
        void Visit(QORIBmeCoreInstruction&) override { ++runs; }
        int runs = 0;
    } counter;
    EXPECT_OK(QORIBmeCoreSequence_var(CoreOf(BodyOf(_p)))->AcceptWithFreshVisitedSet(counter));
    // The runs "next" of the chain, 11110 in all, and then "leave" and "again".
    EXPECT_EQ(counter.runs, 10 + 100 + 1000 + 10000 + 2);
}

TEST_F(Calls, AStatusOfALongChainChecksEveryProcedureOnItOnce) {
    // The status checks each of them; each check that walked the rest of the chain would make this quadratic.
    const QORIBmProcedure_var last = AddChain(_p);
    // The chain is still open at its end, so neither its first nor its last procedure has a way
    // back.
    EXPECT_EQ(ProblemOf(_p), "");
    EXPECT_EQ(ProblemOf(last), "");

    AddRun(BodyOf(last), _q, "leave");
    AddRun(BodyOf(_q), _p, "again");
    // Every procedure has one way on, so the way back passes the whole chain in the order in which it was made.
    std::string procedures = "S9 -> Q -> P";
    // Starts at the last procedure of the chain, an S9, which leaves by Q to P.
    std::string instructions = "leave -> again";
    // Goes through the names in the order in which AddChain made the procedures. The last one
    // added is the S9 at which the text began, which closes the path.
    const auto follow = [&](const auto& self, int levels) -> void {
        for (int member = 0; levels > 0 && member < 10; ++member) {
            procedures += " -> S" + std::to_string(member);
            instructions += " -> next";
            self(self, levels - 1);
        }
    };
    follow(follow, 4);
    EXPECT_EQ(ProblemOf(last), Cycle(procedures, instructions));
    // R neither calls nor is called, so the long cycle found just before must not show in its
    // answer.
    EXPECT_EQ(ProblemOf(_r), "");
}

TEST_F(Calls, EveryProcedureOfACycleReportsItsOwnWayBackAfterEachChange) {
    AddRun(BodyOf(_p), _q, "1");
    const QORIBmInstruction_var second = AddRun(BodyOf(_q), _r, "2");
    const QORIBmInstruction_var third = AddRun(AddSequence(BodyOf(_r)), _p, "3");
    // An empty sequence that is commented out; a run is moved into it further down.
    const QORIBmSequence_var commented = AddSequence(BodyOf(_r));
    ASSERT_OK(QORIBmInstruction_var(commented)->SetCommentStatus(true));
    // Each row is checked from another procedure first, as the first check of a change answers for all it reaches.
    const auto problems = [&](const std::vector<QORIBmProcedure_var>& order) {
        // Keyed by name, so that the answers come back as P, Q, R in whatever order the procedures
        // were asked.
        std::map<std::string, std::string> found;
        for (const QORIBmProcedure_var& procedure : order) found[Names(List{procedure})] = ProblemOf(procedure);
        return std::vector<std::string>{found["P"], found["Q"], found["R"]};
    };
    const std::vector<std::string> cycle = {Cycle("P -> Q -> R -> P", "1 -> 2 -> 3"),
                                            Cycle("Q -> R -> P -> Q", "2 -> 3 -> 1"),
                                            Cycle("R -> P -> Q -> R", "3 -> 1 -> 2")};
    const std::vector<std::string> none = {"", "", ""};
    EXPECT_EQ(problems({_r, _q, _p}), cycle);

    // Each of the next edits is undone again, so that every one of them starts from the full
    // cycle. Asking after the undo and after the redo shows that neither leaves an outdated answer
    // behind.
    Session().Transact([&] { EXPECT_OK(third->SetCommentStatus(true)); });
    EXPECT_EQ(problems({_q, _p, _r}), none);
    ASSERT_OK(Session().Undo());
    EXPECT_EQ(problems({_p, _r, _q}), cycle);
    ASSERT_OK(Session().Redo());
    EXPECT_EQ(problems({_r, _p, _q}), none);
    ASSERT_OK(Session().Undo());
    EXPECT_EQ(problems({_q, _r, _p}), cycle);

    // The run is used again after the undo, so its handle must lead to the restored run.
    Session().Transact([&] { Remove(third); });
    EXPECT_EQ(problems({_p, _q, _r}), none);
    ASSERT_OK(Session().Undo());
    EXPECT_EQ(problems({_r, _q, _p}), cycle);

    // What moves into a commented sequence is commented with it.
    Session().Transact([&] { EXPECT_OK(third->MoveTo(commented, kAppend)); });
    EXPECT_EQ(problems({_q, _p, _r}), none);
    ASSERT_OK(Session().Undo());
    EXPECT_EQ(problems({_p, _r, _q}), cycle);

    // Q now calls P back: R still reaches the cycle, but is not on it.
    Session().Transact([&] { EXPECT_OK(QORIBmActivityRun_var(second)->SetActivity(_p)); });
    // Run 1 leads from P to Q and run 2 now from Q to P. R still calls P by run 3, but nothing
    // calls R any more. This edit is not undone; what follows builds on it.
    EXPECT_EQ(problems({_r, _p, _q}),
              (std::vector<std::string>{Cycle("P -> Q -> P", "1 -> 2"), Cycle("Q -> P -> Q", "2 -> 1"), ""}));

    Session().Transact([&] { EXPECT_OK(_p->SetName("Start")); });
    // No edit of a call came before this, only the new name. The text must be built from the names
    // as they are now.
    EXPECT_EQ(ProblemOf(_q), Cycle("Q -> Start -> Q", "2 -> 1"));

    SaveAndReopen();
    List loaded;
    // The procedures are listed anew from the reopened model and told apart by name. The errors
    // must come out the same without anything kept from before.
    ASSERT_OK(Behavior()->ListMainProcedures(loaded));
    std::map<std::string, std::string> found;
    for (const QORIBmProcedure_var procedure : loaded) found[Names(List{procedure})] = ProblemOf(procedure);
    EXPECT_EQ(found, (std::map<std::string, std::string>{{"Q", Cycle("Q -> Start -> Q", "2 -> 1")},
                                                         {"R", ""},
                                                         {"Start", Cycle("Start -> Q -> Start", "1 -> 2")}}));
}

TEST_F(Calls, EachProcedureOfADiamondFindsTheFirstWayBack) {
    const QORIBmProcedure_var a = AddProcedure("A");
    const QORIBmProcedure_var b = AddProcedure("B");
    const QORIBmProcedure_var c = AddProcedure("C");
    AddRun(BodyOf(_p), a, "pa");
    AddRun(BodyOf(_p), b, "pb");
    AddRun(BodyOf(a), c, "ac");
    AddRun(BodyOf(b), c, "bc");
    // Asked from the bottom up while there is no cycle. All four answers must change once C calls
    // P.
    for (const QORIBmProcedure_var& procedure : {c, b, a, _p}) EXPECT_EQ(ProblemOf(procedure), "");

    // B's way passes A first, and comes back to P before it can take P's second run.
    AddRun(BodyOf(c), _p, "cp");
    // From P the search first takes pa to A and ac to C, whose only run cp has been followed
    // already. It drops that branch and closes the cycle by pb.
    EXPECT_EQ(ProblemOf(b), Cycle("B -> C -> P -> B", "bc -> cp -> pb"));
    // P's run to A was added before the one to B, so the way through A is the one reported.
    EXPECT_EQ(ProblemOf(_p), Cycle("P -> A -> C -> P", "pa -> ac -> cp"));
    EXPECT_EQ(ProblemOf(a), Cycle("A -> C -> P -> A", "ac -> cp -> pa"));
    EXPECT_EQ(ProblemOf(c), Cycle("C -> P -> A -> C", "cp -> pa -> ac"));
}

TEST_F(Calls, EachProcedureReportsTheFirstWayBackOfADepthFirstSearchThatFollowsEachRunOnce) {
    // Random calls between a few procedures, edited step by step; after each step some of the procedures, in a random
    // order, are asked for their cycle, which is worked out here from the runs as they stand.
    constexpr int kProcedures = 6;
    std::vector<QORIBmProcedure_var> procedures{_p, _q, _r};
    for (int added = 3; added < kProcedures; ++added) procedures.push_back(AddProcedure("N" + std::to_string(added)));
    // A call's place in the list is also the name of its run. For calls from one procedure it
    // gives their order in the body too, as runs are only appended. The expected text rests on
    // both.
    struct Call {
        int from;
        int to;
        QORIBmInstruction_var run;
        bool commented = false;
    };
    std::vector<Call> calls;

    // Works out the error text by a plain recursive search over the list of calls, independent of
    // the checked code.
    const auto expected = [&](int top) {
        // Marks runs and not procedures: a procedure may be passed twice, but no run is. The marks
        // stay set when a branch fails, so a later branch does not try its runs again.
        std::vector<bool> followed(calls.size());
        std::vector<std::size_t> path;
        const std::function<bool(std::size_t)> search = [&](std::size_t call) {
            if (followed[call]) return false;
            followed[call] = true;
            path.push_back(call);
            // Returns before anything is taken off, so that the path still holds the calls from
            // the first to the one that closes the cycle.
            if (calls[call].to == top) return true;
            for (std::size_t next = 0; next < calls.size(); ++next) {
                if (!calls[next].commented && calls[next].from == calls[call].to && search(next)) return true;
            }
            path.pop_back();
            return false;
        };
        bool found = false;
        for (std::size_t first = 0; first < calls.size() && !found; ++first) {
            found = !calls[first].commented && calls[first].from == top && search(first);
        }
        if (!found) return std::string();
        std::string names, runs;
        for (const std::size_t call : path) {
            // Each call gives the procedure that it starts from; the top one is added once more at
            // the end.
            names += (names.empty() ? "" : " -> ") + Names(List{procedures[calls[call].from]});
            runs += (runs.empty() ? "" : " -> ") + std::to_string(call);
        }
        return Cycle(names + " -> " + Names(List{procedures[top]}), runs);
    };

    // The fixed seed repeats the same steps with the same standard library. Another library may
    // draw other numbers from it, as the distribution and the shuffle are not laid down by the
    // standard.
    std::mt19937 random(2024);
    const auto below = [&](std::size_t bound) {
        // The bound must be at least 1, since 0 - 1 would wrap round to the largest number.
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
    };
    // Each edit is a transaction; an undone one is taken back here too. The index of a toggled call, or -1 for an added
    // one, which is the last.
    std::vector<std::ptrdiff_t> edits;
    for (int step = 0; step < 150; ++step) {
        SCOPED_TRACE(step);
        const std::size_t choice = below(6);
        // A choice of 0 undoes the last edit if there is one; 1 to 3 add a call; 4 and 5 switch a
        // comment. With no calls yet, a call is added whatever the choice, so the draw from the
        // calls below has a bound above 0.
        if (!edits.empty() && choice == 0) {
            ASSERT_OK(Session().Undo());
            if (edits.back() < 0) {
                // Edits are undone from the last backwards, so an addition that is undone now is
                // always the last call in the list.
                calls.pop_back();
            } else {
                Call& call = calls[static_cast<std::size_t>(edits.back())];
                call.commented = !call.commented;
            }
            edits.pop_back();
        } else if (calls.empty() || choice < 4) {
            const int from = static_cast<int>(below(kProcedures));
            const int to = static_cast<int>(below(kProcedures));
            const QORIBmProcedure_var target = procedures[static_cast<std::size_t>(to)];
            QORIBmInstruction_var run;
            Session().Transact([&] {
                // A call to itself is first made to the next procedure, where 5 wraps round to 0,
                // and then redirected. Both happen in one transaction, so that a single undo takes
                // the whole call back.
                run = AddRun(BodyOf(procedures[static_cast<std::size_t>(from)]),
                             procedures[static_cast<std::size_t>(from == to ? (from + 1) % kProcedures : to)],
                             std::to_string(calls.size()));
                if (from == to) {
                    // No caller can choose it, as a procedure is not visible from itself; a file from elsewhere might.
                    const ZUVISpecObject_var feature = CoreOf(run);
                    ASSERT_OK(feature->SetSpecObject(feature->GetAttrKey("RunReference"),
                                                     ZUVISpecObject_var(CoreOf(target))));
                }
            });
            calls.push_back({from, to, run});
            edits.push_back(-1);
        } else {
            const std::size_t index = below(calls.size());
            Call& call = calls[index];
            // Changed in the list first, and the model is then set to the same state.
            call.commented = !call.commented;
            Session().Transact([&] { ASSERT_OK(call.run->SetCommentStatus(call.commented)); });
            edits.push_back(static_cast<std::ptrdiff_t>(index));
        }
        std::vector<int> order(kProcedures);
        for (int index = 0; index < kProcedures; ++index) order[static_cast<std::size_t>(index)] = index;
        std::shuffle(order.begin(), order.end(), random);
        // Leaves one to six procedures. Those not asked may go through several edits before their
        // next question, and must then answer for all of them at once.
        order.resize(1 + below(kProcedures));
        for (const int asked : order)
            EXPECT_EQ(ProblemOf(procedures[static_cast<std::size_t>(asked)]), expected(asked));
    }
}

TEST_F(Calls, AWalkThatFailsAnswersItsCodeAtEveryCheckUntilTheModelIsRepaired) {
    const QORIBmInstruction_var run = AddRun(BodyOf(_p), _q, "1");
    const ZUVISpecObject_var q = CoreOf(_q);
    ASSERT_OK(q->SetSpecObject(q->GetAttrKey("MainInstruction"), nullptr));

    // The called procedure has no body to enter: each check fails again, however often it is asked.
    const QORIBmeCoreErrors_var check = CoreOf(_p);
    // Asked twice, because a failure must not be kept as if it were an answer. The second turn has
    // to report its own assertions and banner.
    for (int turn = 0; turn < 2; ++turn) {
        auto level = Severity::None;
        EXPECT_EQ(check->CheckErrors(Severity::Error, &level, nullptr), E_FAIL);
        EXPECT_EQ(level, Severity::None);
        EXPECT_GT(TakeSoftAssertions(), 0);
        EXPECT_TRUE(TookBanner("QORFailed"));
    }

    // Q still has no body, but without the run P no longer reaches it, and its check finds
    // nothing.
    Remove(run);
    auto level = Severity::None;
    EXPECT_EQ(check->CheckErrors(Severity::Error, &level, nullptr), S_FALSE);
}

TEST_F(Calls, TheFirstFailureThatTheWalkMeetsIsAnswered) {
    // P runs Q, whose test has a case without body, and then N, which has no body at all. The walk enters Q where P
    // runs it, so it fails in Q before it comes to N.
    AddRun(BodyOf(_p), _q, "1");
    const QORIBmProcedure_var n = AddProcedure("N");
    AddRun(BodyOf(_p), n, "2");
    QORIBmTest_var test;
    ASSERT_OK(BodyOf(_q)->CreateTestDefault(test));
    QORIBmCase_var bodiless;
    ASSERT_OK(test->InsertCase(bodiless, "1"));
    // The two missing bodies lead to different codes: the case without sequence to E_UNEXPECTED, a
    // procedure without main instruction to E_FAIL. The code thus tells which was met first.
    for (const auto& [entity, key] :
         {std::pair<ZUVBaseUnknown_var, const char*>{bodiless, "CaseSequence"}, {n, "MainInstruction"}}) {
        const ZUVISpecObject_var feature = CoreOf(entity);
        ASSERT_OK(feature->SetSpecObject(feature->GetAttrKey(key), nullptr));
    }

    // Asked of Q first, or of R, which P does not reach, nothing that the next question reads is kept.
    for (const QORIBmProcedure_var& first : {_q, _r}) {
        auto level = Severity::None;
        const QORIBmeCoreErrors_var earlier = CoreOf(first);
        // The outcome of this check does not matter here. Its assertions are taken away so that
        // those of the next check can be told from them.
        earlier->CheckErrors(Severity::Error, &level, nullptr);
        TakeSoftAssertions();
        const QORIBmeCoreErrors_var check = CoreOf(_p);
        EXPECT_EQ(check->CheckErrors(Severity::Error, &level, nullptr), E_UNEXPECTED);
        EXPECT_EQ(level, Severity::None);
        EXPECT_GT(TakeSoftAssertions(), 0);
    }
}

TEST_F(Calls, AProcedureWithoutBodyFailsItsCheckWithOneSoftAssertion) {
    const ZUVISpecObject_var p = CoreOf(_p);
    ASSERT_OK(p->SetSpecObject(p->GetAttrKey("MainInstruction"), nullptr));
    const QORIBmeCoreErrors_var check = CoreOf(_p);
    // A failed check leaves the message empty and the level at None, whether or not a message is
    // wanted. The count is 1 on both turns, as taking the assertions resets it.
    for (const bool withMessage : {false, true}) {
        auto level = Severity::None;
        ZUVUnicodeString message;
        EXPECT_EQ(check->CheckErrors(Severity::Error, &level, withMessage ? &message : nullptr), E_FAIL);
        EXPECT_EQ(level, Severity::None);
        EXPECT_EQ(message.Bytes(), "");
        EXPECT_EQ(TakeSoftAssertions(), 1);
        EXPECT_TRUE(TookBanner("QORFailed"));
    }
}

TEST_F(Calls, APastedRunClosesACycleAtOnce) {
    const QORIBmInstruction_var onward = AddRun(BodyOf(_q), _r, "onward");
    AddRun(BodyOf(_r), _p, "back");
    // Q calls R and R calls P, which calls nothing. These empty answers must not survive the
    // paste.
    EXPECT_EQ(ProblemOf(_r), "");
    EXPECT_EQ(ProblemOf(_p), "");

    // The name is read from the pasted run, which need not be shown under the name of the one it
    // was copied from.
    const ZUVUnicodeString copy = Names(List{Paste(onward, _p)});
    EXPECT_EQ(ProblemOf(_p), Cycle("P -> R -> P", copy + " -> back"));
    EXPECT_EQ(ProblemOf(_r), Cycle("R -> P -> R", "back -> " + copy));
    // Q leads into the new cycle, but nothing on it calls Q.
    EXPECT_EQ(ProblemOf(_q), "");
}

TEST_F(Calls, ACallIntoAnotherDocumentIsFollowedWhileThatDocumentIsThere) {
    // Without the error cache every question runs the check again, and reads what it kept about the other document.
    QORBmSwitches::Set(QORBmSwitch::NoErrorCache, 1);
    const QORIBmProcedure_var far = AddProcedure("Far", BehaviorOf(Session().CreateProduct("Other")));
    // As a file from elsewhere might hold them: neither procedure may be chosen from the other's behaviour.
    const auto aim = [](const QORIBmInstruction_var& run, const QORIBmProcedure_var& procedure) {
        const ZUVISpecObject_var feature = CoreOf(run);
        ASSERT_OK(feature->SetSpecObject(feature->GetAttrKey("RunReference"), ZUVISpecObject_var(CoreOf(procedure))));
    };
    aim(AddRun(BodyOf(_p), _q, "out"), far);
    // The run is made without a target, which is then written directly.
    aim(AddRun(BodyOf(far), nullptr, "back"), _p);
    // Calls the check itself and compares its result with the level: success goes with an error
    // found, and no error with the other code.
    const auto cycleOf = [](const QORIBmProcedure_var& procedure) {
        const QORIBmeCoreErrors_var check = CoreOf(procedure);
        auto level = Severity::None;
        ZUVUnicodeString message;
        const HRESULT result = check->CheckErrors(Severity::Error, &level, &message);
        EXPECT_EQ(result, OkIf(level == Severity::Error));
        return message.Bytes();
    };
    const std::string around = Cycle("P -> Far -> P", "out -> back");
    EXPECT_EQ(cycleOf(_p), around);
    EXPECT_EQ(cycleOf(far), Cycle("Far -> P -> Far", "back -> out"));
    EXPECT_EQ(cycleOf(_p), around);

    // The run in P stays, but its target is gone; that is no failure, just the end of this way.
    Session().Transact([&] { Remove(far); });
    EXPECT_EQ(cycleOf(_p), "");
    ASSERT_OK(Session().Undo());
    EXPECT_EQ(cycleOf(_p), around);

    // Unloading takes the target away without deleting it. Once the document is loaded again, the
    // run must find it and the cycle must be back.
    ASSERT_OK(Session().Unload(Session().FindProduct("Other")));
    EXPECT_EQ(cycleOf(_p), "");
    ASSERT_OK(Session().Load(Session().FindProduct("Other")));
    EXPECT_EQ(cycleOf(_p), around);

    // Deleted, then unloaded: what was kept about it must not be read again.
    List others;
    // The procedure is fetched anew after the reload instead of through the handle from before it.
    // Lists count from 1, so others[1] is the single entry "Far".
    ASSERT_OK(BehaviorOf(Session().FindProduct("Other"))->ListMainProcedures(others));
    ASSERT_EQ(Names(others), "Far");
    Session().Transact([&] { Remove(others[1]); });
    EXPECT_EQ(cycleOf(_p), "");
    ASSERT_OK(Session().Unload(Session().FindProduct("Other")));
    EXPECT_EQ(cycleOf(_p), "");
    // Asked again, because this time the check meets what the question before has kept.
    EXPECT_EQ(cycleOf(_p), "");
}

TEST_F(Calls, RunsAreListedKindByKindUntilTheVisitorStops) {
    AddParallelRun(BodyOf(_q), _p, "start");
    AddRun(BodyOf(_r), _p, "first");
    AddRun(BodyOf(_q), _p, "second");
    Remove(AddRun(BodyOf(_q), _p, "removed"));
    // The parallel run was added first but comes last, after the activity runs. The removed run is
    // no longer listed.
    EXPECT_EQ(Listed(_p, &QORIBmActivity::GetRunInstructions, true), "first second start");

    struct FirstOnly final : QORBmEntityVisitor {
        // Answering false asks the caller to stop, after the first entity has been noted.
        bool Visit(const ZUVBaseUnknown_var& entity) override {
            seen.Append(entity);
            return false;
        }
        List seen;
    } visitor;
    const QORIBmeCoreActivity_var activity = CoreOf(_p);
    EXPECT_OK(activity->VisitReferencingEntities(visitor, QORBmCallKinds::ActivityRuns | QORBmCallKinds::ParallelRuns));
    EXPECT_EQ(Names(visitor.seen), "first");
    bool goOn = true;
    // The visitor's wish to stop comes back through the flag, so that a caller with more kinds to
    // visit can stop as well. The list was not emptied, hence "first" twice.
    EXPECT_OK(activity->VisitActivityRuns(visitor, goOn));
    EXPECT_FALSE(goOn);
    EXPECT_EQ(Names(visitor.seen), "first first");
}

TEST_F(Calls, CallersAndCalledAreSelectedByKindAndCommentStatus) {
    using enum QORBmCallKinds;
    const QORIBmSequence_var commented = AddSequence(BodyOf(_q));
    // The run itself is not commented out; it counts as commented because the sequence around it
    // is.
    AddRun(commented, _p, "1");
    ASSERT_OK(QORIBmInstruction_var(commented)->SetCommentStatus(true));
    AddParallelRun(BodyOf(_r), _p, "2");
    AddParallelRun(BodyOf(_r), _p, "3");
    AddRun(BodyOf(_r), _q, "4");

    const auto collected = [](const QORIBmProcedure_var& from, auto collect, bool skipCommented, QORBmCallKinds kinds) {
        QORBmObjectSet procedures;
        EXPECT_OK((*from.*collect)(procedures, skipCommented, kinds));
        return Names(procedures);
    };
    // As used here, VisitEntities collects the procedures that call this one and VisitInstructions
    // those that it calls.
    const auto callers = &QORIBmProcedure::VisitEntities;
    const auto called = &QORIBmProcedure::VisitInstructions;
    // R starts P twice but is collected once, since the result is a set.
    EXPECT_EQ(collected(_p, callers, false, ActivityRuns | ParallelRuns), "Q R");
    // Q's only run of P lies in the commented sequence, so Q drops out when commented calls are
    // skipped.
    EXPECT_EQ(collected(_p, callers, true, ActivityRuns | ParallelRuns), "R");
    EXPECT_EQ(collected(_p, callers, false, ActivityRuns), "Q");
    EXPECT_EQ(collected(_p, callers, false, IndirectRuns), "");
    EXPECT_EQ(collected(_r, called, false, ActivityRuns | ParallelRuns), "P Q");
    EXPECT_EQ(collected(_r, called, false, ActivityRuns), "Q");
    EXPECT_EQ(collected(_q, called, true, ActivityRuns), "");
}

TEST_F(Calls, ALocalActivityBelongsToItsProcedureAndKnowsItsRuns) {
    QORIBmActivity_var weld;
    ASSERT_OK(_p->CreateLocalActivity("Weld", weld));
    // The name is taken by now, so the second activity becomes Weld1. The handle refers to this
    // one from here on.
    ASSERT_OK(_p->CreateLocalActivity("Weld", weld));
    EXPECT_EQ(Listed(_p, &QORIBmProcedure::ListLocalActivities), "Weld Weld1");

    QORIBmProcedure_var father;
    EXPECT_OK(weld->GetFather(father));
    EXPECT_EQ(father, _p);
    AddRun(BodyOf(_p), weld, "weld");
    EXPECT_EQ(Listed(weld, &QORIBmActivity::GetRunInstructions, false), "weld");
}

}  // namespace
