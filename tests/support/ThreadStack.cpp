#include "support/ThreadStack.h"

#include <stdexcept>

#include "host/base/ZUVSystem.h"

void RunOnThreadStack(std::size_t bytes, const std::function<void()>& function) {
    if (FAILED(ZUVRunOnNewThread(bytes, function))) throw std::runtime_error("no thread with that stack");
}
