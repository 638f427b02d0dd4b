#pragma once

#include "core/entity/QORIBmeCoreNaming.h"

struct ZUVSpecAttrKeyDescriptor;

/// The base of the naming servers: an entity's siblings are the other members of the list that holds it.
class QORExtIBmeCoreNamingServer : public virtual QORIBmeCoreNamingServer {
public:
    HRESULT GetUniqueName(const QORIBmeCoreNaming_var& entity) override;
    HRESULT ListNames(const QORIBmeCoreNaming_var& entity, ZUVOmxOrderedOSet<ZUVUnicodeString>& names) override;

    /// Inserts the names of the members of a list attribute, but for the excluded one.
    static HRESULT AppendSiblingNames(const ZUVBaseUnknown_var& owner, ZUVSpecAttrKeyDescriptor& key,
                                      ZUVOmxOrderedOSet<ZUVUnicodeString>& names, const ZUVBaseUnknown_var& excluded);
};

/// The naming of a core entity: its name is its ID, and its server is that of the nearest ancestor that has one.
class QORExtIBmeCoreNaming : public virtual QORIBmeCoreNaming {
public:
    QORIBmeCoreNamingServer_var GetNamingServer() override;
    ZUVUnicodeString GetName() override;
    HRESULT SetName(const ZUVUnicodeString& name) override;
};

/// Has an entity's naming server give it a name of its own; an entity without naming or server keeps its name.
HRESULT MakeNameUnique(const QORIBmeCoreNaming_var& entity);
