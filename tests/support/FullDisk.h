#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "support/TemporaryFolder.h"

/// A folder in which writes fail part way, as on a full disk, once a process has called `Fill`: a file of a few hundred
/// bytes can still be written there, one of `kRoom` bytes or more cannot.
///
/// POSIX can limit the size of the files that a process writes: there the folder is a temporary one like any other, and
/// `Fill` sets that limit for the calling process. Windows sets no such limit: there the folder lies on a small volume,
/// which the run of the tests names in the variable QORBM2_SMALL_VOLUME (tools/wine-session mounts one for each run
/// where the system lets it), and `Fill` only checks that the volume has less than `kRoom` bytes left.
class FullDisk {
public:
    static constexpr std::size_t kRoom = 64 * 1024;

    /// Null where this run provides no such folder; `absence` then says why.
    static std::unique_ptr<FullDisk> Make(std::string& absence);

    const std::string& Folder() const { return _folder.Path(); }
    /// Makes sure that the calling process has less than `kRoom` bytes to write in a file of the folder; false where it
    /// cannot.
    bool Fill() const;

private:
    explicit FullDisk(const std::string& within) : _folder(within) {}
    FullDisk() = default;

    TemporaryFolder _folder;
};
