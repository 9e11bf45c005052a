// The third edition's opening scene: the monster's ship flies past a row of planets, the narration
// recalls the last adventure, the ship's computer picks up a distress signal, the camera swings over
// to the planet sending it and the ship dives towards it; then the world completes.
#pragma once

#include "kqcore/world/IntroWorldBase.h"

#include <vector>

namespace kq3::world::galaxy {

class Planet;
class PlanetData;

class KQ3IntroWorld : public kqcore::world::IntroWorldBase {
public:
    static constexpr const char* kClassName = "kq3.world.galaxy.KQ3IntroWorld";
    static constexpr int PASSING_PLANETS = 15;

    qorkit::Ref<Planet> _planet;

    KQ3IntroWorld();
    ~KQ3IntroWorld() override;
    using IntroWorldBase::init;
    virtual void init(const qorkit::Ref<kqcore::session::Save>& save, const std::vector<qorkit::Ref<PlanetData>>& planets);

    void added() override;
    void playKQ3GameIntro();

private:
    bool _introStarted = false;
};

}  // namespace kq3::world::galaxy
