// A letter-sound mission: meteors, each showing one GPC, fall onto a grid of sixteen landing places
// around the mission, lie there a few seconds and vanish to fall again in a random colour. The
// monster walks into landed meteors: a right one bursts into five stars, a wrong one vanishes in a
// puff and the hint plays again. Six right meteors complete the mission. Every touch is recorded in
// the save as an attempt at that GPC.
#pragma once

#include "kqcore/world/missions/Mission.h"

#include <optional>
#include <string>
#include <vector>

namespace kq3::world::objects {
class PhonicsCarrier;
}
namespace qorkit {
class QORScript;
}

namespace kq3::world::missions {

class Meteor : public kqcore::world::missions::Mission {
public:
    static constexpr const char* kClassName = "kq3.world.missions.Meteor";
    static constexpr const char* CLIP = "kq3.objects.meteor";
    static constexpr const char* NARRATION = "kq3/assets/audio/narration/";
    static constexpr int PLACE_TRIES = 19;
    static constexpr double TOUCH_DISTANCE = 65, MONSTER_CLEARANCE = 200, STAR_RING = 80;

    // Where a meteor can land, and the meteor lying there.
    struct LandingPlace {
        qorkit::geom::QORVector2D pos;
        objects::PhonicsCarrier* occupied = nullptr;  // one of the mission's meteors
    };

    using Meteors = std::vector<qorkit::Ref<objects::PhonicsCarrier>>;
    std::optional<Meteors> _objects;
    std::optional<Meteors> _correctObjects;
    int _roundsRequired = 6;
    int _roundsCompleted = 0;
    qorkit::Ref<qorkit::QORScript> _meteorStrike;
    qorkit::Ref<qorkit::QORScript> _meteorReset;
    std::vector<std::string> _availableColours{"blue", "green", "orange"};
    std::vector<LandingPlace> _meteorPositions;

    Meteor();
    ~Meteor() override;

    void activate(kqcore::monster::Monster* monster) override;
    void update(double dt) override;
    void completed() override;
    void selectCorrectObjects();
    bool isCorrectMeteor(objects::PhonicsCarrier* meteor);

    // The steps of the meteors' scripts, on the meteor that runs them.
    void fall(objects::PhonicsCarrier& meteor);
    void land(objects::PhonicsCarrier& meteor);
    void vanish(objects::PhonicsCarrier& meteor);
    static bool landed(objects::PhonicsCarrier& meteor);

private:
    void _buildScripts();
    void _makeMeteors();
    void _sayRightSound(qorkit::QORScript& script);
    void _giveBackControl();
    void _starBurst(const qorkit::geom::QORVector2D& at);
};

}  // namespace kq3::world::missions
