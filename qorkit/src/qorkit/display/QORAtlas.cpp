// Texture loading and the nodes and sprites made from atlas regions.
#include "qorkit/display/QORAtlas.h"

#include "qorkit/assets/QORAssets.h"

namespace qorkit::display {

void QORAtlas::init(const Ref<QORAtlasData>& data_, LoadTexture loadTexture) { setData(data_, std::move(loadTexture)); }

void QORAtlas::setData(const Ref<QORAtlasData>& data_, LoadTexture loadTexture) {
    // Cleared first so that get_loaded reports false until the new texture has arrived, whichever
    // way it is obtained.
    _loaded = false;
    if (!data_) {
        texture = nullptr;
        return;
    }
    if (data_->textureData) {
        // The callback holds the atlas weakly: if the atlas is gone when decoding ends, get()
        // yields null and the bitmap is dropped.
        Weak<QORAtlas> self(this);
        sys::flash::Bitmap::fromBytes(*data_->textureData, [self](sys::flash::Bitmap& b) {
            if (QORAtlas* a = self.get()) a->textureLoaded(Ref<RefCounted>(&b));
        });
    } else {
        const std::string path = data_->texturePath.value_or("");
        Ref<RefCounted> got = loadTexture ? loadTexture(path) : assets::QORAssets::getGraphic(path);
        // Something other than a bitmap becomes null here, yet the atlas still counts as loaded;
        // get_disposed then reports true because there is no texture.
        texture = cast<sys::flash::Bitmap>(got);
        _loaded = true;
    }
    data = data_;
}

void QORAtlas::textureLoaded(const Ref<RefCounted>& bitmap) {
    texture = cast<sys::flash::Bitmap>(bitmap);
    _loaded = true;
}

// The quad has the region's own size, so the region is drawn unscaled at x, y.
Ref<sys::flash::Node> QORAtlas::getNode(double x, double y, const geom::QORRect* rect) const {
    if (!texture || !rect) return nullptr;
    Ref<sys::flash::Node> node = make<sys::flash::Node>();
    node->addTexturedQuad(x, y, rect->width, rect->height, texture.get(), nullptr, rect->x, rect->y, rect->width,
                          rect->height);
    return node;
}

Ref<QORSprite> QORAtlas::getSprite(const std::string& name) const {
    if (!data || !texture) return nullptr;
    Ref<QORSpriteData> s = data->getSprite(name);
    return s ? make<QORSprite>(s, texture) : nullptr;
}

void QORAtlas::dispose() {
    data = nullptr;
    disposed = true;
    // This has to run before the atlas lets go of its reference, since a count of 1 means that
    // reference is the only one left.
    if (texture && texture->refCount() == 1) texture->dispose();
    texture = nullptr;
}

}  // namespace qorkit::display
