#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "support/TemporaryFolder.h"

/// A folder for the runtime view whose catalog folder holds the system's null device, which opens and holds nothing,
/// under the name of a catalog file.
///
/// On POSIX systems it is a temporary folder in which a symbolic link leads to the device. On Windows only a symbolic
/// link would put the device in a folder, which few processes may make and none under Wine: there the run of the tests
/// names such a folder in the variable QORBM2_NULL_DEVICE_VIEW (tools/wine-session prepares one in its Wine prefix). A
/// test that needs the folder fails where it cannot be had.
class NullDeviceCatalog {
public:
    /// Null where no such folder can be had; `absence` then says why.
    static std::unique_ptr<NullDeviceCatalog> Make(std::string& absence);

    const std::string& Folder() const { return _temporary ? _temporary->Path() : _prepared; }

private:
    explicit NullDeviceCatalog(std::string prepared) : _prepared(std::move(prepared)) {}
    NullDeviceCatalog() : _temporary(std::in_place) {}

    std::optional<TemporaryFolder> _temporary;
    std::string _prepared;
};
