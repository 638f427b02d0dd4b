#pragma once

#include <cstdio>
#include <filesystem>
#include <string_view>

/// A file that this process finds in its folder and cannot open, for as long as this object lives: on POSIX systems a
/// symbolic link that leads nowhere, on Windows a file that this object holds open and shares with no one. Both fail
/// where a reader opens the file.
class UnopenableFile {
public:
    explicit UnopenableFile(const std::filesystem::path& path);
    UnopenableFile(const UnopenableFile&) = delete;
    UnopenableFile& operator=(const UnopenableFile&) = delete;
    ~UnopenableFile();

    /// Whether the file could be made.
    bool Made() const { return _made; }

private:
    std::FILE* _held = nullptr;
    bool _made = false;
};

/// Whether the system's null device, which opens and holds nothing, can stand in a folder under a file's name.
extern const bool kNullDeviceCanStandInAFolder;

/// Puts the system's null device at the path; false where it cannot stand there.
bool LinkToNullDevice(const std::filesystem::path& path);
