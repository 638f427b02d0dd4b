#pragma once

#include "core/entity/QORIBmeCoreEntity.h"

/// The value of a change counter for which a cache was built. No value matches before it is set, and `kNoValue` never.
class QORBmeStamp {
public:
    bool Matches(std::uint32_t counter) const { return counter != kNoValue && counter == _counter; }
    void Set(std::uint32_t counter) { _counter = counter; }
    void Reset() { _counter = kNoValue; }
    std::uint32_t Value() const { return _counter; }

private:
    std::uint32_t _counter = kNoValue;
};

/// A value that is built again whenever a change counter has moved.
template <class T>
class QORBmeStampedCache {
public:
    /// Unless the value is up to date, lets `build(T&)` fill a fresh one. After a failure it is tried again next time.
    HRESULT Refresh(std::uint32_t counter, auto&& build) {
        if (_stamp.Matches(counter)) return S_OK;
        Clear();
        RETURN_IF_FAILED(build(_value));
        _stamp.Set(counter);
        return S_OK;
    }

    void Clear() {
        _stamp.Reset();
        _value = T{};
    }

    const T& operator*() const { return _value; }
    const T* operator->() const { return &_value; }

private:
    T _value{};
    QORBmeStamp _stamp;
};
