/*
 * Holds one process-wide list of folders with a change counter, and turns sub-directories of those
 * folders into lists of files. The list is made on first use, and both ways of changing it raise
 * the counter, so comparing two readings shows whether it was set or extended in between. A walker
 * resolves its directories once, in its constructor, and later changes of the list do not reach
 * it. Its listings, however, read the disk anew at each call.
 */
#include "host/base/ZUVRuntimeView.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "host/base/ZUVPath.h"
#include "host/base/ZUVSystem.h"
#include "host/base/ZUVToken.h"

namespace {

namespace fs = std::filesystem;

std::vector<ZUVUnicodeString> InitialRuntimeFolders() {
    if (const char* const listed = ZUVGetEnv("ZUV_RUNTIME_VIEW")) {
        return ZUVToken(listed).GetRemainingTokens(ZUVPathListSeparator());
    }
    // A library in `/opt/x/lib` gives `/opt/x/share/QORBm2`.
    return {ZUVPathText(ZUVFileSystemPath(ZUVHostLibraryFolder().Bytes()).parent_path() / "share" / "QORBm2")};
}

struct RuntimeViewState {
    std::vector<ZUVUnicodeString> folders = InitialRuntimeFolders();
    unsigned version = 0;
};

RuntimeViewState& TheRuntimeView() {
    // Made at the first call, so initializers of other statics may use the view too.
    static RuntimeViewState view;
    return view;
}

}  // namespace

const std::vector<ZUVUnicodeString>& ZUVRuntimeView::GetFolders() { return TheRuntimeView().folders; }

void ZUVRuntimeView::SetFolders(std::vector<ZUVUnicodeString> folders) {
    TheRuntimeView().folders = std::move(folders);
    ++TheRuntimeView().version;
}

void ZUVRuntimeView::AppendFolder(ZUVUnicodeString folder) {
    TheRuntimeView().folders.push_back(std::move(folder));
    ++TheRuntimeView().version;
}

unsigned ZUVRuntimeView::GetVersion() { return TheRuntimeView().version; }

ZUVSysRTVWalker::ZUVSysRTVWalker(std::initializer_list<std::string_view> subDirectories) {
    for (const ZUVUnicodeString& folder : ZUVRuntimeView::GetFolders()) {
        fs::path directory = ZUVFileSystemPath(folder.Bytes());
        for (const std::string_view name : subDirectories) directory /= name;

        std::error_code ignored;
        const auto isSame = [&](const ZUVUnicodeString& known) {
            // An error counts as "not the same", so a directory that does not exist stays in the
            // list.
            return fs::equivalent(ZUVFileSystemPath(known.Bytes()), directory, ignored);
        };
        if (std::ranges::none_of(_directories, isSame)) _directories.push_back(ZUVPathText(directory));
    }
}

std::vector<ZUVUnicodeString> ZUVSysRTVWalker::ListFiles(std::string_view ending) const {
    std::vector<ZUVUnicodeString> paths;
    for (const ZUVUnicodeString& directory : _directories) {
        // Only the paths added from here on are sorted below, which keeps the order of the
        // folders.
        const auto earlier = std::ssize(paths);
        std::error_code ignored;
        // A directory that cannot be opened yields an empty range and adds nothing.
        for (const fs::directory_entry& entry : fs::directory_iterator(ZUVFileSystemPath(directory.Bytes()), ignored)) {
            if (ZUVPathText(entry.path().filename()).Bytes().ends_with(ending) && !entry.is_directory(ignored)) {
                paths.push_back(ZUVPathText(entry.path()));
            }
        }
        std::sort(paths.begin() + earlier, paths.end());
    }
    return paths;
}

std::vector<ZUVUnicodeString> ZUVSysRTVWalker::FindFiles(std::string_view name) const {
    // Compared with a listing, never appended to a path: the name may come from a stored document.
    std::vector<ZUVUnicodeString> paths = ListFiles(name);
    // The listing matches endings: asked for `a.txt`, it also returns `ba.txt`, which is dropped
    // here.
    std::erase_if(paths, [&](const ZUVUnicodeString& path) {
        return ZUVFileSystemPath(path.Bytes()).filename() != ZUVFileSystemPath(name);
    });
    return paths;
}
