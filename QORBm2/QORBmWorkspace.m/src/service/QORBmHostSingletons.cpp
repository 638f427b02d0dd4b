/*
 * Each getter hands out one shared host object, created from its class name on the first call and
 * kept from then on.
 */
#include <string_view>

#include "host/component/ZUVMetaClass.h"
#include "service/QORBm2LcmRuntimeServices.h"
#include "service/QORBmFrameUtils.h"
#include "service/QORBmProdSysServicesAccess.h"
#include "service/QORBmRecoveryTools.h"

namespace {

/// The one component of the host that serves an interface. Its creation is tried once.
template <class Interface>
Interface* HostSingleton(std::string_view className) {
    // The static belongs to the interface type, not to the name, so only the first name passed for
    // an interface counts. An empty result is kept too: later calls answer null without another
    // try.
    static const ZUVHandle<Interface> instance = ZUVInstantiateComponent(className);
    return instance.Get();
}

}  // namespace

QORIBmFrameUtils* QORBmFrameUtils::Get() { return HostSingleton<QORIBmFrameUtils>("QORBmFrameUtilsImpl"); }

QORIBmRecoveryTools* QORBmRecoveryTools::Get() { return HostSingleton<QORIBmRecoveryTools>("QORBmRecoveryToolsImpl"); }

QORIBmProdSysServicesAccess* QORBmProdSysServicesAccess::Get() {
    return HostSingleton<QORIBmProdSysServicesAccess>("QORBmProdSysServicesAccessImpl");
}

QORIBm2LcmRuntimeServices* QORBm2LcmRuntimeServices::Get() {
    return HostSingleton<QORIBm2LcmRuntimeServices>("QORBm2LcmRuntimeServicesImpl");
}
