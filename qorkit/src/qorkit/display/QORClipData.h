// One clip's timeline as a clip library describes it: keyframes by frame index, the layers (depths)
// they touch, the character ids they show, and one frame range per label.
#pragma once

#include "qorkit/assets/IAssetDefinition.h"
#include "qorkit/display/QORAnimationData.h"
#include "qorkit/display/QORClipFrameData.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qorkit::assets {
class QORAssetLibraryData;
}

namespace qorkit::display {

class QORClipData : public RefCounted, public assets::IAssetDefinition {
public:
    // A null value leaves the record empty. Missing required integers raise the readers' error.
    void init(const Dynamic& json = Dynamic());

    std::optional<std::string> className;
    std::vector<int> layers;
    std::map<int, Ref<QORClipFrameData>> frames;
    int frameCount = 0;
    int cid = 0;
    std::vector<int> dependencies;
    std::shared_ptr<QORAnimationMap> animations = std::make_shared<QORAnimationMap>();
    // Up-link to the library the clip was read from (which holds this record).
    Weak<assets::QORAssetLibraryData> library;
};

}  // namespace qorkit::display
