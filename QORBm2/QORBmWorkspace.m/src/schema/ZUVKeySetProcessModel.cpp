/*
 * Generates one getter per listed process-model attribute. A getter keeps its descriptor in a
 * static of its own and hands it to ResolveKey with the caller's access, so repeated calls work on
 * the same descriptor.
 */
#include "schema/ZUVKeySetProcessModel.h"

#include "shared/QORBmeSchema.h"

// The descriptor is constinit, so it is ready before the first call and needs no guard. The type
// and attribute are pasted into the method name as well as the strings, so a new line here also
// needs a matching declaration in the class.
#define QORBM_PROCESS_KEY(type, attribute)                                                                    \
    const ZUVISpecAttrKey* ZUVKeySetProcessModel::GetKey##type##attribute(const ZUVISpecAttrAccess* access) { \
        static constinit ZUVSpecAttrKeyDescriptor descriptor{"ProcessModel", #type, #attribute};              \
        return ResolveKey(descriptor, access);                                                                \
    }

QORBM_PROCESS_KEY(PhysicalActivity, ResourceObject)
QORBM_PROCESS_KEY(PhysicalActivity, TrajectoryTable)
QORBM_PROCESS_KEY(PhysicalActivity, ShuttleAnchor)
QORBM_PROCESS_KEY(PhysicalActivity, SpecifiedCT)
QORBM_PROCESS_KEY(PhysicalActivity, CalculatedCT)
QORBM_PROCESS_KEY(PhysicalActivity, CalculatedBeginTime)
QORBM_PROCESS_KEY(PhysicalActivity, Representation)
QORBM_PROCESS_KEY(Activity, Description)
QORBM_PROCESS_KEY(Activity, Label)

#undef QORBM_PROCESS_KEY
