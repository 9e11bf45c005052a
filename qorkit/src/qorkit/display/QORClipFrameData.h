// One keyframe of a clip: its frame index, layer updates, actions (null when the keyframe has no
// "actions" key) and label.
#pragma once

#include "qorkit/display/QORClipAction.h"
#include "qorkit/display/QORClipFrameUpdateData.h"

#include <optional>
#include <string>
#include <vector>

namespace qorkit::display {

class QORClipFrameData : public RefCounted {
public:
    void init(const Dynamic& json);

    int id = 0;
    std::vector<Ref<QORClipFrameUpdateData>> updates;
    std::optional<std::vector<QORClipAction>> actions;
    std::optional<std::string> label;
};

}  // namespace qorkit::display
