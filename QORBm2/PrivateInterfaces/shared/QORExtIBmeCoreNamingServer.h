#pragma once

#include <functional>

#include "core/entity/QORIBmeCoreNaming.h"

class QORBmeAttributes;
struct ZUVSpecAttrKeyDescriptor;

/// The base of the naming servers: an entity's siblings are the other members of the list that holds it.
class QORExtIBmeCoreNamingServer : public virtual QORIBmeCoreNamingServer {
public:
    HRESULT GetUniqueName(const QORIBmeCoreNaming_var& entity) override;
    HRESULT ListNames(const QORIBmeCoreNaming_var& entity, ZUVOmxOrderedOSet<ZUVUnicodeString>& names) final;

protected:
    /// Is shown each name where it is stored, valid until the model changes.
    using NameVisitor = std::function<void(const ZUVUnicodeString& name)>;
    /// Whether the names must come in listing order, as a listing gives them, or may come in any, as a search of them
    /// may take them: the feature keeps the names of a long list in no particular order.
    enum class NameOrder { Listing, Any };

    /// Shows the names of the entity's siblings in the order asked for; by default those of the other members of the
    /// server's list that holds the entity.
    virtual HRESULT VisitSiblingNames(const QORIBmeCoreNaming_var& entity, NameOrder order, const NameVisitor& visit);
    /// Shows the names of the members of a list attribute, but for the excluded one.
    static HRESULT VisitMemberNames(const QORBmeAttributes& owner, ZUVSpecAttrKeyDescriptor& key,
                                    const ZUVBaseUnknown_var& excluded, NameOrder order, const NameVisitor& visit);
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
