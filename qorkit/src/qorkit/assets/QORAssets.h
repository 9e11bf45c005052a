// The engine's asset manager (statics only): lists the bundle by glob, reads text, bytes, JSON,
// XML, sounds (with the sound-format override), fonts and graphics (PNG bitmaps, SVG drawings,
// clip-library instances by class name) through the platform's asset interface, and keeps tagged
// assets in its cache. Also: clip-library definitions and libraries, atlases, vector-image JSON,
// the asset pack, and localised strings. Missing assets give null; only malformed JSON and missing
// required keys of definition files raise errors.
#pragma once

#include "qorkit/assets/QORAssetCache.h"
#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace nme::media {
class Sound;
}
namespace nme::utils {
class ByteArray;
}
namespace qorkit {
class QORObject;
class Regex;
}  // namespace qorkit
namespace qorkit::display {
class QORAtlas;
class VectorImage;
}  // namespace qorkit::display
namespace qorkit::sys {
class Assets;
}
namespace tinyxml2 {
class XMLDocument;
}

namespace qorkit::assets {

class QORAssetLibrary;
class QORAssetLibraryData;
class QORLocalisedStringSet;

class QORAssets {
public:
    using Bytes = std::vector<uint8_t>;
    using ByteReader = std::function<std::optional<Bytes>(const std::string& path)>;
    using Tag = QORAssetCache::Tag;
    using BytesByPath = std::map<std::string, Ref<nme::utils::ByteArray>>;
    using Log = std::function<void(const std::string&)>;
    using LoadTexture = std::function<Ref<RefCounted>(const std::string& path)>;

    // The platform's asset interface (kept, not owned: the game owns its adapter) and its documents
    // directory.
    static void init(sys::Assets* api, std::optional<std::string> docsDirectory = std::nullopt);
    // Serves assets from a byte reader instead of a platform (bitmaps decoded from the bytes, text
    // from the bytes, an empty file list): for tools and tests.
    static void setByteReader(ByteReader reader);

    // Without a filter the platform's own list (the same array every time).
    static const std::vector<std::string>& list();
    static std::vector<std::string> list(Regex& filter);
    static std::vector<std::string> glob(const std::string& pattern);
    // The expression text of a glob ("**/" matches zero or more whole folders).
    static std::string globToRegex(const std::string& glob);
    // The compiled expression of a glob, compiled once and kept.
    static Regex& globRegex(const std::string& glob);
    // True for a path inside the bundle: relative, "/"-separated, no empty, "." or ".." segment.
    // Reads of any other path give null without asking the platform.
    static bool isBundlePath(std::string_view path);
    static bool exists(const std::string& path);
    static void clearFileListCache();

    static std::optional<std::string> getText(const std::string& path);
    static Ref<nme::utils::ByteArray> getBytes(const std::string& path);
    // Undefined for a missing file; raises "Unable to parse JSON file: '<path>'" on bad text.
    static Dynamic getJSON(const std::string& path);
    // Null for a missing file or bad XML.
    static std::shared_ptr<tinyxml2::XMLDocument> getXML(const std::string& path);
    static Ref<nme::media::Sound> getSound(const std::optional<std::string>& path, const Tag& tag = std::nullopt);
    static std::string getSoundRealPath(const std::string& path);
    static void setAudioFormatOverride(std::optional<std::string> extension);
    // Read through the class registered as "qorkit.text.Font" (constructed from the bytes); parse
    // errors give null.
    static Ref<RefCounted> getFont(const std::optional<std::string>& path, const Tag& tag = std::nullopt);
    // A bitmap for ".png", a drawn node for ".svg" (":id" picks one registered element; a node of its
    // own for every request, cached or not), an instance from a clip library for a registered class
    // name; null otherwise.
    static Ref<RefCounted> getGraphic(const std::optional<std::string>& path, const Tag& tag = std::nullopt);
    static Ref<QORObject> getObject(const std::optional<std::string>& path, const Tag& tag = std::nullopt);
    static void clear(const Tag& tag = std::nullopt, bool dispose = false);
    static std::vector<std::string> listCached();
    // Batch loaders are constructed directly; this creates none.
    static std::nullptr_t createAssetLoader(const std::string&) { return nullptr; }
    static QORAssetCache& cached();

    // Clip-library definitions.
    static void preloadDefinitions(const std::vector<std::string>& paths);
    static void extractDefinitionsFromJSON(const Dynamic& json, const std::string& filename);
    static void cacheAssetDefinition(const std::string& id, const Ref<QORAssetLibraryData>& data,
                                     const std::string& filename);
    static void unloadDefinitions(const std::vector<std::string>& filenames);
    static Ref<display::QORAtlas> getAtlas(const std::string& path);
    static Ref<QORAssetLibraryData> getLibraryData(const std::string& path);
    static Ref<QORAssetLibrary> getLibrary(const std::string& path, const Tag& tag = std::nullopt,
                                           LoadTexture textureLoader = nullptr);
    static void cacheLibrary(const std::string& path, const Ref<QORAssetLibrary>& library, const Tag& tag);
    static std::unordered_map<std::string, Ref<QORAssetLibraryData>>& _assetDefinitionsByName();
    static std::unordered_map<std::string, std::vector<std::string>>& _assetDefinitionIdsByFilename();

    // Vector-image JSON: one styled path per element; never null.
    static Ref<display::VectorImage> parseVectorImage(const Dynamic& description);

    // Asset pack: entries by path; null when the magic is wrong. A truncated pack raises an error
    // after keeping the entries read so far.
    static std::shared_ptr<BytesByPath> getBytesByPathFromPackBytes(const Bytes& packBytes,
                                                                     std::shared_ptr<BytesByPath> bytesByPath = nullptr,
                                                                     const Log& log = nullptr);
    static double bytesToMbs(double bytes);

    // Localised strings.
    static void loadStrings(const std::vector<std::string>& paths, const std::string& language,
                            const std::string& defaultLanguage);
    static std::optional<std::string> getString(const std::string& id);
    static std::optional<std::string> localisePath(const std::string& path);

    static std::optional<std::string>& docsDirectory();
    static std::optional<std::string>& audioFormatOverride();
    static std::optional<std::string>& _assetLanguage();

    // Drops the whole class state (platform, cache, definitions, override, strings) for tests.
    static void _resetForTests();
};

}  // namespace qorkit::assets
