#pragma once

#include <cstdint>

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/data/QORBmDataTypes.h"
#include "interfaces/entity/QORBmTypes.h"

class QORBmeCreatedObjects;
struct ZUVSpecAttrKeyDescriptor;
ZUV_FORWARD(QORIBmeCoreEntity);
ZUV_FORWARD(QORIBmeEntity);

/// Where a new feature goes: an attribute of its owner and, in a list, the 0-based position; with the text by which
/// the creator names that attribute when the catalog lacks it, where it is not the schema's.
struct QORBmePlace {
    ZUVBaseUnknown_var owner;
    ZUVSpecAttrKeyDescriptor& key;
    int index = kAppend;
    const char* missingKey = nullptr;
};

/// What a new entity is. The three texts are members of the key tables.
struct QORBmeEntityKind {
    const ZUVUnicodeString& featureType;
    const ZUVUnicodeString& baseLateType;
    const ZUVUnicodeString& defaultName;
};

/// What the creator of an entity may ask for besides.
struct QORBmeCreationOptions {
    const ZUVString* proposedLateType = nullptr;  ///< Without one, the workspace's customisation chooses.
    ZUVUnicodeString preferredName;               ///< When empty, the kind's default name.
    bool attachDefaultProxy = false;
};

/// What core objects ask of their workspace: new entities, inferred types and the change counters.
ZUV_DECLARE_INTERFACE(QORIBmeCoreWorkspace, "{C7146781-2C1C-4A3E-A722-087BC11765C9}");
class QORIBmeCoreWorkspace : public virtual ZUVBaseUnknown {
public:
    /// Creates, places and names an entity, and answers its front entity. The father is the place's owner or, for a
    /// data set, the entity above it; null when there is none.
    virtual HRESULT CreateEntity(const QORBmePlace& place, QORIBmeCoreEntity* father, const QORBmeEntityKind& kind,
                                 const QORBmeCreationOptions& options, QORIBmeEntity_var& entity,
                                 QORBmeCreatedObjects& created) = 0;
    /// Creates the per-instance data of a definition entity, or of its item at a 1-based position.
    virtual HRESULT CreateEntityInstanceData(const ZUVBaseUnknown_var& definition, int position,
                                             const QORBmePlace& place, const ZUVUnicodeString& featureType,
                                             QORIBmeCoreEntity_var& data, QORBmeCreatedObjects& created) = 0;
    /// Creates the data of the item of an array IO at a 1-based position.
    virtual HRESULT CreateEntityReferenceData(int position, const QORBmePlace& place,
                                              const ZUVUnicodeString& featureType, QORIBmeCoreEntity_var& data,
                                              QORBmeCreatedObjects& created) = 0;
    /// Has the object removed before the workspace next creates anything.
    virtual void AddPendingRemoval(const ZUVBaseUnknown_var& object) = 0;
    /// Inserts a pasted feature; the reference is the front object that it goes before or after.
    virtual HRESULT PasteSharedActivity(const ZUVBaseUnknown_var& pasted, PasteMode mode,
                                        const ZUVBaseUnknown_var& reference) = 0;

    /// Infers the types of the untyped data entities; S_FALSE when they are up to date.
    virtual HRESULT ComputeTyping() = 0;
    /// The inferred type; Unknown when there is none, and with S_FALSE when the entity's uses disagree.
    virtual HRESULT GetDataEntityType(const ZUVBaseUnknown_var& entity, QORBmDataType& type) = 0;
    /// The inferred mask of expression types; 0 when there is none.
    virtual HRESULT GetExpressionType(const ZUVBaseUnknown_var& entity, unsigned& type) = 0;

    /// Moves with every change of this workspace.
    virtual std::uint32_t GetCounterVersion() = 0;
    /// Moves with every change of any workspace.
    virtual std::uint32_t GetGlobalCounterVersion() = 0;
};
