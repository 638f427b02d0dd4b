#pragma once

// The enumerations of instructions.

/// Whether a loop tests its condition before or after each pass.
enum class QORBmLoopType { WhileDo = 0, DoWhile = 1 };

/// The form of a for-loop. It is kept for the runtime; the engine treats both alike.
enum class QORBmForType { Type0 = 0, Type1 = 1 };

/// What a control-timer instruction does to its timer.
enum class QORBmControlTimerType { Start = 0, Stop = 1, Reset = 2 };
