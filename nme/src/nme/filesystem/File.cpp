#include "nme/filesystem/File.h"

#include "nme/filesystem/AtomicWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace nme::filesystem {

std::optional<std::string> File::read(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    // Read by hand: a stream takes an error part-way for the end of the file, and a part of a
    // file must never pass for the whole of it.
    std::string text;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            if (n < 0) return std::nullopt;
            return text;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

bool File::write(const std::string& path, std::string_view contents, bool ownerOnly) {
    auto w = AtomicWrite::prepare(path, contents, ownerOnly);
    return w && w->commit();
}

bool File::remove(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool File::exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool File::present(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

}  // namespace nme::filesystem
