// Narration paths: a localised build reads a recorded language version of a narration file in place
// of the default one, found under "localised-<language>/assets/" by file name (alone, then below the
// path's first folder); the callers keep naming the default path.
#pragma once

#include "qorkit/assets/QORAssetCache.h"
#include "qorkit/runtime/Ref.h"

#include <optional>
#include <string>

namespace nme::media {
class Sound;
}

namespace kqcore {

class Narr {
public:
    // The narration language; null (no localised narration) in this build.
    static std::optional<std::string>& language();

    static std::string getPath(const std::string& path);
    static qorkit::Ref<nme::media::Sound> getSound(const std::string& path,
                                                   const qorkit::assets::QORAssetCache::Tag& tag = std::nullopt);
};

}  // namespace kqcore
