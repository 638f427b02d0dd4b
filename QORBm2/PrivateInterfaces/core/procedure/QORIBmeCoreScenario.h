#pragma once

#include "host/component/ZUVBaseUnknown.h"

class QORBmeCreatedObjects;
ZUV_FORWARD(QORIBmBehaviorInstance);
ZUV_FORWARD(QORIBmScenarioProcedure);
ZUV_FORWARD(QORIBmeCoreDataSet);
ZUV_FORWARD(QORIBmeCoreInstantiator);
ZUV_FORWARD(QORIBmeCoreScenarioProcedure);

/// The core side of QORIBmScenario, which documents the operations that the two share.
ZUV_DECLARE_INTERFACE(QORIBmeCoreScenario);
class QORIBmeCoreScenario : public virtual ZUVBaseUnknown {
public:
    virtual HRESULT InstantiateBehaviorOfOccurrence(const ZUVBaseUnknown_var& occurrence,
                                                    QORIBmBehaviorInstance_var& instance) = 0;
    virtual HRESULT ListBehaviorInstances(ZUVListValZUVBaseUnknown_var& instances) = 0;
    virtual HRESULT FindBehaviorInstanceOfOccurrence(const ZUVBaseUnknown_var& occurrence,
                                                     QORIBmBehaviorInstance_var& instance) = 0;
    virtual HRESULT RemoveBehaviorInstance(const ZUVBaseUnknown_var& instance) = 0;
    virtual HRESULT GetMainProcedure(QORIBmScenarioProcedure_var& procedure) = 0;
    /// The main procedure's feature; E_FAIL when there is none.
    virtual HRESULT GetCoreMainProcedure(QORIBmeCoreScenarioProcedure_var& procedure) = 0;
    /// Gives a new scenario its main procedure, as one step of the caller's creation.
    virtual HRESULT CreateMainProcedure(QORIBmScenarioProcedure_var& procedure, QORBmeCreatedObjects& created) = 0;
    /// The data set as instantiator, made when missing if asked; otherwise S_FALSE.
    virtual HRESULT GetInstantiator(QORIBmeCoreInstantiator_var& instantiator, bool create) = 0;
    /// The data set, made when missing if asked; otherwise S_FALSE.
    virtual HRESULT GetDataSet(QORIBmeCoreDataSet_var& dataSet, bool create) = 0;
};
