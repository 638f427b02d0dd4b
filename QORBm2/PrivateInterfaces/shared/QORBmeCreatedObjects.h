#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "host/base/ZUVError.h"
#include "host/component/ZUVBaseUnknown.h"

/// Removes an object through its life cycle; one that has none stays.
void RemoveObject(const ZUVBaseUnknown_var& object);

/// What one operation has created so far, so that a failure can take it all back.
class QORBmeCreatedObjects {
public:
    /// An empty handle is ignored.
    void Add(const ZUVBaseUnknown_var& object);
    /// Rolls back after a failure, forgets the objects after a success, and answers the result.
    HRESULT Finish(HRESULT result);
    /// Removes the objects, oldest first.
    void Rollback();

private:
    /// Most operations create one to four objects: those stay in the scope, and only the rest are allocated.
    static constexpr std::size_t kInPlace = 4;

    void Forget();

    std::array<ZUVBaseUnknown_var, kInPlace> _first;
    std::size_t _count = 0;
    std::vector<ZUVBaseUnknown_var> _more;
};

/// Runs `create(QORBmeCreatedObjects&)`. When it fails or a host error is thrown in it, what it created is removed.
HRESULT InCreationScope(auto&& create) {
    QORBmeCreatedObjects created;
    try {
        return created.Finish(create(created));
    } catch (const ZUVError&) {
        created.Rollback();
        throw;
    }
}

/// The same for an operation that answers a new object: its handle is emptied first, and again after a failure
/// or a throw.
template <class T>
HRESULT InCreationScope(ZUVHandle<T>& answer, auto&& create) {
    answer = nullptr;
    try {
        const HRESULT result = InCreationScope(create);
        if (FAILED(result)) answer = nullptr;
        return result;
    } catch (const ZUVError&) {
        answer = nullptr;
        throw;
    }
}
