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
        QORIBmActivity_var activity;
        QORIBmActivityRun_var(this)->GetActivity(activity);
        if (activity && !activity->IsAKindOf(BmeKey::KEYS.QORBmeProcedure)) {
            DescribeByProxy(activity, description);
            return S_FALSE;
        }
        ZUVUnicodeString name = kUnknown;
        if (activity) activity->GetName(name);
        return Described(description, "run " + name);
    }

    /// The activity's proxy or, when it has none, the run's own. Without either the text stays empty.
    void DescribeByProxy(const QORIBmEntity_var& activity, ZUVUnicodeString& description) {
        QORIBmProxy_var proxy;
        const HRESULT attached = activity->GetAttachedProxy(proxy);
        if (attached == S_OK) {
            proxy->GetDisplayName(description);
        } else if (attached == S_FALSE && QORIBmEntity_var(this)->GetAttachedProxy(proxy) == S_OK) {
            proxy->GetDisplayNameWithoutLogicalEntityDelegation(description);
        }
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
        QORIBmActivityProxy_var target;
        QORIBmProxy_var proxy;
        if (SUCCEEDED(QORIBmLocalActivityRun_var(this)->GetLocalActivity(target))) {
            proxy = target;
        } else if (QORIBmEntity_var(this)->GetAttachedProxy(proxy) != S_OK) {
            return Described(description, kUnknown);
        }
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
