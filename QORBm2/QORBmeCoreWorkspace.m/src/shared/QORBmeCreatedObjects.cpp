/*
 * Records objects made during an operation so that they can be removed again if it fails. Add
 * collects them, Finish takes the operation's result and rolls back on failure, and the record is
 * empty afterwards in both cases.
 */
#include "shared/QORBmeCreatedObjects.h"

#include <algorithm>

#include "host/feature/model/LifeCycleObject.h"

void RemoveObject(const ZUVBaseUnknown_var& object) {
    if (const LifeCycleObject_var lifeCycle = object) lifeCycle->remove();
}

void QORBmeCreatedObjects::Add(const ZUVBaseUnknown_var& object) {
    if (!object) return;
    // The first kInPlace objects stay in the fixed array and later ones go to the vector; _count
    // covers both.
    if (_count < kInPlace) {
        _first[_count] = object;
    } else {
        _more.push_back(object);
    }
    ++_count;
}

HRESULT QORBmeCreatedObjects::Finish(HRESULT result) {
    if (FAILED(result)) Rollback();
    Forget();
    return result;
}

void QORBmeCreatedObjects::Rollback() {
    // The scope is empty while its objects are removed.
    QORBmeCreatedObjects objects = std::exchange(*this, {});
    // _count can exceed kInPlace, hence the cap. Objects are removed in the order they were added.
    for (std::size_t i = 0; i < std::min(objects._count, kInPlace); ++i) RemoveObject(objects._first[i]);
    for (const ZUVBaseUnknown_var& object : objects._more) RemoveObject(object);
    objects.Forget();
}

void QORBmeCreatedObjects::Forget() {
    // Oldest first, as a list lets go of its members.
    for (std::size_t i = 0; i < std::min(_count, kInPlace); ++i) _first[i] = nullptr;
    _more.clear();
    _count = 0;
}
