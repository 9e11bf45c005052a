// The way from a planet room into minigames: on activation a row of trampolines, one per offered
// game; bouncing on one starts its minigame. When the planet world comes back the monster falls
// to the game's landing point (or back onto the trampoline), the trampoline vanishes in a flash,
// the fanfare plays and the mission completes, its treasure dropping at the landing point.
#pragma once

#include "kqcore/world/missions/Mission.h"

#include <vector>

namespace kq3::world::missions {

class AdventureEntranceProperties;
class Trampoline;

class AdventureEntrance : public kqcore::world::missions::Mission {
public:
    static constexpr const char* kClassName = "kq3.world.missions.AdventureEntrance";

    std::vector<qorkit::Ref<Trampoline>> _trampolines;
    qorkit::Ref<Trampoline> _activeTrampoline;
    qorkit::Ref<AdventureEntranceProperties> _entranceProperties;
    qorkit::Ref<qorkit::geom::QORVector2D> _treasureShouldSpawnAt;

    AdventureEntrance();
    ~AdventureEntrance() override;

    void setProperties(const qorkit::Dynamic& properties) override;
    void activate(kqcore::monster::Monster* monster) override;
    void worldResumed() override;
    void start() override;
    qorkit::Ref<qorkit::geom::QORVector2D> getTreasureDropLocation() override;
    void removed() override;

    void trampolineActivated(Trampoline* trampoline, kqcore::monster::Monster* monster);
    void returnMonsterToGround(kqcore::monster::Monster* monster, Trampoline* trampoline,
                               const qorkit::geom::QORVector2D& point, std::function<void()> callback);
    void monsterLanded() { endCeremony(); }
};

}  // namespace kq3::world::missions
