#include "nme/filesystem/File.h"

#include "nme/filesystem/AtomicWrite.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace nme::filesystem {

std::optional<std::string> File::read(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return out.str();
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

}  // namespace nme::filesystem
