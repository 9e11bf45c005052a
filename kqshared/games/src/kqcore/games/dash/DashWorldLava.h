// The lava dash game ("dashlava"): rocks, bubbles and dots on a lava background; the pads appear
// and vanish all at once with a magic flash.
#pragma once

#include "kqcore/games/dash/DashWorld.h"

namespace kqcore::games::dash {

class DashWorldLava : public DashWorld {
public:
    static constexpr const char* kClassName = "kqcore.games.dash.DashWorldLava";
    static constexpr int DEFAULT_BACKGROUND_COLOR = 0xF9B515;
    static const qorkit::Ref<minigame::GameData>& DATA();

    using DashWorld::init;
    void init(const qorkit::Ref<session::Save>& save, const qorkit::Ref<minigame::AdventureLearningGoals>& goals,
              const qorkit::Ref<minigame::AdventureProperties>& properties) override;

    qorkit::Ref<qorkit::QORObject> createBackground() override;
    std::vector<std::string> getbgDetailfiles() override;
    void padThemeEffect(Pad& pad, bool appear, double delay = 0) override;
};

}  // namespace kqcore::games::dash
