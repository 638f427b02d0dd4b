#pragma once

/// The codes of the logic-control model.
class QORICsmBase {
public:
    enum class Direction { Unknown = -1, In = 1, Out = 2, InOut = 3 };
    enum class BaseType { Unknown = -1, Integer = 1, Boolean = 2, Double = 4, String = 6 };
};
