#pragma once

#include <utility>

#include "diagnostics/QORBmFailure.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "host/feature/undo/ZUVOmbSessionRecorder.h"

enum class QORBmeReplay { Undo, Redo };

/// Keeps transient state in step with the history: `HRESULT step(QORBmeReplay)` runs at every undo and redo of the
/// current transaction, and may keep state from one to the next.
template <class Step>
class QORBmeMementoFactory final : public ZUVOmbUndoRedoMementoFactory {
public:
    QORBmeMementoFactory(std::string_view name, Step step)
        : ZUVOmbUndoRedoMementoFactory(kFlags), _name(name), _step(std::move(step)) {}

    std::string_view GetName() const override { return _name; }
    HRESULT CreateMemento(std::unique_ptr<ZUVOmbUndoRedoMemento>& memento) override {
        memento = std::make_unique<Memento>(std::move(_step));
        return S_OK;
    }

private:
    static constexpr unsigned kFlags = 1;

    class Memento final : public ZUVOmbUndoRedoMemento {
    public:
        explicit Memento(Step step) : ZUVOmbUndoRedoMemento(kFlags), _step(std::move(step)) {}
        HRESULT Undo() override { return _step(QORBmeReplay::Undo); }
        HRESULT Redo() override { return _step(QORBmeReplay::Redo); }

    private:
        Step _step;
    };

    std::string_view _name;
    Step _step;
};

/// Records a step for the container of a feature; S_FALSE when nothing is being recorded. The step keeps what it
/// works on alive by capturing a handle. The name is the factory's, as the host sees it.
HRESULT RecordMemento(const ZUVISpecObject_var& feature, std::string_view name, auto step) {
    QOR_EXPECT(feature);
    const ZUVOmbSessionRecorder recorder(feature->GetFeatContainer());
    if (!recorder.CanRecord()) return S_FALSE;
    QORBmeMementoFactory factory(name, std::move(step));
    QOR_TRY(recorder.RecordMemento(factory));
    return S_OK;
}

/// Runs `action()` now, and again at every undo and redo; not at all when the recording fails.
HRESULT DoNowAndOnReplay(const ZUVISpecObject_var& feature, std::string_view name, auto action) {
    RETURN_IF_FAILED(RecordMemento(feature, name, [action](QORBmeReplay) {
        action();
        return S_OK;
    }));
    action();
    return S_OK;
}
