// The public side of what every run has, and of the two runs of an activity.

#include "core/instruction/QORIBmeCoreActivityRun.h"
#include "core/instruction/QORIBmeCoreLocalActivityRun.h"
#include "core/instruction/QORIBmeCoreRun.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/entity/QORIBmActivityProxy.h"
#include "interfaces/entity/QORIBmEntity.h"
#include "interfaces/entity/QORIBmProxy.h"
#include "interfaces/instruction/QORIBmActivityRun.h"
#include "interfaces/instruction/QORIBmLocalActivityRun.h"
#include "interfaces/instruction/QORIBmRun.h"
#include "interfaces/procedure/QORIBmActivity.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeInvariant.h"
#include "shared/public/QORBmeExtIBmInstruction.h"

namespace {

class QOREBmeRun final : public Forwarder<QORIBmRun, QORIBmeCoreRun> {
    HRESULT GetArguments(ZUVListValZUVUnicodeString& arguments) override {
        return Forward(&Core::GetArguments, arguments);
    }
    HRESULT SetArguments(const ZUVListValZUVUnicodeString& arguments) override {
        return Forward(&Core::SetArguments, arguments);
    }
};

class QOREBmeActivityRun final : public Forwarder<QORIBmActivityRun, QORIBmeCoreActivityRun> {
    HRESULT GetActivity(QORIBmActivity_var& activity) override { return Forward(&Core::GetActivity, activity); }
    HRESULT SetActivity(const QORIBmActivity_var& activity) override { return Forward(&Core::SetActivity, activity); }
};

class QOREBmeActivityRunInstruction final : public QORBmeExtIBmInstruction {
    HRESULT Describe(ZUVUnicodeString& description) override {
        description.clear();
        const QORIBmActivityRun_var run = this;
        QOR_ASSERT_AS("hMeActRun != NULL_var", run != NULL_var);
        QORIBmActivity_var activity;
        run->GetActivity(activity);
        if (activity && !activity->IsAKindOf(BmeKey::KEYS.QORBmeProcedure)) {
            DescribeByProxy(activity, description);
            return S_FALSE;
        }
        ZUVUnicodeString name = kUnknown;
        if (activity) activity->GetName(name);
        return Described(description, "run " + name);
    }

    /// The activity's proxy or, when it has none, the run's own. Without either the text stays empty.
    void DescribeByProxy(const QORIBmActivity_var& activity, ZUVUnicodeString& description) {
        const QORIBmEntity_var activityEntity = activity;
        QOR_ASSERT_AS("hActAsEntity != NULL_var", activityEntity != NULL_var);
        QORIBmProxy_var proxy;
        const HRESULT attached = activityEntity->GetAttachedProxy(proxy);
        if (attached == S_OK) {
            QOR_ASSERT_AS("hProxy != NULL_var", proxy != NULL_var);
            proxy->GetDisplayName(description);
            return;
        }
        if (attached != S_FALSE) return;
        const QORIBmEntity_var entity = this;
        QOR_ASSERT_AS("hMeAsEntity != NULL_var", entity != NULL_var);
        if (entity->GetAttachedProxy(proxy) != S_OK) return;
        QOR_ASSERT_AS("hProxy != NULL_var", proxy != NULL_var);
        proxy->GetDisplayNameWithoutLogicalEntityDelegation(description);
    }
};

class QOREBmeLocalActivityRun final : public Forwarder<QORIBmLocalActivityRun, QORIBmeCoreLocalActivityRun> {
    HRESULT GetLocalActivity(QORIBmActivityProxy_var& localActivity) override {
        return Forward(&Core::GetLocalActivity, localActivity);
    }
    HRESULT SetLocalActivity(const QORIBmActivityProxy_var& localActivity) override {
        return Forward(&Core::SetLocalActivity, localActivity);
    }
};

class QOREBmeLocalActivityRunInstruction final : public QORBmeExtIBmInstruction {
    HRESULT Describe(ZUVUnicodeString& description) override {
        const QORIBmLocalActivityRun_var localRun = this;
        QOR_ASSERT_AS("hMeLARun != NULL_var", localRun != NULL_var);
        QORIBmActivityProxy_var target;
        QORIBmProxy_var proxy;
        if (SUCCEEDED(localRun->GetLocalActivity(target))) {
            proxy = target;
        } else {
            const QORIBmEntity_var entity = this;
            QOR_ASSERT_AS("hMeEntity != NULL_var", entity != NULL_var);
            if (entity->GetAttachedProxy(proxy) != S_OK) return Described(description, kUnknown);
        }
        QOR_ASSERT_AS("hProxy != NULL_var", proxy != NULL_var);
        description.clear();
        proxy->GetDisplayName(description);
        return S_FALSE;
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmeRun, "QORBmeRun", BOA(QORIBmRun));
ZUV_EXTENSION(QOREBmeActivityRun, "QORBmeActivityRun", BOA(QORIBmActivityRun));
ZUV_EXTENSION(QOREBmeActivityRunInstruction, "QORBmeActivityRun", BOA(QORIBmInstruction));
ZUV_EXTENSION(QOREBmeLocalActivityRun, "QORBmeLocalActivityRun", BOA(QORIBmLocalActivityRun));
ZUV_EXTENSION(QOREBmeLocalActivityRunInstruction, "QORBmeLocalActivityRun", BOA(QORIBmInstruction));
