#pragma once

#include "QORBm2Export.h"
#include "host/plm/ZUVIPLMComponent.h"
#include "host/plm/ZUVPLMNavigation.h"

ZUV_FORWARD(QORIBmActivityProxy);
ZUV_FORWARD(QORIBmBehavior);
ZUV_FORWARD(QORIBmEntity);

/// Answers where in a product structure something occurs.
class QORBM2_EXPORT QORBmOccurrenceServices {
public:
    /// The root occurrence of an object, made when it is missing; E_FAIL for an object that cannot have one.
    /// A product has one root in this host, so neither the filter nor the flags have anything to choose from.
    static HRESULT ComputeRootOccurrenceForFilter(const ZUVBaseUnknown_var& object, ZUVIPLMNavOccurrence_var& root,
                                                  const ZUVBaseUnknown* filter = nullptr, unsigned flags = 1);

    // A path runs from the topmost instance down to the occurrence's own. Its list must be empty: else E_INVALIDARG.

    /// The path of a root, and that of no occurrence, is empty.
    static HRESULT FromOccurenceToPath(const ZUVIPLMNavOccurrence_var& occurrence, ZUVListPtrZUVIPLMComponent& path);
    /// E_INVALIDARG without an object.
    static HRESULT FromOccurrenceToPathOfInstances(const ZUVBaseUnknown_var& occurrence,
                                                   ZUVListPtrZUVIPLMComponent& path);
    /// E_INVALIDARG without an object, and for one that is removed.
    static HRESULT FromOccurrenceToPathOfInstancesV2(const ZUVBaseUnknown_var& occurrence,
                                                     ZUVListValZUVBaseUnknown_var& path);

    /// The same place as an occurrence, seen from the root of a context; without a context, the occurrence itself.
    static HRESULT GetOccurrenceInContext(const ZUVIPLMNavOccurrence_var& occurrence,
                                          const ZUVIPLMNavOccurrence_var& context, ZUVIPLMNavOccurrence_var& inContext);

    // The context of something that is used at an occurrence: for what a contextual representation stores, the nearest
    // occurrence above of the product that owns the representation; in every other case the occurrence itself.

    /// The context of a behaviour.
    static HRESULT GetOccurrenceContextFromBehavior(const ZUVIPLMNavOccurrence_var& start,
                                                    const QORIBmBehavior_var& behavior,
                                                    ZUVIPLMNavOccurrence_var& context);
    /// The context of the occurrence's own behaviour; S_FALSE when it has none.
    static HRESULT GetOccurrenceContextFromOccOwner(const ZUVIPLMNavOccurrence_var& owner,
                                                    ZUVIPLMNavOccurrence_var& context);
    /// The context of the behaviour that owns an entity.
    static HRESULT GetBm2EntityContextFromOccOwner(const QORIBmEntity_var& entity,
                                                   const ZUVIPLMNavOccurrence_var& owner,
                                                   ZUVIPLMNavOccurrence_var& context);
    /// The context of an activity's proxy.
    static HRESULT GetActivityContextFromOccOwner(const QORIBmActivityProxy_var& proxy,
                                                  const ZUVIPLMNavOccurrence_var& owner,
                                                  ZUVIPLMNavOccurrence_var& context);

    /// The same place as `context`, seen from the root occurrence of the product that is, or stores, `related`. When
    /// that product is not on the way to the context: S_FALSE, or E_UNEXPECTED if the answer is `mandatory`.
    static HRESULT RefineRelatedOccurrenceInSubRoot(const ZUVBaseUnknown_var& context,
                                                    const ZUVBaseUnknown_var& related, ZUVBaseUnknown_var& occurrence,
                                                    bool mandatory);
};
