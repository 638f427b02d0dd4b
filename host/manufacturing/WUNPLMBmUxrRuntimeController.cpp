/*
 * Keeps the living controllers in creation order: construction appends, destruction erases by
 * address, so when the newest one goes, Get returns the one created before it.
 */
#include "host/manufacturing/WUNPLMBmUxrRuntimeController.h"

#include <vector>

namespace {

std::vector<WUNPLMBmUxrRuntimeController*>& LivingControllers() {
    static std::vector<WUNPLMBmUxrRuntimeController*> controllers;
    return controllers;
}

}  // namespace

WUNPLMBmUxrRuntimeController* WUNPLMBmUxrRuntimeController::Get() {
    return LivingControllers().empty() ? nullptr : LivingControllers().back();
}

WUNPLMBmUxrRuntimeController::WUNPLMBmUxrRuntimeController() { LivingControllers().push_back(this); }

WUNPLMBmUxrRuntimeController::~WUNPLMBmUxrRuntimeController() { std::erase(LivingControllers(), this); }
