/*
 * Reports that file sizes cannot be limited on this system.
 */
#include "support/FileSizeLimit.h"

const bool kFileSizesCanBeLimited = false;

bool LimitFileSizes(std::size_t) { return false; }
