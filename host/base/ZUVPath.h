#pragma once

#include <filesystem>
#include <string_view>

#include "host/base/ZUVExport.h"
#include "host/base/ZUVUnicodeString.h"

/// The path of the file system that a UTF-8 text names. The host's paths are UTF-8 texts; the system's may be UTF-16.
ZUV_HOST_EXPORT std::filesystem::path ZUVFileSystemPath(std::string_view path);

/// A path of the file system as a UTF-8 text, its parts separated by "/" on every system.
ZUV_HOST_EXPORT ZUVUnicodeString ZUVPathText(const std::filesystem::path& path);
