#pragma once

#include <cstdio>
#include <filesystem>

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
