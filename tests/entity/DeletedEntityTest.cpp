// An entity's core object outlives the entity when someone holds it: once the entity is deleted for good, its readers
// still answer from what the feature stores, and read no memory that went with it.

#include "shared/QORBmeFrontAndCore.h"
#include "support/CoreReaders.h"
#include "support/ModelFixture.h"

namespace {

using testing::ElementsAreArray;
using testing::StartsWith;

// Gives the behaviour the entities that the texts in the table name: count, lamp, start and the
// timer clock. The helpers are re-exported as public because the table's functions reach them
// through a DeletedEntity reference, and C++ refuses protected access through a reference to the
// base when the code sits in the derived test class.
class DeletedEntity : public ModelFixture {
protected:
    DeletedEntity() {
        AddVariable("count", DataType::Integer);
        AddIO("lamp", DataType::Boolean, QORBmIODirection::Out);
        AddIO("start", DataType::Boolean, QORBmIODirection::In);
        EXPECT_OK(Behavior()->CreateTimer("clock", timer));
    }

public:
    using ModelFixture::AddIO;
    using ModelFixture::AddProcedure;
    using ModelFixture::AddVariable;
    using ModelFixture::Behavior;

    // Public for the same reason: the timer control row points its control at this object.
    QORIBmTimer_var timer;
};

// One row of the table. The maker is a plain function pointer, so its lambda can capture nothing
// and gets the fixture and the body as arguments; the name only labels failures.
struct Kind {
    const char* name;
    /// The front object, made in the robot's main body or behaviour.
    ZUVBaseUnknown_var (*make)(DeletedEntity&, const QORIBmSequence_var& body);
    /// Of every reader that goes through the expressions, the kind's own first.
    std::vector<testing::Matcher<std::string>> expected;
};

// Each round builds one kind, holds on to its core object, removes the entity and compares what
// the readers then say, in order. Rows made in the behaviour itself ignore the body argument.
TEST_F(DeletedEntity, EachKindWithExpressionsReadsItsStoredTextsOnceDeletedForGood) {
    // A line carries the reader's result code. Where three parts follow, they are the whole text,
    // the target and the value, as in count := count + 1 | count | count + 1. A plain expression
    // such as count > 1 has neither target nor value, hence the dashes. The ending "(soft
    // assertion)" marks a reader that raised one.
    const Kind kinds[] = {
        {"wait",
         [](DeletedEntity&, const QORIBmSequence_var& body) -> ZUVBaseUnknown_var {
             QORIBmWait_var wait;
             EXPECT_OK(body->CreateWait("count > 1", wait));
             EXPECT_OK(wait->SetTimeOutText("2.5"));
             return wait;
         },
         {"S_OK count > 1", "S_OK 2.5", "S_OK 2.5", "expression: S_OK count > 1 | - | -",
          "expression: S_OK 2.5 | - | -", "constraint: S_OK count > 1 | - | -", "constraint: S_OK 2.5 | - | -",
          "check: E_UNEXPECTED (soft assertion)"}},
        {"pulse",
         [](DeletedEntity&, const QORIBmSequence_var& body) -> ZUVBaseUnknown_var {
             // The texts are set apart and one reader joins them: lamp, true, 2.5 and 3 give lamp
             // := true (Delay= 2.5 s, Duration= 3 s). The name lamp still reads back, while the
             // line after it expects E_UNEXPECTED and none.
             QORIBmPulse_var pulse;
             EXPECT_OK(body->CreatePulseWithValues("lamp", "true", pulse));
             EXPECT_OK(pulse->SetDelayText("2.5"));
             EXPECT_OK(pulse->SetDurationText("3"));
             return pulse;
         },
         {"S_OK lamp", "E_UNEXPECTED none (soft assertion)", "S_OK 2.5", "S_OK 3",
          "S_OK lamp := true (Delay= 2.5 s, Duration= 3 s)", "expression: S_OK 2.5 | - | -",
          "expression: S_OK 3 | - | -", "expression: S_OK lamp := true | lamp | true", "constraint: S_OK 2.5 | - | -",
          "constraint: S_OK 3 | - | -", "constraint: S_OK lamp := true | lamp | true",
          "check: E_UNEXPECTED (soft assertion)"}},
        {"assignment",
         [](DeletedEntity&, const QORIBmSequence_var& body) -> ZUVBaseUnknown_var {
             QORIBmAssignement_var assignment;
             EXPECT_OK(body->CreateAssignementFromText("count", "count + 1", assignment));
             return assignment;
         },
         {"S_OK count", "E_UNEXPECTED none (soft assertion)", "expression: S_OK count := count + 1 | count | count + 1",
          "constraint: S_OK count := count + 1 | count | count + 1", "check: E_UNEXPECTED (soft assertion)"}},
        {"timer control",
         [](DeletedEntity& test, const QORIBmSequence_var& body) -> ZUVBaseUnknown_var {
             // The control is given the timer object and not a text, yet the name clock must still
             // read back after the deletion.
             QORIBmControlTimer_var control;
             EXPECT_OK(body->CreateControlTimer(control));
             EXPECT_OK(control->SetTimerEntity(test.timer));
             return control;
         },
         {"S_OK clock", "E_UNEXPECTED none (soft assertion)", "S_OK Start : clock",
          "expression: S_OK clock := <Control> | clock | -", "constraint: S_OK clock := <Control> | clock | -",
          "check: E_UNEXPECTED (soft assertion)"}},
        {"condition",
         [](DeletedEntity&, const QORIBmSequence_var& body) -> ZUVBaseUnknown_var {
             QORIBmCondition_var condition;
             EXPECT_OK(body->CreateCondition("count > 1", condition));
             return condition;
         },
         {"expression: S_OK count > 1 | - | -", "constraint: S_OK count > 1 | - | -",
          "check: E_UNEXPECTED (soft assertion)"}},
        {"loop",
         [](DeletedEntity&, const QORIBmSequence_var& body) -> ZUVBaseUnknown_var {
             QORIBmLoop_var loop;
             EXPECT_OK(body->CreateLoop("count < 3", QORBmLoopType::WhileDo, loop));
             return loop;
         },
         {"expression: S_OK count < 3 | - | -", "constraint: S_OK count < 3 | - | -",
          "check: E_UNEXPECTED (soft assertion)"}},
        {"for",
         [](DeletedEntity&, const QORIBmSequence_var& body) -> ZUVBaseUnknown_var {
             // The bounds 0 and count are listed as expressions; the index i is not.
             QORIBmFor_var loop;
             EXPECT_OK(body->CreateFor(QORBmForType::Type0, "i", "0", "count", loop));
             return loop;
         },
         // Its check asks its own scope, which has dropped the index, before the missing enclosing one.
         {"expression: S_OK 0 | - | -", "expression: S_OK count | - | -", "constraint: S_OK 0 | - | -",
          "constraint: S_OK count | - | -", StartsWith("check: ")}},
        {"test",
         [](DeletedEntity&, const QORIBmSequence_var& body) -> ZUVBaseUnknown_var {
             QORIBmTest_var test;
             EXPECT_OK(body->CreateTest("count * 2", test));
             return test;
         },
         {"expression: S_OK count * 2 | - | -", "check: E_UNEXPECTED (soft assertion)"}},
        {"case",
         [](DeletedEntity&, const QORIBmSequence_var& body) -> ZUVBaseUnknown_var {
             QORIBmTest_var test;
             EXPECT_OK(body->CreateTest("count", test));
             // Only the case is returned, so it is the case and not its test that gets removed
             // below. The value list reads back without its blank: "1, 2" becomes 1,2.
             QORIBmCase_var oneCase;
             EXPECT_OK(test->InsertCase(oneCase, "1, 2"));
             return oneCase;
         },
         // Its values read back as stored; the condition that they make with the tested text needs the test.
         {StartsWith("expression: S_OK 1,2 | - | -"), "constraint: E_UNEXPECTED none (soft assertion)",
          "check: E_UNEXPECTED (soft assertion)"}},
        {"run",
         [](DeletedEntity& test, const QORIBmSequence_var& body) -> ZUVBaseUnknown_var {
             QORIBmActivityRun_var run;
             EXPECT_OK(body->CreateActivityRun(test.AddProcedure("Helper"), run));
             // The arguments are set through another interface of the same run. Each one gets
             // lines of its own, in the order given here.
             EXPECT_OK(QORIBmRun_var(run)->SetArguments({"1", "count - 1"}));
             return run;
         },
         // Without its target it has no typing constraints; the check tells of the target.
         {"S_OK 1 | - | -", "S_OK count - 1 | - | -", "expression: S_OK 1 | - | -",
          "expression: S_OK count - 1 | - | -", StartsWith("check: ")}},
        {"variable",
         [](DeletedEntity& test, const QORIBmSequence_var&) -> ZUVBaseUnknown_var {
             // The initial value shows up as a constraint only, with no expression line; the same
             // holds for the constant and the IO below.
             const QORIBmLocalVar_var variable = test.AddVariable("speed", DataType::Double);
             EXPECT_OK(variable->SetDefaultValue("2.5"));
             return variable;
         },
         {"constraint: S_OK 2.5 | - | -", "check: E_UNEXPECTED (soft assertion)"}},
        {"constant",
         [](DeletedEntity& test, const QORIBmSequence_var&) -> ZUVBaseUnknown_var {
             QORIBmConst_var constant;
             EXPECT_OK(test.Behavior()->CreateConst("limit", DataType::Integer, "count + 3", constant));
             return constant;
         },
         {"constraint: S_OK count + 3 | - | -", "check: E_UNEXPECTED (soft assertion)"}},
        {"IO",
         [](DeletedEntity& test, const QORIBmSequence_var&) -> ZUVBaseUnknown_var {
             const QORIBmExternalIO_var io = test.AddIO("ready", DataType::Boolean, QORBmIODirection::In);
             EXPECT_OK(io->SetDefaultValue("true"));
             return io;
         },
         {"constraint: S_OK true | - | -", "check: E_UNEXPECTED (soft assertion)"}},
        {"group IO",
         [](DeletedEntity& test, const QORIBmSequence_var&) -> ZUVBaseUnknown_var {
             QORIBmGroupIO_var group;
             EXPECT_OK(test.Behavior()->CreateGroupIO("bits", QORBmGroupIODirection::In, group));
             // Both names come from the fixture's constructor, so they exist when the group is
             // defined. The blank after the comma is gone when the definition reads back.
             EXPECT_OK(group->SetGroupDefinition("(start, lamp)"));
             return group;
         },
         {"S_OK (start,lamp)", "E_UNEXPECTED 0 listed (soft assertion)", "expression: S_OK (start,lamp) | - | -",
          "constraint: S_OK (start,lamp) | - | -", "check: E_UNEXPECTED (soft assertion)"}},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // The front handle that the maker returns is a temporary and ends with this statement. The
        // core handle is what the test keeps across the removal, and what it questions afterwards.
        const ZUVBaseUnknown_var core = CoreOf(kind.make(*this, Body()));
        // A null core ends the whole test, not just this row, since the steps below need it.
        ASSERT_TRUE(core);
        Remove(FrontOf(core));
        // The callback hands over the soft assertions raised so far, so that the readers can mark
        // the very line that raised one. A count taken once at the end could not tell which reader
        // it was.
        EXPECT_THAT(ReadThroughExpressions(core, [this] { return TakeSoftAssertions(); }),
                    ElementsAreArray(kind.expected));
        // Takes this kind's banners so that they are not left over for the next one.
        TakeBanners();
    }
}

}  // namespace
