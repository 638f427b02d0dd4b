/*
 * Puts the data entities of a behavior, from variables, constants and timers to IOs, parameters
 * and loop indexes, through their types, values, array definitions, names, icons and filters.
 * Tests change an entity through its public interface and compare the answers with its problem
 * text or with the attributes stored on its core object, reached by CoreOf. Expressions work back
 * on the entities they name: renaming an entity rewrites them, and an untyped variable takes its
 * type from them. Switches must be set before the calls they govern. Soft assertions and banners
 * that a refused call leaves are collected by tests that provoke them.
 */
#include <set>

#include "core/data/QORIBmeCoreDataEntity.h"
#include "core/entity/QORIBmeCoreEntity.h"
#include "core/entity/QORIBmeCoreErrors.h"
#include "core/entity/QORIBmeCoreNaming.h"
#include "core/expression/QORIBmeCoreExpression.h"
#include "core/expression/QORIBmeCoreExpressions.h"
#include "core/workspace/QORIBmeCoreWorkspace.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "interfaces/data/QORBmDataEntityFilter.h"
#include "interfaces/data/QORIBmCustomizedIcon.h"
#include "interfaces/data/QORIBmDataEntityFilter.h"
#include "interfaces/support/QORBmSwitches.h"
#include "language/QORBmeExpressionType.h"
#include "shared/QORBmeFrontAndCore.h"
#include "support/ModelFixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class DataEntities : public ModelFixture {
protected:
    // The value is given as text whatever the type. An empty text makes a constant without a
    // value, which is reported as an error.
    QORIBmConst_var AddConstant(DataType type, const ZUVUnicodeString& value) {
        QORIBmConst_var constant;
        EXPECT_OK(Behavior()->CreateConst("c", type, value, constant));
        return constant;
    }

    QORIBmTimer_var AddTimer() {
        QORIBmTimer_var timer;
        EXPECT_OK(Behavior()->CreateTimer("t", timer));
        return timer;
    }

    static ZUVUnicodeString ConditionOf(const QORIBmWait_var& wait) {
        ZUVUnicodeString condition;
        EXPECT_OK(wait->GetCondition(condition));
        return condition;
    }

    // The count starts at -2, which is no possible answer, so a call that leaves it unwritten is
    // noticed. The result code must agree with IsArray(); for an entity that is no array the count
    // is 0.
    static int ItemCountOf(const QORIBmDataEntity_var& entity) {
        int count = -2;
        EXPECT_EQ(entity->GetArrayItemCount(count), OkIf(entity->IsArray()));
        return count;
    }
};

TEST_F(DataEntities, ThreeTypesAreStoredUnderOtherCodesThanClientsUse) {
    const QORIBmLocalVar_var variable = AddVariable("v", DataType::Boolean);
    const ZUVISpecAttrAccess_var feature = CoreOf(variable);
    const ZUVISpecAttrKey* const key = feature->GetAttrKey("DataType");
    // Each row holds the code given, the code stored and the code read back. Code 4, for example,
    // is stored as 6 and read as 4 again, while 0 and 3 are stored unchanged. The invalid code 7
    // is not refused: it is stored as -1 and reads as 5.
    for (const auto& [given, stored, read] :
         {std::tuple(0, 0, 0), {3, 3, 3}, {4, 6, 4}, {5, 4, 5}, {6, 5, 6}, {7, -1, 5}}) {
        EXPECT_OK(variable->SetDataType(DataType{given}));
        EXPECT_EQ(feature->GetInteger(key), stored);
        DataType type{};
        EXPECT_OK(variable->GetDataType(type));
        EXPECT_EQ(type, DataType{read});
    }
    // Written straight to the attribute, past the conversion. A stored code that stands for no
    // type reads as Unknown, and the call still succeeds.
    ASSERT_OK(feature->SetInteger(key, 7));
    DataType type{};
    EXPECT_OK(variable->GetDataType(type));
    EXPECT_EQ(type, DataType::Unknown);
}

TEST_F(DataEntities, PositionsAndDelegationNeedTheSwitchAndTimersStayDouble) {
    const QORIBmLocalVar_var variable = AddVariable("v", DataType::Double);
    const QORIBmTimer_var timer = AddTimer();
    EXPECT_TRUE(variable->IsDataTypeAllowed(DataType::Position));
    EXPECT_TRUE(timer->IsDataTypeAllowed(DataType::Double));
    EXPECT_FALSE(timer->IsDataTypeAllowed(DataType::Integer));
    // A timer refuses any setting of its type, even to the Double it already has, and this refusal
    // raises no soft assertion.
    EXPECT_EQ(timer->SetDataType(DataType::Double), E_ACCESSDENIED);
    EXPECT_EQ(timer->AddInitDataTypeDelegation(DataType::Double, true), E_ACCESSDENIED);

    QORBmSwitches::Set(QORBmSwitch::PositionVariables, 0);
    EXPECT_FALSE(variable->IsDataTypeAllowed(DataType::Position));
    // With the switch off, delegation is refused even for a type that is itself still allowed.
    // Unlike the timer's refusals above, this one raises a soft assertion, the only one counted
    // below.
    EXPECT_EQ(variable->AddInitDataTypeDelegation(DataType::Double, true), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 1);
}

TEST_F(DataEntities, APositionIsForVariablesConstantsAndParametersOnly) {
    QORIBmGroupIO_var group;
    ASSERT_OK(Behavior()->CreateGroupIO("g", QORBmGroupIODirection::In, group));
    const QORIBmIO_var parameter = AddParameter(AddProcedure("P"), "p", DataType::Double, QORBmIODirection::In);
    // Only variables and constants delegate their initial value.
    const std::tuple<QORIBmeCoreDataEntity_var, bool, HRESULT> kinds[] = {
        {CoreOf(AddVariable("v", DataType::Double)), true, S_OK},
        {CoreOf(AddConstant(DataType::Double, "1")), true, S_OK},
        {CoreOf(parameter), true, E_ACCESSDENIED},
        {CoreOf(AddIO("io", DataType::Double, QORBmIODirection::In)), false, E_ACCESSDENIED},
        {CoreOf(AddTimer()), false, E_ACCESSDENIED},
        {CoreOf(group), false, E_ACCESSDENIED},
    };
    for (const bool switchedOn : {true, false}) {
        QORBmSwitches::Set(QORBmSwitch::PositionVariables, switchedOn);
        for (const auto& [entity, allowed, delegation] : kinds) {
            EXPECT_EQ(entity->IsDataTypeAllowed(DataType::Position), allowed && switchedOn) << entity->IsA();
            EXPECT_TRUE(entity->IsDataTypeAllowed(DataType::String)) << entity->IsA();
            // Delegation is tried only with the switch on, because with it off a variable answers
            // with a soft assertion, and the count after the loops must be 0.
            if (switchedOn) {
                EXPECT_EQ(entity->AddInitDataTypeDelegation(DataType::Integer, true), delegation);
            }
        }
    }
    EXPECT_EQ(TakeSoftAssertions(), 0);

    // A parameter whose IO type cannot be read is none.
    QORBmSwitches::Set(QORBmSwitch::PositionVariables, 1);
    const ZUVISpecAttrAccess_var feature = CoreOf(parameter);
    ASSERT_OK(feature->SetInteger(feature->GetAttrKey("Type"), 7));
    EXPECT_FALSE(parameter->IsDataTypeAllowed(DataType::Position));
}

TEST_F(DataEntities, ADelegatedTypeClearsTheValueAndRefusesANewOne) {
    const QORIBmConst_var constant = AddConstant(DataType::Integer, "3");
    // Neither Unknown nor a code outside the types can be delegated. Withdrawing a type that is
    // not delegated, or adding one twice, is harmless and answers S_FALSE.
    EXPECT_EQ(constant->AddInitDataTypeDelegation(DataType::Unknown, true), E_INVALIDARG);
    EXPECT_EQ(constant->AddInitDataTypeDelegation(DataType{7}, true), E_INVALIDARG);
    EXPECT_EQ(constant->AddInitDataTypeDelegation(DataType::Position, false), S_FALSE);
    EXPECT_OK(constant->AddInitDataTypeDelegation(DataType::Position, true));
    EXPECT_EQ(constant->AddInitDataTypeDelegation(DataType::Position, true), S_FALSE);
    ZUVUnicodeString value;
    // The value survives so far, since the delegated type is Position and the constant is an
    // Integer.
    EXPECT_OK(constant->GetValue(value));

    // Now the constant's own type is delegated: its value is cleared, a new one is refused, and
    // having none is no longer a problem.
    EXPECT_OK(constant->AddInitDataTypeDelegation(DataType::Integer, true));
    EXPECT_EQ(constant->GetValue(value), S_FALSE);
    EXPECT_EQ(constant->SetValue("4"), E_ACCESSDENIED);
    EXPECT_EQ(ProblemOf(constant), "");

    // Withdrawing the delegation does not bring the old value back, so the constant counts as
    // uninitialized again.
    EXPECT_OK(constant->AddInitDataTypeDelegation(DataType::Integer, false));
    EXPECT_EQ(ProblemOf(constant), Message("BMError_UninitializedConstVariable"));
    // An empty text is no value either, whereas a variable's empty default value is one.
    EXPECT_OK(constant->SetValue(""));
    value = "stale";
    EXPECT_EQ(constant->GetValue(value), S_FALSE);
    EXPECT_EQ(value, "");
    EXPECT_EQ(ProblemOf(constant), Message("BMError_UninitializedConstVariable"));
    EXPECT_OK(constant->SetValue("4"));
    // Position is still delegated from above, so taking it as the type clears the value "4" just
    // set.
    EXPECT_OK(constant->SetDataType(DataType::Position));
    EXPECT_EQ(constant->GetValue(value), S_FALSE);

    DataType delegated{};
    // Only Position is left, as Integer was withdrawn. Indexes count from 1, so 2 lies past the
    // end, which is refused with a soft assertion.
    EXPECT_EQ(constant->GetInitDataTypeDelegationCount(), 1);
    EXPECT_OK(constant->GetInitDataTypeDelegation(1, delegated));
    EXPECT_EQ(delegated, DataType::Position);
    EXPECT_EQ(constant->GetInitDataTypeDelegation(2, delegated), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 1);
}

TEST_F(DataEntities, DelegationsKeepTheirOrderAsStoredCodesAndATypeBecomingDelegatedClearsTheDefaultValue) {
    const QORIBmLocalVar_var variable = AddVariable("v", DataType::Integer);
    ASSERT_OK(variable->SetDefaultValue("1"));
    for (const DataType type : {DataType::Double, DataType::Position, DataType::Number, DataType::Boolean}) {
        ASSERT_OK(variable->AddInitDataTypeDelegation(type, true));
    }
    const ZUVISpecAttrAccess_var feature = CoreOf(variable);
    const ZUVISpecAttrKey* const key = feature->GetAttrKey("InitDataTypeDelegation");
    // The attribute holds the stored codes in the order of the calls: Double as 2, Position as 6,
    // Number as 5 and Boolean as 0.
    EXPECT_THAT(feature->GetIntegers(key), ElementsAre(2, 6, 5, 0));
    ASSERT_OK(variable->AddInitDataTypeDelegation(DataType::Position, false));
    // Withdrawing closes the gap without reordering the rest, so index 2 now answers Number.
    EXPECT_THAT(feature->GetIntegers(key), ElementsAre(2, 5, 0));
    DataType delegated{};
    EXPECT_OK(variable->GetInitDataTypeDelegation(2, delegated));
    EXPECT_EQ(delegated, DataType::Number);
    // Index 0 is out of range too, since counting starts at 1.
    EXPECT_EQ(variable->GetInitDataTypeDelegation(0, delegated), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 1);

    // Delegating other types left the default value; taking one of them as the type clears it.
    ZUVUnicodeString text;
    EXPECT_OK(variable->GetDefaultValue(text));
    EXPECT_OK(variable->SetDataType(DataType::Number));
    EXPECT_EQ(variable->GetDefaultValue(text), S_FALSE);
    EXPECT_EQ(variable->SetDefaultValue("2"), E_ACCESSDENIED);
    // Removing a default value is allowed even while setting one is refused.
    EXPECT_OK(variable->UnsetDefaultValue());
    EXPECT_EQ(ProblemOf(variable), "");

    // Its only typing constraint is its default value, whatever the index.
    const QORIBmeCoreTypingConstraints_var constraints = CoreOf(variable);
    QORIBmeCoreExpression_var first, other;
    EXPECT_OK(constraints->GetTypingConstraint(1, first));
    EXPECT_OK(constraints->GetTypingConstraint(5, other));
    EXPECT_TRUE(first);
    EXPECT_EQ(first, other);
}

TEST_F(DataEntities, ADefaultValueIsOptionalButMustFitAndNameNothing) {
    AddVariable("other", DataType::Integer);
    const QORIBmLocalVar_var variable = AddVariable("v", DataType::Integer);
    // Each text is accepted when set, and a bad one shows only as a problem afterwards: a wrong
    // type, a broken expression or a reference to other data. The empty text is stored and read
    // back with S_OK, unlike a value that was never set or was removed.
    for (const auto& [text, sound] :
         {std::pair("", true), {"1 + 2", true}, {"true", false}, {"1 +", false}, {"other", false}}) {
        EXPECT_OK(variable->SetDefaultValue(text));
        EXPECT_EQ(ProblemOf(variable).empty(), sound) << text;
        ZUVUnicodeString read = "stale";
        EXPECT_OK(variable->GetDefaultValue(read));
        EXPECT_EQ(read, text);
    }

    // Its own name is known there, and refused as any other name would be.
    EXPECT_OK(variable->SetDefaultValue("v + 1"));
    EXPECT_THAT(ProblemOf(variable), HasSubstr("A default value cannot refer to v, nor to any other data."));
    // Two names, of which the resolution finds only "v". S_FALSE reports that "other" stayed
    // unresolved, although a variable of that name exists.
    ASSERT_OK(variable->SetDefaultValue("other + v"));
    QORIBmeCoreExpression_var value;
    ASSERT_OK(QORIBmeCoreDataEntity_var(CoreOf(variable))->GetInitExpression(value));
    QORBmeIdentifierMap resolved;
    EXPECT_EQ(value->ResolveIdentifiers(value->GetParsingResult(), resolved), S_FALSE)
        << "only its own name is looked up";
    ASSERT_EQ(resolved.Size(), 1);
    EXPECT_EQ(*resolved.Find("v"), ZUVBaseUnknown_var(variable).GetImpl());

    // Removed in one transaction, so that the undo restores "other + v" together with its problem.
    Session().Transact([&] { EXPECT_OK(variable->UnsetDefaultValue()); });
    ZUVUnicodeString read = "stale";
    // S_FALSE marks a missing value, and the output is emptied rather than left stale.
    EXPECT_EQ(variable->GetDefaultValue(read), S_FALSE);
    EXPECT_EQ(read, "");
    EXPECT_EQ(ProblemOf(variable), "");
    ASSERT_OK(Session().Undo());
    EXPECT_NE(ProblemOf(variable), "");
}

TEST_F(DataEntities, TheirProblemsAreErrorsAndATimersOnlyItsDefinition) {
    const QORIBmConst_var empty = AddConstant(DataType::Integer, "");
    const QORIBmTimer_var timer = AddTimer();
    for (const QORIBmeCoreErrors_var check : {CoreOf(empty), CoreOf(timer)}) {
        auto level = Severity::None;
        // The mask asks for warnings only, and neither entity has one; the constant's missing
        // value is found only when errors are asked for.
        EXPECT_EQ(check->CheckErrors(Severity::Warning, &level, nullptr), S_FALSE);
    }
    auto level = Severity::None;
    EXPECT_OK(QORIBmeCoreErrors_var(CoreOf(empty))->CheckErrors(Severity::Error, &level, nullptr));
    EXPECT_EQ(level, Severity::Error);
    // A timer has no value to miss, so without a faulty definition it has no error at all.
    EXPECT_EQ(QORIBmeCoreErrors_var(CoreOf(timer))->CheckErrors(Severity::Error, &level, nullptr), S_FALSE);
}

TEST_F(DataEntities, AFaultyArrayDefinitionIsReportedBeforeAMissingValue) {
    const QORIBmConst_var constant = AddConstant(DataType::Integer, "");
    const QORIBmTimer_var timer = AddTimer();
    // The unclosed definition is accepted when set and reported later. The constant now has two
    // faults and the timer only this one; equal texts prove that the definition is reported first.
    EXPECT_OK(constant->SetDataDefinition("[2,"));
    EXPECT_OK(timer->SetDataDefinition("[2,"));
    EXPECT_THAT(ProblemOf(timer), Not(IsEmpty()));
    EXPECT_EQ(ProblemOf(constant), ProblemOf(timer));
}

TEST_F(DataEntities, TheArrayShapeFollowsTheDefinitionThroughUndoAndRedo) {
    const QORIBmLocalVar_var variable = AddVariable("v", DataType::Integer);
    // The 7 serves as a marker: for an entity that is no array, both calls answer S_FALSE and
    // leave the list as it is.
    ZUVList<int> values{7};
    EXPECT_EQ(variable->GetArrayDimensions(values), S_FALSE);
    EXPECT_THAT(values, ElementsAre(7));
    EXPECT_EQ(variable->GetArrayTypeInfo(), nullptr);
    EXPECT_EQ(variable->GetArrayIndexBases(values), S_FALSE);
    EXPECT_THAT(values, ElementsAre(7));
    EXPECT_FALSE(variable->IsArray() || variable->IsConformantArray());
    EXPECT_EQ(ItemCountOf(variable), 0);

    // Two dimensions of 2 and 3 make 2 * 3 = 6 items, with indexes starting at 0 in the first and
    // at 1 in the second.
    Session().Transact([&] { EXPECT_OK(variable->SetDataDefinition("[2,3](indexing={0,1})")); });
    EXPECT_OK(variable->GetArrayDimensions(values));
    // The marker 7 is gone: on success the list is replaced, not appended to.
    EXPECT_THAT(values, ElementsAre(2, 3));
    EXPECT_OK(variable->GetArrayIndexBases(values));
    EXPECT_THAT(values, ElementsAre(0, 1));
    EXPECT_EQ(*variable->GetArrayTypeInfo(), "2,3");
    EXPECT_FALSE(variable->IsConformantArray());

    // An empty definition counts as none, so the variable stops being an array. Undo brings the 6
    // items back and redo takes them away again.
    Session().Transact([&] { EXPECT_OK(variable->SetDataDefinition("")); });
    ZUVUnicodeString text;
    EXPECT_EQ(variable->GetDataDefinition(text), S_FALSE);
    EXPECT_EQ(ItemCountOf(variable), 0);
    ASSERT_OK(Session().Undo());
    EXPECT_EQ(ItemCountOf(variable), 6);
    ASSERT_OK(Session().Redo());
    EXPECT_EQ(ItemCountOf(variable), 0);

    // With the full scope off, even a well-formed definition is refused, for the variable as well
    // as for the timer.
    QORBmSwitches::Set(QORBmSwitch::ArrayFullScope, 0);
    EXPECT_EQ(variable->SetDataDefinition("[2]"), E_INVALIDARG);
    EXPECT_EQ(AddTimer()->SetDataDefinition("[2]"), E_INVALIDARG);
}

TEST_F(DataEntities, TheNarrowArrayScopeLeavesOutWhatTheOutsideSees) {
    const QORIBmExternalIO_var io = AddIO("io", DataType::Boolean, QORBmIODirection::In);
    QORIBmGroupIO_var group;
    ASSERT_OK(Behavior()->CreateGroupIO("group", QORBmGroupIODirection::In, group));
    EXPECT_TRUE(io->CanBeArray());
    EXPECT_TRUE(group->CanBeArray());

    // The full scope has not been turned off, so the narrow scope wins over it: the IO and the
    // group IO lose their arrays, and a timer may still have one.
    QORBmSwitches::Set(QORBmSwitch::ArrayVarScope, 1);
    EXPECT_FALSE(group->CanBeArray());
    EXPECT_EQ(io->SetDataDefinition("[2]"), E_INVALIDARG);
    EXPECT_OK(AddTimer()->SetDataDefinition("[2]"));
}

TEST_F(DataEntities, RenamingRewritesTheUsesButNotThoseOfAHidingLocal) {
    const QORIBmLocalVar_var variable = AddVariable("ready", DataType::Boolean);
    // Occupies the name wanted below, so the renamed variable has to become "all set1".
    AddVariable("all set", DataType::Boolean);
    const QORIBmWait_var user = AddWait("ready");
    // This text cannot be parsed, so the wait neither counts as a user nor is rewritten.
    const QORIBmWait_var unparsable = AddWait("ready and");
    QORIBmAssignement_var toggle;
    // Uses the variable on both sides but must appear only once among the users.
    ASSERT_OK(Body()->CreateAssignementFromText("ready", "not ready", toggle));
    const QORIBmProcedure_var hiding = AddProcedure("Hiding");
    // Inside this procedure "ready" means the local variable, so the wait there must keep its text
    // when the outer one is renamed.
    AddVariable("ready", DataType::Boolean, hiding);
    const QORIBmWait_var localUser = AddWait("ready", BodyOf(hiding));

    ZUVListValZUVBaseUnknown_var users;
    EXPECT_OK(variable->ListReferencingEntities(users));
    EXPECT_THAT(users, ElementsAre(user, toggle));

    // One transaction covers the name and the rewritten uses, so a single undo or redo moves them
    // together.
    Session().Transact([&] { EXPECT_OK(variable->SetName("all set")); });
    ZUVUnicodeString written;
    EXPECT_OK(variable->GetExpressionName(written));
    // The blank in the name forces the quoted form, and this is what the expressions then contain.
    EXPECT_EQ(written, "$\"all set1\"");
    EXPECT_EQ(ConditionOf(user), written);
    EXPECT_EQ(ProblemOf(user), "");
    EXPECT_EQ(ConditionOf(unparsable), "ready and");
    EXPECT_EQ(ConditionOf(localUser), "ready");
    ZUVUnicodeString variablePart, valuePart;
    EXPECT_OK(toggle->GetVariableText(variablePart));
    EXPECT_OK(toggle->GetValue(valuePart));
    EXPECT_EQ(variablePart, written);
    // The right side was "not ready"; only the name inside it is replaced.
    EXPECT_EQ(valuePart, "not " + written.Bytes());

    ASSERT_OK(Session().Undo());
    EXPECT_EQ(ConditionOf(user), "ready");
    EXPECT_EQ(ProblemOf(user), "");
    ASSERT_OK(Session().Redo());
    EXPECT_OK(variable->SetName("done"));
    EXPECT_EQ(ConditionOf(user), "done");

    // Without re-routing the uses keep the old name, though the name is still made unique; the naming interface
    // does not even do that.
    const QORIBmeCoreDataEntity_var core = CoreOf(variable);
    EXPECT_OK(core->SetName("all set", /*reroute=*/false));
    EXPECT_EQ(QORIBmeCoreNaming_var(core)->GetName(), "all set1");
    EXPECT_EQ(ConditionOf(user), "done");
    EXPECT_OK(QORIBmeCoreNaming_var(core)->SetName("all set"));
    EXPECT_EQ(QORIBmeCoreNaming_var(core)->GetName(), "all set");
    EXPECT_EQ(ConditionOf(user), "done");
}

TEST_F(DataEntities, ANameThatNoExpressionCanHoldIsRefusedWhileInUse) {
    const QORIBmLocalVar_var variable = AddVariable("ready", DataType::Boolean);
    const QORIBmWait_var user = AddWait("ready");
    const std::string before = Dump();
    // Even the quoted form cannot hold this name because it contains a quote itself. With a wait
    // to rewrite, the renaming is refused as a whole, and the dump shows that nothing changed.
    // Once the wait is gone, there is no expression to rewrite and the name is accepted.
    EXPECT_EQ(variable->SetName("2\" gap"), E_INVALIDARG);
    EXPECT_EQ(Dump(), before);
    Remove(user);
    EXPECT_OK(variable->SetName("2\" gap"));
}

TEST_F(DataEntities, AnUntypedVariableTakesItsTypeFromItsUses) {
    const QORIBmLocalVar_var variable = AddVariable("v", DataType::Unknown);
    ZUVUnicodeString message;
    // Without uses the type is unresolved for lack of constraints, not because they contradict
    // each other. The narrow question therefore answers false and leaves the message empty, and
    // only the wide one answers true. This state is not reported as a problem.
    EXPECT_FALSE(variable->IsTypeUnresolved(&message, /*onlyOverConstrained=*/true));
    EXPECT_EQ(message, "");
    EXPECT_TRUE(variable->IsTypeUnresolved(&message, /*onlyOverConstrained=*/false));
    EXPECT_EQ(message, Message("BMError_UnknownTypeBecauseOverconstrained"));
    EXPECT_EQ(ProblemOf(variable), "");

    // A default value alone is enough to settle the type.
    EXPECT_OK(variable->SetDefaultValue("\"text\""));
    DataType type{};
    EXPECT_OK(variable->GetResolvedDataType(type));
    EXPECT_EQ(type, DataType::String);

    EXPECT_OK(variable->UnsetDefaultValue());
    // The comparison asks for a String, while the second wait uses the variable as its whole
    // condition and so asks for a Boolean. Together they over-constrain it, both questions answer
    // true, and the clash is reported as a problem.
    AddWait("v = \"text\"");
    AddWait("v");
    for (const bool onlyOverConstrained : {true, false}) {
        message = "";
        EXPECT_TRUE(variable->IsTypeUnresolved(&message, onlyOverConstrained));
        EXPECT_EQ(message, Message("BMError_UnknownTypeBecauseOverconstrained", {"Boolean|String"}));
    }
    EXPECT_EQ(ProblemOf(variable), message.Bytes());
}

TEST_F(DataEntities, ANameThatReadsAsAWordOfTheLanguageIsQuotedInExpressions) {
    // A name goes in unquoted only if it reads as a plain identifier, as plain_1 does. The others
    // are words of the language or, like 1st, begin with a digit.
    for (const auto& [name, written] : {std::pair{"plain_1", "plain_1"},
                                        {"if", "$\"if\""},
                                        {"and", "$\"and\""},
                                        {"true", "$\"true\""},
                                        {"1st", "$\"1st\""}}) {
        ZUVUnicodeString text;
        EXPECT_OK(AddVariable(name, DataType::Integer)->GetExpressionName(text));
        EXPECT_EQ(text, written) << name;
    }
}

TEST_F(DataEntities, LinkedUntypedVariablesShareOneTypeUntilAUseClashes) {
    for (const char* name : {"a", "b", "c"}) AddVariable(name, DataType::Unknown);
    // The three waits form a chain: c is compared with a text, b with c and a with b, so String
    // reaches all three although only c meets the text directly.
    AddWait("a = b");
    AddWait("b = c");
    AddWait("c = \"text\"");
    // Collects the type and the clash message of each variable in listing order. The result codes
    // are ignored, since only these two are compared. The type starts as Integer, which no
    // expected state contains, so an unwritten output would show.
    const auto state = [&] {
        ZUVListValZUVBaseUnknown_var variables;
        EXPECT_OK(Behavior()->ListVars(variables));
        std::vector<std::pair<DataType, std::string>> states;
        for (const QORIBmLocalVar_var variable : variables) {
            auto type = DataType::Integer;
            ZUVUnicodeString message;
            variable->GetResolvedDataType(type);
            variable->IsTypeUnresolved(&message, /*onlyOverConstrained=*/true);
            states.emplace_back(type, message.Bytes());
        }
        return states;
    };
    using States = std::vector<std::pair<DataType, std::string>>;
    const States typed(3, {DataType::String, ""});
    const States clashing(
        3, {DataType::Unknown, Message("BMError_UnknownTypeBecauseOverconstrained", {"Boolean|String"})});
    EXPECT_EQ(state(), typed);

    QORIBmWait_var conflict;
    // Using b as a whole condition asks for a Boolean, which contradicts the String of the chain.
    // All three variables lose their type, not only b.
    Session().Transact([&] { conflict = AddWait("b"); });
    EXPECT_EQ(state(), clashing);
    // A commented instruction no longer constrains anything, so the chain is typed again. Undoing
    // and redoing the comment must switch the result each time.
    Session().Transact([&] { EXPECT_OK(QORIBmInstruction_var(conflict)->SetCommentStatus(true)); });
    EXPECT_EQ(state(), typed);
    ASSERT_OK(Session().Undo());
    EXPECT_EQ(state(), clashing);
    ASSERT_OK(Session().Redo());
    EXPECT_EQ(state(), typed);
    // Takes the comment off once more, so the model is saved with the clash in force and must show
    // it again after reopening.
    ASSERT_OK(Session().Undo());

    SaveAndReopen();
    EXPECT_EQ(state(), clashing);
}

TEST_F(DataEntities, TheWorkspaceTypesItsUntypedEntitiesOncePerChange) {
    using namespace ExpressionType;
    const QORIBmLocalVar_var typed = AddVariable("typed", DataType::Integer);
    const QORIBmLocalVar_var unused = AddVariable("unused", DataType::Unknown);
    const QORIBmLocalVar_var hidden = AddVariable("hidden", DataType::Unknown);
    const QORIBmLocalVar_var below = AddVariable("below", DataType::Unknown);
    const QORIBmLocalVar_var clash = AddVariable("clash", DataType::Unknown);
    const QORIBmLocalVar_var text = AddVariable("text", DataType::Unknown);
    const QORIBmLocalVar_var partial = AddVariable("partial", DataType::Unknown);
    const QORIBmeCoreWorkspace_var workspace = QORIBmeCoreEntity_var(CoreOf(typed))->GetWorkspace();
    // The first call computes and the second finds nothing changed, answered by S_FALSE. The uses
    // added below make one further computation necessary, however many there are.
    EXPECT_OK(workspace->ComputeTyping());
    EXPECT_EQ(workspace->ComputeTyping(), S_FALSE);

    // The only use of "hidden" is commented itself, and that of "below" lies in a commented
    // sequence. Neither may contribute a type.
    ASSERT_OK(QORIBmInstruction_var(AddWait("hidden = 1"))->SetCommentStatus(true));
    const QORIBmSequence_var commented = AddSequence();
    AddWait("below = 1", commented);
    ASSERT_OK(QORIBmInstruction_var(commented)->SetCommentStatus(true));
    // Compared with a number here and used as a whole condition next, so the two uses contradict
    // each other.
    AddWait("clash = 1");
    AddWait("clash");
    AddWait("text = \"a\"");
    AddWait("typed = 1");
    // The unknown name leaves the right side without a usable type, so nothing is inferred for
    // "partial".
    AddWait("partial = missing + 1");
    EXPECT_OK(workspace->ComputeTyping());
    EXPECT_EQ(workspace->ComputeTyping(), S_FALSE);

    // Each row gives the entity, the expected answer, the inferred type and the bits its
    // expression type must have. "typed" reads Unknown here, because its type is declared and not
    // inferred. Only the clash answers S_FALSE.
    const std::tuple<QORIBmLocalVar_var, HRESULT, DataType, unsigned> cases[] = {
        {typed, S_OK, DataType::Unknown, kNone},     {unused, S_OK, DataType::Unknown, kNone},
        {hidden, S_OK, DataType::Unknown, kNone},    {below, S_OK, DataType::Unknown, kNone},
        {clash, S_FALSE, DataType::Unknown, kClash}, {text, S_OK, DataType::String, kString},
        {partial, S_OK, DataType::Unknown, kNone},
    };
    for (const auto& [entity, result, type, mask] : cases) {
        // Both outputs start with values that no row expects, so a call that leaves them unwritten
        // is noticed.
        auto inferred = DataType::Boolean;
        unsigned inferredMask = 1U << 30;
        EXPECT_EQ(workspace->GetDataEntityType(CoreOf(entity), inferred), result);
        EXPECT_EQ(inferred, type);
        EXPECT_OK(workspace->GetExpressionType(CoreOf(entity), inferredMask));
        // Only the listed bits are required and others may be set. For kNone this test would hold
        // for any mask, since x & 0 is 0, hence the stricter comparison below.
        EXPECT_EQ(inferredMask & mask, mask);
        if (mask == kNone) {
            EXPECT_EQ(inferredMask, kNone);
        }
    }
}

TEST_F(DataEntities, ThePublicEntityIsTheOwner) {
    const QORIBmProcedure_var procedure = AddProcedure("Owner");
    QORIBmEntity_var owner;
    // A variable created in a procedure belongs to that procedure, while a timer made on the
    // behavior belongs to the behavior.
    EXPECT_OK(AddVariable("local", DataType::Double, procedure)->GetPublicEntity(owner));
    EXPECT_EQ(owner, procedure);
    EXPECT_OK(AddTimer()->GetPublicEntity(owner));
    EXPECT_EQ(owner, Behavior());
}

TEST_F(DataEntities, ADeletedEntityDeniesAccess) {
    const QORIBmLocalVar_var variable = AddVariable("v", DataType::Double);
    Remove(variable);
    // Questions that cannot report a failure answer false or 0 without a banner, whereas renaming
    // is denied and leaves one.
    EXPECT_FALSE(variable->IsDataTypeAllowed(DataType::Double));
    EXPECT_EQ(variable->GetInitDataTypeDelegationCount(), 0);
    EXPECT_EQ(TakeBanners(), "");
    EXPECT_EQ(variable->SetName("w"), E_ACCESSDENIED);
    EXPECT_THAT(TakeBanners(), HasSubstr("Expecting valid pointer"));

    // The kinds that show their direction cannot read it any more: the icon fails, a filter by direction refuses.
    QORIBmGroupIO_var group;
    ASSERT_OK(Behavior()->CreateGroupIO("g", QORBmGroupIODirection::In, group));
    // The number is the filter code for inputs of that kind. Tripled, it covers both directions: 1
    // becomes 3, which is 1 and 2, and 4 becomes 12, which is 4 and 8.
    const std::pair<QORIBmDataEntity_var, int> directed[] = {{AddIO("io", DataType::Boolean, QORBmIODirection::In), 1},
                                                             {group, 4}};
    for (const auto& [entity, inputs] : directed) {
        Remove(entity);
        // Drops the banners collected so far, so that the last expectation sees only those of the
        // calls below.
        TakeBanners();
        ZUVUnicodeString icon;
        EXPECT_EQ(entity->GetDefaultIconName(0, icon), E_ACCESSDENIED);
        EXPECT_EQ(TakeSoftAssertions(), 1);
        const QORIBmDataEntityFilter_var filter = entity;
        // A filter for one direction has to read the direction of the deleted entity. That fails,
        // so the entity does not pass and a soft assertion is raised.
        EXPECT_FALSE(filter->MatchesFilter(QORBmDataEntityFilter(inputs)));
        EXPECT_EQ(TakeSoftAssertions(), 1);
        EXPECT_TRUE(filter->MatchesFilter(QORBmDataEntityFilter(inputs * 3))) << "both bits need no direction";
        EXPECT_EQ(TakeSoftAssertions(), 0);
        EXPECT_THAT(TakeBanners(), HasSubstr("Expecting valid pointer"));
    }
}

/// Has an icon of its own for one kind of icon, none for another, and fails for the third.
class TimerIcons final : public virtual QORIBmCustomizedIcon {
public:
    // The values start at 100, apart from the kind 0 that other tests ask for.
    enum Kind { Own = 100, None, Failing };

    HRESULT GetIconName(int iconKind, ZUVUnicodeString& iconName) override {
        if (iconKind == Own) iconName = "I_Stopwatch";
        // For None this succeeds without writing a name, which is how the caller learns that there
        // is no icon of its own and takes the default.
        return iconKind == Failing ? E_PENDING : S_OK;
    }
};

TEST_F(DataEntities, EachKindPassesTheFilterByItsOwnBitsAndItsDirection) {
    QORIBmGroupIO_var group;
    ASSERT_OK(Behavior()->CreateGroupIO("g", QORBmGroupIODirection::In, group));
    // An index cannot be created alone; it comes with its loop.
    QORIBmFor_var loop;
    ASSERT_OK(Body()->CreateForDefault(loop));
    QORIBmDataEntity_var index;
    ASSERT_OK(loop->GetIndex(index));
    QORIBmProcedure_var procedure;
    ASSERT_OK(QORIBmInstruction_var(Body())->GetProcedure(procedure));

    // Each entity is paired with the codes that let it pass. Directed kinds pass by their own
    // direction or by both: the output IO passes 2 and 3, where 3 is 1 and 2 together, and the
    // output parameter passes 32 and 48, but not 16. Kinds without a direction have a single code.
    const std::pair<QORIBmDataEntity_var, std::set<int>> kinds[] = {
        {AddIO("in", DataType::Boolean, QORBmIODirection::In), {1, 3}},
        {AddIO("out", DataType::Boolean, QORBmIODirection::Out), {2, 3}},
        {group, {4, 12}},
        {AddParameter(procedure, "p", DataType::Boolean, QORBmIODirection::Out), {32, 48}},
        {AddVariable("v", DataType::Boolean), {64}},
        {AddConstant(DataType::Integer, "1"), {128}},
        {AddTimer(), {256}},
        {index, {512}},
    };
    for (const auto& [entity, passing] : kinds) {
        for (const int code : {1, 2, 3, 4, 8, 12, 16, 32, 48, 64, 128, 256, 512}) {
            EXPECT_EQ(QORIBmDataEntityFilter_var(entity)->MatchesFilter(QORBmDataEntityFilter(code)),
                      passing.contains(code))
                << entity->IsA() << " " << code;
        }
    }
}

TEST_F(DataEntities, AnIconShowsTheDirectionAndOnlyAnInputOrAnOutputHasOne) {
    QORIBmGroupIO_var group;
    ASSERT_OK(Behavior()->CreateGroupIO("g", QORBmGroupIODirection::In, group));
    const QORIBmIO_var io = AddIO("io", DataType::Boolean, QORBmIODirection::In);
    const auto iconOf = [](const QORIBmDataEntity_var& entity) {
        // The preset text shows whether a call without an icon empties the output.
        ZUVUnicodeString icon = "stale";
        const HRESULT answer = entity->GetDefaultIconName(0, icon);
        return std::pair(answer, icon.Bytes());
    };
    // An IO without a single clear direction has no icon: the answer is S_FALSE and the name is
    // emptied. A group IO differs, having an icon for the unknown direction as well.
    const std::tuple<QORBmIODirection, HRESULT, std::string> ios[] = {{QORBmIODirection::In, S_OK, "I_QORBmIOIn"},
                                                                      {QORBmIODirection::Out, S_OK, "I_QORBmIOOut"},
                                                                      {QORBmIODirection::InOut, S_FALSE, ""},
                                                                      {QORBmIODirection::DirUnknown, S_FALSE, ""}};
    for (const auto& [direction, answer, icon] : ios) {
        ASSERT_OK(io->SetDirection(direction));
        EXPECT_EQ(iconOf(io), std::pair(answer, icon));
    }
    const std::pair<QORBmGroupIODirection, std::string> groups[] = {
        {QORBmGroupIODirection::In, "I_QORBmGroupIOIn"},
        {QORBmGroupIODirection::Out, "I_QORBmGroupIOOut"},
        {QORBmGroupIODirection::DirUnknown, "I_QORBmGroupIOUnk"}};
    for (const auto& [direction, icon] : groups) {
        ASSERT_OK(group->SetDirection(direction));
        EXPECT_EQ(iconOf(group), std::pair(S_OK, icon));
    }

    // A group IO whose direction was never stored is neither an input nor an output.
    const ZUVISpecObject_var feature = CoreOf(group);
    // Clears the stored attribute directly, which is not the same as setting DirUnknown.
    ASSERT_OK(feature->Unset(feature->GetAttrKey("Direction")));
    EXPECT_EQ(iconOf(group), std::pair(S_OK, std::string("I_QORBmGroupIOUnk")));
    const QORIBmDataEntityFilter_var filter = group;
    // Neither single direction matches, but the code for both does. Unlike for a deleted entity,
    // no soft assertion is raised.
    EXPECT_FALSE(filter->MatchesFilter(QORBmDataEntityFilter(4)));
    EXPECT_FALSE(filter->MatchesFilter(QORBmDataEntityFilter(8)));
    EXPECT_TRUE(filter->MatchesFilter(QORBmDataEntityFilter(12)));
    EXPECT_EQ(TakeSoftAssertions(), 0);
}

TEST_F(DataEntities, WithoutAnyArrayScopeNoDefinitionIsTaken) {
    QORBmSwitches::Set(QORBmSwitch::ArrayFullScope, 0);
    const QORIBmLocalVar_var variable = AddVariable("v", DataType::Integer);
    EXPECT_EQ(variable->SetDataDefinition("[2]"), E_INVALIDARG);
    EXPECT_EQ(AddTimer()->SetDataDefinition("[2]"), E_INVALIDARG);
    EXPECT_FALSE(variable->IsArray());
    // The switch takes effect at once, also for a variable created while it was off.
    QORBmSwitches::Set(QORBmSwitch::ArrayFullScope, 1);
    EXPECT_OK(variable->SetDataDefinition("[2]"));
    EXPECT_TRUE(variable->IsArray());
}

TEST_F(DataEntities, AnIndexAnswersItsArrayAndDelegationQuestionsItselfEvenWithoutItsLoop) {
    QORIBmFor_var loop;
    ASSERT_OK(Body()->CreateForDefault(loop));
    QORIBmDataEntity_var index;
    ASSERT_OK(loop->GetIndex(index));
    // The index outlives its loop here. What it answers itself must still work and leave no
    // banner.
    Remove(loop);

    // Preset values that reveal which calls write their output. At the end the list and the type
    // are unchanged, the count is 0 and the text holds the icon name.
    ZUVUnicodeString text = "kept";
    ZUVList<int> values{7};
    int count = 7;
    auto type = DataType::Boolean;
    EXPECT_FALSE(index->IsArray() || index->CanBeArray() || index->IsConformantArray() ||
                 index->IsDataTypeDelegated() || index->HasInitDataTypeDelegation(DataType::Integer));
    EXPECT_EQ(index->GetArrayTypeInfo(), nullptr);
    EXPECT_EQ(index->GetInitDataTypeDelegationCount(), 0);
    // The calls run in the order written, while the array is being filled, and the answers are
    // compared afterwards. An index takes no array definition, yet removing one succeeds because
    // there is nothing to remove.
    const std::pair<HRESULT, HRESULT> answers[] = {
        {index->GetArrayDimensions(values), S_FALSE},
        {index->GetArrayIndexBases(values), S_FALSE},
        {index->GetArrayItemCount(count), S_FALSE},
        {index->GetDataDefinition(text), S_FALSE},
        {index->SetDataDefinition("[2]"), E_NOTIMPL},
        {index->UnsetDataDefinition(), S_OK},
        {index->AddInitDataTypeDelegation(DataType::Integer, true), E_ACCESSDENIED},
        {index->GetInitDataTypeDelegation(1, type), E_FAIL},
        {index->GetDefaultIconName(0, text), S_OK},
    };
    for (const auto& [answer, expected] : answers) EXPECT_EQ(answer, expected);
    EXPECT_EQ(text, "I_QORBmForIndex");
    EXPECT_THAT(values, ElementsAre(7));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(type, DataType::Boolean);
    EXPECT_EQ(TakeBanners(), "");

    // The name is its loop's to give.
    EXPECT_EQ(index->GetName(text), E_ACCESSDENIED);
    EXPECT_THAT(TakeBanners(), HasSubstr("Expecting valid pointer"));
}

TEST_F(DataEntities, ACustomizedIconGoesBeforeTheDefaultOne) {
    const QORIBmTimer_var timer = AddTimer();
    ZUVUnicodeString icon;
    EXPECT_OK(timer->GetCustomizedIconName(TimerIcons::Own, icon));
    EXPECT_EQ(icon, "I_Stopwatch");
    // The extension succeeds without giving a name, so the timer's default icon is used.
    EXPECT_OK(timer->GetCustomizedIconName(TimerIcons::None, icon));
    EXPECT_EQ(icon, "I_QORBmTimer");
    // A failure of the extension is passed on with its own code and a soft assertion, and is not
    // covered up by the default icon.
    EXPECT_EQ(timer->GetCustomizedIconName(TimerIcons::Failing, icon), E_PENDING);
    EXPECT_EQ(TakeSoftAssertions(), 1);
}

}  // namespace

// Ties TimerIcons to the timer's component by name. The test never creates a TimerIcons object
// itself and reaches it only through GetCustomizedIconName.
ZUV_EXTENSION(TimerIcons, "QORBmeTimer", BOA(QORIBmCustomizedIcon));
