#pragma once

// How a representation, and what it stores, relate to the product structure.

#include "host/manufacturing/ZUVManufacturingExport.h"
#include "host/plm/ZUVPLMNavigation.h"

ZUV_DECLARE_INTERFACE(WUNIPLMAssociatedRep);
/// Answered by containers and features, workspaces, behaviours and proxies among them.
class WUNIPLMAssociatedRep : public virtual ZUVBaseUnknown {
public:
    /// The representation that stores the object, to convert to the interface wanted; empty when there is none.
    virtual ZUVBaseUnknown_var GetRepresentation() const = 0;
    /// The associated object of that representation; E_FAIL when there is no representation.
    virtual HRESULT GetAssociatedObject(ZUVBaseUnknown_var& object) const = 0;
};

ZUV_DECLARE_INTERFACE(WUNIPLMRepServices);
/// What a representation describes. An ordinary one describes the reference that it is attached to; a contextual one
/// describes one occurrence under that reference.
class WUNIPLMRepServices : public virtual ZUVBaseUnknown {
public:
    /// The reference, or the occurrence; S_FALSE and nothing when that occurrence was removed.
    virtual HRESULT GetAssociatedObject(ZUVBaseUnknown_var& object) const = 0;
    /// The reference that the representation is attached to.
    virtual HRESULT GetOwningProduct(ZUVBaseUnknown_var& product) const = 0;
    virtual HRESULT IsContextual(bool& contextual) const = 0;
};

ZUV_DECLARE_INTERFACE(WUNIPLMRefReps);
/// Marks what the manufacturing services take as "a product or one of its representations".
class WUNIPLMRefReps : public virtual ZUVBaseUnknown {};

ZUV_DECLARE_INTERFACE(WUNIPLMBmLibraryStorageAccess);
/// Answered by libraries and products.
class WUNIPLMBmLibraryStorageAccess : public virtual ZUVBaseUnknown {
public:
    /// The representation that holds the library procedures, made when it is missing.
    virtual HRESULT GetLibraryRepresentation(ZUVBaseUnknown_var& representation) = 0;
};

/// Makes representations.
class ZUV_MANUFACTURING_EXPORT WUNPLMPrdRepServices {
public:
    /// A new representation of the reference `context`, or of a new library when there is no context. An empty name
    /// stands for a default one.
    static HRESULT CreateReferenceRepresentation(const ZUVUnicodeString& discipline, const ZUVUnicodeString& usage,
                                                 const ZUVUnicodeString& name, const ZUVBaseUnknown_var& context,
                                                 ZUVBaseUnknown_var& representation);
};

/// Walks from an object of the product structure to the products around it.
class ZUV_MANUFACTURING_EXPORT WUNPLMRepRestrictedServices {
public:
    /// The reference itself, or the one that an instance or an occurrence stands for; E_INVALIDARG for anything else.
    static HRESULT GetProductReference(const ZUVBaseUnknown_var& object, ZUVIPLMNavReference_var& reference);
    /// Appends the reference that holds an instance, and the instance as that reference uses it.
    static HRESULT GetUsingContextsFromInst(const ZUVIPLMNavInstance_var& instance,
                                            ZUVListValZUVBaseUnknown_var& directFathers,
                                            ZUVListValZUVBaseUnknown_var& usedInstances);
};
