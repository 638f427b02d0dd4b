#pragma once

#include "QORBm2Export.h"
#include "host/component/ZUVBaseUnknown.h"

/// The rule by which the behaviour of a resource is linked with those of the resources inside it.
class QORBM2_EXPORT QORBmBehaviorLinkageUtility {
public:
    /// Whether linkage looks through tool holders as it does through groups: true unless the environment variable
    /// "NO_BehaviorLinkageWithToolHolders" is set at the first call.
    static bool IsLinkageAuthorizedWithToolHolders();
    /// Whether linkage looks through everything that lies between an occurrence and its root.
    static bool IsUsedRscOccurrenceCandidateForLinkage(const ZUVBaseUnknown_var& object);
};
