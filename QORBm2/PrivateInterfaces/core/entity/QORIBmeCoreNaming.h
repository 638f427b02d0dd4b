#pragma once

#include "host/base/ZUVOmxCollections.h"
#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmeCoreNamingServer);

/// The name of an entity that must differ from the names of its siblings.
ZUV_DECLARE_INTERFACE(QORIBmeCoreNaming, "{AB338C2B-3F53-4B73-9060-F14396E0EBB4}");
class QORIBmeCoreNaming : public virtual ZUVBaseUnknown {
public:
    /// That of the nearest ancestor that has one.
    virtual QORIBmeCoreNamingServer_var GetNamingServer() = 0;
    virtual ZUVUnicodeString GetName() = 0;
    virtual HRESULT SetName(const ZUVUnicodeString& name) = 0;
};

/// Decides the names of the entities that its feature holds.
ZUV_DECLARE_INTERFACE(QORIBmeCoreNamingServer, "{4723159B-8DB8-4F95-B04D-3DA68B0E645C}");
class QORIBmeCoreNamingServer : public virtual ZUVBaseUnknown {
public:
    /// Renames the entity: its name when no sibling bears it, else its name followed by the first free number from 1.
    virtual HRESULT GetUniqueName(const QORIBmeCoreNaming_var& entity) = 0;
    /// Inserts the names of the entity's siblings.
    virtual HRESULT ListNames(const QORIBmeCoreNaming_var& entity, ZUVOmxOrderedOSet<ZUVUnicodeString>& names) = 0;
};
