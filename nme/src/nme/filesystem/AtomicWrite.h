// Replacing a file so that a crash at any moment leaves either the old or the new contents:
// prepare() writes and flushes a temporary file beside the target, commit() renames it into
// place and flushes the directory. A write that is never committed removes its temporary file.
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

private:
    AtomicWrite(std::string path, std::string temp) : _path(std::move(path)), _temp(std::move(temp)) {}

    std::string _path;
    std::string _temp;  // empty once committed or moved from
};

}  // namespace nme::filesystem
