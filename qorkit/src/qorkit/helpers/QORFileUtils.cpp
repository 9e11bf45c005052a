// Directory, file name and extension pieces of asset path text.
#include "qorkit/helpers/QORFileUtils.h"

namespace qorkit::helpers {

// Cuts asset paths apart by searching backwards for the last separator or dot, and hands each
// piece back as a new string.
std::string QORFileUtils::getDirectory(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

std::string QORFileUtils::getFilename(std::string_view path, bool withoutExtension) {
    const std::size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (withoutExtension) {
        const std::size_t dot = name.rfind('.');
        // Only the name is searched here, so a dot in a directory does not count; ".cfg" becomes
        // "".
        if (dot != std::string_view::npos) name = name.substr(0, dot);
    }
    return std::string(name);
}

std::string QORFileUtils::removeExtension(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    // With "a.b/c" the cut falls inside the directory and leaves "a".
    return std::string(dot == std::string_view::npos ? path : path.substr(0, dot));
}

std::optional<std::string> QORFileUtils::getExtension(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    // A trailing dot gives "", which differs from the null of a path without one.
    return std::string(path.substr(dot + 1));
}

std::string QORFileUtils::replaceExtension(std::string_view path, std::string_view extension) {
    // A path with no dot simply gains one: "hero" with "png" gives "hero.png".
    return removeExtension(path) + "." + std::string(extension);
}

}  // namespace qorkit::helpers
