#pragma once

#include "core/workspace/QORIBmeCoreWorkspace.h"

class QORIBmeWorkspace;

/// A workspace's way from a feature type to a typed, named and placed entity. `QORIBmeCoreWorkspace` documents the
/// operations.
class QORBmeEntityFactory {
public:
    /// The workspace owns its factory.
    explicit QORBmeEntityFactory(QORIBmeWorkspace& workspace) : _workspace(workspace) {}

    HRESULT CreateEntity(const QORBmePlace& place, QORIBmeCoreEntity* father, const QORBmeEntityKind& kind,
                         const QORBmeCreationOptions& options, QORIBmeEntity_var& entity,
                         QORBmeCreatedObjects& created);
    HRESULT CreateEntityInstanceData(const ZUVBaseUnknown_var& definition, int position, const QORBmePlace& place,
                                     const ZUVUnicodeString& featureType, QORIBmeCoreEntity_var& data,
                                     QORBmeCreatedObjects& created);
    HRESULT CreateEntityReferenceData(int position, const QORBmePlace& place, const ZUVUnicodeString& featureType,
                                      QORIBmeCoreEntity_var& data, QORBmeCreatedObjects& created);
    /// Makes a typed entity without placing it. An empty identifier asks for a new one.
    HRESULT InstantiateEntity(const ZUVUnicodeString& featureType, const ZUVUnicodeString& baseLateType,
                              const ZUVUnicodeString& finalLateType, const ZUVUnicodeString& name,
                              const ZUVUnicodeString& roid, QORIBmeCoreEntity_var& entity,
                              QORBmeCreatedObjects& created);

    void AddPendingRemoval(const ZUVBaseUnknown_var& object) { _pendingRemovals.Append(object); }
    /// Forgets the pending removals without carrying them out.
    void DropPendingRemovals() { _pendingRemovals.RemoveAll(); }

private:
    struct Identity {
        ZUVUnicodeString lateType;
        ZUVUnicodeString name;
        ZUVUnicodeString roid;
    };

    HRESULT ChooseIdentity(QORIBmeCoreEntity* father, const QORBmeEntityKind& kind,
                           const QORBmeCreationOptions& options, Identity& identity);
    HRESULT CreateData(int position, ZUVSpecAttrKeyDescriptor& positionKey, const QORBmePlace& place,
                       const ZUVUnicodeString& featureType, QORIBmeCoreEntity_var& data, QORBmeCreatedObjects& created);
    void FlushPendingRemovals();

    QORIBmeWorkspace& _workspace;
    ZUVListValZUVBaseUnknown_var _pendingRemovals;
};
