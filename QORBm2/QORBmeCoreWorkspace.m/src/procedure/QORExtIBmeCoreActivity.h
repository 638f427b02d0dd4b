#pragma once

#include "core/procedure/QORIBmeCoreActivity.h"
#include "data/QORBmeOwnedData.h"
#include "interfaces/entity/QORBmEntityVisitor.h"
#include "shared/QORExtIBmeCoreNamingServer.h"

/// An entity visitor made from `bool visit(const ZUVBaseUnknown_var&)`.
template <class Function>
class QORBmeEntityCallback final : public QORBmEntityVisitor {
public:
    explicit QORBmeEntityCallback(Function visit) : _visit(std::move(visit)) {}
    bool Visit(const ZUVBaseUnknown_var& entity) override { return _visit(entity); }

private:
    Function _visit;
};

/// The naming of a procedure, a local activity or a scenario, whose name concerns its direct owner alone.
class QORBmeNamingByOwner : public QORExtIBmeCoreNaming {
public:
    QORIBmeCoreNamingServer_var GetNamingServer() override;
};

/// What procedures and local activities share. Each kind adds `VisitReferencingEntities`.
class QORExtIBmeCoreActivity : public QORBmeDataPasting<QORExtIBmeCoreActivity, QORIBmeCoreActivity> {
public:
    HRESULT GetProcedure(QORIBmProcedure_var& procedure) override;
    /// Writes the name and makes it unique among the siblings. Nobody is notified.
    HRESULT SetName(const ZUVUnicodeString& name, bool notify) override;
    HRESULT GetName(ZUVUnicodeString& name) override;
    HRESULT CreateIO(const ZUVUnicodeString& name, QORBmDataType type, QORBmIODirection direction,
                     QORIBmIO_var& io) override;
    HRESULT ListIOs(ZUVListValZUVBaseUnknown_var& ios) override;
    HRESULT Visit(ZUVListValZUVBaseUnknown_var& runs, bool withoutServiceCalls) override;
    HRESULT AdoptIO(const ZUVBaseUnknown_var& io) override;
    int GetIOCount() override;
    HRESULT GetIO(int index, QORIBmIO_var& io) override;
    HRESULT VisitActivityRuns(QORBmEntityVisitor& visitor, bool& goOn) override;

protected:
    /// The key is that of the attribute that holds the activity's data set.
    explicit QORExtIBmeCoreActivity(ZUVSpecAttrKeyDescriptor& dataSetKey) : _dataSetKey(dataSetKey) {}

    /// What a walk over referring features does with one that has no front object.
    enum class WithoutFront { Skip, Fail };
    /// Shows the visitor the front objects of the features that refer to `target` and answer a core interface;
    /// `goOn` is false when the visitor stopped. A referrer without front object is passed over, or ends the walk
    /// with a soft assertion and E_UNEXPECTED.
    static HRESULT VisitReferrers(const ZUVBaseUnknown_var& target, const IID& iid, QORBmEntityVisitor& visitor,
                                  bool& goOn, WithoutFront withoutFront = WithoutFront::Skip);

private:
    friend QORBmeDataPasting;

    QORBmeOwnedData Data() const { return {this, _dataSetKey}; }

    ZUVSpecAttrKeyDescriptor& _dataSetKey;
};
