// Frames and labelled ranges of a sprite.
#include "qorkit/display/QORSpriteData.h"

#include "qorkit/display/QORAtlasData.h"
#include "qorkit/sys/flash/Bitmap.h"

namespace qorkit::display {

QORSpriteData::QORSpriteData(std::string id_, QORAtlasData* atlas_) : id(std::move(id_)), atlas(atlas_) {}

// Only the end moves when a label recurs: "run" on frames 3, 4 and 5 starts at 3 and ends at 5.
// Frames added in between under another label fall inside the range too.
void QORSpriteData::addFrame(const Ref<QORAtlasRectData>& rect, const std::optional<std::string>& label) {
    const int index = static_cast<int>(frames.size());
    if (label) {
        auto it = animations->find(*label);
        if (it != animations->end()) it->second->end = index;
        else (*animations)[*label] = make<QORAnimationData>(*label, index, -1);
    }
    frames.push_back(rect);
}

}  // namespace qorkit::display
