#pragma once

#include "QORBm2Export.h"
#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmActivityProxy);

// What the older behaviour model adds to the engine's objects, so that it can be migrated.

ZUV_DECLARE_INTERFACE(QORIBm1BehaviorMigration);
/// Answered by a behaviour that has yet to be migrated.
class QORBM2_EXPORT QORIBm1BehaviorMigration : public virtual ZUVBaseUnknown {
public:
    /// Rebuilds the behaviour's older model with the engine's entities.
    virtual HRESULT MigrateBehavior() = 0;
};

ZUV_DECLARE_INTERFACE(QORIBmWorkspaceBm1MigrationServices);
/// Answered by a simulation workspace that can take older excitations in.
class QORBM2_EXPORT QORIBmWorkspaceBm1MigrationServices : public virtual ZUVBaseUnknown {
public:
    /// Makes an excitation of the older one's own kind.
    virtual HRESULT MigrateExcitation(const ZUVBaseUnknown_var& older, QORIBmActivityProxy_var& proxy) = 0;
    /// Makes an excitation from the given startup.
    virtual HRESULT Migrate2Excitation(const ZUVBaseUnknown_var& older, const ZUVUnicodeString& proxyType,
                                       const ZUVUnicodeString& clientId, const ZUVUnicodeString& catalog,
                                       QORIBmActivityProxy_var& proxy) = 0;
};
