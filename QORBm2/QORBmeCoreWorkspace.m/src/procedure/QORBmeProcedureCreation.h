#pragma once

#include "core/procedure/QORBmeProcedureType.h"
#include "shared/QORBmeOwnedEntities.h"

ZUV_FORWARD(QORIBmActivity);

/// Gives the front object of a new procedure its type and its empty body, as one step of the caller's creation.
HRESULT CompleteNewProcedure(const ZUVBaseUnknown_var& procedure, QORBmeProcedureType type,
                             QORBmeCreatedObjects& created);

/// Creates a procedure of any role, with its body, as one step of the caller's creation.
template <class Public>
HRESULT CreateProcedure(const QORBmePlace& place, const QORBmeEntityKind& kind, QORBmeProcedureType type,
                        const QORBmeCreationOptions& options, ZUVHandle<Public>& procedure,
                        QORBmeCreatedObjects& created) {
    RETURN_IF_FAILED(CreateOwnedEntity(place, kind, options, procedure, created));
    return CompleteNewProcedure(procedure, type, created);
}

/// Creates a local activity of a behaviour or a procedure, with its default proxy.
HRESULT CreateOwnedLocalActivity(const QORBmePlace& place, const ZUVUnicodeString& name, QORIBmActivity_var& activity,
                                 const ZUVString* lateType);
