#include "service/QORBmTriggerServices.h"

#include "core/entity/QORIBmeEntity.h"
#include "linkage/QORBmBehaviorLinkageUtility.h"

bool QORBmTriggerServices::IsLinkageCandidate(const ZUVBaseUnknown_var& object, const ZUVBaseUnknown_var& behavior) {
    return behavior && behavior->Answers(IID_QORIBmeEntity) &&
           QORBmBehaviorLinkageUtility::IsUsedRscOccurrenceCandidateForLinkage(object);
}
