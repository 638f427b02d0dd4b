#pragma once

#include "support/ModelFixture.h"

/// A cell whose behaviour has an instance for each of its resources, and no mapping yet:
///
///     Cell                    Start: Boolean in      Done: Boolean out
///       Left, Right: Gripper  Close: Boolean in      Closed: Boolean out     Force: Integer in     Load: Integer out
///       Arm: Robot            Grip: Boolean out      Gripped: Boolean in     Speed: Double out
///                             Forces: Integer[2,3] out
///
/// Everything is found by name, so the same words serve after a load.
class CellFixture : public ModelFixture {
protected:
    using Direction = QORBmIODirection;
    using Objects = ZUVListValZUVBaseUnknown_var;

    CellFixture();

    ZUVIPLMNavReference_var Product(std::string_view name) { return Session().FindProduct(name); }
    QORIBmBehavior_var Cell() { return BehaviorOf(Product("Cell")); }
    QORIBmBehavior_var Gripper() { return BehaviorOf(Product("Gripper")); }
    /// The occurrence at a path of instance names below the cell, such as "Left" or "Rack/Spare".
    ZUVIPLMNavOccurrence_var Occurrence(std::string_view path);
    /// The cell's instance of the behaviour in force at that occurrence; empty when there is none.
    QORIBmBehaviorInstance_var Instance(std::string_view path);

    /// An IO of the cell, as in "Start", or of one of its instances, as in "Left.Close".
    QORIBmExternalIO_var IO(std::string_view name);
    static QORIBmExternalIO_var IOOf(const QORIBmBehaviorInterface_var& owner, std::string_view name);
    static QORIBmExternalIO_var ItemOf(const QORIBmExternalIO_var& array, std::initializer_list<int> indexes);
    /// Connects two IOs and answers the mapping.
    static QORIBmExternalIOMapping_var Map(const QORIBmExternalIO_var& from, const QORIBmExternalIO_var& to);

    /// Those of the cell.
    Objects Instances();
    Objects Mappings();
    static Objects MappedTo(const QORIBmExternalIO_var& io);
    /// Both ends, of which an unresolved one is empty.
    static Objects EndsOf(const QORIBmExternalIOMapping_var& mapping);
};
