// Texture lookup by bitmap with re-upload on a new revision.
#include "nme/gl/TextureCache.h"

#include "nme/display/BitmapData.h"
#include "nme/gl/Texture.h"

namespace nme::gl {

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

const Texture* TextureCache::get(const display::BitmapData& bitmap) {
    if (bitmap.get_disposed() || bitmap.get_width() <= 0 || bitmap.get_height() <= 0) return nullptr;
    // The address alone proves nothing, as a new bitmap may sit where a destroyed one was; the
    // weak owner tells them apart.
    if (_lastKey == &bitmap && _last->revision == bitmap.revision() && _last->owner.get() == &bitmap) {
        return _last->texture.get();
    }
    Entry& e = _entries[&bitmap];
    _lastKey = &bitmap;
    // An unordered_map keeps its elements in place when it rehashes, so this pointer outlives
    // later insertions and only erasing the entry ends it.
    _last = &e;
    // A new bitmap at the address of a destroyed one must not inherit its texture.
    bool stale = e.owner.get() != &bitmap;
    // A changed size needs a new texture, because upload() writes exactly the old width and
    // height.
    if (stale || !e.texture || e.texture->width() != bitmap.get_width() ||
        e.texture->height() != bitmap.get_height()) {
        e.owner = qorkit::Weak<display::BitmapData>(&bitmap);
        e.texture = std::make_unique<Texture>(bitmap.get_width(), bitmap.get_height(), bitmap.pixels());
        e.revision = bitmap.revision();
        // Bands measured for the entry's former bitmap could carry the same revision number, so
        // they are marked unmeasured.
        e.bandsRevision = 0;
        ++_uploads;
    } else if (e.revision != bitmap.revision()) {
        e.texture->upload(bitmap.pixels());
        e.revision = bitmap.revision();
        ++_uploads;
    }
    return e.texture.get();
}

const OpaqueBands& TextureCache::opaqueBands(const display::BitmapData& bitmap) {
    Entry& e = _lastKey == &bitmap ? *_last : _entries[&bitmap];
    if (e.bandsRevision != bitmap.revision()) {
        e.bands.measure(bitmap);
        e.bandsRevision = bitmap.revision();
    }
    return e.bands;
}

// The shortcut is dropped first, since the erasure may destroy the entry it points to. Textures of
// expired owners are deleted with their entries.
void TextureCache::sweep() {
    _lastKey = nullptr;
    _last = nullptr;
    std::erase_if(_entries, [](const auto& kv) { return kv.second.owner.expired(); });
}

void TextureCache::clear() {
    _lastKey = nullptr;
    _last = nullptr;
    _entries.clear();
}

}  // namespace nme::gl
