#pragma once

// What the implementation of any node needs: the three passes that it takes part in.

#include <string>

#include "ast/QORBmeAstChecker.h"
#include "interfaces/support/QORBmActivation.h"
#include "language/QORBmeAstTypingConstraint.h"
#include "modelica/QORBmeMcaGenerator.h"
