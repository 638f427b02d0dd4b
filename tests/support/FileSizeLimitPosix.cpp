#include <sys/resource.h>

#include <csignal>

#include "support/FileSizeLimit.h"

const bool kFileSizesCanBeLimited = true;

bool LimitFileSizes(std::size_t bytes) {
    // The write that passes the limit fails instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}
