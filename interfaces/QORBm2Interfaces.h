#pragma once

// Everything that a host program needs to author and check a behaviour.

#include "interfaces/behavior/QORIBmBehavior.h"
#include "interfaces/behavior/QORIBmBehaviorInstance.h"
#include "interfaces/behavior/QORIBmBehavioral.h"
#include "interfaces/behavior/QORIBmExternalIOMapping.h"
#include "interfaces/behavior/QORIBmExternalIOMappings.h"
#include "interfaces/behavior/QORIBmInstantiator.h"
#include "interfaces/data/QORIBmConst.h"
#include "interfaces/data/QORIBmExternalIO.h"
#include "interfaces/data/QORIBmGroupIO.h"
#include "interfaces/data/QORIBmLocalVar.h"
#include "interfaces/data/QORIBmTimer.h"
#include "interfaces/entity/QORIBmCommon.h"
#include "interfaces/entity/QORIBmEntity.h"
#include "interfaces/instruction/QORIBmInstructionKinds.h"
#include "interfaces/procedure/QORIBmMainProcedure.h"
#include "interfaces/procedure/QORIBmProcedure.h"
#include "interfaces/procedure/QORIBmScenario.h"
#include "interfaces/procedure/QORIBmService.h"
#include "interfaces/workspace/QORIBmWorkspace.h"
