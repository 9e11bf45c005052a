// The engine's asset getters as the display side uses them: bytes, JSON, graphics (PNG bitmaps, kept
// in the asset cache) and atlases. Bytes come through one reader that the platform adapter installs
// (its asset operations); without one every asset is missing.
#pragma once

#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qorkit::display {
class QORAtlas;
}

namespace qorkit::assets {

class QORAssets {
public:
    using Bytes = std::vector<uint8_t>;
    using ByteReader = std::function<std::optional<Bytes>(const std::string& path)>;

    static void setByteReader(ByteReader reader);
    // Null (empty) when the asset does not exist.
    static std::optional<Bytes> getBytes(const std::string& path);
    // Undefined when there is no such asset; raises "Unable to parse JSON file: '<path>'..." on bad text.
    static Dynamic getJSON(const std::string& path);
    // A Bitmap for a ".png" path, from the cache when there (new ones are stored under the path and
    // the tag); null when nothing can be made.
    static Ref<RefCounted> getGraphic(const std::string& path, const std::optional<std::string>& tag = std::nullopt);
    // The export-form atlas under the root key "atlas"; null without JSON or atlas data.
    static Ref<display::QORAtlas> getAtlas(const std::string& path);

    // Drops the cached assets of one tag.
    static void clearTag(const std::string& tag);
    // Class-level state reset for tests: no reader, empty cache.
    static void _resetForTests();
};

}  // namespace qorkit::assets
