#pragma once

#include <filesystem>
#include <string_view>

#include "host/base/ZUVExport.h"
#include "host/base/ZUVUnicodeString.h"

/// The path of the file system that a UTF-8 text names. The host's paths are UTF-8 texts; the system's may be UTF-16,
/// and there what is no UTF-8 in the text becomes U+FFFD: such a text names a file that is most likely missing, never
/// an error of its own.
ZUV_HOST_EXPORT std::filesystem::path ZUVFileSystemPath(std::string_view path);

/// A path of the file system as a UTF-8 text, its parts separated by "/" on every system. What is no Unicode in a
/// UTF-16 path becomes U+FFFD.
ZUV_HOST_EXPORT ZUVUnicodeString ZUVPathText(const std::filesystem::path& path);
