/*
 * Checks how a component, known by its type name, answers queries for interfaces through its own
 * class and through extensions. The macros at file scope register which class serves which
 * interface of which type; the tests then make objects by type name and query them by converting
 * handles. An extension is made by the first query that needs it, is reused by later ones, hears
 * the component's state changes and lives as long as the component. Instance counts taken before
 * and after show what was made or released. The last two tests check the ordered map and set.
 */
#include "host/base/ZUVError.h"
#include "host/base/ZUVOmxCollections.h"
#include "host/component/ZUVObject.h"
#include "host/component/ZUVRegistration.h"
#include "support/Fixture.h"

ZUV_DECLARE_INTERFACE(ITool, "{00112233-4455-6677-8899-AABBCCDDEEFF}");
class ITool : public virtual ZUVBaseUnknown {
public:
    virtual std::string Describe() = 0;
};

ZUV_DECLARE_INTERFACE(IGripper);
// Because it extends ITool, an extension bound to IGripper also answers queries for ITool.
class IGripper : public ZUVExtends<ITool> {};

ZUV_DECLARE_INTERFACE(IHistory);
class IHistory : public virtual ZUVBaseUnknown {
public:
    // The list is public so that a test can read through a handle what the extension heard.
    std::vector<ComponentState> states;
};

ZUV_DECLARE_INTERFACE(IAxis);
class IAxis : public virtual ZUVBaseUnknown {
public:
    virtual int Number() = 0;
    std::vector<ComponentState> states;
};

/// A gantry has more axes, each an extension of its own, than a component makes room for at first.
#define ZUV_TEST_AXIS(N)                                                                \
    ZUV_DECLARE_INTERFACE(IAxis##N);                                                    \
    class IAxis##N : public ZUVExtends<IAxis> {};                                       \
    namespace {                                                                         \
    class Axis##N final : public IAxis##N {                                             \
        int Number() override { return N; }                                             \
        HRESULT ChangeComponentState(ComponentState from, ComponentState to) override { \
            states.push_back(to);                                                       \
            return ZUVBaseUnknown::ChangeComponentState(from, to);                      \
        }                                                                               \
    };                                                                                  \
    }                                                                                   \
    ZUV_EXTENSION(Axis##N, "Gantry", BOA(IAxis##N))

// Each line makes an interface, a class whose Number is the given digit, and its registration for
// the type Gantry.
ZUV_TEST_AXIS(1);
ZUV_TEST_AXIS(2);
ZUV_TEST_AXIS(3);
ZUV_TEST_AXIS(4);
ZUV_TEST_AXIS(5);

namespace {

// Both interfaces derive virtually from ZUVBaseUnknown, so there is one shared base and a single
// override hears the states for both.
class ToolExtension final : public ITool, public IHistory {
    std::string Describe() override { return "tool"; }
    HRESULT ChangeComponentState(ComponentState from, ComponentState to) override {
        states.push_back(to);
        return ZUVBaseUnknown::ChangeComponentState(from, to);
    }
};

class GripperExtension final : public IGripper {
    std::string Describe() override { return "gripper"; }
};

class Wrench final : public ITool {
    std::string Describe() override { return "wrench"; }
};

// This is the condition of the Gripper binding. It is asked on lookup, and a component in the
// state Removed makes it false.
bool IsPresent(ZUVBaseUnknown* component) { return !component->IsNull(); }

}  // namespace

// One registration serves two types, so a bare Clamp object answers as a tool just as a Tool
// object does.
ZUV_EXTENSION(ToolExtension, ZUVLateTypes("Tool", "Clamp"), BOA(ITool), TIE(IHistory));
ZUV_EXTENSION(GripperExtension, "Gripper", BOA_IF(IGripper, IsPresent));
// Wrench has the super type Tool. It answers ITool by itself, while IHistory comes from Tool's
// extension.
ZUV_COMPONENT(Wrench, "Tool", ITool);
// This lets a component be made from its name alone. Tool has no such line, and instantiating it
// gives an empty handle.
ZUV_CREATABLE(Wrench);

using Component = Fixture;

// The identifier is read as two 64-bit halves in written order: 00112233-4455-6677 becomes
// 0x0011223344556677.
static_assert(IID_ITool == IID{0x0011223344556677, 0x8899AABBCCDDEEFF});

TEST_F(Component, TheMostDerivedBindingWinsAndAnswersItsBases) {
    const auto gripper = ZUVMake<ZUVObject>("Gripper");
    EXPECT_FALSE(IHistory_var(gripper));

    // The super type is given after the object was made and had already failed a query. The same
    // object must find IHistory now, so a failed lookup may not be remembered for good.
    ASSERT_OK(ZUVObject::DefType("Gripper", "Tool"));
    EXPECT_TRUE(IHistory_var(gripper));
    // Tool's extension offers ITool as well, but the binding of the more derived type is found
    // first.
    EXPECT_EQ(ITool_var(gripper)->Describe(), "gripper");
    EXPECT_EQ(ITool_var(ZUVMake<ZUVObject>("Clamp"))->Describe(), "tool");
    // Tool is already above Gripper, so this would close a circle of super types.
    EXPECT_EQ(ZUVObject::DefType("Tool", "Gripper"), E_INVALIDARG);
}

TEST_F(Component, AFalseConditionEndsTheLookupAndExtensionsHearEachState) {
    const auto gripper = ZUVMake<ZUVObject>("Gripper", "Tool");
    // The handle is taken while the component is alive, so that there is an extension to hear the
    // changes.
    const IHistory_var history = gripper;

    gripper->ChangeComponentState(ComponentState::Alive, ComponentState::Removed);
    EXPECT_TRUE(history->IsNull());
    // Tool's extension could answer ITool, but the false condition at Gripper ends the search
    // instead of passing it on to the super type.
    EXPECT_FALSE(ITool_var(gripper));

    gripper->ChangeComponentState(ComponentState::Removed, ComponentState::Alive);
    EXPECT_TRUE(ITool_var(gripper));
    // The new query finds the same extension, and its list shows that it heard the removal as well
    // as the return.
    EXPECT_EQ(IHistory_var(gripper)->states, (std::vector{ComponentState::Removed, ComponentState::Alive}));
}

TEST_F(Component, AnyHandleKeepsTheWholeComponentAlive) {
    const std::size_t before = ZUVBaseUnknown::CountInstances();
    IHistory_var history = ZUVInstantiateComponent("Wrench");
    EXPECT_EQ(ITool_var(history)->Describe(), "wrench");
    // Handles to the wrench and to its extension compare equal, as both belong to one component.
    EXPECT_EQ(ITool_var(history), history);
    // The two are the wrench and the extension made for IHistory. ITool adds none, as the wrench
    // is its own tool.
    EXPECT_EQ(ZUVBaseUnknown::CountInstances(), before + 2);

    // This handle pointed to the extension, yet it was the last one and held the wrench too, so
    // both go.
    history = nullptr;
    EXPECT_EQ(ZUVBaseUnknown::CountInstances(), before);
    EXPECT_FALSE(ZUVInstantiateComponent("Tool"));
    // Using an empty handle raises an error instead of following a null pointer.
    EXPECT_THROW(history->IsA(), ZUVError);
}

TEST_F(Component, AnswersAsAQueryDoesAndMakesTheExtensionThatAQueryMakes) {
    const auto gripper = ZUVMake<ZUVObject>("Gripper", "Tool");
    const auto removed = ZUVMake<ZUVObject>("Gripper", "Tool");
    removed->ChangeComponentState(ComponentState::Alive, ComponentState::Removed);
    const struct {
        const char* what;
        ZUVBaseUnknown_var component;
        IID iid;
        bool answers;
        // Counts the extensions that the first question creates. The plain object of type Wrench
        // gets none: the binding of that type needs the class Wrench, and the lookup does not go
        // on to Tool's extension.
        std::size_t made;
    } cases[] = {
        {"a class that answers by itself", ZUVInstantiateComponent("Wrench"), IID_ITool, true, 0},
        {"an extension of its super type", ZUVInstantiateComponent("Wrench"), IID_IHistory, true, 1},
        {"an object of the type but of another class", ZUVMake<ZUVObject>("Wrench"), IID_ITool, false, 0},
        {"a true condition", gripper, IID_IGripper, true, 1},
        {"a false condition", removed, IID_IGripper, false, 0},
        {"no binding", ZUVMake<ZUVObject>("Bare"), IID_ITool, false, 0},
        {"the base of every component", ZUVMake<ZUVObject>("Bare"), IID_ZUVBaseUnknown, true, 0},
    };
    for (const auto& each : cases) {
        // The count is taken per case because the table holds all its components alive and gripper
        // gains an extension on the way.
        const std::size_t before = ZUVBaseUnknown::CountInstances();
        EXPECT_EQ(each.component->Answers(each.iid), each.answers) << each.what;
        EXPECT_EQ(ZUVBaseUnknown::CountInstances(), before + each.made) << each.what;
        // The query must agree with Answers and reuse its extension, so the count stays as it was.
        EXPECT_EQ(each.component->FindInterface(each.iid) != nullptr, each.answers) << each.what;
        EXPECT_EQ(ZUVBaseUnknown::CountInstances(), before + each.made) << "the query makes it again: " << each.what;
    }
}

TEST_F(Component, ExtensionsBeyondTheFirstRoomStayThemselvesAndHearEachState) {
    const std::size_t before = ZUVBaseUnknown::CountInstances();
    {
        const auto gantry = ZUVMake<ZUVObject>("Gantry");
        // The handles are temporaries, but the component owns its extensions, so the plain
        // pointers stay good while gantry lives.
        const std::vector<IAxis*> axes{IAxis1_var(gantry).Get(), IAxis2_var(gantry).Get(), IAxis3_var(gantry).Get(),
                                       IAxis4_var(gantry).Get(), IAxis5_var(gantry).Get()};
        // One gantry and five extensions make six.
        EXPECT_EQ(ZUVBaseUnknown::CountInstances(), before + 6);
        // The first extension must still be the same object after more were added: growing the
        // room may neither move an extension nor lead to a second one.
        EXPECT_EQ(IAxis1_var(gantry).Get(), axes[0]);
        EXPECT_EQ(IAxis4_var(gantry).Get(), axes[3]);
        for (int number = 1; IAxis * axis : axes) {
            EXPECT_EQ(axis->Number(), number++);
            EXPECT_EQ(axis->GetImpl(), gantry.GetImpl());
        }

        gantry->ChangeComponentState(ComponentState::Alive, ComponentState::Removed);
        for (IAxis* axis : axes) EXPECT_EQ(axis->states, std::vector{ComponentState::Removed});
    }
    EXPECT_EQ(ZUVBaseUnknown::CountInstances(), before);
}

TEST(OrderedMap, KeepsInsertionOrderAndTheFirstValueAtAnySize) {
    for (const int size : {3, 30}) {
        ZUVOmxBaseMap<int, int> map;
        // Keys go in from the largest down, so insertion order differs from sorted order.
        for (int key = size; key > 0; --key) map.Insert(key, key * 10);
        EXPECT_FALSE(map.Insert(1, 0));
        EXPECT_TRUE(map.Remove(size));
        EXPECT_EQ(map.Find(size), nullptr);
        // A key that was removed comes back at the end. For size 3 the order becomes 2, 1, 3, so
        // the map begins with size - 1.
        map[size] = 7;

        EXPECT_EQ(map.begin()->first, size - 1);
        EXPECT_EQ(*map.Find(1), 10);
        EXPECT_EQ(*map.Find(size), 7);
    }
}

TEST(OrderedSet, FindsEachOfManyKeysThroughGrowthRemovalAndReservedRoom) {
    // No reserved room, too little for 2000 keys, and more than enough, so growth occurs from
    // different starts or may not be needed.
    for (const std::size_t reserved : {0, 5, 3000}) {
        ZUVOmxOrderedOSet<ZUVUnicodeString> set;
        set.Reserve(reserved);
        for (int number = 0; number < 2000; ++number) EXPECT_TRUE(set.Insert("name" + std::to_string(number)));
        EXPECT_FALSE(set.Insert("name1999"));
        // Every even number goes, which leaves gaps all through the set. The 1000 odd ones stay in
        // order, starting with name1.
        for (int number = 0; number < 2000; number += 2) EXPECT_TRUE(set.Remove("name" + std::to_string(number)));
        EXPECT_FALSE(set.Remove("name0"));

        EXPECT_EQ(set.Size(), 1000);
        EXPECT_EQ(*set.begin(), "name1");
        for (int number = 0; number < 2000; ++number)
            EXPECT_EQ(set.Contains("name" + std::to_string(number)), number % 2 == 1) << number;
        EXPECT_TRUE(set.Insert("name0"));
        EXPECT_EQ(*(set.end() - 1), "name0");
    }
}
