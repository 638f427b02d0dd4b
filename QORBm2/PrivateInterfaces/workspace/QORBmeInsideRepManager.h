#pragma once

#include "interfaces/lcm/QORILcmPLMInsideRepManager.h"
#include "shared/QORBmeInvariant.h"

/// Hands a call on the representation of a simulation to the same interface of the simulation's manager.
/// E_ACCESSDENIED when the manager does not answer it.
template <class Access, class... Parameters, class... Arguments>
HRESULT ForwardToInsideRepManager(const ZUVBaseUnknown_var& representation, HRESULT (Access::*operation)(Parameters...),
                                  Arguments&&... arguments) {
    const QORILcmPLMInsideRepManager_var insideRepManager = representation;
    QOR_ASSERT_AS("hInsideRepManager != NULL_var", insideRepManager != NULL_var);
    ZUVBaseUnknown_var manager;
    insideRepManager->GetInsideRepManager(manager);
    const ZUVHandle<Access> access = manager;
    return access ? (*access.*operation)(std::forward<Arguments>(arguments)...) : E_ACCESSDENIED;
}
