// A beach villager: a figure carrying one GPC in a bubble over its head, which runs to the place the
// game gives it with a trail of dust puffs, faces the way it runs and drops in with a bounce from
// above the screen. The game decides where and when it runs and what a catch does. Entity states:
// 0 resting at a stop, 2 running to one (back to 0 on arrival), 3 out of play.
#pragma once

#include "qorkit/QORObject.h"

#include <vector>

namespace nme::media {
class Sound;
}
namespace qorkit::geom {
class QORVector2D;
}
namespace kqcore::phonics {
class BubbleView;
class GPCData;
}  // namespace kqcore::phonics
namespace kqcore::world {
class WorldObject;
}
namespace kqcore::games::utils {
struct StopPosition;
}

namespace kqcore::games::beach {

class GPCObject : public qorkit::QORObject {
public:
    static constexpr const char* kClassName = "kqcore.games.beach._VillagerChase.GPCObject";
    static constexpr const char* IMAGE = "kqshared.beach.winona";
    static constexpr const char* WHOOSH = "kqgames/assets/beach/whoosh.mp3";
    static constexpr int STATE_RESTING = 0;
    static constexpr int STATE_RUNNING = 2;
    static constexpr int STATE_OUT_OF_PLAY = 3;
    static constexpr int DUST_PUFFS = 10;
    static constexpr double RUN_TIME = 1;
    static constexpr double IMAGE_Y = 95;
    // The villager's art is shared with the dash game and drawn at its size.
    static constexpr double IMAGE_SCALE = 0.33;

    qorkit::Ref<phonics::BubbleView> bubble;
    utils::StopPosition* currentTarget = nullptr;  // one of the game's stops
    qorkit::Ref<world::WorldObject> imageObject;
    // Not children: the game puts them in its world.
    std::vector<qorkit::Ref<qorkit::QORObject>> dustParticles;

    GPCObject();
    ~GPCObject() override;
    using QORObject::init;
    void init() override;

    static qorkit::Ref<nme::media::Sound>& whooshSFX();
    qorkit::Ref<phonics::GPCData> get_data() const;
    void set_data(const qorkit::Ref<phonics::GPCData>& gpc);

    void moveTo(const qorkit::geom::QORVector2D& target);
    void arrived();
};

}  // namespace kqcore::games::beach
