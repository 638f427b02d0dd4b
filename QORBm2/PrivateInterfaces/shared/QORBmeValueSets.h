#pragma once

#include "core/data/QORIBmeCoreValueSet.h"
#include "core/entity/QORIBmeCoreEntity.h"
#include "diagnostics/QORBmFailure.h"

/// Calls an operation of one of an entity's value sets. S_FALSE when there is no such set; any failure is reported.
template <class... Parameters, class... Arguments>
HRESULT AskValueSet(QORIBmeCoreEntity& entity, ValueSetKind kind, bool create,
                    HRESULT (QORIBmeCoreValueSet::*operation)(Parameters...), Arguments&&... arguments) {
    QORIBmeCoreValueSet_var values;
    QOR_REPORT(entity.GetValueSet(kind, create, values));
    if (!values) return S_FALSE;
    const HRESULT result = (values.Get()->*operation)(std::forward<Arguments>(arguments)...);
    QOR_REPORT(result);
    return result;
}
