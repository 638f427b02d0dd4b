/*
 * Completes a freshly created procedure and creates local activities; the first works as a step
 * inside the creation of its caller, while the second opens a creation scope of its own.
 */
#include "procedure/QORBmeProcedureCreation.h"

#include "core/procedure/QORIBmeCoreProcedure.h"
#include "interfaces/procedure/QORIBmActivity.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/QORBmeInvariant.h"

HRESULT CompleteNewProcedure(const ZUVBaseUnknown_var& procedure, QORBmeProcedureType type,
                             QORBmeCreatedObjects& created) {
    const QORIBmeCoreProcedure_var core = CoreOf(procedure);
    QOR_ASSERT_AS("hCoreProcedure != NULL_var", core != NULL_var);
    // Only the role is written here. `SetProcedureType` would first compare it with the stored
    // one, to remove a service. The body follows only when the role is stored.
    QOR_TRY(core->SetTypeValue(type));
    QORIBmSequence_var body;
    return core->CreateMainInstruction(body, created);
}

HRESULT CreateOwnedLocalActivity(const QORBmePlace& place, const ZUVUnicodeString& name, QORIBmActivity_var& activity,
                                 const ZUVString* lateType) {
    const QORBmeEntityKind kind{BmeCoreKey::KEYS.QORBmeCoreLocalActivity, BmeKey::KEYS.QORBmeLocalActivity,
                                BmeKey::KEYS.LocalActivity};
    const QORBmeCreationOptions options{
        .proposedLateType = lateType, .preferredName = name, .attachDefaultProxy = true};
    return InCreationScope(activity, [&](QORBmeCreatedObjects& created) {
        return CreateOwnedEntity(place, kind, options, activity, created);
    });
}
