#pragma once

// How an application keeps its transient state in step with undo and redo.

#include <memory>
#include <string_view>

#include "host/base/ZUVExport.h"
#include "host/feature/undo/ZUVHistory.h"

/// An application's own entry in the history, replayed in one order with the changes of the features.
/// It implements `Undo` and `Redo`.
class ZUVOmbUndoRedoMemento : public ZUVChange {
public:
    explicit ZUVOmbUndoRedoMemento(unsigned flags) : _flags(flags) {}

    unsigned GetAllFlags() const { return _flags; }

private:
    unsigned _flags;
};

/// Makes the memento of one recording.
class ZUVOmbUndoRedoMementoFactory {
public:
    /// The flags are the application's; the factory hands them to its memento.
    explicit ZUVOmbUndoRedoMementoFactory(unsigned flags) : _flags(flags) {}
    virtual ~ZUVOmbUndoRedoMementoFactory() = default;

    unsigned GetAllFlags() const { return _flags; }
    virtual std::string_view GetName() const = 0;
    virtual HRESULT CreateMemento(std::unique_ptr<ZUVOmbUndoRedoMemento>& memento) = 0;

private:
    unsigned _flags;
};

/// Records mementos for the objects of a container.
class ZUV_HOST_EXPORT ZUVOmbSessionRecorder {
public:
    explicit ZUVOmbSessionRecorder(const ZUVBaseUnknown_var& container)
        : _isContainerAlive(container && !container->IsNull()) {}

    /// False outside a transaction, during a replay, and without a live container.
    bool CanRecord() const { return _isContainerAlive && ZUVHistory::IsRecording(); }
    /// Calls the factory at once. E_ACCESSDENIED when nothing can be recorded; the factory's own failure otherwise.
    HRESULT RecordMemento(ZUVOmbUndoRedoMementoFactory& factory) const;

private:
    bool _isContainerAlive;
};
