#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>

#include "host/base/ZUVExport.h"
#include "host/component/ZUVBaseUnknown.h"

/// One entry of the history: something that was done, and can be taken back and done again.
class ZUV_HOST_EXPORT ZUVChange {
public:
    virtual ~ZUVChange() = default;

    virtual HRESULT Undo() = 0;
    virtual HRESULT Redo() = 0;
    /// Called once, when the change can no longer be undone or redone: what only it could bring back is deleted.
    virtual void Discard() {}

    /// Changes come by the hundred thousand and mostly go as they came, with their steps, so small ones are laid side
    /// by side in large blocks, each freed with the last change that it holds.
    static void* operator new(std::size_t size);
    static void operator delete(void* change, std::size_t size) noexcept;
    /// The blocks give the alignment of a plain `new` and no more: a change that needs more does not compile.
    static void* operator new(std::size_t size, std::align_val_t alignment) = delete;
};

/// The one ordered log of the process: a step for each transaction that changed something.
class ZUV_HOST_EXPORT ZUVHistory {
public:
    /// Transactions nest: an inner one becomes part of the outer one's step.
    static void Begin();
    /// E_UNEXPECTED when no transaction is open.
    static HRESULT Commit();
    /// Takes the changes of the innermost transaction back. E_UNEXPECTED when none is open.
    static HRESULT Abort();

    /// S_FALSE when there is no such step; E_ACCESSDENIED inside a transaction or a replay.
    static HRESULT Undo();
    static HRESULT Redo();
    static bool CanUndo();
    static bool CanRedo();
    /// Forgets every step, so that what was removed is gone for good. E_ACCESSDENIED inside a transaction or a replay.
    static HRESULT Clear();

    /// True inside a transaction, except while it is being taken back.
    static bool IsRecording();
    /// True while changes are being undone or redone.
    static bool IsReplaying();
    /// What a component notes when it is made, for `IsMadeInOpenTransaction`: the number of the latest transaction
    /// begun while its creation is recorded, else 0.
    static std::uint64_t GetCreationMark();
    /// True while recording if the component of that mark was made in the innermost open transaction, or in one
    /// committed into it: whatever takes that transaction back takes the creation back too.
    static bool IsMadeInOpenTransaction(std::uint64_t creationMark);

    /// Logs a change that was just made. One made outside a transaction is final, and so are all those before it.
    static void Record(std::unique_ptr<ZUVChange> change);
    /// Logs that a component was just made: an undo gives it the state `Removed`.
    static void RecordCreation(const ZUVBaseUnknown_var& component);
    /// Gives a live component the state `Removed`, and logs that.
    static void RemoveComponent(const ZUVBaseUnknown_var& component);

    /// Runs an action as the last part of the open transaction, or at once when none is open. An abort drops it.
    static void BeforeCommit(std::function<void()> action);
};

/// A transaction that is aborted unless it is committed.
class [[nodiscard]] ZUVTransaction {
public:
    ZUVTransaction() { ZUVHistory::Begin(); }
    ZUVTransaction(const ZUVTransaction&) = delete;
    ZUVTransaction& operator=(const ZUVTransaction&) = delete;
    ZUV_HOST_EXPORT ~ZUVTransaction();

    /// E_UNEXPECTED the second time.
    ZUV_HOST_EXPORT HRESULT Commit();

private:
    bool _isOpen = true;
};
