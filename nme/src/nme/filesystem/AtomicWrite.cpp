/*
 * Puts new contents in place by renaming a finished temporary file over the target. The object
 * that prepare() returns owns that temporary through its name: moving hands the name on, commit()
 * gives it up, and the destructor unlinks the file if a name is still held.
 */
#include "nme/filesystem/AtomicWrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace nme::filesystem {

namespace {
// One write may take only part of the data, so the loop drops what was taken and goes on. An
// interrupted write is tried again; empty data succeeds without any write.
bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// "a/b" gives "a", "/b" gives "/" and a bare "b" gives ".".
std::string directoryOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// mkostemp's six random characters.
constexpr std::size_t kTempSuffixLength = 6;
}  // namespace

std::optional<AtomicWrite> AtomicWrite::prepare(const std::string& path, std::string_view contents, bool ownerOnly) {
    if (path.empty() || path.back() == '/') return std::nullopt;
    auto slash = path.rfind('/');
    // The temporary must share the target's directory, since a rename cannot cross file systems:
    // "/x/save" gets "/x/.save.tmp-" and six characters.
    std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    std::string temp = dir + "." + nameOf(path) + ".tmp-XXXXXX";
    int fd = mkostemp(temp.data(), O_CLOEXEC);  // created 0600
    if (fd < 0) return std::nullopt;
    // Flushed before any rename; otherwise a crash could leave the new name on a file whose data
    // never reached the disk.
    bool ok = (ownerOnly || fchmod(fd, 0644) == 0) && writeAll(fd, contents) && fsync(fd) == 0;
    // close() stands first so that the descriptor is released even after a failed step; its own
    // error counts as a failure too.
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(temp.c_str());
        return std::nullopt;
    }
    return AtomicWrite(path, temp);
}

AtomicWrite::AtomicWrite(AtomicWrite&& other) noexcept : _path(std::move(other._path)), _temp(std::move(other._temp)) {
    // A moved-from string may keep its text, and then both objects would unlink the same file.
    other._temp.clear();
}

AtomicWrite::~AtomicWrite() {
    if (!_temp.empty()) ::unlink(_temp.c_str());
}

bool AtomicWrite::commit() {
    if (_temp.empty()) return false;
    if (std::rename(_temp.c_str(), _path.c_str()) != 0) return false;  // the destructor removes the temporary
    _temp.clear();
    // The new contents are already in place here, so a directory that cannot be opened does not
    // change the answer.
    int dfd = ::open(directoryOf(_path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        fsync(dfd);  // make the rename itself durable
        ::close(dfd);
    }
    return true;
}

int AtomicWrite::removeLeftovers(const std::string& path) {
    if (path.empty() || path.back() == '/') return 0;
    std::string prefix = ".";  // built in steps: GCC 12 warns wrongly (-Wrestrict) on "." + name
    prefix += nameOf(path);
    prefix += ".tmp-";
    const std::string dir = directoryOf(path);
    DIR* listing = ::opendir(dir.c_str());
    if (!listing) return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(listing)) {
        std::string name = entry->d_name;
        // For "save.dat" the prefix ".save.dat.tmp-" has 14 characters, so only names of exactly
        // 20 are considered.
        if (name.size() != prefix.size() + kTempSuffixLength || name.compare(0, prefix.size(), prefix) != 0) continue;
        // Never through a link, and only plain files.
        struct stat st {};
        std::string full = dir + "/" + name;
        if (::lstat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::unlink(full.c_str()) == 0) ++removed;
    }
    ::closedir(listing);
    return removed;
}

}  // namespace nme::filesystem
