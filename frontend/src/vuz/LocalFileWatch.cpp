/*
 * Keeps, per path, the file stamp the game last noted and compares it with the file's present
 * stamp, so a change is judged by stamps and not by content.
 */
#include "vuz/LocalFileWatch.h"

#include "nme/filesystem/FileStamp.h"
#include "qorkit/runtime/ResetHooks.h"

#include <map>
#include <optional>

namespace vuz {

using nme::filesystem::FileStamp;

namespace {

struct Watched {
    std::optional<FileStamp> seen;    // the game's own; empty: none was there
    std::optional<FileStamp> looked;  // at the last changedAndSettled
};

std::map<std::string, Watched>& watched() {
    static std::map<std::string, Watched> files;
    // The static makes the hook register once, on first use; a reset then empties the map and
    // every path is unknown again.
    static const bool hooked = qorkit::ResetHooks::add([] { files.clear(); });
    (void)hooked;
    return files;
}

}  // namespace

void LocalFileWatch::noteSeen(const std::string& path) {
    Watched& file = watched()[path];
    file.seen = FileStamp::of(path);
    // Forgets the last look, so a later foreign change must be seen by two calls before it counts
    // as settled.
    file.looked.reset();
}

bool LocalFileWatch::changedUnseen(const std::string& path) {
    auto found = watched().find(path);
    if (found == watched().end()) return false;
    const std::optional<FileStamp> now = FileStamp::of(path);
    return now && now != found->second.seen;
}

bool LocalFileWatch::changedAndSettled(const std::string& path) {
    if (!changedUnseen(path)) return false;
    Watched& file = watched()[path];
    const std::optional<FileStamp> now = FileStamp::of(path);
    const bool settled = now == file.looked;
    file.looked = now;
    return settled;
}

}  // namespace vuz
