// Whether the desktop has a program for links of a URL scheme, as xdg-open would find it (the
// freedesktop MIME applications lists): a "x-scheme-handler/<scheme>" default or association in a
// mimeapps.list, or an entry in a desktop database cache (mimeinfo.cache), naming a desktop entry
// that exists. The config folders are $XDG_CONFIG_HOME and $XDG_CONFIG_DIRS, the data folders
// $XDG_DATA_HOME and $XDG_DATA_DIRS, with the freedesktop defaults. Tests swap the lookup.
#pragma once

#include <functional>
#include <string>

namespace platform {

class SchemeHandlers {
public:
    using Lookup = std::function<bool(const std::string& scheme)>;

    static bool registered(const std::string& scheme);
    // An empty lookup restores the desktop's.
    static void setLookup(Lookup lookup);
};

}  // namespace platform
