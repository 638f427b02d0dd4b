#pragma once

#include "host/component/ZUVBaseUnknown.h"

class QORBmeUndoRedoEventNotifier;

ZUV_DECLARE_INTERFACE(QORIBmeCoreContainer, "{256BDB44-3FD9-4C35-A805-3748BD07F0B4}");
/// A feature container that holds a workspace.
class QORIBmeCoreContainer : public virtual ZUVBaseUnknown {
public:
    /// Has the entities that enter or leave the container's document reported to the notifier, until it is closed.
    /// A second call does nothing.
    virtual HRESULT Init(const QORBmeUndoRedoEventNotifier& notifier) = 0;
};
