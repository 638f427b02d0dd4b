#pragma once

// How the behaviour workspace of a product is found or made. Every lookup answers S_OK for found or made and S_FALSE
// for none.

#include "host/component/ZUVBaseUnknown.h"

/// What a lookup is asked for.
struct WUNBehaviorLookup {
    /// Make what is missing and load what is not loaded. Otherwise a workspace out of memory counts as none.
    bool create = false;
    /// A reference or an occurrence above the object, whose contextual representation is wanted.
    ZUVBaseUnknown_var context = nullptr;

    // For behavioural customisations: the standard lookups read none of these.
    int type = 0;
    bool inContext = false;
    ZUVBaseUnknown_var option = nullptr;
    ZUVBaseUnknown_var secondOption = nullptr;
};

ZUV_DECLARE_INTERFACE(WUNIPLMBmPrivateBehavioral);
/// Answered by references, instances, occurrences, representations and simulation managers.
class WUNIPLMBmPrivateBehavioral : public virtual ZUVBaseUnknown {
public:
    /// The workspace of the object's behaviour representation, or of the simulation.
    virtual HRESULT GetWorkspace(ZUVBaseUnknown_var& workspace, const WUNBehaviorLookup& lookup) = 0;
    /// The workspace of the object's representation of that discipline and usage; a representation gives its own.
    virtual HRESULT GetWorkspace(ZUVBaseUnknown_var& workspace, const ZUVUnicodeString& discipline,
                                 const ZUVUnicodeString& usage, const WUNBehaviorLookup& lookup) = 0;
    /// The behaviour representation. With a context it is the contextual one that the context owns (E_INVALIDARG when
    /// the context is not above the object). Without, it is the outermost contextual one that exists, or else that of
    /// the product. A representation gives itself.
    virtual HRESULT GetBehaviorRep(ZUVBaseUnknown_var& representation, const WUNBehaviorLookup& lookup) = 0;
};

ZUV_DECLARE_INTERFACE(WUNIPLMBmBehavioralCusto);
/// Chooses the behaviour representation of an object ahead of the usual lookup. Occurrences answer it.
class WUNIPLMBmBehavioralCusto : public virtual ZUVBaseUnknown {
public:
    /// The contextual representation. Without a context nothing is made.
    virtual HRESULT GetCustomBehaviorRep(ZUVBaseUnknown_var& representation, const WUNBehaviorLookup& lookup) = 0;
};
