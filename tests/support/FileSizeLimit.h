#pragma once

#include <cstddef>

/// Whether this system can limit the size of the files that a process writes.
extern const bool kFileSizesCanBeLimited;

/// Lets this process write files of at most that many bytes, as a full disk would: a longer write fails. False where
/// the system sets no such limit.
bool LimitFileSizes(std::size_t bytes);
