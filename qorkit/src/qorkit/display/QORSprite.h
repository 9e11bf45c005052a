// A frame-animated sprite: each frame is one rectangle of an atlas texture, drawn into one child node
// that is cleared and redrawn when the frame changes.
#pragma once

#include "qorkit/display/QORBaseAnimatable.h"
#include "qorkit/display/QORSpriteData.h"
#include "qorkit/sys/flash/Bitmap.h"

namespace qorkit::display {

class QORSprite : public QORBaseAnimatable {
public:
    // Without a texture the sprite draws with the data's texture.
    void init(const Ref<QORSpriteData>& data, const Ref<sys::flash::Bitmap>& texture = nullptr);
    void buildFrame(int frame) override;
    // A sprite over the same data that draws with the data's texture.
    Ref<QORSprite> clone() const;

    Ref<QORSpriteData> _data;
    Ref<sys::flash::Node> _node;
    Ref<sys::flash::Bitmap> _texture;

private:
    using QORBaseAnimatable::init;
};

}  // namespace qorkit::display
