#pragma once

#include "host/component/ZUVBaseUnknown.h"

class ZUVMathTransformation;
ZUV_FORWARD(QORIBmActivity);

/// The planning data of an activity. Every write sends a proxy notification, whether or not it succeeds. Times are in
/// the storage unit of the host's "TIME" magnitude. A getter that answers S_FALSE writes nothing.
ZUV_DECLARE_INTERFACE(QORIBmActivityProxy);
class QORIBmActivityProxy : public virtual ZUVBaseUnknown {
public:
    /// E_INVALIDARG when the proxy points at no activity.
    virtual HRESULT GetAttachedActivity(QORIBmActivity_var& activity) = 0;
    /// Appends a moving object; E_INVALIDARG for a product occurrence.
    virtual HRESULT AddMovingObject(const ZUVBaseUnknown_var& object) = 0;
    /// Removes the moving object at a 1-based index.
    virtual HRESULT UnsetMovingObject(int index) = 0;
    /// Removes the first entry of the object; E_INVALIDARG when it is not listed.
    virtual HRESULT UnsetMovingObject(const ZUVBaseUnknown_var& object) = 0;
    /// Replaces the list with the moving objects; S_FALSE when some could not be read.
    virtual HRESULT GetMovingObjects(ZUVListValZUVBaseUnknown_var& objects) = 0;
    /// Counts those that cannot be read too.
    virtual HRESULT GetNumberOfMovingObjects(int& count) = 0;
    /// The moving object at a 1-based index.
    virtual HRESULT GetMovingObject(ZUVBaseUnknown_var& object, int index) = 0;
    /// The object with which the activity's representation is associated.
    virtual HRESULT GetFixedObject(ZUVBaseUnknown_var& object) = 0;
    /// Links a trajectory table.
    virtual HRESULT SetTrajectoryTable(const ZUVBaseUnknown_var& table) = 0;
    /// The linked trajectory table.
    virtual HRESULT GetTrajectoryTable(ZUVBaseUnknown_var& table) = 0;
    /// Cuts the link and leaves the table.
    virtual HRESULT UnsetTrajectoryTable() = 0;
    /// Cuts the link and removes the table; S_FALSE when the table cannot remove itself.
    virtual HRESULT RemoveTrajectoryTable() = 0;
    /// Replaces the anchor transformation.
    virtual HRESULT SetAnchor(const ZUVMathTransformation& anchor) = 0;
    /// S_FALSE when there is none; E_FAIL unless exactly twelve coefficients are stored.
    virtual HRESULT GetAnchor(ZUVMathTransformation& anchor) = 0;
    /// S_OK also when there was none.
    virtual HRESULT UnsetAnchor() = 0;
    /// Sets the duration that the planner asks for.
    virtual HRESULT SetSpecifiedDuration(double duration) = 0;
    /// S_FALSE when it was never set.
    virtual HRESULT GetSpecifiedDuration(double& duration) = 0;
    /// Sets the begin time that a simulation found.
    virtual HRESULT SetComputedBeginTime(double time) = 0;
    /// S_FALSE when it was never set.
    virtual HRESULT GetComputedBeginTime(double& time) = 0;
    /// Sets the duration that a simulation found.
    virtual HRESULT SetComputedDuration(double duration) = 0;
    /// S_FALSE when it was never set.
    virtual HRESULT GetComputedDuration(double& duration) = 0;
    /// Sets the free text that describes the activity.
    virtual HRESULT SetDescription(const ZUVUnicodeString& description) = 0;
    /// S_FALSE when it was never set.
    virtual HRESULT GetDescription(ZUVUnicodeString& description) = 0;
    /// Sets the icon's name.
    virtual HRESULT SetIcon(const ZUVUnicodeString& icon) = 0;
    /// S_FALSE when it was never set.
    virtual HRESULT GetIcon(ZUVUnicodeString& icon) = 0;
};
