// GL textures of BitmapData, made on first use and uploaded again only when the bitmap's
// revision changes. Entries of destroyed bitmaps are dropped by sweep().
#pragma once

#include "nme/gl/OpaqueBands.h"
#include "qorkit/runtime/Ref.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace nme::display {
class BitmapData;
}

namespace nme::gl {

class Texture;

class TextureCache {
public:
    TextureCache();
    ~TextureCache();

    // Null for a disposed bitmap.
    const Texture* get(const display::BitmapData& bitmap);
    // The bitmap's opaque bands as its pixels are now; for a bitmap get() has just returned a
    // texture for (measured again only when its pixels have changed since).
    const OpaqueBands& opaqueBands(const display::BitmapData& bitmap);
    void sweep();
    void clear();

    std::size_t size() const { return _entries.size(); }
    // Pixel uploads so far (creations and re-uploads).
    long uploads() const { return _uploads; }

private:
    struct Entry {
        qorkit::Weak<display::BitmapData> owner;
        std::uint64_t revision = 0;
        std::unique_ptr<Texture> texture;
        OpaqueBands bands;
        std::uint64_t bandsRevision = 0;  // 0: not measured
    };
    std::unordered_map<const display::BitmapData*, Entry> _entries;
    // Sprites from one atlas ask for the same bitmap many times in a row.
    const display::BitmapData* _lastKey = nullptr;
    Entry* _last = nullptr;
    long _uploads = 0;
};

}  // namespace nme::gl
