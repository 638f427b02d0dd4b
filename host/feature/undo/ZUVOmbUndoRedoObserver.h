#pragma once

#include "host/base/ZUVExport.h"
#include "host/component/ZUVBaseUnknown.h"

/// What an observer is told. An aborted transaction counts as undone.
enum class ZUVOmbUndoRedoEventID { AfterCommit = 2, AfterUndo = 4, AfterRedo = 6 };

/// What an observer subscribes to.
enum class ZUVOmbObserverType { Transactions = 2 };

ZUV_FORWARD(ZUVOmbUndoRedoObserver);

/// Hears the end of each outermost transaction, undo and redo, after the feature events of that step.
class ZUVOmbUndoRedoObserver : public virtual ZUVBaseUnknown {
public:
    virtual HRESULT ObserverUpdate(ZUVOmbUndoRedoEventID event) = 0;
};

/// The observers of the history, which are told in order of subscription.
class ZUV_HOST_EXPORT ZUVOmbUndoRedoObserverServices {
public:
    /// Keeps the observer alive. S_FALSE when it is subscribed already; E_INVALIDARG for an empty handle; the refusal
    /// while one is set.
    static HRESULT ObserverSubscription(const ZUVOmbUndoRedoObserver_var& observer, ZUVOmbObserverType type);
    /// Makes every later subscription fail with this code, as a host may refuse one; a success accepts them again.
    static void RefuseSubscriptions(HRESULT refusal);
    /// S_FALSE when it was not subscribed.
    static HRESULT ObserverCancelSubscription(const ZUVOmbUndoRedoObserver_var& observer, ZUVOmbObserverType type);
};
