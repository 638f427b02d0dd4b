#pragma once

#include <string_view>

#include "host/component/ZUVBaseUnknown.h"

ZUV_FORWARD(QORIBmExternalIO);
ZUV_FORWARD(QORIBmeCoreDataSet);

/// The data set in which the mappings of an external IO are kept. Access is denied for an IO that is removed.
HRESULT GetMappingDataSet(const ZUVBaseUnknown_var& io, QORIBmeCoreDataSet_var& dataSet);

/// Decides whether an IO may be connected to another. A refusal is S_OK, with its reason in the optional message.
class QORBmeMappingRules {
public:
    QORBmeMappingRules(bool& canBeMapped, ZUVUnicodeString* message) : _canBeMapped(canBeMapped), _message(message) {
        _canBeMapped = false;
    }

    HRESULT JudgeDefinitionIO(const QORIBmExternalIO_var& io, const QORIBmExternalIO_var& target);
    HRESULT JudgeInstanceIO(const QORIBmExternalIO_var& io, const QORIBmExternalIO_var& target);

private:
    // Each rule answers S_OK when it has refused, and S_FALSE when it has nothing against the connection.
    HRESULT CheckDistinct(const QORIBmExternalIO_var& io, const QORIBmExternalIO_var& target) const;
    HRESULT CheckShape(const QORIBmExternalIO_var& io) const;
    HRESULT CheckNotMappedYet(const QORIBmExternalIO_var& io, const QORIBmExternalIO_var& target) const;
    HRESULT CheckContext(const QORIBmExternalIO_var& io, const QORIBmExternalIO_var& target) const;
    HRESULT CheckFlow(const QORIBmExternalIO_var& io, const QORIBmExternalIO_var& target) const;
    HRESULT CheckSignal(const QORIBmExternalIO_var& source, const QORIBmExternalIO_var& sink) const;
    HRESULT RefuseIf(bool refused, std::string_view key) const;

    bool& _canBeMapped;
    ZUVUnicodeString* _message;
};
