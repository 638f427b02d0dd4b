/*
 * Exercises the content of a behaviour through its front interfaces and its core objects: creation
 * and naming, listing, pasting, and how refusals are reported. The tests run on one fixture, which
 * supplies a session, a ready behaviour with a body, and helpers that reach from a front object to
 * its core counterpart. A typical test builds content through the front, damages or inspects it
 * through the core, and then compares listings or a text dump taken earlier. Expected soft
 * assertions and banners are taken right after the calls that raise them, so that a later count
 * covers later calls only. Many tests pass handles and lists that are already filled, because an
 * empty result then proves that the call cleared them.
 */
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "core/behavior/QORIBmeCoreBehavior.h"
#include "core/data/QORIBmeCoreDataSet.h"
#include "core/data/QORIBmeCoreIO.h"
#include "core/entity/QORIBmeCoreNaming.h"
#include "core/entity/QORIBmeCoreScoping.h"
#include "core/procedure/QORIBmeCoreActivity.h"
#include "core/procedure/QORIBmeCoreProcedure.h"
#include "host/base/ZUVSystem.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "host/feature/storage/ZUVIContainer.h"
#include "interfaces/data/QORBmDataEntityFilter.h"
#include "search/QORBmTextSearch.h"
#include "shared/QORBmeFrontAndCore.h"
#include "support/ModelFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Objects = ZUVListValZUVBaseUnknown_var;

// Adds shortcuts to the model fixture for what the front interfaces do not offer: the core
// behaviour, a plain string name that can be compared and printed, and the raw type value of a
// procedure.
class BehaviorContent : public ModelFixture {
protected:
    // Looks the core object up anew at each call, so it also holds after the session has been
    // saved and reopened.
    QORIBmeCoreBehavior_var Core() { return CoreOf(Behavior()); }

    // A failed read is reported as a test failure but does not stop the test; the string returned
    // is then whatever the call left in `name`.
    static std::string NameOf(const QORIBmDataEntity_var& entity) {
        ZUVUnicodeString name;
        EXPECT_OK(entity->GetName(name));
        return name.Bytes();
    }

    // Writes the number as it is, through the core, so that a test can store combinations such as
    // 0x1004 or roles that do not fit the procedure's content.
    static void StoreType(const ZUVBaseUnknown_var& procedure, unsigned type) {
        EXPECT_OK(QORIBmeCoreProcedure_var(CoreOf(procedure))->SetTypeValue(QORBmeProcedureType{type}));
    }
};

// Reading must not change the model. The dump taken first has to be the same after the listings,
// the lookup and the query for an instantiator; only a request with `create` makes the data set,
// and a second request returns that same one.
TEST_F(BehaviorContent, TheDataSetIsMadeOnlyWhenSomethingNeedsIt) {
    const std::string empty = Dump();
    // The list starts with a foreign element, so finding it empty shows that the listing clears it
    // even when there is no data set to read from.
    Objects listed{Behavior()};
    EXPECT_OK(Behavior()->ListVars(listed));
    EXPECT_THAT(listed, IsEmpty());
    EXPECT_OK(Behavior()->ListIOs(listed, /*expandArrays=*/true));
    QORIBmDataEntity_var found;
    // A missing entity is S_FALSE and not a failure, and the search does not create the data set
    // in order to look into it.
    EXPECT_EQ(QORIBmeCoreScoping_var(Core())->FindDataEntity("x", found), S_FALSE);
    QORIBmeCoreInstantiator_var instantiator;
    EXPECT_EQ(Core()->GetInstantiator(instantiator, /*create=*/false), S_FALSE);
    EXPECT_EQ(Dump(), empty);

    QORIBmeCoreDataSet_var first, second;
    ASSERT_OK(Core()->GetDataSet(first, /*create=*/true));
    ASSERT_OK(Core()->GetDataSet(second, /*create=*/true));
    EXPECT_EQ(first, second);
    EXPECT_EQ(ZUVISpecObject_var(first)->GetName(), "DataSet");
}

// Variables, constants and timers compete for the same names, whatever their kind: three requests
// for "Speed" give "Speed", "Speed1" and "Speed2" in order of creation. An empty name is replaced
// by a default that depends on the kind.
TEST_F(BehaviorContent, DataEntitiesShareOneNameSpaceAndHaveDefaultNames) {
    QORIBmConst_var constant;
    QORIBmTimer_var timer, unnamedTimer;
    const QORIBmLocalVar_var variable = AddVariable("Speed", DataType::Double);
    ASSERT_OK(Behavior()->CreateConst("Speed", DataType::Integer, "3", constant));
    ASSERT_OK(Behavior()->CreateTimer("Speed", timer));
    ASSERT_OK(Behavior()->CreateTimer("", unnamedTimer));

    const std::pair<QORIBmDataEntity_var, const char*> names[] = {{variable, "Speed"},
                                                                  {constant, "Speed1"},
                                                                  {timer, "Speed2"},
                                                                  {unnamedTimer, "Timer"},
                                                                  {AddVariable("", DataType::Double), "LocalVar"}};
    for (const auto& [entity, expected] : names) {
        ZUVUnicodeString name;
        EXPECT_OK(entity->GetName(name));
        EXPECT_EQ(name, expected);
    }
    // The shared name space does not mix the lists: each listing returns its own kind, in order of
    // creation.
    Objects listed;
    EXPECT_OK(Behavior()->ListTimers(listed));
    EXPECT_THAT(listed, ElementsAre(timer, unnamedTimer));
    EXPECT_OK(Behavior()->ListConsts(listed));
    EXPECT_THAT(listed, ElementsAre(constant));

    QORIBmGroupIO_var group;
    ASSERT_OK(Behavior()->CreateGroupIO("g", QORBmGroupIODirection::In, group));
    // Neither creation takes a data type, yet both entities report one: Integer for a group,
    // Double for a timer.
    for (const auto& [entity, expected] :
         {std::pair<QORIBmDataEntity_var, DataType>{group, DataType::Integer}, {timer, DataType::Double}}) {
        DataType type{};
        EXPECT_OK(entity->GetDataType(type));
        EXPECT_EQ(type, expected);
    }

    // A lookup follows a renaming at once.
    QORIBmDataEntity_var found;
    // The same scope object answers before and after the renaming, so anything it remembers from
    // the first lookup must not hide the new name.
    const QORIBmeCoreScoping_var scope = Core();
    EXPECT_OK(scope->FindDataEntity("Speed", found));
    EXPECT_EQ(found, variable);
    ASSERT_OK(variable->SetName("Pace"));
    EXPECT_OK(scope->FindDataEntity("Pace", found));
    EXPECT_EQ(found, variable);
}

// Default names go through the same numbering as wanted ones, which is why the second unnamed
// procedure becomes "MainProcedure1". The others keep the bare default, as nothing beside them has
// it.
TEST_F(BehaviorContent, EveryOtherKindHasADefaultNameToo) {
    QORIBmMainProcedure_var first, second;
    QORIBmActivity_var activity;
    QORIBmGroupIO_var group;
    QORIBmConst_var constant;
    QORIBmExternalIO_var io;
    ASSERT_OK(Behavior()->CreateMainProcedure("", first, nullptr, /*append=*/true));
    ASSERT_OK(Behavior()->CreateMainProcedure("", second, nullptr, /*append=*/true));
    ASSERT_OK(Behavior()->CreateLocalActivity("", activity));
    ASSERT_OK(Behavior()->CreateGroupIO("", QORBmGroupIODirection::In, group));
    ASSERT_OK(Behavior()->CreateConst("", DataType::Integer, "1", constant));
    ASSERT_OK(Behavior()->CreateIO("", DataType::Boolean, QORBmIODirection::In, io));
    EXPECT_THAT(AliasesOf({first, second, activity, group, constant, io}),
                ElementsAre("MainProcedure", "MainProcedure1", "LocalActivity", "GIO", "Const", "ExternalIO"));
}

// The entities are created in nearly the reverse of the expected order, so the result shows that
// the scope lists kind by kind: external signals, variables, constants, timers, then groups.
TEST_F(BehaviorContent, TheScopeListsByKindOrByInterface) {
    QORIBmConst_var constant;
    QORIBmTimer_var timer;
    QORIBmGroupIO_var group;
    ASSERT_OK(Behavior()->CreateGroupIO("g", QORBmGroupIODirection::In, group));
    ASSERT_OK(Behavior()->CreateTimer("t", timer));
    ASSERT_OK(Behavior()->CreateConst("c", DataType::Integer, "3", constant));
    const QORIBmLocalVar_var variable = AddVariable("v", DataType::Double);
    const QORIBmExternalIO_var io = AddIO("io", DataType::Boolean, QORBmIODirection::In);

    // Lists into a fresh list each time, because this listing appends to what it is given.
    const auto passing = [&](const QORBmDataEntityFilter& filter) {
        Objects listed;
        EXPECT_OK(QORIBmeCoreScoping_var(Core())->ListFilteredDataEntities(listed, &filter));
        return listed;
    };
    // A numeric filter is a mask of kinds. 0xFFFF lets the five kinds made here pass, 64 only the
    // variable, and 128 + 256 the constant and the timer together. A filter built from an
    // interface identifier picks the entities that answer that interface.
    EXPECT_THAT(passing(QORBmDataEntityFilter(0xFFFF)), ElementsAre(io, variable, constant, timer, group));
    EXPECT_THAT(passing(QORBmDataEntityFilter(64)), ElementsAre(variable));
    EXPECT_THAT(passing(QORBmDataEntityFilter(128 + 256)), ElementsAre(constant, timer));
    EXPECT_THAT(passing(QORBmDataEntityFilter(IID_QORIBmConst)), ElementsAre(constant));
}

// S_FALSE means that there was nothing to resolve. A new data set starts in that state, one
// invalidation causes exactly one resolution, and the next call is idle again.
TEST_F(BehaviorContent, ItsDataSetResolvesItsMappingsAgainOnlyAfterAnInvalidation) {
    QORIBmeCoreDataSet_var dataSet;
    ASSERT_OK(Core()->GetDataSet(dataSet, /*create=*/true));
    EXPECT_EQ(dataSet->ComputeMappings(), S_FALSE);
    dataSet->InvalidateMappings();
    EXPECT_OK(dataSet->ComputeMappings());
    EXPECT_EQ(dataSet->ComputeMappings(), S_FALSE);
}

// Gaps are filled first: with "V" and "V2" present the next "V" becomes "V1", and the one after it
// "V3", since "V2" is taken. Numbering concerns one base only, so "W" is unaffected by it.
TEST_F(BehaviorContent, ANewNameTakesTheFirstFreeNumberAndEachListOfActivitiesIsANameSpace) {
    AddVariable("V", DataType::Double);
    AddVariable("V2", DataType::Double);
    EXPECT_EQ(NameOf(AddVariable("V", DataType::Double)), "V1");
    EXPECT_EQ(NameOf(AddVariable("V", DataType::Double)), "V3");
    EXPECT_EQ(NameOf(AddVariable("W", DataType::Double)), "W");
    QORIBmConst_var constant;
    ASSERT_OK(Behavior()->CreateConst("W", DataType::Integer, "3", constant));
    EXPECT_EQ(NameOf(constant), "W1");
    // The procedures and the local activities of one behaviour are two lists, each its own name space.
    const QORIBmProcedure_var pick = AddProcedure("Pick");
    QORIBmActivity_var activity;
    ASSERT_OK(Behavior()->CreateLocalActivity("Pick", activity));
    ZUVUnicodeString name;
    EXPECT_OK(activity->GetName(name));
    EXPECT_EQ(name, "Pick");
    EXPECT_OK(AddProcedure("Pick")->GetName(name));
    EXPECT_EQ(name, "Pick1");
    // The name of the entity itself does not count.
    const QORIBmeCoreNaming_var naming = CoreOf(pick);
    // The procedure keeps "Pick" although it already bears that name and "Pick1" stands beside it:
    // an entity is left out when its own name is checked.
    EXPECT_OK(naming->GetNamingServer()->GetUniqueName(naming));
    EXPECT_EQ(naming->GetName(), "Pick");
    // Without an entity there is no list to search. The call fails and raises one soft assertion,
    // which is taken at once.
    EXPECT_EQ(naming->GetNamingServer()->GetUniqueName(nullptr), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 1);

    QORIBmeCoreDataSet_var dataSet;
    ASSERT_OK(Core()->GetDataSet(dataSet, /*create=*/true));
    QORIBmExternalIOMapping_var mapping;
    ASSERT_OK(dataSet->CreateMapping(mapping));
    // Unlike `ListVars`, this listing appends, so the element put in beforehand stays in front of
    // the mapping.
    Objects listed{Behavior()};
    EXPECT_OK(dataSet->ListMappings(listed));
    EXPECT_THAT(listed, ElementsAre(Behavior(), mapping));
    ZUVOmxOrderedOSet<ZUVUnicodeString> names;
    const QORIBmeCoreNaming_var w = CoreOf(constant);
    EXPECT_OK(w->GetNamingServer()->ListNames(w, names));
    // Six data entities exist: V, V2, V1, V3, W and W1. The one that asks, W1, is left out, which
    // gives 5; the mapping would make it 6 if it counted.
    EXPECT_EQ(names.Size(), 5);
    // Mappings are no data entities: their names are not in the data entities' name space.
    EXPECT_EQ(QORIBmeCoreEntity_var(CoreOf(mapping))->GetID(), "ExternalIOMapping");
    EXPECT_EQ(NameOf(AddVariable("ExternalIOMapping", DataType::Double)), "ExternalIOMapping");
}

// Renaming, removal and appending each touch a different place of a list of 40. The names must
// still come in the order of the list, neither sorted nor in the order of the changes.
TEST_F(BehaviorContent, TheNamesOfALongListAreListedInItsOrderAfterItsMembersChange) {
    std::vector<QORIBmLocalVar_var> variables;
    for (int i = 0; i < 40; ++i) variables.push_back(AddVariable("v" + std::to_string(i), DataType::Double));
    ASSERT_OK(variables[5]->SetName("renamed"));
    // Removes "v9" in a transaction of its own, after a renaming in front of it and before one
    // behind it, so that later positions have shifted by the time "v20" is renamed.
    Session().Transact([&] { Remove(variables[9]); });
    AddVariable("last", DataType::Double);
    ASSERT_OK(variables[20]->SetName("again"));

    Objects listed;
    ASSERT_OK(Behavior()->ListVars(listed));
    std::vector<std::string> expected;
    // The expected names are read from the variables themselves. The first variable is skipped
    // because it is the one that asks below, and the naming server leaves the asking entity out.
    for (const ZUVBaseUnknown_var& variable : listed) {
        if (!(variable == variables[0])) expected.push_back(NameOf(variable));
    }
    // 40 variables, less the removed one, plus "last", less the one that asks: 39. The check also
    // ensures that the comparison at the end does not pass on two empty lists.
    ASSERT_EQ(expected.size(), 39u);
    const QORIBmeCoreNaming_var naming = CoreOf(variables[0]);
    ZUVOmxOrderedOSet<ZUVUnicodeString> names;
    EXPECT_OK(naming->GetNamingServer()->ListNames(naming, names));
    std::vector<std::string> inOrder;
    for (const ZUVUnicodeString& name : names) inOrder.push_back(name.Bytes());
    EXPECT_EQ(inOrder, expected);
}

// Pins the numbering rule down by a table. The siblings are created first, then one more entity
// asks for the wanted name. Names are compared as plain text, so quotes, accents, blanks and
// pattern characters have no special meaning.
TEST_F(BehaviorContent, ANewNameIsTheWantedOneOrItFollowedByTheFirstNumberThatNoOtherNameHasExactly) {
    struct Case {
        std::vector<const char*> siblings;
        const char* wanted;
        const char* expected;
    };
    // In the fourth row, for example, the wanted "V1" is taken, so numbers are tried behind it:
    // "V11" is taken too, while "V12x" is not a number behind the base, which leaves "V12". "V"
    // does not matter, as it does not begin with "V1".
    const Case cases[] = {
        {{"V", "V1", "V2"}, "V", "V3"},
        {{"V", "V01", "V001"}, "V", "V1"},  // no leading zeros
        {{"V1"}, "V1", "V11"},              // a name that ends in digits is the base
        {{"V1", "V11", "V", "V12x"}, "V1", "V12"},
        {{"V", "V1a", "V 1", "V-1"}, "V", "V1"},  // only the number itself follows the base
        {{"Va", "VV", "V_"}, "V", "V"},           // a name that the wanted one begins
        {{"v", "v1"}, "V", "V"},                  // case counts
        {{"a b", "a b1"}, "a b", "a b2"},
        {{"'x'"}, "'x'", "'x'1"},
        {{"é", "é1"}, "é", "é2"},
        {{"V.*"}, "V.*", "V.*1"},
        {{"9", "91"}, "9", "92"},
    };
    int product = 0;
    for (const auto& [siblings, wanted, expected] : cases) {
        // A product of its own for each row gives each row its own behaviour, hence an empty name
        // space; names of earlier rows would otherwise take numbers.
        const QORIBmBehavior_var behavior = BehaviorOf(Session().CreateProduct("P" + std::to_string(++product)));
        // The siblings go through the same numbering, so a row must list them in an order in which
        // each name is still free. The assertion stops the test if one was changed.
        for (const char* sibling : siblings)
            ASSERT_EQ(NameOf(AddVariable(sibling, DataType::Double, behavior)), sibling);
        EXPECT_EQ(NameOf(AddVariable(wanted, DataType::Double, behavior)), expected) << wanted;
    }

    // An empty name is a base too, and the entity itself is no sibling when it is renamed.
    const QORIBmLocalVar_var one = AddVariable("1", DataType::Double);
    const QORIBmeCoreNaming_var empty = CoreOf(AddVariable("e", DataType::Double));
    const QORIBmeCoreNaming_var named = CoreOf(AddVariable("n", DataType::Double));
    // The order of the two matters. `SetID` stores the empty name without making it unique. The
    // first entity finds it free and keeps it; the second finds both "" and "1" taken, so the
    // empty base gives "2".
    for (const QORIBmeCoreNaming_var& naming : {empty, named}) {
        ASSERT_OK(QORIBmeCoreEntity_var(naming)->SetID(""));
        EXPECT_OK(naming->GetNamingServer()->GetUniqueName(naming));
    }
    EXPECT_EQ(empty->GetName(), "");
    EXPECT_EQ(named->GetName(), "2");
    ASSERT_OK(one->SetName("1"));
    EXPECT_EQ(NameOf(one), "1");
    // "2" now belongs to the entity renamed above, and the wanted name is the base even though it
    // is a digit: "2" followed by 1 gives "21".
    ASSERT_OK(one->SetName("2"));
    EXPECT_EQ(NameOf(one), "21");
}

// Names must follow the model through removal, undo and redo. What the naming remembers about a
// list may not outlive the state that it was read from.
TEST_F(BehaviorContent, ARemovedEntityLeavesItsNameFreeAndUndoAndRedoBringTheNamesBack) {
    // Creates the variable in a transaction of its own, so that one undo takes back exactly one
    // creation.
    const auto add = [&] {
        QORIBmLocalVar_var variable;
        Session().Transact([&] { variable = AddVariable("V", DataType::Double); });
        return NameOf(variable);
    };
    QORIBmLocalVar_var first;
    Session().Transact([&] { first = AddVariable("V", DataType::Double); });
    Session().Transact([&] { Remove(first); });
    EXPECT_EQ(add(), "V");
    // The first undo takes back the new "V", the second the removal of `first`. Their order
    // matters: the old variable returns only after the name has become free again.
    ASSERT_OK(Session().Undo());
    ASSERT_OK(Session().Undo());
    EXPECT_EQ(NameOf(first), "V");
    EXPECT_EQ(add(), "V1");
    ASSERT_OK(Session().Undo());
    // The "V1" made before was undone, so its number is free and is given again.
    EXPECT_EQ(add(), "V1");
    ASSERT_OK(Session().Undo());
    // The redo restores the "V1" that was just undone. With "V" and "V1" present, the next free
    // number is 2.
    ASSERT_OK(Session().Redo());
    EXPECT_EQ(add(), "V2");
}

// A creation that fails late must take back what it made so far, including a data set created only
// for it. The dump is taken while the behaviour is still empty, so any such remainder would show.
TEST_F(BehaviorContent, AFailedCreationLeavesNothingBehind) {
    const std::string before = Dump();
    QORIBmLocalVar_var variable =
        AddVariable("elsewhere", DataType::Double, BehaviorOf(Session().CreateProduct("Other")));
    // A type that the catalog knows but that is an instruction, so the feature cannot serve as a
    // variable.
    const ZUVString noVariableType = "QORBmeWait";
    EXPECT_TRUE(FAILED(Behavior()->CreateVar("v", DataType::Double, variable, &noVariableType)));
    EXPECT_FALSE(variable);
    QORIBmExternalIO_var io;
    // The type is valid here and the direction is refused. The failure therefore comes from
    // filling in the new signal, not from choosing its type.
    EXPECT_EQ(Behavior()->CreateIO("io", DataType::Double, QORBmIODirection{4}, io), E_FAIL);
    EXPECT_FALSE(io);
    EXPECT_EQ(Dump(), before);
    // One soft assertion for each of the two refused creations; a failure must not be asserted
    // again on its way up.
    EXPECT_EQ(TakeSoftAssertions(), 2);
    TakeBanners();
}

// Runs the same refusal through the eight creation methods: a late type that does not fit the
// kind. Each must answer E_FAIL, empty the caller's handle, assert once, show one banner and leave
// the dump as it was.
TEST_F(BehaviorContent, EachKindOfCreationThatTheWorkspaceRefusesIsAssertedOnceAndLeavesNothing) {
    const ZUVString wrong = "QORBmeWait";
    // Handles that a caller reuses.
    const QORIBmLocalVar_var existing = AddVariable("existing", DataType::Double);
    const std::string untouched = Dump();
    QORIBmLocalVar_var variable = existing;
    QORIBmConst_var constant = existing;
    QORIBmTimer_var timer = existing;
    QORIBmGroupIO_var group;
    QORIBmExternalIO_var io;
    QORIBmMainProcedure_var procedure;
    QORIBmActivity_var activity;
    QORIBmExternalBlock_var block;
    // Each pair holds the creation and the test of its own handle, as the handles have different
    // types. The lambdas refer to the handles above by reference, so these must live as long as
    // the table.
    const std::pair<std::function<HRESULT()>, std::function<bool()>> creations[] = {
        {[&] { return Behavior()->CreateVar("v", DataType::Double, variable, &wrong); }, [&] { return !variable; }},
        {[&] { return Behavior()->CreateConst("c", DataType::Integer, "3", constant, &wrong); },
         [&] { return !constant; }},
        {[&] { return Behavior()->CreateTimer("t", timer, &wrong); }, [&] { return !timer; }},
        {[&] { return Behavior()->CreateGroupIO("g", QORBmGroupIODirection::In, group, &wrong); },
         [&] { return !group; }},
        {[&] { return Behavior()->CreateIO("io", DataType::Boolean, QORBmIODirection::In, io, &wrong); },
         [&] { return !io; }},
        {[&] { return Behavior()->CreateMainProcedure("p", procedure, &wrong, /*append=*/true); },
         [&] { return !procedure; }},
        {[&] { return Behavior()->CreateLocalActivity("a", activity, &wrong); }, [&] { return !activity; }},
        {[&] { return Behavior()->CreateExternalBlock(&wrong, block); }, [&] { return !block; }},
    };
    for (const auto& [create, isEmpty] : creations) {
        EXPECT_EQ(create(), E_FAIL);
        EXPECT_TRUE(isEmpty());
        EXPECT_EQ(TakeSoftAssertions(), 1);
        EXPECT_TRUE(TookBanner("Invalid Usage"));
        // Compared inside the loop, so that a remainder is reported with the creation that left it
        // and not with a later one.
        EXPECT_EQ(Dump(), untouched);
    }
}

// The substitution makes a wait where the body should be a sequence, so the procedure itself can
// be created and only its body fails. The procedure must then be taken back too. The setting works
// only if it is made before the process first chooses a late type, so nothing may create an entity
// ahead of it.
TEST_F(BehaviorContent, AMainProcedureWhoseBodyCannotBeMadeIsAssertedAndLeavesNothing) {
    // Read once a process, at the first choice of a late type.
    ZUVSetEnv("UXRQORBmOverloadSubstituteLateType", "QORBmeTopSequence;QORBmeWait");
    const std::string before = Dump();
    QORIBmMainProcedure_var procedure;
    EXPECT_EQ(Behavior()->CreateMainProcedure("Task", procedure, nullptr, /*append=*/true), E_FAIL);
    EXPECT_FALSE(procedure);
    EXPECT_EQ(TakeSoftAssertions(), 1);
    EXPECT_TRUE(TookBanner("Invalid Usage"));
    EXPECT_EQ(Dump(), before);
}

// A removed behaviour can no longer hold a data set. Creating one must fail, and the new feature
// must not stay in the container without an owner.
TEST_F(BehaviorContent, ADataSetThatCannotBeStoredIsNotLeftBehind) {
    const QORIBmeCoreBehavior_var core = Core();
    // Fetched while the behaviour is still stored, as the removed feature is no longer a way to
    // its container.
    const ZUVIContainer_var container = ZUVISpecObject_var(core)->GetFeatContainer();
    Session().Transact([&] { Remove(core); });
    TakeSoftAssertions();  // the workspace misses its behaviour
    QORIBmeCoreDataSet_var dataSet;
    const QORIBmeCoreBehavior_var other = CoreOf(BehaviorOf(Session().CreateProduct("Other")));
    // Fills the handle with the data set of another behaviour, so that the failed call has
    // something to clear.
    ASSERT_OK(other->GetDataSet(dataSet, /*create=*/true));
    EXPECT_EQ(core->GetDataSet(dataSet, /*create=*/true), E_ACCESSDENIED);
    EXPECT_FALSE(dataSet);
    // Searches the container itself, since a data set left behind would have no owner through
    // which it could be found.
    EXPECT_THAT(container->ListMembers("QORBmeCoreDataSet"), IsEmpty());
    EXPECT_TRUE(TookBanner("Expecting successfull HResult"));
}

// The stored type is compared as a whole value and not bit by bit: 0x1004 contains the 4 of a
// principal procedure but does not count as one.
TEST_F(BehaviorContent, MainProceduresAreListedByTheirExactType) {
    const QORIBmProcedure_var flagged = AddProcedure("Flagged");
    const QORIBmProcedure_var principal = AddProcedure("Principal");
    QORIBmMainProcedure_var prepended;
    // Without `append` the procedure goes to the front of the list, ahead of the two created
    // before it.
    ASSERT_OK(Behavior()->CreateMainProcedure("Prepended", prepended, nullptr, /*append=*/false));
    Objects listed;
    EXPECT_OK(Behavior()->ListMainProceduresOfType(QORBmMainProcedureType::Ordinary, listed));
    EXPECT_THAT(listed, ElementsAre(prepended, flagged, principal));

    // The handle is filled first. With no principal procedure the call fails and must empty it,
    // instead of leaving the old procedure to be mistaken for the answer.
    QORIBmProcedure_var found = flagged;
    EXPECT_EQ(Behavior()->GetMainProcedure(found), E_FAIL);
    EXPECT_FALSE(found);

    StoreType(flagged, 0x1004);
    StoreType(principal, 4);
    EXPECT_OK(Behavior()->ListMainProceduresOfType(QORBmMainProcedureType::Principal, listed));
    EXPECT_THAT(listed, ElementsAre(principal));
    EXPECT_OK(Behavior()->GetMainProcedure(found));
    EXPECT_EQ(found, principal);
    EXPECT_EQ(Behavior()->ListMainProceduresOfType(QORBmMainProcedureType{5}, listed), E_INVALIDARG);
    // Two procedures now have exactly the value 4. The first of them in the order of the list
    // wins, not the one that was marked first.
    StoreType(flagged, 4);
    EXPECT_OK(Behavior()->GetMainProcedure(found));
    EXPECT_EQ(found, flagged);
}

// The value 2 marks the procedure as that of a service, but no service was created for it. The
// listing reports this as a failure and does not skip the procedure.
TEST_F(BehaviorContent, AServiceProcedureWithoutServiceFailsTheListing) {
    StoreType(AddProcedure("Orphan"), 2);
    Objects services;
    EXPECT_EQ(Behavior()->ListServices(services), E_FAIL);
    EXPECT_THAT(services, IsEmpty());
    EXPECT_TRUE(TookBanner("Expecting successfull HResult"));
}

// Instructions come depth first, procedure by procedure: a block, then its content, then the next
// procedure. A class name narrows the result but not the descent, so the wait inside the block is
// found as well.
TEST_F(BehaviorContent, MainInstructionsAreAppendedFromEveryDepthAndProcedure) {
    const QORIBmSequence_var block = AddSequence();
    const QORIBmWait_var nested = AddWait("true", block);
    const QORIBmProcedure_var other = AddProcedure("Other");
    const QORIBmWait_var last = AddWait("true", BodyOf(other));

    Objects listed;
    EXPECT_OK(Behavior()->ListMainInstructions(listed));
    EXPECT_OK(Behavior()->ListMainInstructions(listed, "QORBmeWait"));
    // The first three elements come from the call without a class, the last two from the call for
    // waits, which appended to the same list.
    EXPECT_THAT(listed, ElementsAre(block, nested, last, nested, last));

    // Cuts the second procedure off from its body. The body of the other procedure is still whole,
    // yet the list stays empty below: a failed listing hands out no partial result.
    const ZUVISpecAttrAccess_var damaged = CoreOf(other);
    ASSERT_OK(damaged->Unset(damaged->GetAttrKey("MainInstruction")));
    listed.RemoveAll();
    EXPECT_EQ(Behavior()->ListMainInstructions(listed), E_FAIL) << "the failure of the body's lookup";
    EXPECT_THAT(listed, IsEmpty());
    EXPECT_EQ(TakeSoftAssertions(), 1);
    EXPECT_TRUE(TookBanner("Expecting successfull HResult"));
}

/// Gives the stored entity of that name, where the text holds it, a late type that no catalog declares, as a file from
/// a foreign installation may: it opens, and it has no front object.
void Undeclare(std::string& text, std::string_view id) {
    // The closing quote and the line end are part of the search text, so an id that merely begins
    // with the wanted one does not match. A text without the entity is left as it is.
    const std::size_t start = text.find("set ID \"" + std::string(id) + "\"\n");
    if (start == std::string::npos) return;
    // Confines the change to the entity's own block, which ends where the next feature begins. For
    // the last feature `find` returns npos, and the minimum makes it the end of the text.
    const std::size_t end = std::min(text.find("\nfeature ", start), text.size());
    // `Type "` has 6 characters, so the word goes in right behind the opening quote. The search
    // goes on from there and cannot meet the same type again, as its quote now lies behind that
    // position.
    for (std::size_t at = text.find("Type \"QORBme", start); at < end; at = text.find("Type \"QORBme", at))
        text.insert(at += 6, "Undeclared");
}

/// Takes back every `Undeclare`.
void Redeclare(std::string& text) {
    // Erases the 10 letters of "Undeclared" behind the quote. Each pass removes one occurrence, so
    // the loop ends even though it starts again from the beginning of the text.
    for (std::size_t at = text.find("\"UndeclaredQORBme"); at != std::string::npos;
         at = text.find("\"UndeclaredQORBme"))
        text.erase(at + 1, 10);
}

// Opens the model with one entity at a time made unknown and runs the listings that meet it. None
// may hand out an empty handle, and none may skip the entity silently.
TEST_F(BehaviorContent, AMemberWithoutFrontObjectFailsEveryListingThatMeetsItAndIsNeverHandedOut) {
    const QORIBmWait_var ghost = AddWait("true");
    // Gives the wait an id that occurs once in the saved text, by which `Undeclare` can find it.
    ASSERT_OK(QORIBmeCoreEntity_var(CoreOf(ghost))->SetID("GhostWait"));
    QORIBmLoop_var loop;
    ASSERT_OK(Body()->CreateLoop("true", QORBmLoopType::WhileDo, loop));
    const QORIBmWait_var nested = AddWait("false", QORIBmSequence_var(loop));
    ASSERT_OK(QORIBmeCoreEntity_var(CoreOf(nested))->SetID("NestedWait"));
    AddVariable("ghostVar", DataType::Boolean);
    AddProcedure("GhostProcedure");

    // The inner lambda copies its arguments, since it runs long after this one has returned. It
    // asks for the behaviour only when it runs, which matters because the model is reopened in
    // between.
    const auto mainInstructions = [&](const char* className) {
        return [=, this](Objects& listed) { return Behavior()->ListMainInstructions(listed, className); };
    };
    // Without recursion the listing stays at the top level, so it meets the wait there but not the
    // one inside the loop. Even a listing of loops alone fails at the unknown wait, because
    // without a front object it cannot be asked for its interface.
    const auto bodyInstructions = [&](const IID& iid, bool recursive) {
        return [=, this](Objects& listed) { return Body()->ListInstructions(listed, iid, recursive); };
    };
    const auto search = [this](Objects& listed) {
        QORBmTextSearchSelectClause clause("Wait");
        QORBmTextSearch finder(Behavior());
        finder.ChangeSelectClause(clause);
        return finder.GetAllItems(listed);
    };
    // A member that a listing meets at its own level fails it; one deeper down fails the listing that holds it, which
    // its holders report as a failed call. A search goes on with what its listings collected.
    const struct {
        const char* ghost;
        const char* what;
        std::function<HRESULT(Objects&)> list;
        HRESULT expected;
        // Filled from `expected`, which must therefore be declared before it. The search rows
        // override it: they succeed, yet the listings inside them assert.
        bool asserted = FAILED(expected);
    } cases[] = {
        {"GhostWait", "main instructions", mainInstructions(nullptr), E_UNEXPECTED},
        {"GhostWait", "main instructions of a class", mainInstructions("QORBmeWait"), E_UNEXPECTED},
        {"GhostWait", "instructions", bodyInstructions(IID_QORIBmInstruction, false), E_UNEXPECTED},
        {"GhostWait", "loops", bodyInstructions(IID_QORIBmLoop, false), E_UNEXPECTED},
        {"GhostWait", "search results", search, S_OK, true},
        {"NestedWait", "main instructions", mainInstructions(nullptr), E_FAIL},
        {"NestedWait", "main instructions of a class", mainInstructions("QORBmeLoop"), E_FAIL},
        {"NestedWait", "instructions at every depth", bodyInstructions(IID_QORIBmWait, true), E_FAIL},
        {"NestedWait", "instructions at the top", bodyInstructions(IID_QORIBmInstruction, false), S_OK},
        {"ghostVar", "variables", [this](Objects& listed) { return Behavior()->ListVars(listed); }, E_UNEXPECTED},
        {"ghostVar", "search results", search, S_OK, true},
        {"GhostProcedure", "main procedures",
         [this](Objects& listed) { return Behavior()->ListMainProcedures(listed); }, E_UNEXPECTED},
        {"GhostProcedure", "main procedures of a type",
         [this](Objects& listed) {
             return Behavior()->ListMainProceduresOfType(QORBmMainProcedureType::Ordinary, listed);
         },
         E_UNEXPECTED},
        {"GhostProcedure", "main instructions of a class", mainInstructions("QORBmeWait"), E_UNEXPECTED},
    };
    std::string_view undeclared;
    for (const auto& [ghost, what, list, expected, asserted] : cases) {
        // Rows with the same entity stand together, so the model is reopened only when the entity
        // changes. The previous one gets its type back first, so that a single unknown entity is
        // in play at a time.
        if (ghost != undeclared) {
            if (!undeclared.empty()) SaveAndReopen(Redeclare);
            SaveAndReopen([&](std::string& text) { Undeclare(text, ghost); });
            undeclared = ghost;
        }
        // Discards what the reopening itself may have raised; the checks below are about the
        // listing alone.
        TakeSoftAssertions();
        TakeBanners();
        Objects listed;
        EXPECT_EQ(list(listed), expected) << ghost << ": " << what;
        // 0 means that no empty handle is in the list. This is checked for successful listings
        // too, since a search returns what it could collect.
        EXPECT_EQ(listed.Locate(nullptr), 0) << ghost << ": " << what;
        EXPECT_EQ(TakeSoftAssertions() > 0, asserted) << ghost << ": " << what;
        TakeBanners();
    }
}

// Pins down for each listing whether the caller's list is kept. Callers that collect from several
// sources rely on the appending ones, and callers that reuse a list rely on the others.
TEST_F(BehaviorContent, SomeListingsAppendToWhatTheyAreGivenAndOthersReplaceIt) {
    const QORIBmMainProcedure_var grip = AddProcedure("Grip");
    QORIBmService_var service;
    ASSERT_OK(grip->CreateServiceWithProcedureName(QORBmServiceType::Type0, service));
    QORIBmExternalBlock_var block;
    ASSERT_OK(Behavior()->CreateExternalBlock(nullptr, block));
    const QORIBmLocalVar_var variable = AddVariable("v", DataType::Double);
    QORIBmActivity_var activity;
    ASSERT_OK(Behavior()->CreateLocalActivity("a", activity));
    const QORIBmeCoreScoping_var scope = Core();

    // Runs a listing on a list that already holds the behaviour. If the behaviour is still in
    // front afterwards, the listing appends; if it is gone, the listing replaces.
    const auto listed = [&](auto list) {
        Objects objects{Behavior()};
        EXPECT_OK(list(objects));
        return objects;
    };
    EXPECT_EQ(listed([&](Objects& o) { return Behavior()->ListExternalBlocks(o); }), (Objects{Behavior(), block}));
    EXPECT_EQ(listed([&](Objects& o) { return Behavior()->ListServices(o); }), (Objects{Behavior(), service}));
    // Without a filter the scope lists its data entities of any kind.
    EXPECT_EQ(listed([&](Objects& o) { return scope->ListFilteredDataEntities(o, nullptr); }),
              (Objects{Behavior(), variable}));
    EXPECT_EQ(listed([&](Objects& o) { return Behavior()->ListMainProcedures(o); }), (Objects{grip}));
    EXPECT_EQ(listed([&](Objects& o) { return Behavior()->ListLocalActivities(o); }), (Objects{activity}));
    // No signal and no constant exist in this behaviour, so here the list is emptied even though
    // there is nothing to put into it.
    EXPECT_EQ(listed([&](Objects& o) { return Behavior()->ListIOs(o, /*expandArrays=*/true); }), Objects{});
    EXPECT_EQ(listed([&](Objects& o) { return Behavior()->ListVars(o); }), (Objects{variable}));
    EXPECT_EQ(listed([&](Objects& o) { return Behavior()->ListConsts(o); }), Objects{});
}

// The values 4, 0x1000 and 0x2000 become 1, an ordinary procedure, while 2, 8 and 16 stay. 0x1004
// stays as well, although it is made of two values that are reset on their own: the whole value
// decides, not its bits.
TEST_F(BehaviorContent, OnlyRolesThatAPastedProcedureCannotKeepAreNormalized) {
    const QORIBmeCoreProcedure_var procedure = CoreOf(AddProcedure("Pasted"));
    for (const auto& [stored, expected] :
         {std::pair(4u, 1u), {0x1000, 1}, {0x2000, 1}, {2, 2}, {8, 8}, {16, 16}, {0x1004, 0x1004}}) {
        ASSERT_OK(procedure->SetTypeValue(QORBmeProcedureType{stored}));
        EXPECT_OK(Core()->NormalizeMainProcedureType(procedure));
        QORBmeProcedureType type{};
        EXPECT_OK(procedure->GetProcedureType(type));
        EXPECT_EQ(static_cast<unsigned>(type), expected) << stored;
    }
}

// The copy is made in the container of its source, so it belongs to that document. Another
// product's behaviour must refuse it and stay unchanged.
TEST_F(BehaviorContent, APastedVariableGoesBesideItsTargetButNeverIntoAnotherDocument) {
    const QORIBmLocalVar_var first = AddVariable("first", DataType::Double);
    const QORIBmLocalVar_var second = AddVariable("second", DataType::Double);
    const ZUVISpecObject_var source = CoreOf(first);
    const ZUVISpecObject_var copy = ZUVSpecObjServices::DeepCopy(source, source->GetFeatContainer());

    const QORIBmBehavior_var foreign = BehaviorOf(Session().CreateProduct("Other"));
    const std::string untouched = Dump(foreign);
    EXPECT_EQ(QORIBmeCoreBehavior_var(CoreOf(foreign))->PasteVar(copy, PasteMode::Append, nullptr), E_FAIL);
    EXPECT_EQ(Dump(foreign), untouched);
    EXPECT_EQ(TakeSoftAssertions(), 1);
    EXPECT_TRUE(TookBanner("Expecting successfull HResult"));

    // The refused paste did not use the copy up: it can still be pasted at home. Placed before
    // `second`, it lands between the two variables.
    EXPECT_OK(Core()->PasteVar(copy, PasteMode::Before, second));
    Objects listed;
    EXPECT_OK(Behavior()->ListVars(listed));
    EXPECT_THAT(listed, ElementsAre(first, FrontOf(copy), second));
}

// Behaviour and procedure have entities with the same names here. Each paste must reach the list
// of its own owner and kind, so every listing is expected to hold exactly the original and then
// its copy.
TEST_F(BehaviorContent, EachPasteOfDataPutsItsCopyAtTheEndOfItsOwnListOfTheBehaviorOrTheActivity) {
    using Operation = std::function<HRESULT(const ZUVBaseUnknown_var&)>;
    using Listing = std::function<HRESULT(Objects&)>;
    const QORIBmProcedure_var procedure = AddProcedure("Task");
    const QORIBmeCoreActivity_var activity = CoreOf(procedure);
    QORIBmLocalVar_var variable, procedureVariable;
    QORIBmConst_var constant, procedureConstant;
    QORIBmTimer_var timer;
    QORIBmGroupIO_var group;
    ASSERT_OK(Behavior()->CreateVar("variable", DataType::Double, variable));
    ASSERT_OK(Behavior()->CreateConst("constant", DataType::Integer, "3", constant));
    ASSERT_OK(Behavior()->CreateTimer("timer", timer));
    ASSERT_OK(Behavior()->CreateGroupIO("group", QORBmGroupIODirection::In, group));
    ASSERT_OK(procedure->CreateVar("variable", DataType::Double, procedureVariable));
    ASSERT_OK(procedure->CreateConst("constant", DataType::Integer, "3", procedureConstant));
    // Binds an owner and one of its paste methods into a common signature. Both are captured by
    // value, so the operation stays valid after this lambda has returned. A null target goes with
    // `Append`, which needs no neighbour.
    const auto append = [](auto owner, auto paste) -> Operation {
        return [=](const ZUVBaseUnknown_var& copy) { return ((*owner).*paste)(copy, PasteMode::Append, nullptr); };
    };
    const struct {
        ZUVBaseUnknown_var original;
        Operation paste;
        Listing list;
    } cases[] = {
        {variable, append(Core(), &QORIBmeCoreBehavior::PasteVar), [&](Objects& o) { return Behavior()->ListVars(o); }},
        {constant, append(Core(), &QORIBmeCoreBehavior::PasteConst),
         [&](Objects& o) { return Behavior()->ListConsts(o); }},
        {timer, append(Core(), &QORIBmeCoreBehavior::PasteTimer),
         [&](Objects& o) { return Behavior()->ListTimers(o); }},
        {AddIO("io", DataType::Boolean, QORBmIODirection::In), append(Core(), &QORIBmeCoreBehavior::PasteIO),
         [&](Objects& o) { return Behavior()->ListIOs(o, /*expandArrays=*/false); }},
        {group, append(Core(), &QORIBmeCoreBehavior::PasteGroupIO),
         [&](Objects& o) { return Behavior()->ListGroupIOs(o); }},
        {procedureVariable, append(activity, &QORIBmeCoreActivity::PasteVar),
         [&](Objects& o) { return procedure->ListVars(o); }},
        {procedureConstant, append(activity, &QORIBmeCoreActivity::PasteConst),
         [&](Objects& o) { return procedure->ListConsts(o); }},
        {AddParameter(procedure, "parameter", DataType::Boolean, QORBmIODirection::In),
         append(activity, &QORIBmeCoreActivity::PasteIO),
         [&](Objects& o) { return QORIBmActivity_var(procedure)->ListOfIO(o); }},
    };
    for (const auto& [original, paste, list] : cases) {
        // The deep copy puts the feature into the container but into no list. Only the paste links
        // it to the owner, and only then does the listing find it.
        const ZUVISpecObject_var source = CoreOf(original);
        const ZUVISpecObject_var copy = ZUVSpecObjServices::DeepCopy(source, source->GetFeatContainer());
        ASSERT_OK(paste(copy));
        Objects listed;
        EXPECT_OK(list(listed));
        EXPECT_THAT(listed, ElementsAre(original, FrontOf(copy))) << original->IsA();
    }
}

// A signal copied from an activity still carries that role and its place in the editor. The reset
// makes it a signal of the behaviour and drops the editor value, but keeps values with another
// meaning, such as the interlock strategy.
TEST_F(BehaviorContent, APastedIOBecomesExternalAndLosesItsEditorValues) {
    using IOType = QORIBmeCoreIO::IOType;
    const QORIBmeCoreIO_var io = CoreOf(AddIO("io", DataType::Boolean, QORBmIODirection::In));
    const QORIBmeCoreEntity_var entity = io;
    ASSERT_OK(io->SetIOType(IOType::Procedure));
    ASSERT_OK(entity->SetSystemValue("QORLcmEditorColumn", "2"));
    ASSERT_OK(entity->SetSystemValue("InterlockStrategy", "or"));

    EXPECT_OK(Core()->ResetIOEditorValues(io));
    IOType type{};
    EXPECT_OK(io->GetIOType(type));
    EXPECT_EQ(type, IOType::Behavior);
    ZUVUnicodeString value;
    // S_FALSE shows that the value is gone and not merely set to an empty text.
    EXPECT_EQ(entity->GetSystemValue("QORLcmEditorColumn", value), S_FALSE);
    EXPECT_OK(entity->GetSystemValue("InterlockStrategy", value));

    // A signal without editor values is reset as well: there is nothing to remove, and the change
    // of role must still happen.
    const QORIBmeCoreIO_var plain = CoreOf(AddIO("plain", DataType::Boolean, QORBmIODirection::In));
    ASSERT_OK(plain->SetIOType(IOType::Procedure));
    EXPECT_OK(Core()->ResetIOEditorValues(plain));
    EXPECT_OK(plain->GetIOType(type));
    EXPECT_EQ(type, IOType::Behavior);
}

// Uses two behaviours: that of the fixture and that of an organizational product. Only the second
// counts as a PSP workspace.
TEST_F(BehaviorContent, ABehaviorKnowsItsResourceAndWorkspace) {
    const ZUVIPLMNavReference_var cell = Session().CreateProduct("Cell", WUNResourceType::Organizational);
    const QORIBmBehavior_var behavior = BehaviorOf(cell);
    // Starts as true so that the first expected false must come from the call. The later calls
    // alternate the expected answer for the same effect.
    bool answer = true;
    EXPECT_OK(Behavior()->IsPspWorkspace(answer));
    EXPECT_FALSE(answer);
    EXPECT_OK(behavior->IsPspWorkspace(answer));
    EXPECT_TRUE(answer);
    EXPECT_OK(behavior->HasAssociatedRep(answer));
    EXPECT_FALSE(answer);

    ZUVBaseUnknown_var described;
    EXPECT_OK(behavior->GetAssociatedObject(described));
    EXPECT_EQ(described, cell);
    QORIBmBehavior_var resourceBehavior;
    // With `create` false this only looks up what exists: the resource's behaviour is the one that
    // was asked.
    EXPECT_OK(behavior->GetBehavioralResource(resourceBehavior, /*create=*/false));
    EXPECT_EQ(resourceBehavior, behavior);
    QORIBmBehaviorInstance_var instance;
    // Asking for creation does not help: a behaviour that is not contextual gets no instance and
    // fails the same way.
    EXPECT_EQ(behavior->GetBehaviorInstanceInResource(instance, /*create=*/true), E_UNEXPECTED);
    ZUVUnicodeString status;
    EXPECT_OK(behavior->GetDisplayStatus(status));
    // The status is made of a fixed prefix and the name of the product, here "Cell".
    EXPECT_EQ(status, "Behavior_Cell");

    // Only a contextual behaviour has an instance in another one.
    EXPECT_EQ(behavior->GetBehaviorInstanceOfBehavior(Behavior(), instance), E_UNEXPECTED);
    // Both refusals return the same code and differ only here: a behaviour that is not contextual
    // is an ordinary answer without an assertion, while a null argument is asserted as a misuse by
    // the caller.
    EXPECT_EQ(TakeSoftAssertions(), 0);
    EXPECT_EQ(behavior->GetBehaviorInstanceOfBehavior(nullptr, instance), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 1);
    EXPECT_FALSE(instance);
}

}  // namespace
