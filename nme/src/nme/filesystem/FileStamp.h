// What tells one state of a file from another without reading it: the device and inode it is
// (a file renamed into place, a folder swapped, is another), its size and its modification time
// to the nanosecond (a file written over in place).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace nme::filesystem {

struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    // Empty when nothing is at `path` (or it cannot be looked at).
    static std::optional<FileStamp> of(const std::string& path);
    bool operator==(const FileStamp&) const = default;
};

}  // namespace nme::filesystem
