/*
 * Keeps one flag for the process; once set, it is never cleared.
 */
#include "interfaces/support/QORBmActivation.h"

namespace {

bool workspaceWasLoaded = false;

}  // namespace

void QORBmeActivation::OnBmeWorkspaceLoaded() { workspaceWasLoaded = true; }

bool QORBmeActivation::WasBmeWorkspaceLoaded() { return workspaceWasLoaded; }
