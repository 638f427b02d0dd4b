#pragma once

#include "QORBm2Export.h"
#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmExternalIO);

/// Services on the connections between external IOs.
class QORBM2_EXPORT QORBmMappingService {
public:
    /// Which of two IOs would send and which receive. A behaviour's own inputs and the outputs of its instances send;
    /// its own outputs and the inputs of its instances receive. S_FALSE, both empty, when the two make no such pair.
    static HRESULT EvaluateSignalFlow(const QORIBmExternalIO_var& first, const QORIBmExternalIO_var& second,
                                      QORIBmExternalIO_var& source, QORIBmExternalIO_var& sink);
};
