// The sandbox's planet picker: every planet of the edition, discovered and flagged, in a grid that
// pages sideways, with a spoken prompt. Tapping a planet hands its record to the opener.
#pragma once

#include "qorkit/QORObject.h"
#include "qorkit/runtime/Func.h"

#include <vector>

namespace qorkit::ui {
class QORUIEvent;
}

namespace kq3::world::galaxy {

class PlanetData;

class GalaxySelection : public qorkit::QORObject {
public:
    static constexpr const char* NARR_ASSETS = "kq3/assets/audio/narration/";
    static constexpr const char* NARR_TAP_ANY_YOU_WANT_TO_VISIT =
        "kq3/assets/audio/narration/narr_GameEndingTapAnyYouWantToVisit.wav";
    static constexpr double CELL_WIDTH = 200;
    static constexpr double CELL_HEIGHT = 250;

    qorkit::Func<void(const qorkit::Ref<PlanetData>&)> onPlanetSelected;

    GalaxySelection();
    ~GalaxySelection() override;
    using QORObject::init;
    virtual void init(const std::vector<qorkit::Ref<PlanetData>>& planets, int width, int height);

    void playIntro();
    void planetActivated(qorkit::ui::QORUIEvent* event);
};

}  // namespace kq3::world::galaxy
