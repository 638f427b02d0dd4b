#pragma once

#include "QORBm2Export.h"
#include "host/feature/model/LifeCycleObject.h"

/// The base of the life cycles of proxies whose removal is announced.
class QORBM2_EXPORT QORExtIBmProxyLifeCycle : public ZUVSpecLifeCycleObjectExt {
public:
    /// With close context 0, tells the proxies that point at this one, then notifies before and after the removal.
    void remove(int closeContext = 0) override;
};
