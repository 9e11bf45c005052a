// Frame changes of an atlas sprite and the redraw of its node.
#include "qorkit/display/QORSprite.h"

namespace qorkit::display {

// The node and the data must be set before buildFrame(0) runs, because that call draws the first
// rectangle into the node straight away.
void QORSprite::init(const Ref<QORSpriteData>& data, const Ref<sys::flash::Bitmap>& texture) {
    _node = make<sys::flash::Node>();
    QORBaseAnimatable::init();
    _data = data;
    animations = data->animations;
    frameCount = static_cast<int>(data->frames.size());
    _texture = texture ? texture : data->texture;
    addChild(_node);
    buildFrame(0);
}

void QORSprite::buildFrame(int frame) {
    // An index out of range or an empty frame slot keeps the previous picture; the base class is
    // still told of the new frame below.
    if (frame >= 0 && static_cast<std::size_t>(frame) < _data->frames.size() && _data->frames[frame]) {
        const QORAtlasRectData& r = *_data->frames[frame];
        _node->clearGeom();
        _node->addTexturedQuad(r.offset.x, r.offset.y, r.rect.width, r.rect.height, _texture.get(), nullptr, r.rect.x,
                               r.rect.y, r.rect.width, r.rect.height);
    }
    QORBaseAnimatable::buildFrame(frame);
}

Ref<QORSprite> QORSprite::clone() const { return make<QORSprite>(_data); }

}  // namespace qorkit::display
