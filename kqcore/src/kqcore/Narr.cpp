/*
 * Turns a default narration path into that of its localised recording when a language is set and
 * the file exists, and loads sounds through that mapping.
 */
#include "kqcore/Narr.h"

#include "nme/media/Sound.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/runtime/ResetHooks.h"

namespace kqcore {

using qorkit::assets::QORAssets;

std::optional<std::string>& Narr::language() {
    static std::optional<std::string> value;
    // The static makes the hook register once, on the first call.
    static const bool hooked = qorkit::ResetHooks::add([] { value.reset(); });
    (void)hooked;
    return value;
}

// With language "fr" and real path "a/b/c.mp3" it tries "localised-fr/assets/c.mp3", then
// "localised-fr/assets/a/c.mp3", and otherwise returns "a/b/c.mp3".
std::string Narr::getPath(const std::string& path) {
    if (!language()) return path;
    std::string real = QORAssets::getSoundRealPath(path);
    std::size_t lastSlash = real.rfind('/');
    std::string file = lastSlash == std::string::npos ? real : real.substr(lastSlash + 1);
    std::string first = real.substr(0, real.find('/'));
    // The content's localised folder: "localised-" and the language the game core set from the build.
    std::string prefix = "localised-" + *language() + "/assets/";
    if (QORAssets::exists(prefix + file)) return prefix + file;
    if (QORAssets::exists(prefix + first + "/" + file)) return prefix + first + "/" + file;
    return real;
}

qorkit::Ref<nme::media::Sound> Narr::getSound(const std::string& path, const qorkit::assets::QORAssetCache::Tag& tag) {
    return QORAssets::getSound(getPath(path), tag);
}

}  // namespace kqcore
