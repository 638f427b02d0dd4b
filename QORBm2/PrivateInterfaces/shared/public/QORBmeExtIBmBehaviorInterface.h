/*
 * Answers the listing, refresh and display status calls of a public behaviour object by passing
 * each one, with its arguments, to the core operation of the same name.
 */
#pragma once

#include "core/behavior/QORIBmeCoreBehaviorInterface.h"
#include "shared/public/QORBmeForwarder.h"

/// The forwarder of a behaviour or a behaviour instance, with the operations of `QORIBmBehaviorInterface` done.
template <class Public, class CoreInterface>
class QORBmeExtIBmBehaviorInterface : public Forwarder<Public, CoreInterface> {
    using Shared = QORIBmeCoreBehaviorInterface;

public:
    HRESULT ListIOs(ZUVListValZUVBaseUnknown_var& ios, bool expandArrays) override {
        // `this->` is required: the base class depends on the template parameters, so an
        // unqualified `Forward` would not be looked up there.
        return this->Forward(&Shared::ListIOs, ios, expandArrays);
    }
    HRESULT ListServices(ZUVListValZUVBaseUnknown_var& services) override {
        return this->Forward(&Shared::ListServices, services);
    }
    HRESULT Refresh() override { return this->Forward(&Shared::Refresh); }
    HRESULT GetDisplayStatus(ZUVUnicodeString& status) override {
        return this->Forward(&Shared::GetDisplayStatus, status);
    }
};
