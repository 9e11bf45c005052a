// The mission in which the monster wins a tricky word over: the tricky hops between five spots
// around the mission, giggling away from each touch; on the third it leaps off, the child may find
// its word in a sentence (the tricky-word hunt), and it drops beside the monster and joins it.
#pragma once

#include "kqcore/world/missions/Mission.h"

#include <vector>

namespace qorkit::assets {
class QORAssetLibrary;
}
namespace kqcore::phonics {
class SentenceData;
}
namespace kqcore::trickys {
class Tricky;
class TrickyData;
}  // namespace kqcore::trickys

namespace kqcore::world::missions {

class Trickys : public Mission {
public:
    static constexpr const char* kClassName = "kqcore.world.missions.Trickys";
    static constexpr const char* TYPE_NAME = "tricky";
    static constexpr int TRICKY_CAPTURES_REQUIRED = 3;
    static constexpr double SPOT_RADIUS = 200;
    static constexpr double TOUCH_DISTANCE = 65;
    static constexpr double HOP_INTERVAL = 3.5;

    Trickys();
    ~Trickys() override;
    using Mission::init;
    void init(const qorkit::Ref<qorkit::RefCounted>& graphic) override;

    qorkit::Ref<trickys::TrickyData> trickyData;
    std::optional<std::vector<qorkit::Ref<phonics::SentenceData>>> sentences;
    qorkit::Ref<trickys::Tricky> tricky;
    std::vector<qorkit::geom::QORVector2D> positions;
    int catchCount = 0;
    qorkit::Ref<qorkit::assets::QORAssetLibrary> _trickyAssets;
    bool _trickyBusy = false;

    QORObject& setPosition(double x, double y) override;
    void setProperties(const qorkit::Dynamic& properties) override;
    const qorkit::Ref<trickys::TrickyData>& set_trickyData(const qorkit::Ref<trickys::TrickyData>& record);
    trickys::Tricky* spawnTricky();
    void activate(monster::Monster* monster) override;
    void monsterArrivedAtStartPosition(monster::Monster* monster) override;
    void start() override;
    void update(double dt) override;
    qorkit::geom::QORVector2D moveTricky();
    void trickyMoveComplete() { _trickyBusy = false; }
    void trickyLeapsAway(qorkit::Func<void()> callback);
    void presentUI();
    void trickyJoinsMonster();
    void completed() override;

private:
    void _addSpotsAround(double x, double y);
};

}  // namespace kqcore::world::missions
