#include "host/feature/undo/ZUVHistory.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <new>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include "host/base/ZUVScopeGuard.h"
#include "host/feature/model/LifeCycleObject.h"
#include "host/feature/undo/ZUVOmbSessionRecorder.h"
#include "host/feature/undo/ZUVOmbUndoRedoObserver.h"

namespace {

using HistoryStep = std::vector<std::unique_ptr<ZUVChange>>;

/// Where an open transaction began.
struct TransactionStart {
    std::size_t change;
    std::size_t action;
    std::uint64_t number;  ///< Transactions are numbered from 1 as they begin.
};

struct HistoryState {
    std::vector<HistoryStep> steps;
    std::size_t doneCount = 0;  ///< The steps after these are undone.

    std::vector<TransactionStart> transactions;
    std::uint64_t begunCount = 0;
    HistoryStep openStep;
    std::vector<std::function<void()>> beforeCommit;

    bool isReplaying = false;
    bool isOutdated = false;  ///< The model was changed during a replay, so the steps no longer fit it.

    HistoryStep discarded;  ///< Waits for the outermost removal to end.
    int removalScopes = 0;

    std::vector<ZUVOmbUndoRedoObserver_var> observers;
    HRESULT subscriptionRefusal = S_OK;
};

// Never destroyed: the end of the process is no time to call into extensions.
HistoryState& TheHistory() {
    static auto* const state = new HistoryState;
    return *state;
}

/// The blocks that small changes are laid in, one after the other. A block is aligned to its size, so that a change
/// finds its block from its own address, and counts the changes that it holds.
struct ChangeBlocks {
    static constexpr std::size_t kBlockSize = std::size_t{64} << 10;
    static constexpr std::size_t kLargestChange = kBlockSize / 16;  ///< Larger ones come from the general heap.
    static constexpr std::align_val_t kBlockAlignment{kBlockSize};
    /// What a plain `new` guarantees; a type that needs more asks for it, which changes refuse.
    static constexpr std::size_t kChangeAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

    struct alignas(kChangeAlignment) Header {
        std::size_t liveChanges = 0;
    };

    Header* current = nullptr;  ///< Kept when it empties, and filled again from its start.
    std::size_t used = 0;
};

constinit ChangeBlocks gChangeBlocks;

// The address sanitizer is told which parts of the blocks hold no change, so that it still sees a change used after it
// was deleted, and a write beyond the changes laid last.
#if defined(__SANITIZE_ADDRESS__)
void Conceal(void* memory, std::size_t size) { __asan_poison_memory_region(memory, size); }
void Reveal(void* memory, std::size_t size) { __asan_unpoison_memory_region(memory, size); }
#else
void Conceal(void*, std::size_t) {}
void Reveal(void*, std::size_t) {}
#endif

bool IsHistoryBusy() { return TheHistory().isReplaying || !TheHistory().transactions.empty(); }

/// Takes the changes of a step, from an index on, out of the history.
void DiscardChanges(HistoryStep& step, std::size_t first) {
    std::move(step.begin() + first, step.end(), std::back_inserter(TheHistory().discarded));
    step.resize(first);
}

void DiscardSteps(std::size_t first) {
    HistoryState& history = TheHistory();
    for (std::size_t i = first; i < history.steps.size(); ++i) DiscardChanges(history.steps[i], 0);
    history.steps.resize(first);
    history.doneCount = first;
}

/// Deletes what the discarded changes leave removed.
void FinishDiscarding() {
    HistoryState& history = TheHistory();
    if (history.removalScopes > 0 || history.isReplaying) return;
    for (const auto& change : std::exchange(history.discarded, {})) change->Discard();
}

void UndoChanges(const HistoryStep& step, std::size_t first) {
    const auto replaying = ZUVScopedValue(TheHistory().isReplaying, true);
    for (std::size_t i = step.size(); i-- > first;) {
        if (FAILED(step[i]->Undo())) ZUV_SOFT_ASSERTION();
    }
}

void RedoChanges(const HistoryStep& step) {
    const auto replaying = ZUVScopedValue(TheHistory().isReplaying, true);
    for (const auto& change : step) {
        if (FAILED(change->Redo())) ZUV_SOFT_ASSERTION();
    }
}

/// Ends a commit, an abort, an undo or a redo.
HRESULT ConcludeStep(ZUVOmbUndoRedoEventID event) {
    HistoryState& history = TheHistory();
    if (IsHistoryBusy()) return S_OK;
    if (std::exchange(history.isOutdated, false)) DiscardSteps(0);
    FinishDiscarding();

    // A copy, as an observer may cancel a subscription.
    for (const ZUVOmbUndoRedoObserver_var& observer : std::vector(history.observers)) {
        if (std::ranges::count(history.observers, observer) > 0) observer->ObserverUpdate(event);
    }
    return S_OK;
}

/// The creation or the removal of a component.
class ExistenceChange final : public ZUVChange {
public:
    explicit ExistenceChange(ZUVBaseUnknown_var component) : _component(std::move(component)) {}

    HRESULT Undo() override { return Toggle(); }
    HRESULT Redo() override { return Toggle(); }
    void Discard() override {
        if (_hasRemoved) Enter(ComponentState::Deleted);
    }

    HRESULT Toggle() {
        _hasRemoved = !_hasRemoved;
        return Enter(_hasRemoved ? ComponentState::Removed : ComponentState::Alive);
    }

private:
    HRESULT Enter(ComponentState state) {
        const ComponentState current = _component->GetComponentState();
        if (current == state || current == ComponentState::Deleted) return S_FALSE;
        return _component->ChangeComponentState(current, state);
    }

    ZUVBaseUnknown_var _component;
    bool _hasRemoved = false;
};

}  // namespace

void* ZUVChange::operator new(std::size_t size) {
    if (size > ChangeBlocks::kLargestChange) return ::operator new(size);
    ChangeBlocks& blocks = gChangeBlocks;
    // A size that is a multiple of the largest alignment may be an object that needs it; any other needs a word's.
    const std::size_t alignment =
        size % ChangeBlocks::kChangeAlignment == 0 ? ChangeBlocks::kChangeAlignment : alignof(void*);
    std::size_t offset = (blocks.used + alignment - 1) / alignment * alignment;
    if (!blocks.current || offset + size > ChangeBlocks::kBlockSize) {
        void* const block = ::operator new(ChangeBlocks::kBlockSize, ChangeBlocks::kBlockAlignment);
        blocks.current = new (block) ChangeBlocks::Header;
        offset = sizeof(ChangeBlocks::Header);
        Conceal(blocks.current + 1, ChangeBlocks::kBlockSize - sizeof(ChangeBlocks::Header));
    }
    blocks.used = offset + size;
    ++blocks.current->liveChanges;
    char* const change = reinterpret_cast<char*>(blocks.current) + offset;
    Reveal(change, size);
    return change;
}

void ZUVChange::operator delete(void* change, std::size_t size) noexcept {
    if (size > ChangeBlocks::kLargestChange) return ::operator delete(change);
    ChangeBlocks& blocks = gChangeBlocks;
    auto* const block = reinterpret_cast<ChangeBlocks::Header*>(reinterpret_cast<std::uintptr_t>(change) &
                                                                ~(ChangeBlocks::kBlockSize - 1));
    Conceal(change, size);
    if (--block->liveChanges > 0) return;
    if (block == blocks.current) {
        blocks.used = sizeof(ChangeBlocks::Header);
    } else {
        Reveal(block, ChangeBlocks::kBlockSize);
        ::operator delete(block, ChangeBlocks::kBlockAlignment);
    }
}

void ZUVHistory::Begin() {
    HistoryState& history = TheHistory();
    history.transactions.push_back({history.openStep.size(), history.beforeCommit.size(), ++history.begunCount});
}

HRESULT ZUVHistory::Commit() {
    HistoryState& history = TheHistory();
    if (history.transactions.empty()) return E_UNEXPECTED;
    if (history.transactions.size() == 1) {
        // By index, as an action may ask for further ones.
        for (std::size_t i = 0; i < history.beforeCommit.size(); ++i) std::exchange(history.beforeCommit[i], {})();
        history.beforeCommit.clear();
        if (!history.openStep.empty()) {
            DiscardSteps(history.doneCount);
            history.steps.push_back(std::exchange(history.openStep, {}));
            ++history.doneCount;
        }
    }
    history.transactions.pop_back();
    return ConcludeStep(ZUVOmbUndoRedoEventID::AfterCommit);
}

HRESULT ZUVHistory::Abort() {
    HistoryState& history = TheHistory();
    if (history.transactions.empty()) return E_UNEXPECTED;
    const TransactionStart start = history.transactions.back();
    UndoChanges(history.openStep, start.change);
    DiscardChanges(history.openStep, start.change);
    history.beforeCommit.resize(start.action);
    history.transactions.pop_back();
    return ConcludeStep(ZUVOmbUndoRedoEventID::AfterUndo);
}

HRESULT ZUVHistory::Undo() {
    if (IsHistoryBusy()) return E_ACCESSDENIED;
    if (!CanUndo()) return S_FALSE;
    UndoChanges(TheHistory().steps[--TheHistory().doneCount], 0);
    return ConcludeStep(ZUVOmbUndoRedoEventID::AfterUndo);
}

HRESULT ZUVHistory::Redo() {
    if (IsHistoryBusy()) return E_ACCESSDENIED;
    if (!CanRedo()) return S_FALSE;
    RedoChanges(TheHistory().steps[TheHistory().doneCount++]);
    return ConcludeStep(ZUVOmbUndoRedoEventID::AfterRedo);
}

bool ZUVHistory::CanUndo() { return !IsHistoryBusy() && TheHistory().doneCount > 0; }

bool ZUVHistory::CanRedo() { return !IsHistoryBusy() && TheHistory().doneCount < TheHistory().steps.size(); }

HRESULT ZUVHistory::Clear() {
    if (IsHistoryBusy()) return E_ACCESSDENIED;
    DiscardSteps(0);
    FinishDiscarding();
    return S_OK;
}

bool ZUVHistory::IsRecording() { return !TheHistory().transactions.empty() && !IsReplaying(); }

bool ZUVHistory::IsReplaying() { return TheHistory().isReplaying; }

std::uint64_t ZUVHistory::GetCreationMark() { return IsRecording() ? TheHistory().begunCount : 0; }

bool ZUVHistory::IsMadeInOpenTransaction(std::uint64_t creationMark) {
    return IsRecording() && creationMark >= TheHistory().transactions.back().number;
}

void ZUVHistory::Record(std::unique_ptr<ZUVChange> change) {
    HistoryState& history = TheHistory();
    if (IsRecording()) {
        history.openStep.push_back(std::move(change));
        return;
    }
    history.discarded.push_back(std::move(change));
    if (history.isReplaying) {
        history.isOutdated = true;
    } else {
        Clear();
    }
}

void ZUVHistory::RecordCreation(const ZUVBaseUnknown_var& component) {
    Record(std::make_unique<ExistenceChange>(component));
}

void ZUVHistory::RemoveComponent(const ZUVBaseUnknown_var& component) {
    if (component->GetComponentState() != ComponentState::Alive) return;
    auto removal = std::make_unique<ExistenceChange>(component);
    removal->Toggle();
    Record(std::move(removal));
}

void ZUVHistory::BeforeCommit(std::function<void()> action) {
    if (IsRecording()) {
        TheHistory().beforeCommit.push_back(std::move(action));
    } else {
        action();
    }
}

ZUVTransaction::~ZUVTransaction() {
    if (_isOpen) ZUVHistory::Abort();
}

HRESULT ZUVTransaction::Commit() {
    if (!_isOpen) return E_UNEXPECTED;
    const HRESULT result = ZUVHistory::Commit();
    _isOpen = false;
    return result;
}

ZUVRemovalScope::ZUVRemovalScope() { ++TheHistory().removalScopes; }

ZUVRemovalScope::~ZUVRemovalScope() {
    --TheHistory().removalScopes;
    FinishDiscarding();
}

HRESULT ZUVOmbSessionRecorder::RecordMemento(ZUVOmbUndoRedoMementoFactory& factory) const {
    if (!CanRecord()) return E_ACCESSDENIED;
    std::unique_ptr<ZUVOmbUndoRedoMemento> memento;
    RETURN_IF_FAILED(factory.CreateMemento(memento));
    if (!memento) return E_UNEXPECTED;
    ZUVHistory::Record(std::move(memento));
    return S_OK;
}

HRESULT ZUVOmbUndoRedoObserverServices::ObserverSubscription(const ZUVOmbUndoRedoObserver_var& observer,
                                                             ZUVOmbObserverType) {
    if (!observer) return E_INVALIDARG;
    RETURN_IF_FAILED(TheHistory().subscriptionRefusal);
    if (std::ranges::count(TheHistory().observers, observer) > 0) return S_FALSE;
    TheHistory().observers.push_back(observer);
    return S_OK;
}

void ZUVOmbUndoRedoObserverServices::RefuseSubscriptions(HRESULT refusal) {
    TheHistory().subscriptionRefusal = FAILED(refusal) ? refusal : S_OK;
}

HRESULT ZUVOmbUndoRedoObserverServices::ObserverCancelSubscription(const ZUVOmbUndoRedoObserver_var& observer,
                                                                   ZUVOmbObserverType) {
    return OkIf(std::erase(TheHistory().observers, observer) > 0);
}
