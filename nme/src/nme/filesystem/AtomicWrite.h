// Replacing a file so that a crash at any moment leaves either the old or the new contents:
// prepare() writes and flushes a temporary file beside the target, commit() renames it into
// place and flushes the directory. A write that is never committed removes its temporary file;
// one a killed process left is removed by removeLeftovers at the next start.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nme::filesystem {

class AtomicWrite {
public:
    // Empty when the temporary file cannot be made or written. `ownerOnly` makes the file 0600
    // (files that hold tokens); otherwise 0644.
    static std::optional<AtomicWrite> prepare(const std::string& path, std::string_view contents, bool ownerOnly);

    AtomicWrite(AtomicWrite&& other) noexcept;
    AtomicWrite& operator=(AtomicWrite&&) = delete;
    ~AtomicWrite();

    bool commit();

    // Removes the temporary files that writes of `path` left when the process was killed between
    // prepare() and commit(); answers how many went. Only for a start-up, when no write is open.
    static int removeLeftovers(const std::string& path);

private:
    AtomicWrite(std::string path, std::string temp) : _path(std::move(path)), _temp(std::move(temp)) {}

    std::string _path;
    std::string _temp;  // empty once committed or moved from
};

}  // namespace nme::filesystem
