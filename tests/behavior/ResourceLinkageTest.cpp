/*
 * Checks which resources a cell holds through its groups and tool holders, the same relation read
 * from a resource back to its users, and the test that decides whether one occurrence is a
 * candidate. The fixture builds one product structure, and the tests name places in it by path.
 * Occurrences and resources made by hand cover ancestors that cannot be read. The remaining tests
 * cover root set creation while the engine switch is on or off, and the translation of type names.
 * Taking the soft assertions also resets their count, so a test can check one call after another.
 */
#include <cstdlib>

#include "host/base/ZUVSystem.h"
#include "host/component/ZUVMetaClass.h"
#include "host/component/ZUVObject.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/storage/ZUVIContainer.h"
#include "interfaces/lcm/QORILcmSpecializedFactory.h"
#include "interfaces/support/QORBmSwitches.h"
#include "linkage/QORBmBehaviorLinkageUtility.h"
#include "linkage/QORBmLcmConversions.h"
#include "linkage/QORIBmResourceLinkage.h"
#include "service/QORBmTriggerServices.h"
#include "shared/QORBmeFrontAndCore.h"
#include "support/ModelFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Objects = ZUVListValZUVBaseUnknown_var;

/// An occurrence made outside the product structure, whose product may be missing.
class LoneOccurrence final : public virtual ZUVIPLMNavOccurrence {
public:
    LoneOccurrence(ZUVIPLMNavOccurrence_var father, ZUVIPLMNavReference_var product)
        : _father(std::move(father)), _product(std::move(product)) {}

    ZUVIPLMNavOccurrence_var GetFather() const override { return _father; }
    // A chain is linked upwards only: a father does not list the occurrences that were made below
    // it.
    ZUVList<ZUVIPLMNavOccurrence_var> ListChildren() override { return {}; }
    ZUVIPLMNavInstance_var GetInstance() const override { return nullptr; }
    ZUVIPLMNavReference_var GetReference() const override { return _product; }

private:
    ZUVIPLMNavOccurrence_var _father;
    ZUVIPLMNavReference_var _product;
};

/// A resource whose type cannot be read.
class UnreadableResource final : public virtual ZUVIPLMNavReference, public virtual WUNIPLMRMResourceAttributes {
public:
    ZUVList<ZUVIPLMNavInstance_var> ListChildren() const override { return {}; }
    ZUVList<ZUVIPLMNavInstance_var> ListInstances() const override { return {}; }
    ZUVList<ZUVIPLMNavRepInstance_var> ListRepInstances() const override { return {}; }
    HRESULT GetResourceType(WUNResourceType&) const override { return E_FAIL; }
    HRESULT SetResourceType(WUNResourceType) override { return E_FAIL; }
};

/// The factory of the older model, which remembers the containers that it was given.
class OlderFactory final : public virtual QORILcmSpecializedFactory {
public:
    HRESULT CreateRootSet(const ZUVBaseUnknown_var& container, ZUVICbiRootSet_var&) override {
        containers.Append(container);
        // S_FALSE is a success that differs from S_OK, so a caller that gets it back can tell that
        // this factory gave the answer.
        return S_FALSE;
    }

    // Static, because the test hands over a creator and never holds the factory itself. Entries
    // stay for the life of the process.
    static inline ZUVListValZUVBaseUnknown_var containers;
};

/// A cell with a gripper in a group, in a tool holder, on the robot and in a workpiece.
class ResourceLinkage : public ModelFixture {
protected:
    // One gripper product is put into four carriers, so it has four occurrences below the cell.
    // The carriers are added in the order Group, Holder, Arm, Part, which the expected lists
    // follow.
    ResourceLinkage() {
        using enum WUNResourceType;
        const auto cell = Session().CreateProduct("Cell", Organizational);
        const auto gripper = Session().CreateProduct("Gripper", Tool);
        for (const auto& [name, type] :
             {std::pair("Group", Group), {"Holder", ToolHolder}, {"Arm", Robot}, {"Part", ManufacturedProduct}}) {
            const auto carrier = Session().CreateProduct(name, type);
            Session().AddInstance(cell, carrier, name);
            Session().AddInstance(carrier, gripper, "Gripper");
        }
    }

    ZUVIPLMNavOccurrence_var At(std::string_view path) { return Session().FindOccurrence(path); }

    // The parameter type does the conversion, so products, instances and occurrences can all be
    // passed and each answers for itself.
    static Objects HeldBy(const QORIBmResourceLinkage_var& resource) {
        Objects held;
        EXPECT_OK(resource->ListToolHolderResources(held));
        return held;
    }

    /// The occurrences through which the cell uses a resource.
    Objects UsesOf(const QORIBmResourceLinkage_var& resource) {
        // The lists run in parallel: the user at one index uses the resource through the
        // occurrence at the same index.
        Objects users, occurrences;
        EXPECT_OK(resource->ListUsedBehaviorsAndOccurrences(users, occurrences));
        EXPECT_EQ(users.Size(), occurrences.Size());
        EXPECT_THAT(users, testing::Each(Session().FindProduct("Cell")));
        return occurrences;
    }
};

TEST_F(ResourceLinkage, ACellHoldsWhatLiesInItsGroupsAndToolHolders) {
    // The group is looked into but not listed, the holder is both listed and looked into, and the
    // arm is listed while its gripper is left out. The workpiece and the gripper in it do not
    // appear at all.
    EXPECT_THAT(HeldBy(Session().FindProduct("Cell")),
                ElementsAre(At("Cell/Group/Gripper"), At("Cell/Holder"), At("Cell/Holder/Gripper"), At("Cell/Arm")));
    // An instance of the holder answers for its content, while an occurrence of it answers with
    // success and an empty list.
    EXPECT_THAT(HeldBy(At("Cell/Holder")->GetInstance()), ElementsAre(At("Cell/Holder/Gripper")));
    EXPECT_THAT(HeldBy(At("Cell/Holder")), IsEmpty());
    EXPECT_THAT(HeldBy(Session().FindProduct("Arm")), IsEmpty());
    // The camera has a child too, but its type is no holder.
    const auto camera = Session().CreateProduct("Camera", WUNResourceType::Inspect);
    Session().AddInstance(camera, Session().FindProduct("Gripper"), "Gripper");
    EXPECT_THAT(HeldBy(camera), IsEmpty());
}

TEST_F(ResourceLinkage, AResourceFindsItsUsersThroughTheSameHolders) {
    EXPECT_THAT(UsesOf(Session().FindProduct("Gripper")),
                ElementsAre(At("Cell/Group/Gripper"), At("Cell/Holder/Gripper")));
    EXPECT_THAT(UsesOf(At("Cell/Group/Gripper")->GetInstance()), ElementsAre(At("Cell/Group/Gripper")));
    // Asked below Holder as the root, the occurrence still leads to the matching place in the
    // cell.
    EXPECT_THAT(UsesOf(At("Holder/Gripper")), ElementsAre(At("Cell/Holder/Gripper")));
    EXPECT_THAT(UsesOf(At("Arm")), ElementsAre(At("Cell/Arm")));
    EXPECT_THAT(UsesOf(Session().FindProduct("Cell")), IsEmpty());

    // An entry put in beforehand shows that the calls append to the lists and do not clear them.
    const ZUVBaseUnknown_var earlier = Session().FindProduct("Arm");
    Objects users{earlier}, occurrences{earlier}, held{earlier};
    EXPECT_OK(QORIBmResourceLinkage_var(At("Arm"))->ListUsedBehaviorsAndOccurrences(users, occurrences));
    EXPECT_THAT(users, ElementsAre(earlier, Session().FindProduct("Cell")));
    EXPECT_THAT(occurrences, ElementsAre(earlier, At("Cell/Arm")));
    EXPECT_OK(QORIBmResourceLinkage_var(At("Cell/Holder")->GetInstance())->ListToolHolderResources(held));
    EXPECT_THAT(held, ElementsAre(earlier, At("Cell/Holder/Gripper")));
}

TEST_F(ResourceLinkage, ACandidateHasOnlyHoldersBetweenItAndItsRoot) {
    // Only what lies strictly between matters. In Cell/Arm/Gripper the robot stands between and
    // refuses it; in Arm/Gripper the same robot is the root, so nothing stands between and the
    // answer is true.
    for (const auto& [path, expected] : {std::pair("Cell/Arm", true),
                                         {"Cell/Group/Gripper", true},
                                         {"Cell/Holder/Gripper", true},
                                         {"Cell/Arm/Gripper", false},
                                         {"Arm/Gripper", true}}) {
        EXPECT_EQ(QORBmBehaviorLinkageUtility::IsUsedRscOccurrenceCandidateForLinkage(At(path)), expected) << path;
    }
    EXPECT_FALSE(QORBmBehaviorLinkageUtility::IsUsedRscOccurrenceCandidateForLinkage(Session().FindProduct("Arm")));
    EXPECT_EQ(TakeSoftAssertions(), 1);

    // A trigger asks the same, but only on behalf of a behaviour of the engine.
    EXPECT_TRUE(QORBmTriggerServices::IsLinkageCandidate(At("Cell/Arm"), Behavior()));
    // Even the core of the very behaviour accepted above is refused, as is no behaviour at all.
    for (const ZUVBaseUnknown_var& notOfTheEngine : {ZUVBaseUnknown_var(Session().FindProduct("Cell")),
                                                     ZUVBaseUnknown_var(CoreOf(Behavior())), ZUVBaseUnknown_var()}) {
        EXPECT_FALSE(QORBmTriggerServices::IsLinkageCandidate(At("Cell/Arm"), notOfTheEngine));
    }
}

TEST_F(ResourceLinkage, TheEnvironmentCanMakeToolHoldersOrdinaryResources) {
    // Set after the fixture has built its products, so it must take effect when the question is
    // asked.
    ZUVSetEnv("NO_BehaviorLinkageWithToolHolders", "");
    // The holder is still listed as a resource but no longer looked into.
    EXPECT_THAT(HeldBy(Session().FindProduct("Cell")),
                ElementsAre(At("Cell/Group/Gripper"), At("Cell/Holder"), At("Cell/Arm")));
    EXPECT_THAT(UsesOf(Session().FindProduct("Gripper")), ElementsAre(At("Cell/Group/Gripper")));
    EXPECT_FALSE(QORBmBehaviorLinkageUtility::IsUsedRscOccurrenceCandidateForLinkage(At("Cell/Holder/Gripper")));
}

TEST_F(ResourceLinkage, TheSpecializedFactoryMakesRootSetsOnlyWhileTheEngineIsOn) {
    ZUVBaseUnknown_var container;
    ASSERT_OK(Behavior()->GetFather(container));
    const ZUVICbiSpecializedFactory_var factory = ZUVMake<ZUVObject>("ReviewSpecializedFactory");
    ZUVICbiRootSet_var rootSet;
    ASSERT_OK(factory->CreateRootSet(container, rootSet));
    EXPECT_TRUE(rootSet->IsAKindOf("QORBmeRootSet"));

    // rootSet still holds the set from the first call, so the checks below also show that a
    // refused call clears it.
    QORBmSwitches::Set(QORBmSwitch::Engine, 0);
    EXPECT_EQ(factory->CreateRootSet(container, rootSet), E_UNEXPECTED);
    EXPECT_FALSE(rootSet);
    EXPECT_EQ(TakeSoftAssertions(), 1);
}

TEST(LogicControlTypes, NamesAreComparedExactly) {
    using enum QORBmDataType;
    // The leading apostrophe belongs to the name, and case and trailing blanks count: "float64" is
    // Double but "Float64" is Unknown. An unmatched name gives Unknown, not an error.
    for (const auto& [name, type] : {std::pair("bool", Boolean),
                                     {"int32", Integer},
                                     {"float64", Double},
                                     {"'any::Floating", Double},
                                     {"string8", String},
                                     {"'any::String", String},
                                     {"'any::Number", Number},
                                     {"Float64", Unknown},
                                     {"bool ", Unknown},
                                     {"any::Number", Unknown},
                                     {"", Unknown}}) {
        EXPECT_EQ(LcmToBmType(name), type) << name;
    }
}

}  // namespace

ZUV_COMPONENT(LoneOccurrence, "ZUVBaseUnknown", ZUVIPLMNavOccurrence);
ZUV_COMPONENT(UnreadableResource, "ZUVBaseUnknown", ZUVIPLMNavReference, WUNIPLMRMResourceAttributes);
ZUV_COMPONENT(OlderFactory, "ZUVBaseUnknown", QORILcmSpecializedFactory);

TEST_F(ResourceLinkage, AnAncestorWhoseResourceCannotBeReadIsNoHolder) {
    // The chain under test is root, then holder, then a gripper, with only the middle link varied.
    const auto root = ZUVMake<LoneOccurrence>(nullptr, Session().FindProduct("Cell"));
    for (const ZUVIPLMNavReference_var& unreadable :
         {ZUVIPLMNavReference_var(), ZUVIPLMNavReference_var(ZUVMake<UnreadableResource>())}) {
        const auto holder = ZUVMake<LoneOccurrence>(root, unreadable);
        EXPECT_FALSE(QORBmBehaviorLinkageUtility::IsUsedRscOccurrenceCandidateForLinkage(
            ZUVMake<LoneOccurrence>(holder, Session().FindProduct("Gripper"))));
        EXPECT_EQ(TakeSoftAssertions(), 1);
    }
    // The same chain with a readable group is accepted, so the refusals above come from the
    // unreadable middle link.
    const auto group = ZUVMake<LoneOccurrence>(root, Session().FindProduct("Group"));
    EXPECT_TRUE(QORBmBehaviorLinkageUtility::IsUsedRscOccurrenceCandidateForLinkage(
        ZUVMake<LoneOccurrence>(group, Session().FindProduct("Gripper"))));
}

TEST_F(ResourceLinkage, AProductOfAnotherModuleWithoutResourceAttributesIsRefused) {
    const QORIBmResourceLinkage_var foreign = ZUVMake<ZUVObject>("ASMPRODUCT");
    ASSERT_TRUE(foreign);
    Objects held{Session().FindProduct("Cell")}, users, occurrences;
    EXPECT_EQ(foreign->ListToolHolderResources(held), E_INVALIDARG);
    EXPECT_EQ(TakeSoftAssertions(), 1);
    EXPECT_EQ(foreign->ListUsedBehaviorsAndOccurrences(users, occurrences), E_INVALIDARG);
    EXPECT_EQ(held, Objects{Session().FindProduct("Cell")});
    EXPECT_THAT(users, IsEmpty());
}

TEST_F(ResourceLinkage, WhileTheEngineIsOffTheOlderFactoryMakesTheRootSet) {
    ZUVBaseUnknown_var container;
    ASSERT_OK(Behavior()->GetFather(container));
    ZUVDictionary::RegisterCreator("QORLcmSpecializedFactory", []() -> ZUVBaseUnknown* { return new OlderFactory; });
    const ZUVICbiSpecializedFactory_var factory = ZUVMake<ZUVObject>("BehaviorSpecializedFactory");
    EXPECT_EQ(factory->Reserved(), E_NOTIMPL);
    // Switched off after the factory was made, so the choice must fall at the call and not at
    // creation.
    QORBmSwitches::Set(QORBmSwitch::Engine, 0);
    ZUVICbiRootSet_var rootSet;
    EXPECT_EQ(factory->CreateRootSet(container, rootSet), S_FALSE);
    EXPECT_EQ(factory->CreateRootSet(container, rootSet), S_FALSE);
    // The extra parentheses keep the comma inside the braces from splitting the macro argument.
    // Two entries show that both calls arrived with the container unchanged.
    EXPECT_EQ(OlderFactory::containers, (Objects{container, container}));
}
