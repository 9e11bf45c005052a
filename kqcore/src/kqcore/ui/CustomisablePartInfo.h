// One part category of the customisation: its slot, category icon, narration and spinner curve.
#pragma once

#include <string>

namespace kqcore::ui {

class CustomisablePartInfo {
public:
    CustomisablePartInfo(std::string id_, std::string icon_, std::string audio_, double spinnerCurveOffset_)
        : id(std::move(id_)), icon(std::move(icon_)), audio(std::move(audio_)), spinnerCurveOffset(spinnerCurveOffset_) {}

    std::string id;
    std::string icon;
    std::string audio;
    // The vertical radius of the category's spinner; negative values curve the other way.
    double spinnerCurveOffset = 0;
};

}  // namespace kqcore::ui
