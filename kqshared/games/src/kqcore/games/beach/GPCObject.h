// A beach villager: a figure carrying one GPC in a bubble over its head, which runs to the place the
// game gives it with a trail of dust puffs, faces the way it runs and drops in with a bounce from
// above the screen. The game decides where and when it runs and what a catch does. Entity states:
// 0 resting at a stop, 2 running to one (back to 0 on arrival), 3 out of play.
#pragma once

#include "kqcore/games/utils/GPCFigure.h"

#include <vector>

namespace nme::media {
class Sound;
}
namespace qorkit::geom {
class QORVector2D;
}

namespace kqcore::games::beach {

class GPCObject : public utils::GPCFigure {
public:
    static constexpr const char* kClassName = "kqcore.games.beach._VillagerChase.GPCObject";
    static constexpr const char* IMAGE = "kqshared.beach.winona";
    static constexpr const char* WHOOSH = "kqgames/assets/beach/whoosh.mp3";
    static constexpr int STATE_RUNNING = STATE_MOVING;
    static constexpr int DUST_PUFFS = 10;
    static constexpr double RUN_TIME = 1;
    static constexpr double IMAGE_Y = 95;
    // The villager's art is shared with the dash game and drawn at its size.
    static constexpr double IMAGE_SCALE = 0.33;
    static constexpr double RESTING_SCALE = 1.2;

    // Not children: the game puts them in its world.
    std::vector<qorkit::Ref<qorkit::QORObject>> dustParticles;

    GPCObject();
    ~GPCObject() override;
    using QORObject::init;
    void init() override;

    static qorkit::Ref<nme::media::Sound>& whooshSFX();

    void moveTo(const qorkit::geom::QORVector2D& target);
    void arrived();
};

}  // namespace kqcore::games::beach
