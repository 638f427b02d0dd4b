#include "procedure/QORExtIBmeCoreActivity.h"

#include "core/instruction/QORIBmeCoreActivityRun.h"
#include "core/procedure/QORIBmeCoreProcedure.h"
#include "interfaces/data/QORIBmIO.h"
#include "interfaces/procedure/QORIBmProcedure.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeAttributes.h"
#include "shared/QORBmeCoreOsmServices.h"
#include "shared/QORBmeFrontAndCore.h"

QORIBmeCoreNamingServer_var QORBmeNamingByOwner::GetNamingServer() { return QORBmeCoreOsmServices::GetParent(this); }

HRESULT QORExtIBmeCoreActivity::GetProcedure(QORIBmProcedure_var& procedure) {
    const auto enclosing = QORBmeCoreOsmServices::QueryInterfaceOnParents<QORIBmeCoreProcedure>(this);
    procedure = FrontOf(enclosing);
    if (!enclosing) return S_FALSE;
    return procedure ? S_OK : QORFailedIdFct(Diagnostic::MissingObject);
}

HRESULT QORExtIBmeCoreActivity::SetName(const ZUVUnicodeString& name, bool) {
    const QORIBmeCoreNaming_var naming = this;
    QOR_EXPECT(naming);
    QOR_TRY(naming->SetName(name));
    if (const QORIBmeCoreNamingServer_var server = naming->GetNamingServer()) QOR_TRY(server->GetUniqueName(naming));
    return S_OK;
}

HRESULT QORExtIBmeCoreActivity::GetName(ZUVUnicodeString& name) {
    name = QORIBmeCoreEntity_var(this)->GetID();
    return S_OK;
}

HRESULT QORExtIBmeCoreActivity::CreateIO(const ZUVUnicodeString& name, QORBmDataType type, QORBmIODirection direction,
                                         QORIBmIO_var& io) {
    const QORBmeEntityKind kind{BmeCoreKey::KEYS.QORBmeCoreIO, BmeKey::KEYS.QORBmeIO, BmeKey::KEYS.IO};
    return InCreationScope(io, [&](QORBmeCreatedObjects& created) {
        RETURN_IF_FAILED(Data().Create(Key::DataSetIOs, kind, {.preferredName = name}, io, created));
        const QORIBmeCoreIO_var core = CoreOf(io);
        QOR_EXPECT(core);
        QOR_TRY(core->SetIOType(QORIBmeCoreIO::IOType::Procedure));
        QOR_TRY(core->SetDirection(direction));
        QOR_TRY(core->SetName(name, /*reroute=*/false));
        QOR_TRY(core->SetDataType(type, /*skipPropagation=*/true));
        return S_OK;
    });
}

HRESULT QORExtIBmeCoreActivity::ListIOs(ZUVListValZUVBaseUnknown_var& ios) { return Data().List(Key::DataSetIOs, ios); }

HRESULT QORExtIBmeCoreActivity::Visit(ZUVListValZUVBaseUnknown_var& runs, bool withoutServiceCalls) {
    using enum QORBmCallKinds;
    QORBmeEntityCallback collect([&](const ZUVBaseUnknown_var& run) {
        runs.Append(run);
        return true;
    });
    QOR_TRY(
        VisitReferencingEntities(collect, ActivityRuns | ParallelRuns | (withoutServiceCalls ? None : ServiceCalls)));
    return S_OK;
}

HRESULT QORExtIBmeCoreActivity::AdoptIO(const ZUVBaseUnknown_var& io) {
    return QORBmeOwnedData::AdoptIO(io, QORIBmeCoreIO::IOType::Procedure);
}

int QORExtIBmeCoreActivity::GetIOCount() {
    const QORIBmeCoreDataSet_var dataSet = Data().FindDataSet();
    return dataSet ? QORBmeAttributes(dataSet).Count(Key::DataSetIOs) : 0;
}

HRESULT QORExtIBmeCoreActivity::GetIO(int index, QORIBmIO_var& io) {
    io = nullptr;
    QOR_EXPECT(index >= 1 && index <= GetIOCount());
    io = FrontOf(QORBmeAttributes(Data().FindDataSet()).Feature(Key::DataSetIOs, index));
    QOR_EXPECT(io);
    return S_OK;
}

HRESULT QORExtIBmeCoreActivity::VisitActivityRuns(QORBmEntityVisitor& visitor, bool& goOn) {
    return VisitReferrers(this, IID_QORIBmeCoreActivityRun, visitor, goOn);
}

HRESULT QORExtIBmeCoreActivity::VisitReferrers(const ZUVBaseUnknown_var& target, const IID& iid,
                                               QORBmEntityVisitor& visitor, bool& goOn, WithoutFront withoutFront) {
    goOn = true;
    for (const ZUVISpecObject_var& referrer : ZUVISpecObject_var(target)->ListReferrers()) {
        if (!referrer->Answers(iid)) continue;
        const ZUVBaseUnknown_var front = FrontOf(referrer);
        QOR_EXPECT(front || withoutFront == WithoutFront::Skip);
        if (!front) continue;
        if (!visitor.Visit(front)) {
            goOn = false;
            break;
        }
    }
    return S_OK;
}
