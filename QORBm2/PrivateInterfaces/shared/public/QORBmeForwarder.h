#pragma once

#include <type_traits>
#include <utility>

#include "diagnostics/QORBmFailure.h"
#include "shared/QORBmeFrontAndCore.h"

/// What a public operation answers when there is no core object: a result code denies access, with its banner; any
/// other result is false, zero or empty.
template <class Result = HRESULT>
Result AnswerWithoutCore() {
    if constexpr (std::is_same_v<Result, HRESULT>) {
        return QORAccessDeniedIdFct(Diagnostic::MissingObject);
    } else {
        return Result();
    }
}

/// The base of a public extension, which keeps no state and hands each call to the core object behind its front entity.
///
///     class QOREBmeWait final : public Forwarder<QORIBmWait, QORIBmeCoreWait> {
///         HRESULT SetCondition(const ZUVUnicodeString& text) override { return Forward(&Core::SetCondition, text); }
template <class Public, class CoreInterface>
class Forwarder : public virtual Public {
protected:
    using Core = CoreInterface;

    /// Calls an operation of any interface of the core object.
    template <class Result, class Interface, class... Parameters, class... Arguments>
    Result Forward(Result (Interface::*operation)(Parameters...), Arguments&&... arguments) const {
        const ZUVHandle<Interface> core = LiveCoreOf(this);
        if (!core) return AnswerWithoutCore<Result>();
        return (core.Get()->*operation)(std::forward<Arguments>(arguments)...);
    }

    /// The same for an operation that is not expected to fail: a failure raises the soft assertion, and every success
    /// is S_OK.
    template <class Operation, class... Arguments>
    HRESULT ForwardAsserting(Operation operation, Arguments&&... arguments) const {
        if (!LiveCoreOf(this)) return AnswerWithoutCore();
        QOR_TRY(Forward(operation, std::forward<Arguments>(arguments)...));
        return S_OK;
    }

    /// The same for the few flags that print the banner before they answer false.
    template <class Interface>
    bool ForwardFlag(bool (Interface::*operation)()) const {
        if (!LiveCoreOf(this)) AnswerWithoutCore();
        return Forward(operation);
    }

    /// The same for a count, whose type is that of a result code: 0 without a core object.
    template <class Interface>
    int ForwardCount(int (Interface::*operation)()) const {
        const ZUVHandle<Interface> core = LiveCoreOf(this);
        return core ? (core.Get()->*operation)() : 0;
    }
};
