// Behaviour instances: their link, their views of IOs and services, and the values that each keeps for itself.

#include "core/behavior/QORIBmeCoreBehaviorInstance.h"
#include "core/data/QORIBmeCoreDataEntity.h"
#include "core/data/QORIBmeCoreIO.h"
#include "core/entity/QORIBmeCoreEntityReference.h"
#include "core/entity/QORIBmeCoreErrors.h"
#include "core/procedure/QORIBmeCoreService.h"
#include "host/feature/link/ZUVOmbRelationalBrowseServices.h"
#include "host/feature/model/LifeCycleObject.h"
#include "host/feature/model/ZUVIAlias.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "host/plm/ZUVIPLMComponent.h"
#include "interfaces/data/QORIBmDataEntityFilter.h"
#include "interfaces/support/QORBmArrayItemIndexes.h"
#include "interfaces/support/QORBmSwitches.h"
#include "service/QORBmDumpServices.h"
#include "shared/QORBmeFrontAndCore.h"
#include "support/ModelFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A cell with two occurrences of a gripper, which has the IOs "Open" and "Pads[2,3]" and the service "Grip".
class BehaviorInstance : public ModelFixture {
protected:
    using LinkStatus = QORBmeLinkStatus;

    // Left is added before Right, which fixes their places in the list of instances. The gripper
    // gets its IOs and its service before the behaviour of the cell is asked for in the last line.
    BehaviorInstance() {
        const auto cell = Session().CreateProduct("Cell", WUNResourceType::Organizational);
        const auto gripper = Session().CreateProduct("Gripper", WUNResourceType::Tool);
        Session().AddInstance(cell, gripper, "Left");
        Session().AddInstance(cell, gripper, "Right");
        AddIO("Open", DataType::Boolean, QORBmIODirection::In, Gripper());
        EXPECT_OK(AddIO("Pads", DataType::Integer, QORBmIODirection::Out, Gripper())->SetDataDefinition("[2,3]"));
        AddService("Grip");
        Cell();
    }

    ZUVBaseUnknown_var Product(std::string_view name) { return Session().FindProduct(name); }
    QORIBmBehavior_var Cell() { return BehaviorOf(Product("Cell")); }
    QORIBmBehavior_var Gripper() { return BehaviorOf(Product("Gripper")); }
    // Lists count from one. The instance is looked up anew at each call, so once Left is removed
    // this gives what was Right, and a test that needs the old object must keep it beforehand.
    QORIBmBehaviorInstance_var Left() { return Instances()[1]; }
    QORIBmBehaviorInstance_var Right() { return Instances()[2]; }

    ZUVListValZUVBaseUnknown_var Instances() {
        ZUVListValZUVBaseUnknown_var instances;
        EXPECT_OK(QORIBmInstantiator_var(Cell())->ListBehaviorInstances(instances));
        return instances;
    }

    // The service and the main procedure that it is made from share one name.
    QORIBmService_var AddService(const ZUVUnicodeString& name) {
        QORIBmService_var service;
        const QORIBmMainProcedure_var procedure = AddProcedure(name, Gripper());
        EXPECT_OK(procedure->CreateService(name, QORBmServiceType::Type0, service));
        return service;
    }

    static QORIBmeCoreBehaviorInstance_var Core(const QORIBmBehaviorInstance_var& instance) { return CoreOf(instance); }

    // Without expanding, an array counts as one entry: the gripper lists "Open" and "Pads".
    // Expanded, "Pads" gives way to its six items, which makes seven entries.
    static ZUVListValZUVBaseUnknown_var IOsOf(const QORIBmBehaviorInterface_var& owner, bool expandArrays = false) {
        ZUVListValZUVBaseUnknown_var ios;
        EXPECT_OK(owner->ListIOs(ios, expandArrays));
        return ios;
    }

    static ZUVListValZUVBaseUnknown_var ServicesOf(const QORIBmBehaviorInterface_var& owner) {
        ZUVListValZUVBaseUnknown_var services;
        EXPECT_OK(owner->ListServices(services));
        return services;
    }

    static QORIBmExternalIO_var Open(const QORIBmBehaviorInterface_var& owner) { return IOsOf(owner)[1]; }
    static QORIBmExternalIO_var Pads(const QORIBmBehaviorInterface_var& owner) { return IOsOf(owner)[2]; }
    static QORIBmService_var Grip(const QORIBmBehaviorInterface_var& owner) { return ServicesOf(owner)[1]; }

    // Row and column count from one, and items are numbered row by row. In "[2,3]" the item at row
    // r and column c has the position (r - 1) * 3 + c, so [1,2] is 2 and [2,3] is 6. The tests
    // that read stored positions rely on this.
    static QORIBmExternalIO_var Pad(const QORIBmBehaviorInterface_var& owner, int row, int column) {
        const int indexes[] = {row, column};
        QORIBmExternalIO_var item;
        EXPECT_OK(Pads(owner)->GetItemByIndexes(indexes, 2, item));
        return item;
    }

    static ZUVListValZUVBaseUnknown_var MappedTo(const QORIBmExternalIO_var& io) {
        ZUVListValZUVBaseUnknown_var ios;
        EXPECT_OK(io->ListMappedIOs(ios));
        return ios;
    }

    static void SetNote(const QORIBmEntity_var& entity, const char* note) {
        EXPECT_OK(entity->SetApplicativeValue("Note", note));
    }

    // Accepts any success, since reading an absent value gives S_FALSE; the note then stays empty.
    // The text is copied into a std::string because its buffer goes with the local.
    static std::string NoteOf(const QORIBmEntity_var& entity) {
        ZUVUnicodeString note;
        EXPECT_TRUE(SUCCEEDED(entity->GetApplicativeValue("Note", note)));
        return note.Bytes();
    }

    /// The position of each data feature that an instance stores.
    static std::vector<int> StoredPositions(const QORIBmBehaviorInstance_var& instance) {
        // Position 0 stands for an IO or a service as a whole, and n for item n of an array. The
        // positions come in the stored order, without sorting, so the expected lists check that
        // order too.
        const ZUVISpecObject_var feature = CoreOf(instance);
        std::vector<int> positions;
        for (const ZUVISpecObject_var& data : feature->ListSpecObjects(feature->GetAttrKey("EntityInstanceData"))) {
            positions.push_back(data->GetInteger(data->GetAttrKey("Position")));
        }
        return positions;
    }
};

TEST_F(BehaviorInstance, LeadsToItsBehaviorAndItsOccurrence) {
    ASSERT_EQ(Instances().Size(), 2);
    QORIBmBehavior_var behavior;
    EXPECT_OK(Right()->GetBehavior(behavior));
    EXPECT_EQ(behavior, Gripper());

    ZUVIPLMNavOccurrence_var occurrence;
    EXPECT_OK(Right()->ResolveBehaviorLink(occurrence));
    EXPECT_EQ(occurrence, Session().FindOccurrence("Cell/Right"));

    ZUVList<ZUVIPLMComponent_var> components;
    // The link leads through product instances, so the list has the instance and not the
    // occurrence itself.
    EXPECT_OK(Core(Right())->ListLinkedComponents(components));
    EXPECT_THAT(components, ElementsAre(occurrence->GetInstance()));

    ZUVUnicodeString status;
    // With a sound link the status is just the name of the behaviour; the tests of an unloaded
    // behaviour and of one without a runtime show the other texts.
    EXPECT_OK(Right()->GetDisplayStatus(status));
    EXPECT_EQ(status, "Behavior_Gripper");
}

TEST_F(BehaviorInstance, AtTheTopOfItsOwnProductLeadsToTheRootOccurrence) {
    const ZUVIPLMNavOccurrence_var top = Session().FindOccurrence("Gripper");
    QORIBmBehaviorInstance_var instance;
    // The behaviour is instantiated in itself, at the root of its own product. No product instance
    // lies on the way, so the list of components stays empty although the link resolves.
    ASSERT_OK(QORIBmInstantiator_var(Gripper())->Instantiate(top, Gripper(), &instance));
    ZUVIPLMNavOccurrence_var occurrence;
    EXPECT_OK(instance->ResolveBehaviorLink(occurrence));
    EXPECT_EQ(occurrence, top);
    ZUVList<ZUVIPLMComponent_var> components;
    EXPECT_OK(Core(instance)->ListLinkedComponents(components));
    EXPECT_THAT(components, IsEmpty());
}

TEST_F(BehaviorInstance, DeeperDownLeadsThroughEveryProductInstanceOnTheWay) {
    const auto line = Session().CreateProduct("Line", WUNResourceType::Organizational);
    Session().AddInstance(line, Session().FindProduct("Cell"), "Station");
    const ZUVIPLMNavOccurrence_var left = Session().FindOccurrence("Line/Station/Left");
    QORIBmBehaviorInstance_var instance;
    ASSERT_OK(QORIBmInstantiator_var(BehaviorOf(line))->Instantiate(left, Gripper(), &instance));
    ZUVList<ZUVIPLMComponent_var> components;
    EXPECT_OK(Core(instance)->ListLinkedComponents(components));
    // The path runs from the top down: Station first, then Left.
    EXPECT_THAT(components, ElementsAre(Session().FindOccurrence("Line/Station")->GetInstance(), left->GetInstance()));
    // The list must be empty on entry. Here it still holds the two components of the first call,
    // so the second is refused.
    EXPECT_EQ(Core(instance)->ListLinkedComponents(components), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 1);
    ZUVIPLMNavOccurrence_var occurrence;
    EXPECT_OK(instance->ResolveBehaviorLink(occurrence));
    EXPECT_EQ(occurrence, left);
}

TEST_F(BehaviorInstance, OfAContextualBehaviorLeadsToTheOccurrenceThatItDescribes) {
    const auto left = Session().FindOccurrence("Cell/Left");
    QORIBmBehavior_var contextual;
    // Creating the contextual behaviour also gives it an instance in the resource, since the next
    // call finds one without creating it.
    ASSERT_OK(QORIBmBehavioral_var(left)->GetBehaviorInContext(Product("Cell"), contextual, /*create=*/true));
    QORIBmBehaviorInstance_var instance;
    ASSERT_OK(contextual->GetBehaviorInstanceInResource(instance, /*create=*/false));

    ZUVIPLMNavOccurrence_var occurrence;
    EXPECT_OK(instance->ResolveBehaviorLink(occurrence));
    EXPECT_EQ(occurrence, left);
}

TEST_F(BehaviorInstance, ShowsEachIOAndItemThroughAViewOfItsOwn) {
    EXPECT_THAT(AliasesOf(IOsOf(Left())), ElementsAre("Open", "Pads"));
    EXPECT_THAT(AliasesOf(IOsOf(Left(), /*expandArrays=*/true)),
                ElementsAre("Open", "Pads[1,1]", "Pads[1,2]", "Pads[1,3]", "Pads[2,1]", "Pads[2,2]", "Pads[2,3]"));

    // Both a plain IO and an item make the round trip: definition to view and back to definition.
    // The view found from Left must be the very object that its listing gives, and the one found
    // from Right another.
    for (const auto& [definition, view] :
         {std::pair(Open(Gripper()), Open(Left())), std::pair(Pad(Gripper(), 2, 1), Pad(Left(), 2, 1))}) {
        QORIBmExternalIO_var found;
        EXPECT_OK(Left()->GetIOInstance(definition, found));
        EXPECT_EQ(found, view);
        EXPECT_OK(Right()->GetIOInstance(definition, found));
        EXPECT_NE(found, view);
        EXPECT_OK(view->GetExternalIO(found));
        EXPECT_EQ(found, definition);

        QORIBmBehaviorInterface_var owner;
        EXPECT_OK(view->GetOwnerBehaviorInterface(owner));
        EXPECT_EQ(owner, Left());
        EXPECT_FALSE(view->IsDefinitionSide());
        EXPECT_EQ(view->IsA(), "QORBmeExternalIOInst");
    }

    // Starts with a valid view, so the null below shows that a lookup that fails also clears the
    // output.
    QORIBmExternalIO_var none = Open(Left());
    EXPECT_EQ(Left()->GetIOInstance(AddIO("Foreign", DataType::Boolean, QORBmIODirection::In), none), E_FAIL);
    EXPECT_EQ(none, nullptr);
    // A scalar has no items at all and gives E_FAIL; the array has six, so position 7 is out of
    // range and gives E_INVALIDARG.
    EXPECT_EQ(Open(Left())->GetItemByPosition(1, none), E_FAIL);
    EXPECT_EQ(Pads(Left())->GetItemByPosition(7, none), E_INVALIDARG);
}

TEST_F(BehaviorInstance, WritesThroughAViewChangeTheDefinition) {
    // There is one name, kept by the definition, so a rename through Left shows on Right.
    EXPECT_OK(Open(Left())->SetName("Release"));
    EXPECT_THAT(AliasesOf(IOsOf(Right())), ElementsAre("Release", "Pads"));

    auto type = QORBmServiceType::Type0;
    EXPECT_OK(Grip(Left())->SetServiceType(QORBmServiceType::Type1));
    // The value 2 is refused, and the definition keeps the type that was set just before.
    EXPECT_EQ(Grip(Left())->SetServiceType(static_cast<QORBmServiceType>(2)), E_INVALIDARG);
    EXPECT_OK(Grip(Gripper())->GetServiceType(type));
    EXPECT_EQ(type, QORBmServiceType::Type1);
    EXPECT_OK(Grip(Right())->SetServiceType(QORBmServiceType::Type0));
    EXPECT_OK(Grip(Gripper())->GetServiceType(type));
    EXPECT_EQ(type, QORBmServiceType::Type0);
    EXPECT_EQ(QORIBmeCoreService_var(CoreOf(Grip(Left())))->SetName("Other"), E_NOTIMPL);
    EXPECT_THAT(AliasesOf(ServicesOf(Gripper())), ElementsAre("Grip"));
}

TEST_F(BehaviorInstance, ServicesAreHandedOnlyToTheInstancesOfTheirBehavior) {
    EXPECT_EQ(QORIBmeCoreService_var(CoreOf(Grip(Left())))->ListServiceInstances(), S_FALSE);
    EXPECT_THAT(AliasesOf(ServicesOf(Left())), ElementsAre("Grip"));

    const QORIBmMainProcedure_var procedure = AddProcedure("Cycle", Cell());
    QORIBmService_var cycle;
    ASSERT_OK(procedure->CreateService("Cycle", QORBmServiceType::Type0, cycle));
    EXPECT_OK(QORIBmeCoreService_var(CoreOf(cycle))->ListServiceInstances());
    EXPECT_THAT(AliasesOf(ServicesOf(Cell())), ElementsAre("Cycle"));
    // Cycle belongs to the cell, so the gripper's instances do not get it.
    EXPECT_THAT(AliasesOf(ServicesOf(Left())), ElementsAre("Grip"));

    // A new service of the gripper is offered at once by both of its instances, each through a view of its own.
    const QORIBmService_var drop = AddService("Drop");
    EXPECT_OK(QORIBmeCoreService_var(CoreOf(drop))->ListServiceInstances());
    for (const QORIBmBehaviorInstance_var& instance : {Left(), Right()}) {
        EXPECT_THAT(AliasesOf(ServicesOf(instance)), ElementsAre("Grip", "Drop"));
        QORIBmService_var view;
        EXPECT_OK(instance->GetServiceInstance(drop, view));
        EXPECT_NE(view, drop);
    }
    // Two views that both differ from the service might still be one object; this rules that out.
    EXPECT_NE(ServicesOf(Left())[2], ServicesOf(Right())[2]);
}

TEST_F(BehaviorInstance, OffersTheServicesOfItsBehavior) {
    QORIBmService_var view;
    ASSERT_OK(Left()->GetServiceInstance(Grip(Gripper()), view));
    EXPECT_EQ(view, Grip(Left()));
    // A view of a service is a transient entity that is neither checked nor a data entity.
    const ZUVBaseUnknown_var core = CoreOf(view);
    // Converting to a _var asks for the interface and gives null where the object lacks it, so
    // each condition is an interface check.
    EXPECT_TRUE(QORIBmeCoreTransientEntity_var(core) && QORIBmeCoreService_var(core));
    EXPECT_FALSE(QORIBmeCoreErrors_var(core) || QORIBmeCoreDataEntity_var(core));
    // Its name is that of the service; its type is, and so changes it.
    const QORIBmeCoreService_var asService = core;
    EXPECT_EQ(asService->SetName("Hold"), E_NOTIMPL);
    ZUVUnicodeString name;
    EXPECT_OK(asService->GetName(name));
    EXPECT_EQ(name, "Grip");
    EXPECT_OK(asService->SetServiceType(QORBmServiceType::Type1));
    auto type = QORBmServiceType::Type0;
    EXPECT_OK(Grip(Gripper())->GetServiceType(type));
    EXPECT_EQ(type, QORBmServiceType::Type1);

    // The list needs the common interface as its element type, because one entry is a behaviour
    // and the other an instance. Both lead to the same service, but each names itself as the
    // owner.
    for (const QORIBmBehaviorInterface_var& owner : std::vector<QORIBmBehaviorInterface_var>{Gripper(), Left()}) {
        QORIBmService_var definition;
        EXPECT_OK(Grip(owner)->GetPublicService(definition));
        EXPECT_EQ(definition, Grip(Gripper()));
        QORIBmBehaviorInterface_var offeredBy;
        EXPECT_OK(Grip(owner)->GetBehaviorInterface(offeredBy));
        EXPECT_EQ(offeredBy, owner);

        QORIBmMainProcedure_var procedure;
        ASSERT_OK(Grip(owner)->GetMainProcedure(procedure));
        EXPECT_OK(procedure->GetService(definition));
        EXPECT_EQ(definition, Grip(Gripper()));
    }
}

TEST_F(BehaviorInstance, FollowsTheIOsAndServicesOfItsBehaviorThroughUndoAndRedo) {
    // The notes give Left stored data for a scalar, an item and a service, so that the change has
    // something of each kind to take away.
    SetNote(Open(Left()), "io");
    SetNote(Pad(Left(), 1, 2), "item");
    SetNote(Grip(Left()), "service");
    // Kept across the change to check that undo revives this same view and does not make another.
    const QORIBmExternalIO_var open = Open(Left());
    // One transaction, so a single undo or redo covers all the steps.
    Session().Transact([&] {
        QORIBmMainProcedure_var procedure;
        EXPECT_OK(Grip(Gripper())->GetMainProcedure(procedure));
        // This is what takes Grip out of the offered services; nothing else in the transaction
        // touches it.
        EXPECT_OK(procedure->SetType1());
        // IOsOf returns a list of its own, so removing an IO does not disturb the loop.
        for (const ZUVBaseUnknown_var& io : IOsOf(Gripper())) Remove(io);
        AddIO("Force", DataType::Double, QORBmIODirection::In, Gripper());
        AddService("Drop");
    });
    const auto expectChanged = [&] {
        EXPECT_THAT(AliasesOf(IOsOf(Left())), ElementsAre("Force"));
        EXPECT_THAT(AliasesOf(ServicesOf(Right())), ElementsAre("Drop"));
        EXPECT_THAT(StoredPositions(Left()), IsEmpty());
        // The pointer itself stays set; IsNull tells that the view behind it is no longer alive.
        EXPECT_TRUE(open->IsNull());
    };
    expectChanged();

    ASSERT_OK(Session().Undo());
    EXPECT_THAT(AliasesOf(IOsOf(Left())), ElementsAre("Open", "Pads"));
    EXPECT_EQ(NoteOf(open), "io");
    EXPECT_EQ(NoteOf(Pad(Left(), 1, 2)), "item");
    EXPECT_EQ(NoteOf(Grip(Left())), "service");

    ASSERT_OK(Session().Redo());
    expectChanged();
}

TEST_F(BehaviorInstance, HasNoViewOfARemovedIOUntilTheUndo) {
    const QORIBmExternalIO_var open = Open(Gripper());
    const QORIBmExternalIO_var view = Open(Left());
    // The removal is in a transaction, so the view can come back with the undo.
    Session().Transact([&] { Remove(open); });
    QORIBmExternalIO_var found = view;
    EXPECT_EQ(Left()->GetIOInstance(open, found), E_FAIL);
    EXPECT_FALSE(found);
    EXPECT_TRUE(TookBanner("Expecting valid pointer")) << "the removed IO is asked whether it is an item";
    EXPECT_OK(Session().Undo());
    EXPECT_OK(Left()->GetIOInstance(open, found));
    EXPECT_EQ(found, view);
}

TEST_F(BehaviorInstance, TheViewsOfAnIOThatIsDeletedForGoodGoWithIt) {
    const ZUVIAlias_var left = Open(Left()), right = Open(Right());
    // Unlike in the test before, no transaction surrounds the removal, so there is no undo to keep
    // the views for. The two held pointers still answer, with the alias of a dead object.
    Remove(Open(Gripper()));
    for (const auto& view : {left, right}) EXPECT_EQ(view->GetAlias(), "Dead");
}

TEST_F(BehaviorInstance, StoresDataOnlyForAValueAndUndoesThat) {
    const QORIBmeCoreTransientEntity_var view = CoreOf(Open(Left()));
    // Reading must not create data: the view is still without any afterwards.
    EXPECT_EQ(NoteOf(Open(Left())), "");
    EXPECT_FALSE(view->IsConcretized());
    // Holds another entity at first, so the null below shows that GetData clears the output when
    // there is nothing.
    QORIBmeCoreEntity_var data = CoreOf(Left());
    EXPECT_EQ(view->GetData(data, /*create=*/false), S_FALSE);
    EXPECT_EQ(data, nullptr);

    Session().Transact([&] { SetNote(Open(Left()), "first"); });
    ASSERT_OK(view->GetData(data, /*create=*/false));
    EXPECT_THAT(StoredPositions(Left()), ElementsAre(0));

    ASSERT_OK(Session().Undo());
    EXPECT_FALSE(view->IsConcretized());
    EXPECT_THAT(StoredPositions(Left()), IsEmpty());

    ASSERT_OK(Session().Redo());
    QORIBmeCoreEntity_var again;
    ASSERT_OK(view->GetData(again, /*create=*/false));
    // Redo brings back the same data feature, and the view is bound to it again.
    EXPECT_EQ(again, data);
    EXPECT_EQ(NoteOf(Open(Left())), "first");
}

TEST_F(BehaviorInstance, KeepsItsValuesApartWhicheverDocumentIsLoadedFirst) {
    SetNote(Open(Left()), "left");
    SetNote(Open(Right()), "right");
    SetNote(Grip(Right()), "service");

    // The empty order means that the session loads everything itself. In the others only the
    // structure is loaded, and the test loads the two products in the order given.
    const std::vector<std::string_view> orders[] = {{"Cell", "Gripper"}, {"Gripper", "Cell"}, {}};
    for (const auto& order : orders) {
        SaveAndReopen(order.empty() ? ZUVSession::LoadScope::Everything : ZUVSession::LoadScope::StructureOnly);
        for (const std::string_view product : order) ASSERT_OK(Session().Load(Product(product)));

        EXPECT_THAT(AliasesOf(IOsOf(Left())), ElementsAre("Open", "Pads"));
        EXPECT_THAT(AliasesOf(ServicesOf(Left())), ElementsAre("Grip"));
        EXPECT_EQ(NoteOf(Open(Left())), "left");
        EXPECT_EQ(NoteOf(Open(Right())), "right");
        // The definition has no note, so the values written through the views stayed with the
        // instances.
        EXPECT_EQ(NoteOf(Open(Gripper())), "");
        EXPECT_EQ(NoteOf(Grip(Left())), "");
        EXPECT_EQ(NoteOf(Grip(Right())), "service");
    }

    // A workspace initialisation that reaches the instance again binds nothing twice.
    SetNote(Pad(Left(), 1, 2), "worn");
    // The views are compared as objects: a second initialisation must find them and not build new
    // ones. The item's note adds position 2 to the 0 of "Open".
    const ZUVListValZUVBaseUnknown_var views = IOsOf(Left(), /*expandArrays=*/true);
    EXPECT_OK(Core(Left())->InitEntityInstances());
    EXPECT_EQ(IOsOf(Left(), /*expandArrays=*/true), views);
    EXPECT_EQ(NoteOf(Pad(Left(), 1, 2)), "worn");
    EXPECT_THAT(StoredPositions(Left()), ElementsAre(0, 2));
}

TEST_F(BehaviorInstance, AValueOnOneItemSurvivesShrinkingUndoSaveAndLoad) {
    const QORIBmExternalIO_var item = Pad(Left(), 1, 2);
    SetNote(item, "worn");
    // Item [1,2] is the second one in its array. Only its own data is stored, none for the array.
    EXPECT_THAT(StoredPositions(Left()), ElementsAre(2));
    EXPECT_THAT(StoredPositions(Right()), IsEmpty());

    // In "[1,1]" only position 1 is left, so the item at position 2 dies.
    Session().Transact([&] { EXPECT_OK(Pads(Gripper())->SetDataDefinition("[1,1]")); });
    EXPECT_TRUE(item->IsNull());
    EXPECT_THAT(AliasesOf(IOsOf(Left(), /*expandArrays=*/true)), ElementsAre("Open", "Pads[1,1]"));

    ASSERT_OK(Session().Undo());
    EXPECT_EQ(Pad(Left(), 1, 2), item);
    EXPECT_EQ(NoteOf(item), "worn");

    // After a reload the note must be found from the stored data, by the position of its item.
    SaveAndReopen();
    EXPECT_EQ(NoteOf(Pad(Left(), 1, 2)), "worn");
    EXPECT_EQ(NoteOf(Pad(Left(), 2, 1)), "");
    EXPECT_EQ(NoteOf(Pad(Right(), 1, 2)), "");
    EXPECT_THAT(StoredPositions(Left()), ElementsAre(2));
}

TEST_F(BehaviorInstance, RemovingTheDataOfAnArrayViewRemovesThatOfEveryItemToo) {
    const QORIBmExternalIO_var items[] = {Pad(Left(), 1, 2), Pad(Left(), 2, 3)};
    SetNote(Pads(Left()), "array");
    for (const auto& item : items) SetNote(item, "item");
    SetNote(Pad(Right(), 1, 2), "other");
    // The array itself is 0, [1,2] is 2 and [2,3] is (2 - 1) * 3 + 3 = 6.
    EXPECT_THAT(StoredPositions(Left()), ElementsAre(0, 2, 6));

    Session().Transact([&] { QORIBmeCoreIO_var(CoreOf(Pads(Left())))->RemoveItemData(); });
    EXPECT_THAT(StoredPositions(Left()), IsEmpty());
    EXPECT_THAT(StoredPositions(Right()), ElementsAre(2));
    // A view still counts as concretized after its data was removed in this way, so IsConcretized
    // does not tell whether living data is there.
    for (const auto& item : items) EXPECT_TRUE(QORIBmeCoreTransientEntity_var(CoreOf(item))->IsConcretized());
}

TEST_F(BehaviorInstance, DataThatLostItsOwnerMeanwhileGoesWithTheNextCreation) {
    SetNote(Open(Left()), "of a removed IO");
    SetNote(Pad(Left(), 1, 2), "kept");
    SetNote(Pad(Left(), 2, 2), "beyond the end");
    // While unloaded, the cell's instances do not follow the changes to the gripper below, so some
    // of their data is left without an owner.
    ASSERT_OK(Session().Unload(Product("Cell")));
    EXPECT_OK(Pads(Gripper())->SetDataDefinition("[1,3]"));
    Remove(Open(Gripper()));
    ASSERT_OK(Session().Load(Product("Cell")));
    // Loading alone removes nothing. In "[1,3]" position 2 still exists, while 5, once [2,2], lies
    // beyond the end, and the 0 belonged to the removed "Open".
    EXPECT_THAT(StoredPositions(Left()), ElementsAre(0, 2, 5));

    // The variable itself is of no interest: creating an entity in the cell is what triggers the
    // clean-up.
    AddVariable("any", DataType::Integer, Cell());
    EXPECT_THAT(StoredPositions(Left()), ElementsAre(2));
}

TEST_F(BehaviorInstance, OfTwoDataForOneIOTheFirstInTheListIsBoundAndTheOtherStays) {
    SetNote(Open(Left()), "original");
    const ZUVISpecObject_var instance = CoreOf(Left());
    const auto key = instance->GetAttrKey("EntityInstanceData");
    const ZUVISpecObject_var original = instance->GetSpecObject(key);
    const ZUVISpecObject_var copy = ZUVSpecObjServices::DeepCopy(original, original->GetFeatContainer());
    ASSERT_OK(QORIBmeCoreEntity_var(copy)->SetApplicativeValue("Note", "copy"));
    // Inserted at 1, the copy stands ahead of the original. Both belong to the same IO and have
    // the position 0, so the order decides which is bound.
    ASSERT_OK(instance->InsertSpecObject(key, copy, 1));

    SaveAndReopen();
    EXPECT_EQ(NoteOf(Open(Left())), "copy");
    AddVariable("any", DataType::Integer, Cell());
    // The surplus data still has an IO to belong to, so the clean-up leaves it, unlike data whose
    // IO is gone.
    EXPECT_THAT(StoredPositions(Left()), ElementsAre(0, 0));
}

TEST_F(BehaviorInstance, ItemDataOfAnIOThatIsNoArrayAnyMoreDoesNotStopTheLoad) {
    SetNote(Pad(Left(), 1, 2), "worn");
    // "Pads" is a scalar now, so the stored position 2 has no item to go to. The load must pass
    // over it and still build the services.
    EXPECT_OK(Pads(Gripper())->UnsetDataDefinition());
    SaveAndReopen();
    EXPECT_THAT(AliasesOf(ServicesOf(Left())), ElementsAre("Grip"));

    AddVariable("any", DataType::Integer, Cell());
    EXPECT_THAT(StoredPositions(Left()), IsEmpty());
}

TEST_F(BehaviorInstance, ItemDataOfWhatIsNoIOIsLeftAsItIs) {
    SetNote(Grip(Left()), "service");
    // Stored after the service's note, so the service's data comes first in the list and is the
    // one fetched below.
    SetNote(Open(Left()), "open");
    const ZUVISpecObject_var instance = CoreOf(Left());
    const ZUVISpecObject_var data = instance->GetSpecObject(instance->GetAttrKey("EntityInstanceData"));
    // Position 3 claims an item, but a service has none, so the data cannot be bound at the next
    // load. It is not removed either, as the last check shows.
    ASSERT_OK(data->SetInteger(data->GetAttrKey("Position"), 3));

    SaveAndReopen();
    EXPECT_EQ(NoteOf(Grip(Left())), "");
    EXPECT_EQ(NoteOf(Open(Left())), "open");
    AddVariable("any", DataType::Integer, Cell());
    EXPECT_THAT(StoredPositions(Left()), ElementsAre(3, 0));
}

TEST_F(BehaviorInstance, WithoutItsBehaviorBuildsNothing) {
    const ZUVISpecObject_var left = CoreOf(Left());
    // With the link to the behaviour gone there is nothing to build views from, which both calls
    // below must take as success.
    ASSERT_OK(left->Unset(left->GetAttrKey("Behavior")));
    EXPECT_OK(Core(Left())->RefreshEntityInstances());
    EXPECT_OK(Core(Left())->InitEntityInstances());
    EXPECT_THAT(StoredPositions(Left()), IsEmpty());
}

TEST_F(BehaviorInstance, WarnsWhileItsBehaviorIsUnloadedAndRecovers) {
    SetNote(Pad(Left(), 1, 2), "worn");
    const QORIBmExternalIO_var oldView = Open(Left());
    EXPECT_EQ(ProblemOf(Cell()), "");

    ASSERT_OK(Session().Unload(Product("Gripper")));
    const std::string notLoaded = Message("BMError_ChildBehaviorLinkNotLoaded");
    // Two instances of the gripper, one message each, joined by a carriage return.
    EXPECT_EQ(ProblemOf(Cell()), notLoaded + "\r" + notLoaded);
    // Starts as true, so the false below was really written: an unloaded child is a warning and
    // not an error.
    bool inError = true;
    EXPECT_OK(QORIBmCommon_var(Cell())->IsInError(inError));
    EXPECT_FALSE(inError);
    EXPECT_EQ(Core(Left())->GetBehaviorLinkStatus(), LinkStatus::NotLoaded);
    ZUVUnicodeString status;
    EXPECT_EQ(Left()->GetDisplayStatus(status), S_FALSE);
    EXPECT_EQ(status, "NOT LOADED");
    EXPECT_THAT(IOsOf(Left()), IsEmpty());
    // The problem is reported by the cell; the instance asked by itself has none to give.
    EXPECT_EQ(QORIBmeCoreErrors_var(Core(Left()))->CheckErrors(Severity::ErrorOrWarning, nullptr, nullptr), S_FALSE);

    ASSERT_OK(Session().Load(Product("Gripper")));
    EXPECT_EQ(ProblemOf(Cell()), "");
    EXPECT_THAT(AliasesOf(IOsOf(Left())), ElementsAre("Open", "Pads"));
    // The notes are stored with the cell, which stayed loaded, so they return with the new views,
    // though the old views are dead.
    EXPECT_EQ(NoteOf(Pad(Left(), 1, 2)), "worn");
    EXPECT_TRUE(oldView->IsNull());
}

TEST_F(BehaviorInstance, TellsWhenItsBehaviorHasNoRuntime) {
    QORBmSwitches::Set(QORBmSwitch::PartialRuntime, 0);
    // A named object, so it lives to the end of the test and covers the reload. Both settings come
    // before the reload so that the behaviour is opened under them.
    const WithoutInitClass installation("WUNPLMBmWorkspaceResourceDefault");
    SaveAndReopen();
    ZUVUnicodeString status;
    EXPECT_EQ(Left()->GetDisplayStatus(status), S_FALSE);
    EXPECT_EQ(status, "RUNTIME NOT AVAILABLE");
    EXPECT_EQ(Core(Left())->GetBehaviorLinkStatus(), LinkStatus::NoRuntime);
    // Having no runtime does not break the link: valid and NoRuntime hold together.
    EXPECT_TRUE(Core(Left())->IsBehaviorLinkValid());

    // Still a valid link, but an error of the cell, which names each occurrence.
    const auto withoutRuntime = [&](std::string_view path) {
        return Message("BMError_ChildBehaviorWithoutAvailableRuntime",
                       {QORBmDumpServices::GetUserIdentificationString(Session().FindOccurrence(path))});
    };
    EXPECT_EQ(ProblemOf(Cell()), withoutRuntime("Cell/Left") + "\r" + withoutRuntime("Cell/Right"));
    // Asked for warnings alone, the cell has none, because this problem counts as an error.
    EXPECT_EQ(QORIBmeCoreErrors_var(CoreOf(Cell()))->CheckErrors(Severity::Warning, nullptr, nullptr), S_FALSE);
}

TEST_F(BehaviorInstance, IsBrokenOnceItsOccurrenceIsDeletedUntilTheLinkageCheckRemovesIt) {
    const QORIBmExternalIO_var start = AddIO("Start", DataType::Boolean, QORBmIODirection::In, Cell());
    ASSERT_OK(start->CreateMappingTo(Open(Left())));
    ASSERT_OK(start->CreateMappingTo(Open(Right())));
    // Unloaded first, so that the cell's behaviour is not there to follow the deletion and its
    // instance keeps a link to an occurrence that is gone.
    ASSERT_OK(Session().Unload(Product("Cell")));
    ASSERT_OK(Session().Remove(Session().FindOccurrence("Cell/Left")));
    ASSERT_OK(Session().Load(Product("Cell")));
    EXPECT_EQ(Core(Left())->GetBehaviorLinkStatus(), LinkStatus::Broken);
    EXPECT_EQ(ProblemOf(Cell()), Message("BMError_ChildBehaviorLinkBroken"));
    ZUVIPLMNavOccurrence_var occurrence;
    EXPECT_EQ(Left()->ResolveBehaviorLink(occurrence), S_FALSE);
    EXPECT_THAT(MappedTo(Open(Right())), ElementsAre(IOsOf(Cell())[1]));

    // Fetched before the check: once Left is removed, the list has one entry and Right() would ask
    // for a second.
    const QORIBmBehaviorInstance_var right = Right();
    EXPECT_OK(Cell()->RunLinkageCheck());
    EXPECT_THAT(Instances(), ElementsAre(right));
    EXPECT_EQ(ProblemOf(Cell()), "");
}

TEST_F(BehaviorInstance, HasTheProblemOfItsBehaviorEvenInACycle) {
    // The gripper now contains an instance of itself, so a check that followed children without
    // end would never return.
    ASSERT_OK(QORIBmInstantiator_var(Gripper())->Instantiate(Session().FindOccurrence("Gripper"), Gripper()));
    EXPECT_EQ(ProblemOf(Left()), "");

    AddWait("Open +", BodyOf(AddProcedure("Faulty", Gripper())));
    EXPECT_NE(ProblemOf(Gripper()), "");
    EXPECT_EQ(ProblemOf(Left()), ProblemOf(Gripper()));
    EXPECT_EQ(ProblemOf(Cell()), Message("BMError_ChildInError", {"Left"}));
}

TEST_F(BehaviorInstance, TakesItsMappingsAndViewsAlongWhenRemoved) {
    const QORIBmExternalIO_var start = AddIO("Start", DataType::Boolean, QORBmIODirection::In, Cell());
    // Both views are fetched now, since after the removal Left() would give the other instance.
    const QORIBmExternalIO_var left = Open(Left());
    const QORIBmExternalIO_var right = Open(Right());
    ASSERT_OK(start->CreateMappingTo(left));
    ASSERT_OK(start->CreateMappingTo(right));

    Session().Transact([&] { EXPECT_OK(QORIBmInstantiator_var(Cell())->RemoveBehaviorInstance(Left())); });
    EXPECT_TRUE(left->IsNull());
    EXPECT_THAT(MappedTo(start), ElementsAre(right));

    ASSERT_OK(Session().Undo());
    EXPECT_EQ(Open(Left()), left);
    EXPECT_THAT(MappedTo(start), testing::UnorderedElementsAre(left, right));
}

TEST_F(BehaviorInstance, CheckingAHugeArrayMakesNoItems) {
    // Each instance of the gripper could now have 10,000 items of "Pads".
    EXPECT_OK(Pads(Gripper())->SetDataDefinition("[100,100]"));
    const std::size_t before = ZUVBaseUnknown::CountInstances();
    EXPECT_EQ(ProblemOf(Cell()), "");
    // One request makes just that item, at position 10,000. The limit of 1000 is far below the
    // number of items, so building the whole array of even one instance would break it.
    SetNote(Pad(Left(), 100, 100), "last");
    EXPECT_LT(ZUVBaseUnknown::CountInstances() - before, 1000U);
}

TEST_F(BehaviorInstance, LeavesNothingBehindWhenEitherSideIsUnloaded) {
    const auto useAndReload = [&](std::string_view product) {
        SetNote(Pad(Left(), 1, 2), "worn");
        SetNote(Grip(Right()), "service");
        EXPECT_EQ(ProblemOf(Cell()), "");
        EXPECT_OK(Session().Unload(Product(product)));
        EXPECT_OK(Session().Load(Product(product)));
        return ZUVBaseUnknown::CountInstances();
    };
    for (const std::string_view product : {"Gripper", "Cell"}) {
        // The first round lets anything that is created once and stays come into being; the second
        // gives the count that the third must repeat.
        useAndReload(product);
        const std::size_t settled = useAndReload(product);
        EXPECT_EQ(useAndReload(product), settled) << product;
    }
}

TEST_F(BehaviorInstance, AnArrayViewMakesItsItemsOnRequestWithinTheSizeOfItsDefinition) {
    const QORIBmExternalIO_var definition = AddIO("Fingers", DataType::Integer, QORBmIODirection::In, Gripper());
    ASSERT_OK(definition->SetDataDefinition("[3]"));
    const QORIBmExternalIO_var array = IOsOf(Left())[3];
    const QORIBmeCoreIO_var core = CoreOf(array);
    const std::size_t before = ZUVBaseUnknown::CountInstances();
    EXPECT_OK(core->ResetArrayItems());
    EXPECT_EQ(ZUVBaseUnknown::CountInstances(), before) << "no item before one is asked for";
    for (const auto& [io, expected] :
         {std::pair(array, QORBmIOShape::Array), std::pair(Open(Left()), QORBmIOShape::Scalar)}) {
        // Starts with an answer that neither IO gives, so the check shows that the call wrote it.
        // The type below starts the same way.
        auto shape = QORBmIOShape::ArrayItem;
        EXPECT_OK(io->GetShape(shape));
        EXPECT_EQ(shape, expected);
        auto type = QORIBmeCoreIO::IOType::Procedure;
        EXPECT_OK(QORIBmeCoreIO_var(CoreOf(io))->GetIOType(type));
        EXPECT_EQ(type, QORIBmeCoreIO::IOType::Behavior);
    }
    EXPECT_EQ(QORIBmeCoreErrors_var(core)->CheckErrors(Severity::Warning, nullptr, nullptr), S_FALSE);

    QORIBmExternalIO_var item;
    // Positions run from 1 to 3; the two just outside are tried.
    for (const int outside : {0, 4}) EXPECT_EQ(core->GetItemByPosition(outside, item), E_INVALIDARG) << outside;
    ZUVListValZUVBaseUnknown_var items;
    for (int position = 1; position <= 3; ++position) {
        ASSERT_OK(core->GetItemByPosition(position, item));
        items.Append(item);
    }
    EXPECT_THAT(AliasesOf(items), ElementsAre("Fingers[1]", "Fingers[2]", "Fingers[3]"));
    const QORIBmExternalIO_var third = items[3];
    auto shape = QORBmIOShape::Scalar;
    EXPECT_OK(third->GetShape(shape));
    EXPECT_EQ(shape, QORBmIOShape::ArrayItem);
    EXPECT_TRUE(third->IsArrayItem());
    EXPECT_FALSE(third->IsArray());
    const QORIBmeCoreIO_var thirdCore = CoreOf(third);
    // Null is not accepted as data: the call raises a soft assertion and the item stays without
    // data.
    thirdCore->SetConcreteData(nullptr);
    EXPECT_EQ(TakeSoftAssertions(), 1);
    EXPECT_FALSE(QORIBmeCoreTransientEntity_var(thirdCore)->IsConcretized());

    // Shrinking to two kills the third item, yet the dead view still knows its position 3. Once
    // the array grows to four, asking for position 3 revives the same object.
    ASSERT_OK(definition->SetDataDefinition("[2]"));
    EXPECT_EQ(core->GetItemByPosition(3, item), E_INVALIDARG);
    EXPECT_TRUE(third->IsNull());
    ZUVListValZUVBaseUnknown_var visited;
    EXPECT_OK(array->VisitGroupItems(visited));
    EXPECT_EQ(visited.Size(), 2);
    int position = 0;
    EXPECT_OK(QORIBmeCoreIO_var(CoreOf(third))->GetItemPosition(position));
    EXPECT_EQ(position, 3);

    ASSERT_OK(definition->SetDataDefinition("[4]"));
    ASSERT_OK(core->GetItemByPosition(3, item));
    EXPECT_EQ(item, third);
    EXPECT_FALSE(third->IsNull());
    ASSERT_OK(core->GetItemByPosition(4, item));
    EXPECT_THAT(AliasesOf({item}), ElementsAre("Fingers[4]"));
    // Emptied so that the count of 4 comes from this visit alone.
    visited.RemoveAll();
    EXPECT_OK(array->VisitGroupItems(visited));
    EXPECT_EQ(visited.Size(), 4);
}

TEST_F(BehaviorInstance, AViewAndItsItemsGiveTheFixedAnswersOfWhatOnlyAStoredIOHas) {
    const QORIBmeCoreIO_var view = CoreOf(Pads(Left()));
    const QORIBmeCoreIO_var item = CoreOf(Pad(Left(), 1, 2));
    int position = 7;
    QORIBmExternalIO_var io;
    ZUVListValZUVBaseUnknown_var listed;
    auto type = DataType::Boolean;
    for (const QORIBmeCoreIO_var& core : {view, item}) {
        // All the calls run here, in this order, while the array is filled; the loop below only
        // compares.
        const std::pair<HRESULT, HRESULT> answers[] = {
            {core->SetIOType(QORIBmeCoreIO::IOType::Procedure), E_NOTIMPL},
            {core->AddToBehaviorInstances(), E_NOTIMPL},
            {core->RefreshItems(), E_NOTIMPL},
            {core->BuildItemReferences(), E_NOTIMPL},
            {core->ListReferencingEntities(listed), S_OK},
            {core->AddInitDataTypeDelegation(DataType::Integer, true), E_ACCESSDENIED},
            {core->GetInitDataTypeDelegation(1, type), E_FAIL},
            {QORIBmeCoreErrors_var(core)->CheckErrors(Severity::Warning, nullptr, nullptr), S_FALSE},
        };
        for (const auto& [answer, expected] : answers) EXPECT_EQ(answer, expected);
        EXPECT_FALSE(core->IsDefinitionSide() || core->IsDataTypeDelegated() ||
                     core->HasInitDataTypeDelegation(DataType::Integer));
        EXPECT_EQ(core->GetInitDataTypeDelegationCount(), 0);
        EXPECT_TRUE(QORIBmeCoreErrors_var(core)->IsChildCheckSkipped());
        EXPECT_EQ(QORIBmeCoreErrors_var(core)->GetErrorCacheScope(), ErrorCacheScope::Global);
        QORIBmBehaviorInterface_var owner;
        EXPECT_OK(core->GetOwnerBehaviorInterface(owner));
        EXPECT_EQ(owner, Left());
        // Views of the same IO in different instances share one data set. For the item it is that
        // of the array as well.
        EXPECT_EQ(core->GetDataSet(), QORIBmeCoreIO_var(CoreOf(Pads(Right())))->GetDataSet());
    }
    EXPECT_EQ(listed.Size(), 0);
    EXPECT_EQ(type, DataType::Boolean);

    // Only an item has a place in an array.
    EXPECT_FALSE(view->IsArrayItem());
    EXPECT_EQ(view->GetParentArrayIO(io), S_FALSE);
    EXPECT_FALSE(io);
    EXPECT_EQ(view->GetItemPosition(position), E_UNEXPECTED);
    EXPECT_EQ(view->GetItemIndexes(), nullptr);
    EXPECT_OK(item->GetParentArrayIO(io));
    EXPECT_EQ(io, Pads(Left()));
    EXPECT_OK(item->GetItemPosition(position));
    EXPECT_EQ(position, 2);
    EXPECT_EQ(item->GetItemIndexes()->GetOneBasedIndexesAsString(), "[1,2]");

    // An item has no items of its own, and its data feature is that of an instance.
    EXPECT_EQ(item->VisitGroupItems(listed), S_FALSE);
    EXPECT_EQ(item->GetItemByPosition(1, io), S_FALSE);
    EXPECT_EQ(item->ResetArrayItems(), S_FALSE);
    ZUVString roid = "kept";
    EXPECT_EQ(QORIBmeCoreEntity_var(item)->GetRoidString(roid), S_FALSE);
    EXPECT_EQ(roid, "");
    // None of the refusals above counts as misuse, not even the E_UNEXPECTED for the position of a
    // view that is no item.
    EXPECT_EQ(TakeSoftAssertions(), 0);

    // Clients draw a view and its items as outputs, and may make a view an array unless the narrow scope is on.
    for (const QORIBmExternalIO_var& shown : {Pads(Left()), Pad(Left(), 1, 2)}) {
        ZUVUnicodeString icon;
        EXPECT_OK(shown->GetCustomizedIconName(0, icon));
        EXPECT_EQ(icon, "I_QORBmIOOut");
        EXPECT_TRUE(shown->CanBeArray());
        EXPECT_FALSE(QORIBmDataEntityFilter_var(shown)) << "listings by kind leave the views out";
    }
    // The switch is read when the question is asked, so it also binds views that exist already.
    QORBmSwitches::Set(QORBmSwitch::ArrayVarScope, 1);
    EXPECT_FALSE(Pads(Left())->CanBeArray());
    EXPECT_EQ(Pads(Left())->SetDataDefinition("[4]"), E_INVALIDARG);
}

TEST_F(BehaviorInstance, NumbersItsViewsAndItemsInTheOrderThatTheProcessMadeThem) {
    const auto tagOf = [](const ZUVBaseUnknown_var& view) { return QORIBmeCoreEntity_var(CoreOf(view))->GetTag(); };
    std::vector<std::uint32_t> tags;
    // Left's "Open", "Pads" and "Grip" take 1 to 3 and Right's 4 to 6.
    for (const auto& instance : {Left(), Right()}) {
        for (const ZUVBaseUnknown_var& view : IOsOf(instance)) tags.push_back(tagOf(view));
        tags.push_back(tagOf(Grip(instance)));
    }
    // Items are made one at a time, as they are asked for.
    tags.push_back(tagOf(Pad(Left(), 2, 3)));
    // Asked for second, this item gets 8, although its position 1 comes before the 6 of the other.
    tags.push_back(tagOf(Pad(Left(), 1, 1)));
    EXPECT_THAT(tags, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(BehaviorInstance, AViewAnswersLikeAFeatureOnlyWhereItMustAndAsksItsDataForValues) {
    const QORIBmeCoreEntity_var view = CoreOf(Open(Left()));
    const QORIBmeCoreEntity_var instance = CoreOf(Left());
    ZUVString roid = "kept";
    EXPECT_EQ(view->GetRoidString(roid), S_FALSE);
    EXPECT_EQ(roid, "");
    // Reports success but changes nothing: the ID stays empty.
    EXPECT_OK(view->SetID("Other"));
    EXPECT_EQ(view->GetID(), "");
    EXPECT_FALSE(view->IsLinkable() || view->IsRemovable() || view->IsCCPable());
    EXPECT_FALSE(view->GetStorageContainer());
    EXPECT_OK(view->Move(QORBmForward));
    QORIBmeCoreActionSet_var actions;
    EXPECT_EQ(view->GetExternalActionSet(actions), S_FALSE);
    EXPECT_EQ(view->OnModify(), S_FALSE);
    ZUVUnicodeString alias;
    EXPECT_OK(view->GetAlias(alias));
    EXPECT_EQ(alias, "Open");

    // Its place in the model is that of its behaviour instance.
    EXPECT_EQ(view->GetWorkspace(), instance->GetWorkspace());
    EXPECT_EQ(view->GetWorkspaceCounterVersion(), instance->GetWorkspaceCounterVersion());
    EXPECT_EQ(view->GetGlobalCounterVersion(), instance->GetGlobalCounterVersion());
    QORIBmBehavior_var owner;
    EXPECT_OK(view->GetOwningBehavior(owner));
    EXPECT_EQ(owner, Cell());
    void* asked = nullptr;
    ASSERT_OK(view->QueryInterfaceOnParents(IID_QORIBmBehaviorInstance, &asked));
    // The raw pointer comes with a reference that belongs to the caller. found takes one of its
    // own first, and only then is the caller's released, so the object cannot go in between.
    const QORIBmBehaviorInstance_var found = static_cast<QORIBmBehaviorInstance*>(asked);
    static_cast<QORIBmBehaviorInstance*>(asked)->Release();
    EXPECT_EQ(found, Left());

    // Values go to the data feature, which only a writer or a value set on request makes.
    QORIBmeCoreValueSet_var values;
    ZUVListValZUVUnicodeString keys;
    EXPECT_EQ(view->GetValueSet(ValueSetKind::Applicative, /*create=*/false, values), S_FALSE);
    EXPECT_EQ(view->ListOfApplicativeData(keys), S_FALSE);
    EXPECT_THAT(StoredPositions(Left()), IsEmpty());
    // The first write makes the data, and the value set created later belongs to the same feature,
    // so a single position is stored at the end.
    EXPECT_OK(view->SetSystemValue("Origin", "test"));
    QORIBmeCoreEntity_var data;
    ASSERT_OK(QORIBmeCoreTransientEntity_var(view)->GetData(data, /*create=*/false));
    ZUVUnicodeString value;
    EXPECT_EQ(data->GetApplicativeValue("Missing", value), S_FALSE);
    EXPECT_OK(view->GetApplicativeValue("Missing", value)) << "any success of the data is S_OK";
    EXPECT_EQ(view->ListOfApplicativeData(keys), data->ListOfApplicativeData(keys)) << "passed on as it is";
    EXPECT_OK(view->GetValueSet(ValueSetKind::Applicative, /*create=*/true, values));
    EXPECT_THAT(StoredPositions(Left()), ElementsAre(0));

    // Data removed behind the view's back is no data: the readers find none, the writers fail.
    Session().Transact([&] { LifeCycleObject_var(data)->remove(); });
    EXPECT_EQ(view->GetSystemValue("Origin", value), S_FALSE);
    EXPECT_EQ(view->GetValueSet(ValueSetKind::Applicative, /*create=*/false, values), S_FALSE);
    // One soft assertion for each of the two readers; the single write below raises two on its
    // own.
    EXPECT_EQ(TakeSoftAssertions(), 2);
    EXPECT_EQ(view->SetSystemValue("Origin", "again"), E_UNEXPECTED);
    EXPECT_EQ(TakeSoftAssertions(), 2);
}

TEST_F(BehaviorInstance, ListsByAppendingAndRefusesToLookUpNothing) {
    // The cell put in first shows that both listings append.
    ZUVListValZUVBaseUnknown_var listed{Cell()};
    EXPECT_OK(Left()->ListIOs(listed, /*expandArrays=*/false));
    EXPECT_OK(Left()->ListServices(listed));
    // The extra parentheses keep the commas inside the braces from splitting the macro argument.
    EXPECT_EQ(listed, (ZUVListValZUVBaseUnknown_var{Cell(), Open(Left()), Pads(Left()), Grip(Left())}));
    EXPECT_EQ(Grip(Left())->IsA(), "QORBmeServiceInst");

    const QORIBmeCoreBehaviorInstance_var core = Core(Left());
    // Starts with a valid view to show that a refused lookup clears the output; the IO below does
    // the same.
    QORIBmService_var service = Grip(Left());
    EXPECT_EQ(core->GetServiceInstance(nullptr, service), E_UNEXPECTED);
    EXPECT_FALSE(service);
    QORIBmExternalIO_var io = Open(Left());
    EXPECT_EQ(core->GetIOInstance(nullptr, io), E_UNEXPECTED);
    EXPECT_FALSE(io);
    EXPECT_EQ(TakeSoftAssertions(), 2);

    ZUVOmbRelation_var relation;
    ASSERT_OK(core->GetBehaviorRelationSnapshot(relation));
    // relation is already filled by the first call, and the output must be empty on entry.
    EXPECT_EQ(core->GetBehaviorRelationSnapshot(relation), E_INVALIDARG);
    const QORIBmeCoreErrors_var errors = core;
    EXPECT_EQ(errors->GetErrorCacheScope(), ErrorCacheScope::Global);
    // Unlike the views, an instance does not ask for its children to be skipped.
    EXPECT_FALSE(errors->IsChildCheckSkipped());
}

TEST_F(BehaviorInstance, AViewReadsNothingIntoBeingAndWantsAPlaceForItsAnswer) {
    const QORIBmeCoreEntity_var view = CoreOf(Open(Left()));
    ZUVUnicodeString note = "kept";
    EXPECT_EQ(view->GetApplicativeValue("Note", note), S_FALSE);
    EXPECT_FALSE(QORIBmeCoreTransientEntity_var(view)->IsConcretized());
    EXPECT_THAT(StoredPositions(Left()), IsEmpty());
    EXPECT_EQ(view->QueryInterfaceOnSelfOrParents(IID_QORIBmEntity, nullptr), E_INVALIDARG);

    // Once deleted, it has no front object left to ask.
    ASSERT_OK(ZUVBaseUnknown_var(view)->ChangeComponentState(ComponentState::Alive, ComponentState::Deleted));
    // Starts as non-null to show that the failed query clears it.
    void* found = view.Get();
    EXPECT_EQ(view->QueryInterfaceOnSelfOrParents(IID_QORIBmEntity, &found), E_UNEXPECTED);
    EXPECT_EQ(found, nullptr);
    // Nor a behaviour instance to take a counter from.
    EXPECT_EQ(view->GetWorkspaceCounterVersion(), 0xFFFFFFFFU);
    EXPECT_EQ(TakeSoftAssertions(), 1);
}

}  // namespace
