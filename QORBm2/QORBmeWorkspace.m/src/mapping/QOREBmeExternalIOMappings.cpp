// The public side of a mapping, and the mappings as an IO and as their owner list them.

#include "core/behavior/QORIBmeCoreBehavior.h"
#include "core/behavior/QORIBmeCoreBehaviorInterface.h"
#include "core/behavior/QORIBmeCoreIOMapping.h"
#include "core/behavior/QORIBmeCoreInstantiator.h"
#include "core/behavior/QORIBmeExternalIOMappingAccess.h"
#include "core/data/QORIBmeCoreDataSet.h"
#include "core/procedure/QORIBmeCoreScenario.h"
#include "host/base/ZUVOmxCollections.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/behavior/QORIBmExternalIOMapping.h"
#include "interfaces/behavior/QORIBmExternalIOMappings.h"
#include "interfaces/data/QORIBmExternalIO.h"
#include "mapping/QORBmeMappingRules.h"
#include "service/QORBmMappingService.h"
#include "shared/public/QORBmeForwarder.h"

namespace {

class QOREBmeExternalIOMapping final : public Forwarder<QORIBmExternalIOMapping, QORIBmeCoreIOMapping> {
public:
    HRESULT GetEnds(QORIBmExternalIO_var& from, QORIBmExternalIO_var& to) override {
        return ForwardAsserting(&Core::GetEnds, from, to);
    }
    HRESULT UnsetFrom() override { return ForwardAsserting(&Core::UnsetFrom); }
    HRESULT UnsetTo() override { return ForwardAsserting(&Core::UnsetTo); }

    HRESULT EvaluateSignalFlow(QORIBmExternalIO_var& source, QORIBmExternalIO_var& sink) override {
        QORIBmExternalIO_var from, to;
        QOR_TRY(GetEnds(from, to));
        return QORBmMappingService::EvaluateSignalFlow(from, to, source, sink);
    }
};

class QOREBmeExternalIOMappingAccess final : public virtual QORIBmeExternalIOMappingAccess {
public:
    HRESULT ListMappingsWith(ZUVListValZUVBaseUnknown_var& mappings,
                             const ZUVListValZUVBaseUnknown_var* otherEnds) override {
        RETURN_IF_FAILED(RefreshMappings());
        for (const ZUVBaseUnknown_var& mapping : _mappings) {
            if (mapping->IsNull()) continue;
            if (otherEnds) {
                QORIBmExternalIO_var otherEnd;
                const HRESULT found = GetOtherEnd(mapping, otherEnd);
                RETURN_IF_FAILED(found);
                if (found != S_OK || otherEnds->Locate(otherEnd) == 0) continue;
            }
            RETURN_IF_FAILED(AppendFrontOf(mapping, mappings));
        }
        return S_OK;
    }

    HRESULT ListMappedIOs(ZUVListValZUVBaseUnknown_var& ios) override {
        RETURN_IF_FAILED(RefreshMappings());
        for (const ZUVBaseUnknown_var& mapping : _mappings) {
            if (mapping->IsNull()) continue;
            QORIBmExternalIO_var otherEnd;
            const HRESULT found = GetOtherEnd(mapping, otherEnd);
            RETURN_IF_FAILED(found);
            if (found == S_OK) ios.Append(otherEnd);
        }
        return S_OK;
    }

    void AddMapping(const ZUVBaseUnknown_var& mapping) override { _mappings.Insert(mapping); }
    void RemoveMapping(const ZUVBaseUnknown_var& mapping) override { _mappings.Remove(mapping); }

    HRESULT ChangeComponentState(ComponentState from, ComponentState to) override {
        if (to == ComponentState::Deleted) _mappings.RemoveAll();
        return ZUVBaseUnknown::ChangeComponentState(from, to);
    }

private:
    HRESULT RefreshMappings() {
        QORIBmeCoreDataSet_var dataSet;
        RETURN_IF_FAILED(GetMappingDataSet(this, dataSet));
        QOR_TRY(dataSet->ComputeMappings());
        return S_OK;
    }

    /// S_FALSE when this IO is neither end.
    HRESULT GetOtherEnd(const QORIBmeCoreIOMapping_var& mapping, QORIBmExternalIO_var& otherEnd) const {
        QOR_EXPECT(mapping);
        QORIBmExternalIO_var from, to;
        QOR_TRY(mapping->GetEnds(from, to));
        const bool isFrom = from.GetImpl() == GetImpl();
        otherEnd = isFrom ? to : from;
        return OkIf(isFrom || to.GetImpl() == GetImpl());
    }

    /// A removed mapping stays here for as long as an undo can bring it back.
    ZUVOmxOrderedOSet<ZUVBaseUnknown_var> _mappings;
};

/// The listings of an owner whose core interface gives a data set and an instantiator.
template <class CoreOwner>
class QORBmeExtIBmExternalIOMappings : public Forwarder<QORIBmExternalIOMappings, CoreOwner> {
public:
    HRESULT ListMappings(ZUVListValZUVBaseUnknown_var& mappings) override {
        QORIBmeCoreDataSet_var dataSet;
        RETURN_IF_FAILED(this->ForwardAsserting(&CoreOwner::GetDataSet, dataSet, /*create=*/false));
        if (dataSet) QOR_TRY(dataSet->ListMappings(mappings));
        return S_OK;
    }

    HRESULT ListBehaviorInstances(ZUVListValZUVBaseUnknown_var& instances) override {
        QORIBmeCoreInstantiator_var instantiator;
        RETURN_IF_FAILED(this->ForwardAsserting(&CoreOwner::GetInstantiator, instantiator, /*create=*/false));
        if (instantiator) QOR_TRY(instantiator->ListBehaviorInstances(instances));
        return S_OK;
    }
};

class QOREBmeBehaviorExternalIOMappings final : public QORBmeExtIBmExternalIOMappings<QORIBmeCoreBehavior> {
public:
    HRESULT ListMappableIOs(ZUVListValZUVBaseUnknown_var& ios, bool expandArrays) override {
        return Forward(&QORIBmeCoreBehaviorInterface::ListIOs, ios, expandArrays);
    }
};

class QOREBmeScenarioExternalIOMappings final : public QORBmeExtIBmExternalIOMappings<QORIBmeCoreScenario> {
public:
    HRESULT ListMappableIOs(ZUVListValZUVBaseUnknown_var&, bool) override { return S_OK; }
};

}  // namespace

ZUV_EXTENSION(QOREBmeExternalIOMapping, "QORBmeExternalIOMapping", BOA(QORIBmExternalIOMapping));
ZUV_EXTENSION(QOREBmeExternalIOMappingAccess, ZUVLateTypes("QORBmeExternalIO", "QORBmeExternalIOInst"),
              BOA(QORIBmeExternalIOMappingAccess));
ZUV_EXTENSION(QOREBmeBehaviorExternalIOMappings, "QORBmeBehavior", BOA(QORIBmExternalIOMappings));
ZUV_EXTENSION(QOREBmeScenarioExternalIOMappings, "QORBmeScenario", BOA(QORIBmExternalIOMappings));
