/*
 * Builds a cell with two occurrences of one gripper and an occurrence of the robot, gives all
 * three products their IOs, and offers lookups and mapping helpers on top. An IO is named by a
 * path such as Left.Close: IO splits it, Instance finds the behaviour instance in the cell, and
 * IOOf picks the IO by name. Failures are recorded without ending the test, so a lookup may return
 * an empty handle.
 */
#include "support/CellFixture.h"

CellFixture::CellFixture() {
    const auto cell = Session().CreateProduct("Cell", WUNResourceType::Organizational);
    const auto gripper = Session().CreateProduct("Gripper", WUNResourceType::Tool);
    Session().AddInstance(cell, gripper, "Left");
    Session().AddInstance(cell, gripper, "Right");
    Session().AddInstance(cell, Product("Robot"), "Arm");

    // Added once to the gripper product, these IOs are available through both Left and Right.
    AddIO("Close", DataType::Boolean, Direction::In, Gripper());
    AddIO("Closed", DataType::Boolean, Direction::Out, Gripper());
    AddIO("Force", DataType::Integer, Direction::In, Gripper());
    AddIO("Load", DataType::Integer, Direction::Out, Gripper());

    // With no owner given, the IOs go to the robot's behaviour.
    AddIO("Grip", DataType::Boolean, Direction::Out);
    AddIO("Gripped", DataType::Boolean, Direction::In);
    AddIO("Speed", DataType::Double, Direction::Out);
    EXPECT_OK(AddIO("Forces", DataType::Integer, Direction::Out)->SetDataDefinition("[2,3]"));

    AddIO("Start", DataType::Boolean, Direction::In, Cell());
    AddIO("Done", DataType::Boolean, Direction::Out, Cell());
}

ZUVIPLMNavOccurrence_var CellFixture::Occurrence(std::string_view path) {
    return Session().FindOccurrence("Cell/" + std::string(path));
}

QORIBmBehaviorInstance_var CellFixture::Instance(std::string_view path) {
    const ZUVIPLMNavOccurrence_var occurrence = Occurrence(path);
    const QORIBmBehavior_var behavior = BehaviorOf(occurrence);
    bool contextual = false;
    EXPECT_OK(behavior->HasAssociatedRep(contextual));
    QORIBmBehaviorInstance_var instance;
    const QORIBmInstantiator_var instantiator = Cell();
    // The occurrence is passed only if the behaviour has no associated representation. SUCCEEDED
    // lets S_FALSE through as well, so the instance may be empty.
    EXPECT_TRUE(SUCCEEDED(instantiator->FindBehaviorInstance(contextual ? nullptr : occurrence, behavior, instance)));
    return instance;
}

QORIBmExternalIO_var CellFixture::IO(std::string_view name) {
    const std::size_t dot = name.find('.');
    // "Left.Close" has its dot at 4, which gives the instance "Left" and the IO "Close". A name
    // without a dot, such as "Start", belongs to the cell itself.
    return dot == name.npos ? IOOf(Cell(), name) : IOOf(Instance(name.substr(0, dot)), name.substr(dot + 1));
}

QORIBmExternalIO_var CellFixture::IOOf(const QORIBmBehaviorInterface_var& owner, std::string_view name) {
    Objects ios;
    // Arrays stay whole, so "Forces" is found under its own name; ItemOf gets at the single items.
    EXPECT_OK(owner->ListIOs(ios, /*expandArrays=*/false));
    for (const QORIBmExternalIO_var io : ios) {
        if (ZUVUnicodeString own; io->GetName(own) == S_OK && own == name) return io;
    }
    ADD_FAILURE() << "no IO " << name;
    return nullptr;
}

QORIBmExternalIO_var CellFixture::ItemOf(const QORIBmExternalIO_var& array, std::initializer_list<int> indexes) {
    QORIBmExternalIO_var item;
    EXPECT_OK(array->GetItemByIndexes(indexes.begin(), static_cast<int>(indexes.size()), item));
    return item;
}

QORIBmExternalIOMapping_var CellFixture::Map(const QORIBmExternalIO_var& from, const QORIBmExternalIO_var& to) {
    EXPECT_OK(from->CreateMappingTo(to));
    Objects mappings;
    EXPECT_OK(to->ListAllMappings(mappings));
    // The new mapping is taken to be the last one listed for the target. Lists count from 1, so
    // the size is also the last index.
    return mappings.empty() ? nullptr : mappings[mappings.Size()];
}

CellFixture::Objects CellFixture::Instances() {
    Objects instances;
    EXPECT_OK(QORIBmExternalIOMappings_var(Cell())->ListBehaviorInstances(instances));
    return instances;
}

CellFixture::Objects CellFixture::Mappings() {
    Objects mappings;
    EXPECT_OK(QORIBmExternalIOMappings_var(Cell())->ListMappings(mappings));
    return mappings;
}

CellFixture::Objects CellFixture::MappedTo(const QORIBmExternalIO_var& io) {
    Objects mapped;
    EXPECT_OK(io->ListMappedIOs(mapped));
    return mapped;
}

CellFixture::Objects CellFixture::EndsOf(const QORIBmExternalIOMapping_var& mapping) {
    QORIBmExternalIO_var from, to;
    EXPECT_OK(mapping->GetEnds(from, to));
    return {from, to};
}
