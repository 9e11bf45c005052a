// The asset bundle as a table of ids: bundle-relative paths with "/" (for example
// "kqcore/assets/sfx/sfx_pop.ogg"). The root directory is set at start-up (by default
// $KQ_BUNDLE_DIR, else "bundle" beside the executable or in the folder above it, else the installed
// bundle in the data folder of the program's prefix, "share/kq123/bundle"). Only ids inside
// the root resolve: an id that is absolute, holds "." or ".." segments, or reaches out through a
// symbolic link gives nothing. A missing or broken asset is logged once with its id and gives the empty result.
#pragma once

#include "nme/utils/ByteArray.h"
#include "qorkit/runtime/Ref.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nme::display {
class BitmapData;
}
namespace nme::media {
class Sound;
}

namespace nme::assets {

class Assets {
public:
    static void setRoot(const std::string& directory);
    static std::string root();

    // Every file of the bundle, sorted; built on first use and kept until clearCache().
    static const std::vector<std::string>& list();
    // The files under one folder of the bundle ("" for all) whose file names end with `ending`
    // (which holds no "/"), sorted. Walks only that folder unless the whole list is already built,
    // so a read of one folder does not grow with the rest of the bundle.
    static std::vector<std::string> listUnder(const std::string& folder, std::string_view ending = {});
    static void clearCache();
    static bool exists(const std::string& id);

    // The file's path when the id is well formed and stays inside the root; the file may be missing.
    static std::optional<std::string> resolve(const std::string& id);

    static qorkit::Ref<utils::ByteArray> getBytes(const std::string& id);
    static std::optional<std::string> getText(const std::string& id);
    static qorkit::Ref<display::BitmapData> getBitmapData(const std::string& id);
    static qorkit::Ref<media::Sound> getSound(const std::string& id);
};

}  // namespace nme::assets
