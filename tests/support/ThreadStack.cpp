#include "support/ThreadStack.h"

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <stdexcept>

namespace {

void* RunFunction(void* function) {
    (*static_cast<const std::function<void()>*>(function))();
    return nullptr;
}

}  // namespace

void RunOnThreadStack(std::size_t bytes, const std::function<void()>& function) {
    // A stack of its own, below which a page faults: the system would hand a larger stack from its cache.
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* const memory = mmap(nullptr, bytes + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("no memory for a thread stack");
    char* const stack = static_cast<char*>(memory) + page;
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_t thread;
    const bool started =
        mprotect(memory, page, PROT_NONE) == 0 && pthread_attr_setstack(&attributes, stack, bytes) == 0 &&
        pthread_create(&thread, &attributes, RunFunction, const_cast<std::function<void()>*>(&function)) == 0;
    pthread_attr_destroy(&attributes);
    if (started) pthread_join(thread, nullptr);
    munmap(memory, bytes + page);
    if (!started) throw std::runtime_error("no thread with that stack");
}
