// Whole-file reads and writes of local files (settings, users, saves). Writes are atomic
// (see AtomicWrite).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nme::filesystem {

class File {
public:
    // Empty when the file is missing or cannot be read (any read error, not only at opening).
    static std::optional<std::string> read(const std::string& path);
    static bool write(const std::string& path, std::string_view contents, bool ownerOnly = false);
    // True when a file was removed.
    static bool remove(const std::string& path);
    // True when a regular file is there.
    static bool exists(const std::string& path);
    // True when anything is there (a file, a folder, a link, or what a folder that cannot be
    // searched hides): false only when nothing is.
    static bool present(const std::string& path);
};

}  // namespace nme::filesystem
