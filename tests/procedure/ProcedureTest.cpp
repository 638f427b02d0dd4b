/*
 * Checks how procedures of a model are created, named, listed, moved, pasted, renamed and removed.
 * Each test starts from a fresh main procedure and works through two faces of the same entity: the
 * front interfaces, and the core objects that CoreOf gives for them. Results are read back as name
 * lists joined by blanks, as stored attribute values, or as a dump of the model compared before
 * and after. Where a call is expected to complain, the test also takes the soft assertions or
 * banners that the call raised. A listener records notifications for the tests that depend on what
 * is announced and when.
 */
#include <functional>

#include "ProcedureFixture.h"
#include "core/data/QORIBmeCoreIO.h"
#include "core/entity/QORIBmeCoreEntity.h"
#include "core/entity/QORIBmeCoreErrors.h"
#include "core/entity/QORIBmeCoreNaming.h"
#include "core/instruction/QORIBmeCoreSequence.h"
#include "core/procedure/QORIBmeCoreActivity.h"
#include "core/procedure/QORIBmeCoreGateSynchroContext.h"
#include "core/procedure/QORIBmeCoreMainProcedure.h"
#include "core/procedure/QORIBmeCoreProcedure.h"
#include "core/procedure/QORIBmeCoreScenarioProcedure.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "interfaces/entity/QORIBmSystemAssocData.h"
#include "notification/QORBmProcedureNotification.h"
#include "shared/QORBmeFrontAndCore.h"

namespace {

using testing::ElementsAre;

// GoogleTest builds a new fixture object for each test, so no test sees procedures that another
// one added.
class Procedures : public ProcedureFixture {
protected:
    static ZUVISpecObject_var CopyOf(const ZUVBaseUnknown_var& entity) {
        // The copy is made in the container of its source. It appears in a listing of the owner
        // once a Paste call has put it there, which the paste tests rely on.
        const ZUVISpecObject_var feature = CoreOf(entity);
        return ZUVSpecObjServices::DeepCopy(feature, feature->GetFeatContainer());
    }

    static QORBmMainProcedureType RoleOf(const QORIBmMainProcedure_var& procedure) {
        QORBmMainProcedureType role{};
        EXPECT_OK(procedure->GetMainProcedureType(role));
        return role;
    }

    // Made by a member initializer, after the ModelFixture base is constructed, so the model must
    // already be usable at that point.
    const QORIBmProcedure_var _main = AddProcedure("Main");
};

/// Records the notifications about one procedure, and whether it was still there at each.
class ProcedureListener final : public virtual ZUVBaseUnknown {
public:
    using Kind = QORBmProcedureNotification::Kind;

    explicit ProcedureListener(QORIBmProcedure_var procedure) : _procedure(std::move(procedure)) {
        // Registers for the notification class as a whole, not for one procedure; Hear does the
        // filtering.
        QORBmProcedureNotification::AddCallback(this, &ProcedureListener::Hear);
    }
    // The registration holds this object's address, so it has to end before the object does.
    ~ProcedureListener() override { QORBmProcedureNotification::RemoveCallback(this); }

    std::vector<std::pair<Kind, bool>> heard;
    /// Called at each notification, after it is recorded.
    std::function<void()> then = [] {};

private:
    // Filters, records, then calls the hook. Recording comes first so that the hook finds its own
    // notification already in the list.
    void Hear(const char*, void*, ZUVNotification* notification, void*, ZUVCallback) {
        const auto& news = dynamic_cast<const QORBmProcedureNotification&>(*notification);
        QORIBmProcedure_var procedure;
        news.GetProcedure(procedure);
        // The handle still compares equal after the removal of the entity, which is why
        // AfterRemove gets through here and is recorded with false.
        if (procedure != _procedure) return;
        heard.emplace_back(news.GetKind(), !procedure->IsNull());
        then();
    }

    QORIBmProcedure_var _procedure;
};

TEST_F(Procedures, SubProceduresGetAPlaceAUniqueNameAndABody) {
    const QORIBmProcedure_var pick = AddSub(_main, "Pick");
    AddSub(_main, "Pick");
    QORIBmProcedure_var first;
    // An empty name asks for the default one, and append=false puts the new procedure at the
    // front, ahead of the two made earlier.
    ASSERT_OK(_main->CreateSubProcedure("", first, nullptr, /*append=*/false));

    // The list starts with a foreign entry on purpose: if the listing appended instead of
    // replacing, "Main" would show up in the names below.
    List subProcedures{_main};
    ASSERT_OK(_main->ListSubProcedures(subProcedures));
    // The second "Pick" was taken already and became "Pick1"; the unnamed one stands first as
    // "SubProcedure".
    EXPECT_EQ(Names(subProcedures), "SubProcedure Pick Pick1");
    EXPECT_TRUE(pick->IsAKindOf("QORBmeSubProcedure"));
    EXPECT_TRUE(BodyOf(pick)->IsAKindOf("QORBmeTopSequence"));
    EXPECT_EQ(QORIBmeCoreEntity_var(CoreOf(BodyOf(pick)))->GetID(), "TopSequence");
    QORBmeProcedureType type{};
    EXPECT_OK(QORIBmeCoreProcedure_var(CoreOf(first))->GetProcedureType(type));
    EXPECT_EQ(type, QORBmeProcedureType::SubProcedure);
}

TEST_F(Procedures, OnlyASubProcedureHasAParent) {
    const QORIBmProcedure_var pick = AddSub(_main, "Pick");
    QORIBmProcedure_var parent;
    QORIBmProcedure_var father;
    EXPECT_OK(pick->GetParentProcedure(parent));
    EXPECT_OK(pick->GetFather(father));
    EXPECT_EQ(parent, _main);
    EXPECT_EQ(father, _main);

    QORIBmActivity_var weld;
    ASSERT_OK(_main->CreateLocalActivity("Weld", weld));
    // A sub-procedure and a local activity are both activities in the core, and both answer with
    // the procedure that holds them.
    for (const QORIBmeCoreActivity_var activity : {CoreOf(pick), CoreOf(weld)}) {
        QORIBmProcedure_var owner;
        EXPECT_OK(activity->GetProcedure(owner));
        EXPECT_EQ(owner, _main);
    }
    // Having no owner is not a failure: S_FALSE is a success code, so a caller that tests for
    // failure alone must look at the handle too.
    EXPECT_EQ(QORIBmeCoreActivity_var(CoreOf(_main))->GetProcedure(parent), S_FALSE);
    EXPECT_EQ(_main->GetParentProcedure(parent), S_FALSE);
    EXPECT_EQ(_main->GetFather(father), S_FALSE);
    // Both handles held the main procedure from the calls above, so this shows that they are
    // cleared and not left stale.
    EXPECT_FALSE(parent || father);
}

TEST_F(Procedures, MoveAmongTheirSiblingsOnly) {
    const QORIBmProcedure_var a = AddSub(_main, "A");
    const QORIBmProcedure_var b = AddSub(_main, "B");
    const QORIBmProcedure_var c = AddSub(_main, "C");
    const auto order = [&] { return Listed(_main, &QORIBmProcedure::ListSubProcedures); };

    // MoveRelative3 places the procedure right behind the given sibling: A B C becomes B A C.
    EXPECT_OK(a->MoveRelative3(b));
    EXPECT_EQ(order(), "B A C");
    // MoveRelative2 places it right in front of the sibling: B A C becomes B C A.
    EXPECT_OK(c->MoveRelative2(a));
    EXPECT_EQ(order(), "B C A");
    EXPECT_OK(a->MoveInOwningList(QORBmFirst));
    // The main procedure is the owner here, not a sibling, so it can't mark a place. This and the
    // unknown direction 7 must leave the order A B C untouched.
    EXPECT_EQ(a->MoveRelative2(_main), E_INVALIDARG);
    EXPECT_EQ(b->MoveInOwningList(QORBmMoveDirection{7}), E_INVALIDARG);
    EXPECT_EQ(order(), "A B C");
}

// The three entities live in separate listings, yet each asks for "x" and gets the next free name
// in order of creation: x for the parameter, x1 for the variable, x2 for the constant.
TEST_F(Procedures, VariablesConstantsAndParametersShareOneSetOfNames) {
    QORIBmIO_var parameter;
    QORIBmConst_var constant;
    ASSERT_OK(_main->CreateIO("x", DataType::Double, QORBmIODirection::Out, parameter));
    const QORIBmLocalVar_var variable = AddVariable("x", DataType::Integer, _main);
    ASSERT_OK(_main->CreateConst("x", DataType::Boolean, "true", constant));

    EXPECT_EQ(Listed(_main, &QORIBmActivity::ListOfIO), "x");
    EXPECT_EQ(Listed(_main, &QORIBmProcedure::ListVars), "x1");
    EXPECT_EQ(Listed(_main, &QORIBmProcedure::ListConsts), "x2");

    // The first element spells out the pair type because the bare braces of the other two give the
    // compiler nothing to deduce it from.
    for (const auto& [entity, expected] : {std::pair<QORIBmDataEntity_var, DataType>{parameter, DataType::Double},
                                           {variable, DataType::Integer},
                                           {constant, DataType::Boolean}}) {
        DataType type{};
        EXPECT_OK(entity->GetDataType(type));
        EXPECT_EQ(type, expected);
    }
    QORBmIODirection direction{};
    EXPECT_OK(parameter->GetDirection(direction));
    EXPECT_EQ(direction, QORBmIODirection::Out);
    ZUVUnicodeString value;
    EXPECT_OK(constant->GetValue(value));
    EXPECT_EQ(value, "true");
}

TEST_F(Procedures, ParametersAreCountedFromOne) {
    const QORIBmeCoreActivity_var activity = CoreOf(_main);
    const std::string before = Dump();
    QORIBmIO_var found;
    EXPECT_EQ(activity->GetIOCount(), 0);
    // Asking for a parameter while there are none must fail without changing the model, hence the
    // dump on both sides.
    EXPECT_EQ(activity->GetIO(1, found), E_UNEXPECTED);
    EXPECT_EQ(Dump(), before);
    QORIBmIO_var created;
    ASSERT_OK(_main->CreateIO("speed", DataType::Double, QORBmIODirection::In, created));
    // Starts at the value that is not expected, so a call that succeeds without writing its result
    // would be caught.
    auto type = QORIBmeCoreIO::IOType::Behavior;
    EXPECT_OK(QORIBmeCoreIO_var(CoreOf(created))->GetIOType(type));
    EXPECT_EQ(type, QORIBmeCoreIO::IOType::Procedure);

    EXPECT_EQ(activity->GetIOCount(), 1);
    EXPECT_OK(activity->GetIO(1, found));
    EXPECT_EQ(found, created);
    EXPECT_EQ(activity->GetIO(0, found), E_UNEXPECTED);
    EXPECT_EQ(activity->GetIO(2, found), E_UNEXPECTED);
    // One assertion for each refused index: 1 while the list was empty, then 0 and 2 while it held
    // one parameter.
    EXPECT_EQ(TakeSoftAssertions(), 3);
}

TEST_F(Procedures, ListingsAndFailedCreationsLeaveNothingBehind) {
    const std::string before = Dump();
    List variables{_main};
    EXPECT_OK(_main->ListVars(variables));
    EXPECT_TRUE(variables.empty());

    const ZUVString wrongKind = "QORBmeWait";
    // Starts out filled so that the check below proves a failed creation clears its output handle.
    QORIBmProcedure_var procedure = _main;
    QORIBmLocalVar_var variable;
    QORIBmIO_var parameter;
    EXPECT_TRUE(FAILED(_main->CreateSubProcedure("Pick", procedure, &wrongKind)));
    EXPECT_TRUE(FAILED(_main->CreateVar("x", DataType::Integer, variable, &wrongKind)));
    // 9 is no direction. The creation must fail as a whole and not leave behind a parameter
    // without a valid direction, which the dump comparison would show.
    EXPECT_EQ(_main->CreateIO("x", DataType::Integer, QORBmIODirection{9}, parameter), E_FAIL);
    // How many complaints the three failures raise is not at issue here, so they are taken without
    // being counted.
    TakeSoftAssertions();
    TakeBanners();

    EXPECT_FALSE(procedure || variable || parameter);
    EXPECT_EQ(Dump(), before);
}

TEST_F(Procedures, ListingsReplaceWhatTheListHeldAndTheDataSetIsMadeOnFirstNeed) {
    const QORIBmeCoreProcedure_var core = CoreOf(_main);
    const ZUVISpecObject_var feature = core;
    // The listings are called on the core object, since the point is whether reading alone would
    // create the data set.
    const std::function<HRESULT(List&)> listings[] = {
        [&](List& list) { return core->ListSubProcedures(list); },
        [&](List& list) { return core->ListLocalActivities(list); },
        [&](List& list) { return core->ListVars(list); },
        [&](List& list) { return core->ListConsts(list); },
        [&](List& list) { return QORIBmeCoreGateSynchroContext_var(core)->ListGates(list); },
    };
    for (const auto& listing : listings) {
        List list{_main};
        EXPECT_OK(listing(list));
        EXPECT_TRUE(list.empty());
    }
    // Five listings have run by now and the attribute is still unset, so an empty answer must not
    // depend on the data set being there.
    EXPECT_FALSE(feature->IsSet(feature->GetAttrKey("DataSet")));

    QORIBmConst_var constant;
    // The first constant is what brings the data set into being; its empty name becomes the
    // default "Const".
    ASSERT_OK(_main->CreateConst("", DataType::Integer, "3", constant));
    const ZUVISpecObject_var data = feature->GetSpecObject(feature->GetAttrKey("DataSet"));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->GetName(), "DataSet");
    QORIBmActivity_var activity;
    ASSERT_OK(_main->CreateLocalActivity("Weld", activity));
    ASSERT_OK(_main->CreateLocalActivity("", activity));
    EXPECT_EQ(Listed(_main, &QORIBmProcedure::ListLocalActivities), "Weld LocalActivity");
    EXPECT_EQ(Listed(_main, &QORIBmProcedure::ListConsts), "Const");
}

TEST_F(Procedures, AProcedureWithoutBodyFailsEachUseOfIt) {
    // Only a damaged file holds such a procedure.
    const ZUVISpecObject_var feature = CoreOf(_main);
    ASSERT_OK(feature->Unset(feature->GetAttrKey("MainInstruction")));
    const QORIBmeCoreProcedure_var core = feature;
    QORIBmSequence_var sequence;
    // Both getters of the body report E_FAIL with a banner and leave their handle empty, but raise
    // no soft assertion. The visit further down raises one as well.
    EXPECT_EQ(core->GetMainInstruction(sequence), E_FAIL);
    EXPECT_TRUE(TookBanner("Expecting successfull HResult"));
    QORIBmeCoreSequence_var coreSequence;
    EXPECT_EQ(core->GetMainSequence(coreSequence), E_FAIL);
    EXPECT_TRUE(TookBanner("Expecting successfull HResult"));
    EXPECT_FALSE(sequence || coreSequence);
    EXPECT_EQ(TakeSoftAssertions(), 0);

    QORBmObjectSet called;
    EXPECT_EQ(core->VisitInstructions(called, false, QORBmCallKinds::ActivityRuns), E_FAIL);
    EXPECT_EQ(TakeSoftAssertions(), 1);
    EXPECT_TRUE(TookBanner("Expecting successfull HResult"));
    EXPECT_TRUE(called.empty());

    // Its own check is of calls only, and its error state goes on to what it holds.
    const QORIBmeCoreErrors_var errors = core;
    EXPECT_EQ(errors->GetErrorCacheScope(), ErrorCacheScope::Workspace);
    EXPECT_FALSE(errors->IsChildCheckSkipped());
}

TEST_F(Procedures, GatesAreListedInTheOrderOfTheirCreation) {
    const QORIBmeCoreGateSynchroContext_var context = CoreOf(_main);
    const ZUVUnicodeString name = "Handover";
    QORIBmGate_var gate;
    ASSERT_OK(context->CreateGateWithRollback(gate, &name));
    // A null name pointer asks for the default name, "Gate".
    ASSERT_OK(context->CreateGateWithRollback(gate, nullptr));
    EXPECT_EQ(Listed(_main, &QORIBmProcedure::ListGates), "Handover Gate");
}

TEST_F(Procedures, ABehaviorHasOnePrincipalProcedure) {
    using enum QORBmMainProcedureType;
    const QORIBmMainProcedure_var first = _main;
    const QORIBmMainProcedure_var second = AddProcedure("Second");
    EXPECT_EQ(RoleOf(first), Ordinary);

    EXPECT_OK(first->SetType4());
    // Setting the role a second time must succeed and change nothing; it must not demote the
    // procedure that holds it.
    EXPECT_OK(first->SetType4());
    EXPECT_EQ(RoleOf(first), Principal);
    // Giving the role to the second procedure takes it from the first, which falls back to
    // Ordinary. Code that changes a role has to expect this effect on a sibling.
    EXPECT_OK(second->SetType4());
    EXPECT_EQ(RoleOf(first), Ordinary);
    EXPECT_EQ(RoleOf(second), Principal);
    EXPECT_OK(second->SetType8());
    EXPECT_EQ(RoleOf(second), Type8);

    // Each role is stored as a bit; a stored value that is none of them is refused.
    const ZUVISpecObject_var feature = CoreOf(second);
    const ZUVISpecAttrKey* const stored = feature->GetAttrKey("Type");
    EXPECT_EQ(feature->GetInteger(stored), 8);
    ASSERT_OK(feature->SetInteger(stored, 16));
    EXPECT_EQ(RoleOf(second), Type16);
    QORBmMainProcedureType role{};
    // 3 has two bits set at once, while 0x1000 and 0x2000 are single bits outside the main roles.
    // The role is matched as a whole value, not by testing one bit.
    for (const int other : {3, 0x1000, 0x2000}) {
        ASSERT_OK(feature->SetInteger(stored, other));
        EXPECT_EQ(second->GetMainProcedureType(role), E_INVALIDARG) << other;
    }
    ZUVUnicodeString path;
    EXPECT_EQ(first->GetModelDisplayPath(path), E_NOTIMPL);

    // Only a behaviour has a principal procedure, and only a scenario a scenario procedure.
    const QORIBmProcedure_var sub = AddSub(_main, "Pick");
    // The refusal must come before anything is written: the type read next is still SubProcedure.
    EXPECT_EQ(QORIBmeCoreMainProcedure_var(CoreOf(sub))->SetType4(), E_ACCESSDENIED);
    QORBmeProcedureType type{};
    EXPECT_OK(QORIBmeCoreProcedure_var(CoreOf(sub))->GetProcedureType(type));
    EXPECT_EQ(type, QORBmeProcedureType::SubProcedure);
    QORIBmScenario_var scenario;
    EXPECT_EQ(QORIBmeCoreScenarioProcedure_var(CoreOf(_main))->GetScenario(scenario), E_FAIL);
    EXPECT_TRUE(TookBanner("Expecting successfull HResult"));
}

TEST_F(Procedures, PastedDataGoesIntoItsOwnListWhereTheModeSays) {
    const QORIBmLocalVar_var a = AddVariable("a", DataType::Integer, _main);
    const QORIBmLocalVar_var b = AddVariable("b", DataType::Integer, _main);
    QORIBmConst_var constant;
    ASSERT_OK(_main->CreateConst("c", DataType::Integer, "1", constant));
    const QORIBmeCoreActivity_var activity = CoreOf(_main);

    // The variables go from "a b" to "a a b" here, and to "a a b b" with the next paste. Pasting
    // keeps the name of the copy and doesn't make it unique.
    ASSERT_OK(activity->PasteVar(CopyOf(a), PasteMode::First, nullptr));
    ASSERT_OK(activity->PasteVar(CopyOf(b), PasteMode::Before, b));
    ASSERT_OK(activity->PasteConst(CopyOf(constant), PasteMode::After, constant));
    EXPECT_EQ(Listed(_main, &QORIBmProcedure::ListVars), "a a b b");
    EXPECT_EQ(Listed(_main, &QORIBmProcedure::ListConsts), "c c");
}

TEST_F(Procedures, APastedMainProcedureBecomesASubProcedure) {
    const QORIBmProcedure_var last = AddSub(_main, "Last");
    const QORIBmeCoreProcedure_var copy = CopyOf(AddProcedure("Other"));
    const QORIBmeCoreProcedure_var target = CoreOf(_main);

    ASSERT_OK(target->PasteSubProcedure(copy, PasteMode::Before, last));
    // Converts the type alone; the place in the list was settled by the paste before it, and the
    // listing shows the procedure once.
    ASSERT_OK(target->PasteProcedureAsSubProcedure(copy));

    EXPECT_EQ(Listed(_main, &QORIBmProcedure::ListSubProcedures), "Other Last");
    QORBmeProcedureType type{};
    EXPECT_OK(copy->GetProcedureType(type));
    EXPECT_EQ(type, QORBmeProcedureType::SubProcedure);

    // A place is given by a front object; what is none is refused, and so is what is no procedure.
    const QORIBmeCoreProcedure_var second = CopyOf(AddProcedure("Second"));
    // The place is passed as a core object here, where the successful paste above passed the front
    // one.
    EXPECT_EQ(target->PasteSubProcedure(second, PasteMode::Before, CoreOf(last)), E_UNEXPECTED);
    // Taking the assertions also resets their count, so the next refusal is counted from zero.
    EXPECT_EQ(TakeSoftAssertions(), 2);
    EXPECT_EQ(target->PasteProcedureAsSubProcedure(CoreOf(Body())), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 1);
    EXPECT_EQ(Listed(_main, &QORIBmProcedure::ListSubProcedures), "Other Last");

    // A type that has the bit of a sub-procedure already is kept as it is.
    const ZUVISpecObject_var feature = second;
    // The stored value must come through the call unchanged, including the lowest bit, rather than
    // being overwritten with the plain sub-procedure type.
    ASSERT_OK(feature->SetInteger(feature->GetAttrKey("Type"), 0x1001));
    EXPECT_OK(target->PasteProcedureAsSubProcedure(second));
    EXPECT_EQ(feature->GetInteger(feature->GetAttrKey("Type")), 0x1001);
}

TEST_F(Procedures, AnAdoptedIOBecomesAParameterWithoutEditorValues) {
    const QORIBmSystemAssocData_var external = AddIO("start", DataType::Boolean, QORBmIODirection::In);
    ASSERT_OK(external->SetInteger("my.QORLcmEditor.column", 3));
    ASSERT_OK(external->SetInteger("address", 12));
    const QORIBmeCoreIO_var copy = CopyOf(external);
    const QORIBmeCoreActivity_var activity = CoreOf(_main);

    // Pasting puts the copy into the list of parameters. AdoptIO then turns its type from Behavior
    // to Procedure and drops the editor's value, while "address" stays.
    ASSERT_OK(activity->PasteIO(copy, PasteMode::Append, nullptr));
    ASSERT_OK(activity->AdoptIO(copy));

    EXPECT_EQ(Listed(_main, &QORIBmActivity::ListOfIO), "start");
    auto type = QORIBmeCoreIO::IOType::Behavior;
    EXPECT_OK(copy->GetIOType(type));
    EXPECT_EQ(type, QORIBmeCoreIO::IOType::Procedure);
    ZUVListValZUVUnicodeString keys;
    EXPECT_OK(QORIBmSystemAssocData_var(FrontOf(copy))->ListKeys(keys));
    EXPECT_THAT(keys, ElementsAre("address"));
}

TEST_F(Procedures, RenamingAndRemovalAreAnnounced) {
    using Kind = ProcedureListener::Kind;
    AddSub(_main, "Pick");
    const QORIBmProcedure_var place = AddSub(_main, "Place");
    ProcedureListener listener(place);

    // Through the core activity, notify=false keeps the rename silent. The rename through the
    // front object below passes the same flag and is still announced.
    EXPECT_OK(QORIBmeCoreActivity_var(CoreOf(place))->SetName("Drop", /*notify=*/false));
    EXPECT_TRUE(listener.heard.empty());
    // "Pick" belongs to the sibling, so the name actually stored is "Pick1".
    EXPECT_OK(place->SetName("Pick", /*notify=*/false));
    EXPECT_EQ(Listed(_main, &QORIBmProcedure::ListSubProcedures), "Pick Pick1");
    Remove(place);

    // The entity is still readable at BeforeRemove and gone at AfterRemove, so a listener that
    // needs its data must fetch it at the former.
    EXPECT_THAT(listener.heard, ElementsAre(std::pair(Kind::Renamed, true), std::pair(Kind::BeforeRemove, true),
                                            std::pair(Kind::AfterRemove, false)));
    List variables;
    // A handle kept beyond the removal can still be called, but the call is refused with
    // E_ACCESSDENIED.
    EXPECT_EQ(place->ListVars(variables), E_ACCESSDENIED);
    EXPECT_TRUE(TookBanner("Expecting valid pointer"));
}

TEST_F(Procedures, ANameWrittenThroughItsNamingAloneIsNeitherMadeUniqueNorPassedOnNorAnnounced) {
    AddProcedure("Hold");
    QORIBmService_var service;
    ASSERT_OK(QORIBmMainProcedure_var(_main)->CreateServiceWithProcedureName(QORBmServiceType::Type0, service));
    ProcedureListener listener(_main);
    const QORIBmeCoreNaming_var naming = CoreOf(_main);

    // Another procedure is called "Hold" already. This path writes the name as given, leaves the
    // service at "Main" and tells no listener, so callers who need those effects must rename
    // through the procedure.
    EXPECT_OK(naming->SetName("Hold"));
    EXPECT_EQ(naming->GetName(), "Hold");
    ZUVUnicodeString name;
    EXPECT_OK(service->GetName(name));
    EXPECT_EQ(name, "Main");
    EXPECT_TRUE(listener.heard.empty());
    // The names to keep apart are those of the owner's list alone.
    EXPECT_EQ(naming->GetNamingServer(), QORIBmeCoreNamingServer_var(CoreOf(Behavior())));
    const QORIBmProcedure_var sub = AddSub(_main, "Pick");
    EXPECT_EQ(QORIBmeCoreNaming_var(CoreOf(sub))->GetNamingServer(), QORIBmeCoreNamingServer_var(naming));
    QORIBmActivity_var weld;
    ASSERT_OK(_main->CreateLocalActivity("Weld", weld));
    // The local activity "Weld" is kept in a different list from the sub-procedures, so the name
    // is free here and gets no number.
    EXPECT_OK(sub->SetName("Weld"));
    EXPECT_EQ(Listed(_main, &QORIBmProcedure::ListSubProcedures), "Weld");
}

TEST_F(Procedures, AServiceProcedureWithoutServiceKeepsItsNewNameUnannounced) {
    // Only a damaged file holds the role without the service.
    const ZUVISpecObject_var feature = CoreOf(_main);
    ASSERT_OK(feature->SetInteger(feature->GetAttrKey("Type"), 2));
    ProcedureListener listener(_main);
    // The name is written before the service is looked up, and the failure doesn't take it back:
    // the call returns E_INVALIDARG while the entity is already called "Grip".
    EXPECT_EQ(QORIBmeCoreActivity_var(feature)->SetName("Grip", /*notify=*/true), E_INVALIDARG);
    EXPECT_EQ(QORIBmeCoreEntity_var(feature)->GetID(), "Grip");
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_EQ(TakeSoftAssertions(), 1);
}

TEST_F(Procedures, AServiceIsRenamedBeforeItsProcedureIsAnnounced) {
    using Kind = ProcedureListener::Kind;
    AddProcedure("Hold");
    QORIBmService_var service;
    ASSERT_OK(QORIBmMainProcedure_var(_main)->CreateServiceWithProcedureName(QORBmServiceType::Type0, service));
    // Made after the service so that the rename is the one event it hears.
    ProcedureListener listener(_main);
    std::vector<std::string> serviceNames;
    // Reads the service's name from inside the notification, because a look after SetName returns
    // could not tell which of the two was renamed first.
    listener.then = [&] {
        ZUVUnicodeString name;
        EXPECT_OK(service->GetName(name));
        serviceNames.push_back(name.Bytes());
    };
    EXPECT_OK(_main->SetName("Hold"));
    EXPECT_THAT(listener.heard, ElementsAre(std::pair(Kind::Renamed, true)));
    // "Hold" is taken, so the procedure becomes "Hold1", and the service already has that same
    // name when the listener is called.
    EXPECT_THAT(serviceNames, ElementsAre("Hold1"));
}

}  // namespace
