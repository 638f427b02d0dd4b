#include "host/component/ZUVRegistration.h"
#include "procedure/QORExtIBmeCoreActivity.h"
#include "shared/QORBmeSchema.h"

/// An activity without instructions, which a procedure or a behaviour owns and the host gives its meaning.
class QOREBmeCoreLocalActivity final : public QORExtIBmeCoreActivity, public QORBmeNamingByOwner {
public:
    QOREBmeCoreLocalActivity() : QORExtIBmeCoreActivity(Key::LocalActivityDataSet) {}

    HRESULT VisitReferencingEntities(QORBmEntityVisitor& visitor, QORBmCallKinds kinds) override {
        bool goOn = true;
        if (Includes(kinds, QORBmCallKinds::ActivityRuns)) QOR_TRY(VisitActivityRuns(visitor, goOn));
        return S_OK;
    }
};

ZUV_EXTENSION(QOREBmeCoreLocalActivity, "QORBmeCoreLocalActivity", BOA(QORIBmeCoreActivity), TIE(QORIBmeCoreNaming));
