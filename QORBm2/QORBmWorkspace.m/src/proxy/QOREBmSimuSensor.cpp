// The removal and the paste of simulation sensors.

#include "host/component/ZUVRegistration.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "host/manufacturing/WUNPLMBmPhysicalActivity.h"
#include "interfaces/entity/QORIBmProxy.h"
#include "notification/QORBmProxyNotification.h"
#include "proxy/QORExtIBmProxyLifeCycle.h"

namespace {

// Adds nothing to the inherited removal; it exists to be registered for the sensor type below.
class QOREBmSimuSensorLifeCycle final : public QORExtIBmProxyLifeCycle {};

/// A pasted sensor shows the name of its feature, not the label of its original.
class QOREBmSimuSensorCCP final : public WUNPLMBmPhysicalActivityCCPExt {
public:
    ZUVListValZUVBaseUnknown_var Paste(ZUVListValZUVBaseUnknown_var& objects,
                                       const ZUVListValZUVBaseUnknown_var* targets, const ZUVFormat* format) override {
        // The inherited paste comes first, since the loop renames what it has dealt with.
        ZUVListValZUVBaseUnknown_var pasted = WUNPLMBmPhysicalActivityCCPExt::Paste(objects, targets, format);
        for (const ZUVISpecObject_var feature : objects) {
            // An element that is no feature gives an empty handle and hence no proxy, so `GetName`
            // is not reached for it.
            if (const QORIBmProxy_var proxy = feature) proxy->SetDisplayName(feature->GetName());
        }
        // Sent once per paste, after the renaming, and names this object rather than each sensor.
        QORBmProxyNotificationDispatcher::Dispatch(QORBmProxyNotification::Kind::Created, this);
        return pasted;
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmSimuSensorLifeCycle, "BMSimulationSensor", BOA(LifeCycleObject));
ZUV_EXTENSION(QOREBmSimuSensorCCP, "BMSimulationSensor", BOA(ZUVICutAndPastable));
