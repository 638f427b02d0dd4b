#include <sys/resource.h>

#include <csignal>

#include "support/FullDisk.h"

std::unique_ptr<FullDisk> FullDisk::Make(std::string&) { return std::unique_ptr<FullDisk>(new FullDisk()); }

bool FullDisk::Fill() const {
    // The write that passes the limit fails instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{kRoom - 1, kRoom - 1};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}
