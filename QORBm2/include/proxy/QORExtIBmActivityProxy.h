#pragma once

#include "QORBm2Export.h"
#include "interfaces/entity/QORIBmActivityProxy.h"

class ZUVISpecAttrKey;

/// The base of the extensions that answer `QORIBmActivityProxy`, from the attributes of a "PhysicalActivity" feature.
class QORBM2_EXPORT QORExtIBmActivityProxy : public virtual QORIBmActivityProxy {
public:
    HRESULT GetAttachedActivity(QORIBmActivity_var& activity) override;
    HRESULT AddMovingObject(const ZUVBaseUnknown_var& object) override;
    HRESULT UnsetMovingObject(int index) override;
    HRESULT UnsetMovingObject(const ZUVBaseUnknown_var& object) override;
    HRESULT GetMovingObjects(ZUVListValZUVBaseUnknown_var& objects) override;
    HRESULT GetNumberOfMovingObjects(int& count) override;
    HRESULT GetMovingObject(ZUVBaseUnknown_var& object, int index) override;
    HRESULT GetFixedObject(ZUVBaseUnknown_var& object) override;
    HRESULT SetTrajectoryTable(const ZUVBaseUnknown_var& table) override;
    HRESULT GetTrajectoryTable(ZUVBaseUnknown_var& table) override;
    HRESULT UnsetTrajectoryTable() override;
    HRESULT RemoveTrajectoryTable() override;
    HRESULT SetAnchor(const ZUVMathTransformation& anchor) override;
    HRESULT GetAnchor(ZUVMathTransformation& anchor) override;
    HRESULT UnsetAnchor() override;
    HRESULT SetSpecifiedDuration(double duration) override;
    HRESULT GetSpecifiedDuration(double& duration) override;
    HRESULT SetComputedBeginTime(double time) override;
    HRESULT GetComputedBeginTime(double& time) override;
    HRESULT SetComputedDuration(double duration) override;
    HRESULT GetComputedDuration(double& duration) override;
    HRESULT SetDescription(const ZUVUnicodeString& description) override;
    HRESULT GetDescription(ZUVUnicodeString& description) override;
    HRESULT SetIcon(const ZUVUnicodeString& icon) override;
    HRESULT GetIcon(ZUVUnicodeString& icon) override;

    /// Valuates the time parameter that an attribute holds, making it on first use, and notifies.
    virtual HRESULT _SetTime(const ZUVISpecAttrKey* key, double time);
    /// S_FALSE when the attribute holds no parameter, E_UNEXPECTED when that has no value.
    virtual HRESULT _GetTime(const ZUVISpecAttrKey* key, double& time);
};
