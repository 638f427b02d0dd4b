#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmExternalIO);
ZUV_FORWARD(QORIBmeCoreDataSet);

ZUV_DECLARE_INTERFACE(QORIBmeCoreIOMapping);

/// A stored connection between two external IOs of one data set.
class QORIBmeCoreIOMapping : public virtual ZUVBaseUnknown {
public:
    enum class EndStatus {
        Connected = 0,
        NotLoaded = 1,  ///< The behaviour of the end's instance is not loaded.
        Broken = 2,
        Undetermined = 3,
    };

    /// Stores the ends; an empty one is left as it is.
    virtual HRESULT SetEnds(const QORIBmExternalIO_var& from, const QORIBmExternalIO_var& to) = 0;
    /// S_FALSE when the end cannot be resolved.
    virtual HRESULT GetFromIO(QORIBmExternalIO_var& from) = 0;
    /// S_FALSE when the end cannot be resolved.
    virtual HRESULT GetToIO(QORIBmExternalIO_var& to) = 0;
    /// An end that cannot be resolved is empty.
    virtual HRESULT GetEnds(QORIBmExternalIO_var& from, QORIBmExternalIO_var& to) = 0;
    /// Whether both ends are Connected.
    virtual bool IsConnected() = 0;
    virtual EndStatus GetFromLinkStatus() = 0;
    virtual EndStatus GetToLinkStatus() = 0;
    virtual HRESULT UnsetFrom() = 0;
    virtual HRESULT UnsetTo() = 0;
    /// Resolves the ends that are not resolved yet and registers the mapping with them.
    virtual HRESULT ResolveEnds() = 0;
    /// The data set that holds the mapping.
    virtual QORIBmeCoreDataSet_var GetDataSet() = 0;
};
