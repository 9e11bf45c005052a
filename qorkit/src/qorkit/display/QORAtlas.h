// An atlas texture joined to its rectangles: obtains the texture (decoded from bytes held in the data,
// or fetched by path), reports loaded, error and disposed, and makes nodes and sprites from regions.
#pragma once

#include "qorkit/assets/IAsset.h"
#include "qorkit/core/IDisposable.h"
#include "qorkit/display/QORAtlasData.h"
#include "qorkit/display/QORSprite.h"
#include "qorkit/sys/flash/Bitmap.h"
#include "qorkit/sys/flash/Node.h"

#include <functional>

namespace qorkit::display {

class QORAtlas : public RefCounted, public assets::IAsset, public core::IDisposable {
public:
    // Fetches the texture for a path; anything that is not a Bitmap counts as no texture.
    using LoadTexture = std::function<Ref<RefCounted>(const std::string& path)>;

    void init(const Ref<QORAtlasData>& data, LoadTexture loadTexture = nullptr);
    void setData(const Ref<QORAtlasData>& data, LoadTexture loadTexture = nullptr);
    void textureLoaded(const Ref<RefCounted>& bitmap);

    bool exists(const std::string& name) const { return data && data->images.count(name) != 0; }
    Ref<sys::flash::Node> getNode(double x, double y, const geom::QORRect* rect) const;
    Ref<QORSprite> getSprite(const std::string& name) const;
    // Drops the data and the texture. The texture is disposed only when this atlas is its last
    // holder: a texture from the asset cache is shared with other atlases and must stay drawable.
    void dispose() override;

    bool get_loaded() const override { return _loaded; }
    bool get_error() const override { return texture && texture->get_error(); }
    bool get_disposed() const override { return !texture || disposed; }

    Ref<sys::flash::Bitmap> texture;
    Ref<QORAtlasData> data;
    bool disposed = false;
    bool _loaded = false;
};

}  // namespace qorkit::display
