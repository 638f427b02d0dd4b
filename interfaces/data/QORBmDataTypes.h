#pragma once

// The enumerations of data entities. The interfaces also know them by short names: `QORIBmDataEntity::DataType`.

/// The type of a data entity or, for an array, of its items.
enum class QORBmDataType {
    Boolean = 0,
    Integer = 1,
    Double = 2,
    String = 3,
    Position = 4,
    Unknown = 5,  ///< Not declared: inferred from the entity's uses.
    Number = 6,   ///< Integer or Double.
};

/// Which way data passes through an IO, seen from its owner.
enum class QORBmIODirection { In = 0, Out = 1, InOut = 2, DirUnknown = 3 };

/// Which way data passes through the members of a group IO.
enum class QORBmGroupIODirection { In = 0, Out = 1, DirUnknown = 2 };

/// What an external IO stands for.
enum class QORBmIOShape { Scalar = 1, Array = 2, ArrayItem = 3 };
