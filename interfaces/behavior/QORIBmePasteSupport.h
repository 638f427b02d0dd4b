#pragma once

// What the engine offers the host's copy-and-paste service, which copies features and knows nothing of their meaning.

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/entity/QORBmTypes.h"

ZUV_FORWARD(QORIBmEntity);
ZUV_FORWARD(ZUVISpecObject);

/// Answered by the features that store entities.
ZUV_DECLARE_INTERFACE(QORIBmeStoredEntity);
class QORIBmeStoredEntity : public virtual ZUVBaseUnknown {
public:
    /// Gives a copy an identifier of its own. It fails once the entity has been asked for.
    virtual HRESULT RenewIdentifier() = 0;
    /// Empty for a feature that is in no workspace, or that only stores data of another entity.
    virtual QORIBmEntity_var GetEntity() = 0;
};

/// Answered by the entities that can take a copy in.
ZUV_DECLARE_INTERFACE(QORIBmePasteTarget);
class QORIBmePasteTarget : public virtual ZUVBaseUnknown {
public:
    /// The feature to copy for an entity; E_INVALIDARG when that is removed, or of a kind that has no place here.
    virtual HRESULT GetFeatureToCopy(const ZUVBaseUnknown_var& source, ZUVISpecObject_var& feature) = 0;
    /// Gives the copy of such a feature, made in the target's container, its place, its role and a name of its own,
    /// and cuts its references into other documents.
    virtual HRESULT TakeCopyIn(const ZUVISpecObject_var& copy, PasteMode mode) = 0;
};
