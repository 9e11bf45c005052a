/*
 * Holds the build's fixed facts as constants, and the package data in one static object that
 * setPackage() replaces and the two getters read.
 */
#include "kqcore/BuildInfo.h"

namespace kqcore {

namespace {
// These defaults are what the getters return until setPackage() is called.
struct Package {
    std::string version = "5.3.4";
    std::string name = "kq123";
};
Package& package() {
    static Package p;
    return p;
}
}  // namespace

const char* const BuildInfo::date = KQ_BUILD_DATE;
const std::optional<std::string> BuildInfo::language = std::nullopt;
#ifdef NDEBUG
const bool BuildInfo::debug = false;
#else
const bool BuildInfo::debug = true;
#endif
const char* const BuildInfo::gitHash = KQ_GIT_HASH;

std::string BuildInfo::get_version() { return package().version; }
std::string BuildInfo::get_packageName() { return package().name; }

// Replaces both fields together; strings handed out earlier are copies and keep their old text.
void BuildInfo::setPackage(std::string version, std::string packageName) {
    package() = {std::move(version), std::move(packageName)};
}

}  // namespace kqcore
