#pragma once

// A forwarded call empties its out handles before anything is asked, so that a call that fails, or that finds no one
// to ask, leaves none of the caller's old object in them.

#include <type_traits>

#include "host/component/ZUVBaseUnknown.h"

template <class T>
inline constexpr bool kIsOutHandle = false;
template <class T>
inline constexpr bool kIsOutHandle<ZUVHandle<T>&> = true;

/// Empties the argument when the parameter of the forwarded operation is an out handle, or a pointer to an answer as
/// interface queries take it. Other arguments are read, or are lists that are appended to.
template <class Parameter>
void EmptyIfOutHandle(std::type_identity_t<Parameter>& argument) {
    if constexpr (std::is_same_v<Parameter, void**>) {
        if (argument) *argument = nullptr;
    } else if constexpr (kIsOutHandle<Parameter>) {
        argument = nullptr;
    }
}
