/*
 * Writes and reads the planning data of one activity proxy: durations, begin time, description,
 * icon, moving objects, trajectory table and anchor. The fixture makes a fresh proxy for each test
 * and keeps it under two interfaces, one for the proxy calls and one for looking at or damaging
 * the stored attributes behind them. The tests tell the result codes apart: S_FALSE for a value
 * that is not there, an error for one that is there but unusable. They also check which
 * notifications a call sends, even when it fails.
 */
#include <array>
#include <functional>
#include <tuple>

#include "host/base/ZUVMathTransformation.h"
#include "host/plm/ZUVKnowledgeParameters.h"
#include "proxy/ProxyFixture.h"
#include "schema/ZUVKeySetProcessModel.h"

namespace {

using Objects = ZUVListValZUVBaseUnknown_var;

class PlanningData : public ProxyFixture {
protected:
    // The members below are initialised before this body runs, so it drops the Created
    // notification of the proxy and the tests start with an empty record.
    PlanningData() { TakeKinds(); }

    ZUVIPLMNavInstance_var AddPart(const char* name) {
        return Session().AddInstance(Session().FindProduct("Robot"), Session().CreateProduct(name), name);
    }

    static ZUVMathTransformation Anchor() {
        ZUVMathTransformation anchor;
        anchor.SetCoef(std::array<double, 12>{0, 1, 0, -1, 0, 0, 0, 0, 1, 10.5, 20, 30});
        return anchor;
    }

    // The order of these two members matters: feature is initialised from proxy, and members are
    // built in the order of their declaration. Both name the same object.
    const QORIBmActivityProxy_var proxy = ProxyOf(AddActivity());
    const ZUVISpecObject_var feature = proxy;
};

TEST_F(PlanningData, AFreshProxyAnswersNothingAndLeavesTheCallersValues) {
    // The starting values are ones no call would produce by itself, so finding them again at the
    // end proves that an S_FALSE answer leaves the output untouched.
    double time = 7;
    ZUVUnicodeString text = "mine";
    ZUVMathTransformation anchor = Anchor();
    ZUVBaseUnknown_var table;
    for (const HRESULT answer : {proxy->GetSpecifiedDuration(time), proxy->GetComputedDuration(time),
                                 proxy->GetComputedBeginTime(time), proxy->GetDescription(text), proxy->GetIcon(text),
                                 proxy->GetAnchor(anchor), proxy->GetTrajectoryTable(table)}) {
        EXPECT_EQ(answer, S_FALSE);
    }
    EXPECT_EQ(time, 7);
    EXPECT_EQ(text, "mine");
    EXPECT_EQ(anchor, Anchor());
    EXPECT_EQ(TakeKinds(), Kinds{});
}

TEST_F(PlanningData, EveryWriteNotifiesWhetherOrNotItSucceeds) {
    const auto part = AddPart("Part");
    const auto table = MakeFeature("BMTrajectoryTable", "Table", feature);
    // Held as functions so that the same writes can run twice, on the living proxy and on the
    // removed one. Their order counts: UnsetMovingObject(1) needs the part added just before it,
    // and the table is set before it is unset. SetAnchor is the one write that notifies twice.
    const std::pair<std::function<HRESULT()>, Kinds> writes[] = {
        {[&] { return proxy->SetSpecifiedDuration(12.5); }, {Kind::TimeChanged}},
        {[&] { return proxy->SetComputedDuration(3); }, {Kind::TimeChanged}},
        {[&] { return proxy->SetComputedBeginTime(4); }, {Kind::TimeChanged}},
        {[&] { return proxy->SetDescription("Picks"); }, {Kind::DescriptionChanged}},
        {[&] { return proxy->SetIcon("I_Pick"); }, {Kind::IconChanged}},
        {[&] { return proxy->AddMovingObject(part); }, {Kind::MotionChanged}},
        {[&] { return proxy->UnsetMovingObject(1); }, {Kind::MotionChanged}},
        {[&] { return proxy->SetTrajectoryTable(table); }, {Kind::MotionChanged}},
        {[&] { return proxy->UnsetTrajectoryTable(); }, {Kind::MotionChanged}},
        {[&] { return proxy->SetAnchor(Anchor()); }, {Kind::MotionChanged, Kind::MotionChanged}},
    };
    for (const auto& [write, kinds] : writes) {
        EXPECT_OK(write());
        EXPECT_EQ(TakeKinds(), kinds);
        EXPECT_EQ(LastNotified(), proxy);
    }

    // TakeKinds is not called after this removal, so the first pass of the loop below also proves
    // that removing this proxy sends nothing of its own.
    Session().Transact([&] { Remove(proxy); });
    for (const auto& [write, kinds] : writes) {
        // Each write is refused, yet the same kinds arrive as before. A listener therefore can't
        // take a notification as proof that a value changed.
        EXPECT_EQ(write(), E_ACCESSDENIED);
        EXPECT_EQ(TakeKinds(), kinds);
    }
}

TEST_F(PlanningData, WrittenValuesReadBackUnchanged) {
    ASSERT_OK(proxy->SetComputedDuration(3.25));
    ASSERT_OK(proxy->SetComputedBeginTime(4.5));
    ASSERT_OK(proxy->SetDescription("Picks the part"));
    ASSERT_OK(proxy->SetIcon("I_Pick"));
    double duration = 0, begin = 0;
    ZUVUnicodeString description, icon;
    EXPECT_OK(proxy->GetComputedDuration(duration));
    EXPECT_OK(proxy->GetComputedBeginTime(begin));
    EXPECT_OK(proxy->GetDescription(description));
    EXPECT_OK(proxy->GetIcon(icon));
    EXPECT_EQ(std::tuple(duration, begin, description, icon), std::tuple(3.25, 4.5, "Picks the part", "I_Pick"));
    // Only the computed duration was written. The specified one is stored apart from it, so the
    // call answers S_FALSE and the variable keeps the 3.25 read above.
    EXPECT_EQ(proxy->GetSpecifiedDuration(duration), S_FALSE);
    EXPECT_EQ(duration, 3.25);
    const auto* const beginKey = ZUVKeySetProcessModel::GetKeyPhysicalActivityCalculatedBeginTime(feature.Get());
    // A duration hangs on the proxy as a parameter object, but the begin time has no object behind
    // its key.
    EXPECT_FALSE(feature->GetSpecObject(beginKey)) << "the begin time is a plain number";
}

TEST_F(PlanningData, ADurationIsOneTimeParameterThatFollowsUndo) {
    const ZUVISpecAttrKey* const key = ZUVKeySetProcessModel::GetKeyPhysicalActivitySpecifiedCT(feature.Get());
    // Each write gets a transaction of its own, so the two undos below go back one value at a
    // time: from 2 to 12.5, then to no duration at all.
    Session().Transact([&] { EXPECT_OK(proxy->SetSpecifiedDuration(12.5)); });
    const ZUVISpecObject_var parameter = feature->GetSpecObject(key);
    EXPECT_EQ(parameter->GetName(), "TimeParam");
    EXPECT_EQ(ZUVIVbrParm_var(parameter)->Type()->Name(), "TIME");
    Session().Transact([&] { EXPECT_OK(proxy->SetSpecifiedDuration(2)); });
    // The second write changes the value inside the existing parameter and makes no new one.
    EXPECT_EQ(feature->GetSpecObject(key), parameter);
    EXPECT_EQ(TakeKinds(), (Kinds{Kind::TimeChanged, Kind::TimeChanged}));

    double time = 0;
    EXPECT_EQ(proxy->GetComputedDuration(time), S_FALSE);
    ASSERT_OK(Session().Undo());
    EXPECT_OK(proxy->GetSpecifiedDuration(time));
    EXPECT_EQ(time, 12.5);
    ASSERT_OK(Session().Undo());
    EXPECT_EQ(proxy->GetSpecifiedDuration(time), S_FALSE);

    ASSERT_OK(Session().Redo());
    // The redo brought the parameter back. With its value unset it still exists, and that answers
    // E_UNEXPECTED, whereas a missing parameter answers S_FALSE.
    ASSERT_OK(parameter->Unset(parameter->GetAttrKey("Value")));
    EXPECT_EQ(proxy->GetSpecifiedDuration(time), E_UNEXPECTED);
}

TEST_F(PlanningData, ADurationThatCannotBeStoredLeavesNoParameter) {
    Remove(proxy);
    // Taken after the removal, so an equal dump shows that the refused write left no parameter
    // behind.
    const std::string before = Dump();
    EXPECT_EQ(proxy->SetSpecifiedDuration(1), E_ACCESSDENIED);
    EXPECT_EQ(Dump(), before);
}

TEST_F(PlanningData, MovingObjectsKeepTheirOrderAndSkipWhatCannotBeRead) {
    const auto first = AddPart("First"), second = AddPart("Second");
    // Two refusals share the code E_INVALIDARG but differ in their notifications: a part that is
    // not in the list still sends MotionChanged, while an occurrence is turned down without one.
    EXPECT_EQ(proxy->UnsetMovingObject(first), E_INVALIDARG);
    EXPECT_EQ(TakeKinds(), Kinds{Kind::MotionChanged});
    const auto occurrence = Session().FindOccurrence("Robot/First");
    EXPECT_EQ(proxy->AddMovingObject(occurrence), E_INVALIDARG);
    EXPECT_EQ(proxy->UnsetMovingObject(occurrence), E_INVALIDARG);
    EXPECT_EQ(TakeKinds(), Kinds{});

    for (const auto& part : {first, second, first, second}) ASSERT_OK(proxy->AddMovingObject(part));
    // Takes out only the first match: first, second, first, second becomes second, first, second.
    ASSERT_OK(proxy->UnsetMovingObject(first));
    // Filled with a stray entry beforehand, to show that the call replaces the content of the list
    // and does not append to it.
    Objects objects{proxy};
    EXPECT_OK(proxy->GetMovingObjects(objects));
    EXPECT_EQ(objects, (Objects{second, first, second}));
    ZUVBaseUnknown_var object;
    EXPECT_OK(proxy->GetMovingObject(object, 2));
    EXPECT_EQ(object, first);

    // Removing the part leaves its entry in the proxy. The list then answers S_FALSE with the two
    // readable parts, while the count below still says 3, so the count must not serve as the size
    // of the list.
    ASSERT_OK(Session().Remove(first));
    EXPECT_EQ(proxy->GetMovingObjects(objects), S_FALSE);
    EXPECT_EQ(objects, (Objects{second, second}));
    int count = 0;
    EXPECT_OK(proxy->GetNumberOfMovingObjects(count));
    EXPECT_EQ(count, 3);
    EXPECT_OK(proxy->GetFixedObject(object));
    EXPECT_EQ(object, Session().FindProduct("Robot"));
}

TEST_F(PlanningData, ATableIsRemovedOnlyWhenItCanRemoveItself) {
    // In both cases the link to the table is dropped and one notification sent. The answer tells
    // whether the table itself went too: S_OK when it is gone, S_FALSE when the feature lives on.
    for (const auto& [type, answer] : {std::pair{"BMTrajectoryTable", S_OK}, {"Activity", S_FALSE}}) {
        const auto table = MakeFeature(type, "Table", feature);
        ASSERT_OK(proxy->SetTrajectoryTable(table));
        TakeKinds();
        EXPECT_EQ(proxy->RemoveTrajectoryTable(), answer);
        EXPECT_EQ(TakeKinds(), Kinds{Kind::MotionChanged});
        EXPECT_EQ(table->IsNull(), answer == S_OK);
        ZUVBaseUnknown_var linked;
        EXPECT_EQ(proxy->GetTrajectoryTable(linked), S_FALSE);
    }
}

TEST_F(PlanningData, AnAnchorHasExactlyTwelveCoefficients) {
    ZUVMathTransformation read;
    // Writes two numbers straight into the attribute, which SetAnchor never does. Reading them
    // fails with E_FAIL and leaves the transformation at its default, and the next SetAnchor
    // simply overwrites them.
    ASSERT_OK(feature->SetDoubles(ZUVKeySetProcessModel::GetKeyPhysicalActivityShuttleAnchor(feature.Get()), {1, 2}));
    EXPECT_EQ(proxy->GetAnchor(read), E_FAIL);
    EXPECT_EQ(read, ZUVMathTransformation());
    ASSERT_OK(proxy->SetAnchor(Anchor()));
    EXPECT_OK(proxy->GetAnchor(read));
    EXPECT_EQ(read, Anchor());
    EXPECT_OK(proxy->UnsetAnchor());
    EXPECT_EQ(proxy->GetAnchor(read), S_FALSE);
    // Unsetting an anchor that is no longer there succeeds as well.
    EXPECT_OK(proxy->UnsetAnchor());
}

}  // namespace
