#pragma once

// The listeners that make the behaviour instances of resources follow the product structure.

#include "QORBm2Export.h"
#include "host/plm/ZUVPLMModelerEvents.h"

ZUV_FORWARD(QORIBmBehavior);
ZUV_FORWARD(ZUVIPLMNavRepReference);

/// Takes the behaviour instances of a product or representation instance away before that is deleted.
class QORBM2_EXPORT QORBmPLMModelerEventListener final : public ZUVPLMModelerEventListenerAdaptor {
public:
    /// Subscribes the process's listener, unless it is subscribed already.
    static HRESULT InitListener();
    /// For each pair of a using resource and an occurrence at which `target` is the behaviour in force: removes the
    /// instance from the user's behaviour. The lists have one length. Answers what the last removal answered.
    static HRESULT RemoveSubBehavior(const QORIBmBehavior_var& target, const ZUVListValZUVBaseUnknown_var& users,
                                     const ZUVListValZUVBaseUnknown_var& occurrences);

    QORBmPLMModelerEventListener();
    void ProcessEvent(const ZUVList<ZUVPLMModelerEvent>& events) override;

private:
    static void _Process(ZUVPLMActionType action, ZUVPLMEntityType entityType, const ZUVBaseUnknown_var& entity);
    /// Takes the instances of the behaviour that a representation stores out of its users.
    static void UnlinkRepresentation(const ZUVIPLMNavRepReference_var& representation);
    /// Has every occurrence of a product look its behaviour up again, for the sake of customisations that remember it.
    static void _ProcessUpdateCache(const ZUVBaseUnknown_var& product);
};

/// Instantiates the behaviour of a new product instance in the behaviours that use it, at the commit.
class QORBM2_EXPORT QORBmPLMModelerEventListenerAsync final : public ZUVPLMModelerEventListenerAdaptor {
public:
    /// Subscribes the process's listener, unless it is subscribed already.
    static HRESULT InitListener();
    /// For each pair of a using resource and an occurrence: instantiates `target` in the user's behaviour or, where
    /// another behaviour is in force at the occurrence, removes that instance. The lists have one length.
    /// `candidateOption` has no bearing on which occurrences are linked; `secondStep` follows each instantiation with
    /// `QORIBmInstantiator::Reserved2`.
    static HRESULT AddSubBehavior(const QORIBmBehavior_var& target, const ZUVListValZUVBaseUnknown_var& users,
                                  const ZUVListValZUVBaseUnknown_var& occurrences, bool candidateOption = false,
                                  bool secondStep = false);

    QORBmPLMModelerEventListenerAsync();
    void ProcessEvent(const ZUVList<ZUVPLMModelerEvent>& events) override;

private:
    static void _Process(ZUVPLMActionType action, ZUVPLMEntityType entityType, const ZUVBaseUnknown_var& entity);
};
