#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmeWorkspaceCusto);

/// Registers, with the host's managers, the providers that show behaviour objects in its trees and views. A manager or
/// a provider that is not installed is passed over, and so is one that "BME_PROVIDERS_FILTER" names.
namespace QORBmeProviders {

/// The engine's 3D providers and the 3D and menu providers of the customisation; E_UNEXPECTED without one.
HRESULT RegisterVisuProviders(const QORIBmeWorkspaceCusto_var& custo);
/// The engine's navigation providers, then that of the customisation; E_UNEXPECTED without one.
HRESULT RegisterNavigateProviders(const QORIBmeWorkspaceCusto_var& custo);
/// The providers that "BME_FORCE_PROVIDERS" lists as "manager,interface,class#..."; S_FALSE after the first call.
HRESULT RegisterForcedProviders();

}  // namespace QORBmeProviders
