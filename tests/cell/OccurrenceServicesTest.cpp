/*
 * Checks how occurrences are turned into paths and contexts in a tree where one cell is
 * instantiated twice, so that the same inner occurrence can be reached by two routes. The fixture
 * builds the tree for each test, and occurrences are looked up by slash-separated paths. The later
 * tests first give the cell's Left a behavior of its own in the context of Cell, then ask from
 * which occurrence that behavior, its procedures or its activities are seen.
 */
#include "service/QORBmOccurrenceServices.h"
#include "support/CellFixture.h"

namespace {

using Services = QORBmOccurrenceServices;

/// The cell stands twice in a line.
class OccurrenceServices : public CellFixture {
protected:
    OccurrenceServices() {
        const auto line = Session().CreateProduct("Line", WUNResourceType::Organizational);
        Session().AddInstance(line, Product("Cell"), "First");
        // With a single instance, a lookup that mixed up the two outer occurrences would go
        // unnoticed.
        Session().AddInstance(line, Product("Cell"), "Second");
    }

    ZUVIPLMNavOccurrence_var At(std::string_view path) { return Session().FindOccurrence(path); }
};

TEST_F(OccurrenceServices, PathsRunFromTheTopAndWantAnEmptyList) {
    const ZUVIPLMNavOccurrence_var left = At("Line/Second/Left");
    // The top has no instance in the path: Line/Second/Left gives two entries, Second's and then
    // Left's. For Line itself the path stays empty, which is why the same list can be passed on
    // below.
    const ZUVListPtrZUVIPLMComponent expected{At("Line/Second")->GetInstance(), left->GetInstance()};
    ZUVListPtrZUVIPLMComponent path;
    EXPECT_OK(Services::FromOccurenceToPath(At("Line"), path));
    EXPECT_EQ(Services::FromOccurrenceToPathOfInstances(nullptr, path), E_INVALIDARG);
    EXPECT_OK(Services::FromOccurrenceToPathOfInstances(left, path));
    // The list now holds two entries, so the call is refused and leaves them as they were.
    EXPECT_EQ(Services::FromOccurenceToPath(left, path), E_INVALIDARG);
    EXPECT_EQ(path, expected);

    ZUVIPLMNavOccurrence_var found;
    EXPECT_OK(Services::ComputeRootOccurrenceForFilter(left, found));
    EXPECT_EQ(found, At("Line"));
    EXPECT_EQ(Services::ComputeRootOccurrenceForFilter(Cell(), found), E_FAIL);
}

TEST_F(OccurrenceServices, AnOccurrenceIsSeenFromAboveAndFromBelow) {
    ZUVIPLMNavOccurrence_var outer;
    EXPECT_OK(Services::GetOccurrenceInContext(At("Cell/Left"), nullptr, outer));
    EXPECT_EQ(outer, At("Cell/Left"));
    EXPECT_OK(Services::GetOccurrenceInContext(At("Cell/Left"), At("Line/Second"), outer));
    EXPECT_EQ(outer, At("Line/Second/Left"));

    ZUVBaseUnknown_var inner;
    // A product, the reference of one of its instances and the other objects here all lead back
    // from Line/Second/Left to Cell/Left.
    for (const ZUVBaseUnknown_var& related :
         Objects{Product("Cell"), Product("Cell")->ListRepInstances()[1]->GetReference(), Cell(), IO("Start")}) {
        EXPECT_OK(Services::RefineRelatedOccurrenceInSubRoot(outer, related, inner, /*mandatory=*/true));
        EXPECT_EQ(inner, At("Cell/Left"));
    }
    EXPECT_EQ(Services::RefineRelatedOccurrenceInSubRoot(outer, Product("Robot"), inner, false), S_FALSE);
    EXPECT_FALSE(inner);
    // The same miss that is S_FALSE with an emptied handle when optional becomes an error with one
    // soft assertion when mandatory.
    EXPECT_EQ(Services::RefineRelatedOccurrenceInSubRoot(outer, Product("Robot"), inner, true), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 1);
}

TEST_F(OccurrenceServices, TheContextOfAContextualBehaviorIsTheProductThatOwnsIt) {
    QORIBmBehavior_var special;
    ASSERT_OK(QORIBmBehavioral_var(At("Cell/Left"))->GetBehaviorInContext(Product("Cell"), special, /*create=*/true));
    ZUVIPLMNavOccurrence_var context;
    EXPECT_OK(Services::GetOccurrenceContextFromOccOwner(At("Line/Second/Right"), context));
    EXPECT_EQ(context, At("Line/Second/Right"));
    EXPECT_OK(Services::GetOccurrenceContextFromOccOwner(At("Line/Second/Left"), context));
    // Left's behavior belongs to Cell, so the answer climbs to the occurrence of Cell above it.
    // Right has no such behavior and is its own context.
    EXPECT_EQ(context, At("Line/Second"));
    EXPECT_OK(Services::GetBm2EntityContextFromOccOwner(AddProcedure("Grip", special), At("Line/First/Left"), context));
    EXPECT_EQ(context, At("Line/First"));
    EXPECT_OK(Services::GetOccurrenceContextFromBehavior(At("Line"), special, context));
    EXPECT_EQ(context, At("Line"));
    // The handle still holds Line from the call before, so this also shows that it is emptied.
    EXPECT_EQ(Services::GetOccurrenceContextFromOccOwner(At("Line"), context), S_FALSE);
    EXPECT_FALSE(context);
}

TEST_F(OccurrenceServices, AnActivityIsSeenFromTheProductThatOwnsItsContextualBehavior) {
    QORIBmBehavior_var special;
    ASSERT_OK(QORIBmBehavioral_var(At("Cell/Left"))->GetBehaviorInContext(Product("Cell"), special, /*create=*/true));
    const auto proxyIn = [&](const QORIBmBehavior_var& behavior) {
        const ZUVString lateType = "QORBmeGrab";
        QORIBmActivity_var activity;
        EXPECT_OK(AddProcedure("Grip", behavior)->CreateLocalActivity("Pick", activity, &lateType));
        QORIBmActivityProxy_var proxy;
        EXPECT_OK(activity->GetProxy(proxy));
        return proxy;
    };

    ZUVIPLMNavOccurrence_var context;
    EXPECT_OK(Services::GetActivityContextFromOccOwner(proxyIn(Gripper()), At("Line/Second/Right"), context));
    EXPECT_EQ(context, At("Line/Second/Right"));
    EXPECT_OK(Services::GetActivityContextFromOccOwner(proxyIn(special), At("Line/Second/Left"), context));
    EXPECT_EQ(context, At("Line/Second"));
    EXPECT_EQ(Services::GetActivityContextFromOccOwner(nullptr, At("Line"), context), E_INVALIDARG);
}

}  // namespace
