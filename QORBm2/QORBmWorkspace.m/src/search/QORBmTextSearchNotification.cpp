/*
 * Keeps the current selection of the search commands in one shared dispatcher and notifies
 * subscribers when a command replaces its selection. The notification carries both the old and the
 * new selection, so a subscriber can undo the one before it shows the other.
 */
#include "search/QORBmTextSearchNotification.h"

#include "host/component/ZUVRegistration.h"

ZUV_COMPONENT(QORBmTextSearchNotification, "ZUVNotification");

ZUVCallback QORBmTextSearchNotification::AddCallback(ZUVBaseUnknown* subscriber, ZUVSubscriberMethod method,
                                                     void* clientData) {
    return QORBmTextSearchDispatcher::AddCallback(subscriber, std::move(method), clientData);
}

void QORBmTextSearchNotification::RemoveCallback(ZUVBaseUnknown* subscriber) {
    QORBmTextSearchDispatcher::RemoveCallback(subscriber);
}

QORBmTextSearchDispatcher& QORBmTextSearchDispatcher::GetDispatcher() {
    static QORBmTextSearchDispatcher dispatcher;
    return dispatcher;
}

void QORBmTextSearchDispatcher::Dispatch(const ZUVBaseUnknown* command, const Selection& selection) {
    Selection previous = GetDispatcher().SwapSelection(command, selection);
    // Nothing is sent when both selections are empty, as nothing changes for subscribers.
    if (!previous.empty() || !selection.empty()) Send(QORBmTextSearchNotification(std::move(previous), selection));
}

// Returns the lowest position the object has in the stored selections, or 0 if none holds it.
// Positions 4 and 2 under two commands give 2.
unsigned QORBmTextSearchDispatcher::IsSelectedByOneTextSearchCommand(const ZUVBaseUnknown_var& object) {
    unsigned smallest = 0;
    for (const auto& [command, selection] : GetDispatcher()._selections) {
        const unsigned position = selection.Locate(object);
        if (position != 0 && (smallest == 0 || position < smallest)) smallest = position;
    }
    return smallest;
}

auto QORBmTextSearchDispatcher::SwapSelection(const ZUVBaseUnknown* command, const Selection& selection) -> Selection {
    if (!command) {
        ZUV_SOFT_ASSERTION();
        return {};
    }
    // The key is what GetImpl returns, not the pointer passed in. A command without an entry gets
    // one here, and its previous selection is then empty.
    Selection previous = std::exchange(_selections[command->GetImpl()], selection);
    // Empty selections are not kept, so the map holds just the commands that select something.
    if (selection.empty()) _selections.erase(command->GetImpl());
    return previous;
}
