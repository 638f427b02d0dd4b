#pragma once

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmExternalIO);

ZUV_DECLARE_INTERFACE(QORIBmExternalIOMapping);

/// A connection between two external IOs.
class QORIBmExternalIOMapping : public virtual ZUVBaseUnknown {
public:
    /// The ends in the order in which they were connected; an end that cannot be resolved is empty.
    virtual HRESULT GetEnds(QORIBmExternalIO_var& from, QORIBmExternalIO_var& to) = 0;
    /// Disconnects the first end.
    virtual HRESULT UnsetFrom() = 0;
    /// Disconnects the second end.
    virtual HRESULT UnsetTo() = 0;
    /// Which end sends and which receives. S_FALSE, both empty, when the ends make no such pair.
    virtual HRESULT EvaluateSignalFlow(QORIBmExternalIO_var& source, QORIBmExternalIO_var& sink) = 0;
};
