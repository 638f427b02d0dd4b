/*
 * Passes a document's creation and removal events on to the features subscriber, which records the
 * container of every core entity on the notified path. Those records wait until the notifier
 * flushes the subscriber at the end of a transaction. Init takes up the event source and the
 * subscriber together, and the change to the deleted state gives both up again.
 */
#include "core/entity/QORIBmeCoreEntity.h"
#include "core/workspace/QORIBmeCoreContainer.h"
#include "diagnostics/QORBmFailure.h"
#include "events/QORBmeEventSubscribers.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "host/feature/storage/ZUVDocument.h"
#include "workspace/QORBmeUndoRedoEventNotifier.h"

namespace {

class QOREBmeCoreContainer final : public virtual QORIBmeCoreContainer {
public:
    HRESULT Init(const QORBmeUndoRedoEventNotifier& notifier) override {
        if (_events) return S_OK;
        const ZUVIDocEvents_var events = ZUVDocument::Of(this);
        QOR_EXPECT(events);

        for (const std::string_view event : {events->GetCreationEvent(), events->GetRemovalEvent()}) {
            events->GetCallbackManager().AddCallback(this, event, &QOREBmeCoreContainer::OnDocumentEvent);
        }
        // Set only after the callbacks are registered, so a missing document leaves it null and
        // the next Init tries again.
        _events = events;
        _subscriber = notifier.GetFeaturesSubscriber();
        return S_OK;
    }

    HRESULT ChangeComponentState(ComponentState from, ComponentState to) override {
        if (to == ComponentState::Deleted && _events) {
            std::exchange(_events, NULL_var)->GetCallbackManager().RemoveSubscriberCallbacks(this);
            // The subscriber may hold a record under this container and a plain pointer to it, and
            // neither may outlast it.
            std::exchange(_subscriber, NULL_var)->RemoveContainer(this);
        }
        return ZUVBaseUnknown::ChangeComponentState(from, to);
    }

private:
    void OnDocumentEvent(const char*, void*, ZUVNotification* notification, void*, ZUVCallback) {
        const auto* const change = ZUVCast<ZUVSpecNotification>(notification);
        if (!change) return;
        for (const ZUVISpecObject_var feature : change->GivePath()) {
            if (feature && feature->Answers(IID_QORIBmeCoreEntity))
                _subscriber->AddContainer(feature->GetFeatContainer());
        }
    }

    ZUVIDocEvents_var _events;
    QORBmeCatalogEventSubscriber_var _subscriber;
};

}  // namespace

ZUV_EXTENSION(QOREBmeCoreContainer, ZUVLateTypes("WUNPLMBmActivityCont", "SimulationFeatureContainer"),
              BOA(QORIBmeCoreContainer));
