// The flower dash game ("dash"): flower platforms and clouds; the pads rise into place and sink
// away one after another.
#pragma once

#include "kqcore/games/dash/DashWorld.h"

namespace kqcore::games::dash {

class DashWorldFlower : public DashWorld {
public:
    static constexpr const char* kClassName = "kqcore.games.dash.DashWorldFlower";
    static constexpr const char* ICON_FLOWER = "kqgames/assets/dashflower/icon_flower.png";
    static constexpr const char* BACKGROUND_FLOWER = "kqgames/assets/dash/backgroundflower.png";
    static constexpr int DEFAULT_BACKGROUND_COLOR = 0x79DDDE;
    static constexpr double PAD_DELAY = 0.11;
    static constexpr double SLIDE = 400;
    static const qorkit::Ref<minigame::GameData>& DATA();

    using DashWorld::init;
    void init(const qorkit::Ref<session::Save>& save, const qorkit::Ref<minigame::AdventureLearningGoals>& goals,
              const qorkit::Ref<minigame::AdventureProperties>& properties) override;

    qorkit::Ref<qorkit::QORObject> createBackground() override;
    std::vector<std::string> getbgDetailfiles() override;
    void padThemeEffect(Pad& pad, bool appear, double delay = 0) override;
};

}  // namespace kqcore::games::dash
