#pragma once

#include "QORBm2Export.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "interfaces/entity/QORBmTypes.h"

/// Writes feature-valued attributes with one guard: a feature never holds or refers to one of another document.
class QORBM2_EXPORT QORBmOsmSecured {
public:
    /// Places a pasted feature; the target is the sibling feature that it goes before or after.
    static HRESULT InsertAtPastePosition(const ZUVISpecAttrAccess_var& owner, const ZUVISpecAttrKey* key,
                                         const ZUVISpecObject_var& object, PasteMode mode,
                                         const ZUVBaseUnknown_var& target);
    /// Inserts at a position from 1. E_ACCESSDENIED across documents.
    static HRESULT InsertAtPosition(const ZUVISpecAttrAccess_var& owner, const ZUVISpecAttrKey* key,
                                    const ZUVISpecObject_var& object, int position);
    /// Index 0 sets a single attribute or appends to a list. E_ACCESSDENIED across documents.
    static HRESULT SetSpecObject(const ZUVISpecAttrAccess_var& owner, const ZUVISpecAttrKey* key,
                                 const ZUVISpecObject_var& object, int index);

    /// Writes an external link, which may cross documents, and makes sure that it leads somewhere.
    static HRESULT SetAndSynchronizeExternalLink(const ZUVISpecAttrAccess_var& owner, const ZUVISpecAttrKey& key,
                                                 const ZUVILinkableObject_var& link);
    static HRESULT SetAndSynchronizeExternalLink(const ZUVISpecAttrAccess_var& owner, const ZUVISpecAttrKey& key,
                                                 const ZUVIOmbUniversalLink& link);

    /// Whether both objects have a document, and not the same one.
    static bool IsInterDocLink(const ZUVBaseUnknown_var& first, const ZUVBaseUnknown_var& second);
    /// Finds nothing: a startup is looked up only with the name of its catalog.
    static ZUVISpecObject_var RetrieveStartupUsingFormerAPI(const ZUVUnicodeString& name,
                                                            const ZUVIContainer_var& container);
};
