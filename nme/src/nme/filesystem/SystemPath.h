// Where the app keeps its own files: the documents directory, $XDG_DATA_HOME/kq123 (by default
// ~/.local/share/kq123), or the directory given on the command line.
#pragma once

#include <string>

namespace nme::filesystem {

class SystemPath {
public:
    // The directory, created (mode 0700) when missing; empty when it cannot be made.
    static std::string documentsDirectory();
    // The same, for a start that must not go on without it: throws qorkit::Error "cannot use the
    // data folder PATH: REASON" when it cannot be made, or made use of (read, written, entered).
    static std::string usableDocumentsDirectory();
    // From the environment alone: an XDG_DATA_HOME that is not absolute is ignored, as the
    // base-directory rules say; without an absolute HOME, the home of the user's account entry.
    static std::string defaultDocumentsDirectory();
    // An empty path returns to the default.
    static void setDocumentsDirectory(const std::string& path);
};

}  // namespace nme::filesystem
