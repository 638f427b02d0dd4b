#pragma once

// The small value types that interfaces of every subject share.

/// As a 0-based insertion position: at the end.
inline constexpr int kAppend = -1;

/// How grave a problem is. Each value is one bit, so that several make a mask.
enum class Severity : unsigned {
    None = 0,
    Error = 1,
    MinorError = 2,
    Warning = 4,
    Information = 8,

    AnyError = Error | MinorError,
    ErrorOrWarning = AnyError | Warning,
};

/// Whether two masks share a severity.
constexpr bool Includes(Severity mask, Severity severity) {
    return (static_cast<unsigned>(mask) & static_cast<unsigned>(severity)) != 0;
}

/// The error status of an object, gravest first.
enum class QORBmErrorLevel { Error = 1, MinorError = 2, Warning = 3, None = 4 };

/// How long the result of a check stays valid.
enum class ErrorCacheScope {
    Workspace = 0,  ///< Until the object's own workspace changes.
    Global = 1,     ///< Until any workspace changes.
    Never = 2,
};

/// Where an entity moves in the list that holds it.
enum QORBmMoveDirection : unsigned {
    QORBmFirst = 0,
    QORBmLast = 1,
    QORBmForward = 2,   ///< Towards the front.
    QORBmBackward = 3,  ///< Towards the end.
};

/// Where a pasted entity goes in its list. Any other value appends.
enum class PasteMode : unsigned { First = 1, Append = 2, After = 4, Before = 8 };
