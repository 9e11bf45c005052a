/*
 * Loads text, data, sounds, fonts and pictures by path through one platform object and keeps
 * decoded assets in a tagged cache. init() or setByteReader() has to set the platform first;
 * without it nothing can be read from files. File reads pass through apiFor(), which turns away
 * paths that leave the bundle. getGraphic() tries the cache, then the library definitions
 * registered by name, then the file itself. The static methods share one AssetsState, which is
 * created on first use.
 */
#include "qorkit/assets/QORAssets.h"

#include "nme/display/BitmapData.h"
#include "nme/media/Sound.h"
#include "nme/utils/ByteArray.h"
#include "nme/utils/SystemLog.h"
#include "qorkit/QORObject.h"
#include "qorkit/assets/QORAssetLibrary.h"
#include "qorkit/assets/QORAssetsState.h"
#include "qorkit/core/IDisposable.h"
#include "qorkit/display/IDrawable.h"
#include "qorkit/display/SVGData.h"
#include "qorkit/display/VectorImage.h"
#include "qorkit/helpers/QORFileUtils.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/Regex.h"
#include "qorkit/runtime/ResetHooks.h"
#include "qorkit/runtime/StringUtils.h"
#include "qorkit/sys/Assets.h"
#include "qorkit/sys/flash/Bitmap.h"
#include "qorkit/sys/flash/Node.h"

#include <tinyxml2.h>

#include <span>

namespace qorkit::assets {

namespace {

// Serves a byte reader as a platform: bitmaps and text are made from the bytes; there is no list.
class ByteReaderAssets : public sys::Assets {
public:
    explicit ByteReaderAssets(QORAssets::ByteReader reader) : _reader(std::move(reader)) {}

    const std::vector<std::string>& getFileList() override { return _none; }
    // Existence is tested by reading the file, so asking costs as much as loading it.
    bool fileExists(const std::string& path) override { return _reader && _reader(path).has_value(); }
    void clearFileListCache() override {}
    Ref<nme::utils::ByteArray> getBytes(const std::string& path) override {
        std::optional<QORAssets::Bytes> bytes = _reader ? _reader(path) : std::nullopt;
        return bytes ? make<nme::utils::ByteArray>(std::move(*bytes)) : nullptr;
    }
    Ref<sys::flash::Bitmap> getBitmap(const std::string& path) override {
        Ref<nme::utils::ByteArray> bytes = getBytes(path);
        if (!bytes) return nullptr;
        // The span borrows the buffer, which the bytes reference keeps alive while the picture is
        // decoded.
        Ref<nme::display::BitmapData> data = nme::display::BitmapData::loadFromBytes(std::span<const uint8_t>(bytes->data));
        return data ? sys::flash::Bitmap::fromFlashBitmapData(data) : nullptr;
    }
    std::optional<std::string> getText(const std::string& path) override {
        Ref<nme::utils::ByteArray> bytes = getBytes(path);
        if (!bytes) return std::nullopt;
        return bytes->toString();
    }
    Ref<nme::media::Sound> getSound(const std::string&) override { return nullptr; }
    void loadAssets(const std::vector<std::string>&, Progress, Complete, const Dynamic&) override {}

private:
    QORAssets::ByteReader _reader;
    std::vector<std::string> _none;
};

// list() returns a reference, so without a platform it needs an empty list that outlives the call.
const std::vector<std::string>& emptyList() {
    static const std::vector<std::string> none;
    return none;
}

}  // namespace

AssetsState::AssetsState() = default;
AssetsState::~AssetsState() = default;

// Function-local statics are built on the first call, so the state is ready even for code that
// runs during static initialisation, and the reset hook is added just once.
AssetsState& assetsState() {
    static AssetsState s;
    static const bool hooked = ResetHooks::add([] { QORAssets::_resetForTests(); });
    (void)hooked;
    return s;
}

// The caller keeps ownership of the platform, which has to stay alive while it is set here. A
// platform made by setByteReader() is freed. The caches are left as they are.
void QORAssets::init(sys::Assets* api, std::optional<std::string> docs) {
    AssetsState& s = assetsState();
    s.ownedApi.reset();
    s.api = api;
    s.docsDirectory = std::move(docs);
}

void QORAssets::setByteReader(ByteReader reader) {
    AssetsState& s = assetsState();
    s.ownedApi = std::make_unique<ByteReaderAssets>(std::move(reader));
    s.api = s.ownedApi.get();
    // Parsed SVG files are kept by path alone, so old ones would go on answering for the previous
    // source. The tagged cache is not cleared.
    s.svgCache.clear();
}

std::optional<std::string>& QORAssets::docsDirectory() { return assetsState().docsDirectory; }
std::optional<std::string>& QORAssets::audioFormatOverride() { return assetsState().audioFormatOverride; }
QORAssetCache& QORAssets::cached() { return *assetsState().cache; }

const std::vector<std::string>& QORAssets::list() {
    sys::Assets* api = assetsState().api;
    return api ? api->getFileList() : emptyList();
}

std::vector<std::string> QORAssets::list(Regex& filter) {
    std::vector<std::string> out;
    for (const std::string& path : list())
        if (filter.match(path)) out.push_back(path);
    return out;
}

std::vector<std::string> QORAssets::glob(const std::string& pattern) {
    // Only paths that start with the pattern's literal start and end with its literal end can match:
    // the platform lists only the folder the start names and the files whose names end so, so a
    // glob grows neither with files elsewhere in the bundle nor with other kinds of file beside its
    // own. Characters other than the glob's own keep their expression meaning: they end a literal.
    constexpr std::string_view kNotLiteral = "*?\\[](){}+^$|";
    const std::string_view whole(pattern);
    const std::size_t firstWild = whole.find_first_of(kNotLiteral), lastWild = whole.find_last_of(kNotLiteral);
    const std::string_view literal = whole.substr(0, firstWild);
    const std::string_view ending = lastWild == std::string_view::npos ? std::string_view() : whole.substr(lastWild + 1);
    const std::size_t slash = literal.rfind('/');
    const std::string folder(literal.substr(0, slash == std::string_view::npos ? 0 : slash));
    sys::Assets* api = assetsState().api;
    if (!api) return {};
    Regex& filter = globRegex(pattern);
    std::vector<std::string> out;
    const std::string_view nameEnding = ending.substr(ending.rfind('/') + 1);
    // The length test keeps the literal start and end from sharing characters: for "ab*ba" the
    // path "aba" has both, but its 3 characters are fewer than the 4 required. The expression runs
    // last, on paths that pass the plain comparisons.
    for (std::string& path : api->getFileListUnder(folder, nameEnding))
        if (path.size() >= literal.size() + ending.size() && path.compare(0, literal.size(), literal) == 0 &&
            path.compare(path.size() - ending.size(), ending.size(), ending) == 0 && filter.match(path))
            out.push_back(std::move(path));
    return out;
}

std::string QORAssets::globToRegex(const std::string& glob) {
    std::string out = "^";
    for (char c : glob) {
        switch (c) {
        case '*': out += "[^/]*"; break;
        case '.': out += "\\."; break;
        case '?': out += "."; break;
        case '\\': out += "\\\\"; break;
        default: out += c;
        }
    }
    out += "$";
    return StringUtils::replace(out, "[^/]*[^/]*/", "(.*/|)");
}

// Each pattern is compiled once. The Regex lives behind its own pointer, so the returned reference
// stays valid when more patterns are added.
Regex& QORAssets::globRegex(const std::string& glob) {
    auto& compiled = assetsState().globs;
    auto it = compiled.find(glob);
    if (it == compiled.end()) it = compiled.emplace(glob, std::make_unique<Regex>(globToRegex(glob))).first;
    return *it->second;
}

// Accepts relative paths with plain segments. Backslashes are refused because some systems read
// them as separators, which the split on "/" would not see; a zero character, because C file
// functions would end the name there. Whole segments are compared: "a/../b" is refused, "a/..b" is
// accepted.
bool QORAssets::isBundlePath(std::string_view path) {
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    for (const std::string& segment : StringUtils::split(path, "/"))
        if (segment.empty() || segment == "." || segment == "..") return false;
    return true;
}

namespace {
// The platform, only for paths that stay inside the bundle.
sys::Assets* apiFor(const std::string& path) { return QORAssets::isBundlePath(path) ? assetsState().api : nullptr; }
}  // namespace

// apiFor() gives null both for a refused path and when no platform is set, so the two cases look
// the same to callers, here and in the readers below.
bool QORAssets::exists(const std::string& path) {
    sys::Assets* api = apiFor(path);
    return api && api->fileExists(path);
}

void QORAssets::clearFileListCache() {
    if (sys::Assets* api = assetsState().api) api->clearFileListCache();
}

std::optional<std::string> QORAssets::getText(const std::string& path) {
    sys::Assets* api = apiFor(path);
    return api ? api->getText(path) : std::nullopt;
}

Ref<nme::utils::ByteArray> QORAssets::getBytes(const std::string& path) {
    sys::Assets* api = apiFor(path);
    return api ? api->getBytes(path) : nullptr;
}

// A missing file gives undefined, which callers can tell from a file that contains a JSON null.
// Text that does not parse throws, with the path added to the message.
Dynamic QORAssets::getJSON(const std::string& path) {
    const std::optional<std::string> text = getText(path);
    if (!text) return Dynamic::undefined();
    try {
        return Dynamic::parseJson(*text);
    } catch (const Error& e) {
        // The parser's reason (where the text goes wrong) follows on a line of its own.
        throw Error("Unable to parse JSON file: '" + path + "'\n" + e.message());
    }
}

// Unlike getJSON(), this returns null for malformed text as well as for a missing file.
std::shared_ptr<tinyxml2::XMLDocument> QORAssets::getXML(const std::string& path) {
    const std::optional<std::string> text = getText(path);
    if (!text) return nullptr;
    auto doc = std::make_shared<tinyxml2::XMLDocument>();
    if (doc->Parse(text->data(), text->size()) != tinyxml2::XML_SUCCESS) return nullptr;
    return doc;
}

std::string QORAssets::getSoundRealPath(const std::string& path) {
    const std::optional<std::string>& ext = audioFormatOverride();
    return ext ? helpers::QORFileUtils::replaceExtension(path, *ext) : path;
}

void QORAssets::setAudioFormatOverride(std::optional<std::string> extension) {
    audioFormatOverride() = std::move(extension);
}

Ref<nme::media::Sound> QORAssets::getSound(const std::optional<std::string>& path, const Tag& tag) {
    if (!path) return nullptr;
    // The cache key is the path as asked for, not the one with the replaced extension, so a sound
    // already cached is still served after the override changes. If the entry is not a sound, the
    // file is loaded, and store() leaves that entry in place.
    if (Ref<nme::media::Sound> hit = cast<nme::media::Sound>(cached().fetch(*path, tag))) return hit;
    const std::string realPath = getSoundRealPath(*path);
    sys::Assets* api = apiFor(realPath);
    Ref<nme::media::Sound> sound = api ? api->getSound(realPath) : nullptr;
    cached().store(*path, sound, tag);
    return sound;
}

Ref<RefCounted> QORAssets::getFont(const std::optional<std::string>& path, const Tag& tag) {
    if (!path) return nullptr;
    Ref<nme::utils::ByteArray> bytes = getBytes(*path);
    if (!bytes) return nullptr;
    Ref<RefCounted> font;
    try {
        // The font is made by class name through the registry. An exception on the way is logged
        // and becomes null, so callers must check the result.
        font = ClassRegistry::instance().create("qorkit.text.Font", "qorkit.text.Font", Dynamic(bytes));
    } catch (const std::exception& e) {
        nme::utils::SystemLog::write("[assets] unreadable font " + *path + ": " + e.what());
        return nullptr;
    }
    cached().store(*path, font, tag);
    return font;
}

namespace {

// Pictures from one SVG file share a single parsed document. A file that could not be read is not
// remembered, so the next request tries again.
Ref<display::SVGData> readSvg(const std::string& file) {
    AssetsState& s = assetsState();
    auto it = s.svgCache.find(file);
    if (it != s.svgCache.end()) return it->second;
    std::shared_ptr<tinyxml2::XMLDocument> doc = QORAssets::getXML(file);
    if (!doc) return nullptr;
    Ref<display::SVGData> svg = make<display::SVGData>(*doc);
    s.svgCache.emplace(file, svg);
    return svg;
}

// A bitmap, or the drawing of an SVG picture (what the cache keeps of it).
Ref<RefCounted> decodeGraphic(const std::string& path) {
    // For "ui/icons.svg:play" the last dot is at 8 and the colon at 12, which gives the extension
    // "svg", the file "ui/icons.svg" and the picture "play". As the last dot counts, a picture
    // name must not contain one: "icons.svg:play.big" would have the extension "big" and give
    // null.
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos) return nullptr;
    const std::size_t colon = path.find(':', dot);
    const std::string extension = path.substr(dot + 1, colon == std::string::npos ? std::string::npos : colon - dot - 1);
    const std::string file = colon == std::string::npos ? path : path.substr(0, colon);
    // The comparison is case-sensitive, so "PNG" is not recognised. A part after the colon is
    // ignored for bitmaps.
    if (extension == "png") {
        sys::Assets* api = apiFor(file);
        return api ? api->getBitmap(file) : nullptr;
    }
    if (extension != "svg") return nullptr;
    Ref<display::SVGData> svg = readSvg(file);
    if (!svg) return nullptr;
    return colon == std::string::npos ? svg->getImage() : svg->getImage(path.substr(colon + 1));
}

// The cache keeps an SVG picture's drawing, not a node: a display node can be in one place only, so
// every request gets a node of its own, and two visuals showing one picture each draw it.
Ref<RefCounted> handOut(const Ref<RefCounted>& graphic) {
    // Anything but a drawing, null included, is passed on unchanged, so callers asking for one
    // cached bitmap share the same object.
    const auto* image = dynamic_cast<const display::VectorImage*>(graphic.get());
    if (!image) return graphic;
    Ref<sys::flash::Node> node = make<sys::flash::Node>();
    node->addVectorImage(*image);
    return node;
}

}  // namespace

Ref<RefCounted> QORAssets::getGraphic(const std::optional<std::string>& path, const Tag& tag) {
    if (!path) return nullptr;
    if (Ref<RefCounted> c = cached().fetch(*path, tag)) {
        auto* disposable = dynamic_cast<core::IDisposable*>(c.get());
        // Someone may have disposed a graphic while the cache still held it; the dead entry is
        // removed and the lookup carries on below as if it had not been cached.
        if (disposable && disposable->get_disposed()) {
            cached().remove(*path);
        } else if (dynamic_cast<display::IDrawable*>(c.get()) || dynamic_cast<display::VectorImage*>(c.get())) {
            return handOut(c);
        } else if (Ref<QORAssetLibrary> library = cast<QORAssetLibrary>(c)) {
            // A library is cached under the class name it was asked for, so the path here is also
            // the name to look up in it.
            return library->getGraphic(*path);
        }
    }
    auto def = _assetDefinitionsByName().find(*path);
    if (def != _assetDefinitionsByName().end() && def->second) {
        Ref<QORAssetLibrary> library = make<QORAssetLibrary>(def->second);
        cacheLibrary(*path, library, tag);
        // A registered definition settles the request: if the library gives null, no file is
        // tried.
        return library->getGraphic(*path);
    }
    Ref<RefCounted> result = decodeGraphic(*path);
    // The drawing itself is stored, before handOut() wraps it in a node for this caller. Failures
    // are not stored.
    if (result) cached().store(*path, result, tag);
    return handOut(result);
}

// Without a graphic the result is null, not an empty object.
Ref<QORObject> QORAssets::getObject(const std::optional<std::string>& path, const Tag& tag) {
    Ref<RefCounted> graphic = getGraphic(path, tag);
    return graphic ? make<QORObject>(graphic) : nullptr;
}

void QORAssets::clear(const Tag& tag, bool dispose) {
    cached().clear(tag, dispose);
    // Parsed SVG documents carry no tags, so clearing a single tag leaves them and just a full
    // clear drops them.
    if (!tag) assetsState().svgCache.clear();
}

std::vector<std::string> QORAssets::listCached() { return cached().list(); }

void QORAssets::_resetForTests() {
    AssetsState& s = assetsState();
    // The plain pointer may refer to the owned platform, so it is cleared before that is freed.
    s.api = nullptr;
    s.ownedApi.reset();
    s.docsDirectory.reset();
    // A new cache replaces the old one without disposing its assets. Compiled globs are kept,
    // since they depend on nothing but their pattern.
    s.cache = make<QORAssetCache>();
    s.definitionsByName.clear();
    s.definitionIdsByFilename.clear();
    s.audioFormatOverride.reset();
    s.assetLanguage.reset();
    s.localisedStrings = nullptr;
    s.strings = nullptr;
    s.svgCache.clear();
}

}  // namespace qorkit::assets
