#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "host/base/ZUVExport.h"
#include "host/base/ZUVUnicodeString.h"

/// The folders in which the host looks for catalogs and messages, the most important first.
///
/// It starts as the folders listed in the environment variable ZUV_RUNTIME_VIEW or, without that, as the one folder
/// `share/QORBm2` beside the folder of the host library. What has been read from the view is not read again when it
/// changes, messages excepted.
class ZUV_HOST_EXPORT ZUVRuntimeView {
public:
    static const std::vector<ZUVUnicodeString>& GetFolders();
    static void SetFolders(std::vector<ZUVUnicodeString> folders);
    /// Adds a folder after the others.
    static void AppendFolder(ZUVUnicodeString folder);
    /// A number that changes whenever the folders do.
    static unsigned GetVersion();
};

/// Finds files in the same sub-directory of every folder of the runtime view.
class ZUV_HOST_EXPORT ZUVSysRTVWalker {
public:
    /// Each of the sub-directories lies inside the one before it.
    explicit ZUVSysRTVWalker(std::initializer_list<std::string_view> subDirectories);

    /// The paths of the files whose names end with the text: folder after folder, none twice, each sorted by name.
    std::vector<ZUVUnicodeString> ListFiles(std::string_view ending) const;
    /// The paths of the files that have exactly this name, folder after folder.
    std::vector<ZUVUnicodeString> FindFiles(std::string_view name) const;

private:
    std::vector<ZUVUnicodeString> _directories;
};
