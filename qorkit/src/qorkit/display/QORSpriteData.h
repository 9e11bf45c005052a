// The frames of one frame-animated sprite (atlas rectangles in order) and the ranges that their
// labels name.
#pragma once

#include "qorkit/assets/IAssetDefinition.h"
#include "qorkit/display/QORAnimationData.h"
#include "qorkit/display/QORAtlasRectData.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qorkit::sys::flash {
class Bitmap;
}

namespace qorkit::display {

class QORSpriteData : public RefCounted, public assets::IAssetDefinition {
public:
    QORSpriteData(std::string id_, QORAtlasData* atlas_ = nullptr);

    // A label extends its range to this frame, or opens a new one-frame range.
    void addFrame(const Ref<QORAtlasRectData>& rect, const std::optional<std::string>& label = std::nullopt);

    std::string id;
    std::vector<Ref<QORAtlasRectData>> frames;
    std::shared_ptr<QORAnimationMap> animations = std::make_shared<QORAnimationMap>();
    Weak<QORAtlasData> atlas;
    Ref<sys::flash::Bitmap> texture;
};

}  // namespace qorkit::display
