// Where the app keeps its own files: the documents directory, $XDG_DATA_HOME/kq123 (by default
// ~/.local/share/kq123), or the directory given on the command line.
#pragma once

#include <string>

namespace nme::filesystem {

class SystemPath {
public:
    // The directory, created (mode 0700) when missing; empty when it cannot be made.
    static std::string documentsDirectory();
    // From the environment alone: an XDG_DATA_HOME that is not absolute is ignored, as the
    // base-directory rules say.
    static std::string defaultDocumentsDirectory();
    // An empty path returns to the default.
    static void setDocumentsDirectory(const std::string& path);
};

}  // namespace nme::filesystem
