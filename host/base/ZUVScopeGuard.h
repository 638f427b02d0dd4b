#pragma once

#include <utility>

/// Calls a function when the scope is left, however it is left.
template <class Function>
class [[nodiscard]] ZUVScopeExit {
public:
    explicit ZUVScopeExit(Function function) : _function(std::move(function)) {}
    ZUVScopeExit(const ZUVScopeExit&) = delete;
    ZUVScopeExit& operator=(const ZUVScopeExit&) = delete;
    ~ZUVScopeExit() { _function(); }

private:
    Function _function;
};

/// Gives a variable a value until the scope is left.
template <class T>
auto ZUVScopedValue(T& variable, std::type_identity_t<T> value) {
    return ZUVScopeExit([&variable, previous = std::exchange(variable, std::move(value))]() mutable {
        variable = std::move(previous);
    });
}
