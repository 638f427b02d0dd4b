#pragma once

#include <unordered_map>
#include <utility>

#include "QORBm2Export.h"
#include "host/component/ZUVOmxList.h"
#include "notification/QORBmNotificationChannel.h"

/// Tells that a search command has selected other objects, so that views can highlight them.
class QORBM2_EXPORT QORBmTextSearchNotification final : public ZUVNotification {
public:
    using Selection = ZUVOmxList<ZUVBaseUnknown>;

    /// Subscribes a method to these notifications, until `RemoveCallback`.
    static ZUVCallback AddCallback(ZUVBaseUnknown* subscriber, ZUVSubscriberMethod method, void* clientData = nullptr);
    /// Removes every callback of the subscriber.
    static void RemoveCallback(ZUVBaseUnknown* subscriber);

    /// What the command had selected until now.
    const Selection& GetPreviousVisuPath() const { return _previous; }
    /// What it has selected from now on.
    const Selection& GetVisuPath() const { return _current; }

private:
    friend class QORBmTextSearchDispatcher;

    QORBmTextSearchNotification(Selection previous, Selection current)
        : _previous(std::move(previous)), _current(std::move(current)) {}

    Selection _previous;
    Selection _current;
};

/// Keeps the selection of each search command, and tells of its changes. A command is not counted: it calls
/// `DispatchReset` before it goes.
class QORBM2_EXPORT QORBmTextSearchDispatcher final : public QORBmNotificationChannel<QORBmTextSearchDispatcher> {
public:
    using Selection = QORBmTextSearchNotification::Selection;

    static constexpr const char* kEvent = "QORBmTextSearchDispatcherDISPATCHER_TextSearch_EVENTEvt";

    static QORBmTextSearchDispatcher& GetDispatcher();
    static const char* DISPATCHER_TextSearch_EVENT() { return kEvent; }

    /// Replaces the command's selection. Nothing is sent when it was empty and stays so.
    static void Dispatch(const ZUVBaseUnknown* command, const Selection& selection);
    /// Empties the command's selection.
    static void DispatchReset(const ZUVBaseUnknown* command) { Dispatch(command, {}); }
    /// The smallest position, from 1, that the object has in any command's selection; 0 when it is in none.
    static unsigned IsSelectedByOneTextSearchCommand(const ZUVBaseUnknown_var& object);

private:
    QORBmTextSearchDispatcher() = default;

    /// Answers the previous selection.
    Selection SwapSelection(const ZUVBaseUnknown* command, const Selection& selection);

    std::unordered_map<const ZUVBaseUnknown*, Selection> _selections;
};
