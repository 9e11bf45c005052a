#include "qorkit/assets/QORAssets.h"

#include "nme/display/BitmapData.h"
#include "qorkit/display/QORAtlas.h"
#include "qorkit/display/QORAtlasData.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/StringUtils.h"
#include "qorkit/sys/flash/Bitmap.h"

#include <map>
#include <span>

namespace qorkit::assets {

namespace {

struct CacheEntry {
    Ref<RefCounted> asset;
    std::optional<std::string> tag;
};

struct State {
    QORAssets::ByteReader reader;
    std::map<std::string, CacheEntry> cache;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void QORAssets::setByteReader(ByteReader reader) { state().reader = std::move(reader); }

std::optional<QORAssets::Bytes> QORAssets::getBytes(const std::string& path) {
    if (!state().reader) return std::nullopt;
    return state().reader(path);
}

Dynamic QORAssets::getJSON(const std::string& path) {
    const std::optional<Bytes> bytes = getBytes(path);
    if (!bytes) return Dynamic::undefined();
    try {
        return Dynamic::parseJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    } catch (const Error& e) {
        throw Error("Unable to parse JSON file: '" + path + "': " + e.message());
    }
}

Ref<RefCounted> QORAssets::getGraphic(const std::string& path, const std::optional<std::string>& tag) {
    auto it = state().cache.find(path);
    if (it != state().cache.end()) return it->second.asset;
    if (!StringUtils::endsWith(path, ".png")) return nullptr;
    const std::optional<Bytes> bytes = getBytes(path);
    if (!bytes) return nullptr;
    Ref<nme::display::BitmapData> data = nme::display::BitmapData::loadFromBytes(std::span<const uint8_t>(*bytes));
    if (!data) return nullptr;
    Ref<RefCounted> bitmap = sys::flash::Bitmap::fromFlashBitmapData(data);
    state().cache[path] = CacheEntry{bitmap, tag};
    return bitmap;
}

Ref<display::QORAtlas> QORAssets::getAtlas(const std::string& path) {
    const Dynamic json = getJSON(path);
    if (json.isNullOrUndefined()) return nullptr;
    if (!json.isObject() || !json.has("atlas")) throw Error("Error: 'atlas' either doesn't exist.");
    Ref<display::QORAtlasData> data = display::QORAtlasData::fromSWFLiberatorJSON(json.get("atlas"), path);
    return data ? make<display::QORAtlas>(data) : nullptr;
}

void QORAssets::clearTag(const std::string& tag) {
    std::erase_if(state().cache, [&](const auto& entry) { return entry.second.tag == tag; });
}

void QORAssets::_resetForTests() {
    state().reader = nullptr;
    state().cache.clear();
}

}  // namespace qorkit::assets
