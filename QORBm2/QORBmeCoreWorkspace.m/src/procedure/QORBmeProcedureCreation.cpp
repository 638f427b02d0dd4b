#include "procedure/QORBmeProcedureCreation.h"

#include "core/procedure/QORIBmeCoreProcedure.h"
#include "interfaces/procedure/QORIBmActivity.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeFrontAndCore.h"

HRESULT CompleteNewProcedure(const ZUVBaseUnknown_var& procedure, QORBmeProcedureType type,
                             QORBmeCreatedObjects& created) {
    const QORIBmeCoreProcedure_var hCoreProcedure = CoreOf(procedure);
    ZUV_ASSERT(hCoreProcedure != NULL_var);
    QOR_TRY(hCoreProcedure->SetTypeValue(type));
    QORIBmSequence_var body;
    return hCoreProcedure->CreateMainInstruction(body, created);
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
