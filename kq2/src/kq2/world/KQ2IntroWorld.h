// The edition's opening scene: the monster's ship flies through space towards a sparkling planet,
// spirals, and pirates take it; the monster is left behind and the scene completes, after which the
// chapter drops the monster onto the first journey.
#pragma once

#include "kqcore/world/IntroWorldBase.h"

namespace qorkit::display {
class QORClip;
}

namespace kq2::world {

class KQ2IntroWorld : public kqcore::world::IntroWorldBase {
public:
    static constexpr const char* kClassName = "kq2.world.KQ2IntroWorld";
    static constexpr const char* SHINY_PLANET = "kq2.intro.shinyplanet";
    static constexpr const char* BACKGROUND_PLANETS = "kq2.intro.backgroundplanets";
    static constexpr const char* PIRATES = "kq.kq2intro.assets.ImgPiratesIntro";
    static constexpr const char* CONTAINERS[3] = {"kq.kq2intro.assets.MonsterContainer1",
                                                  "kq.kq2intro.assets.MonsterContainer2",
                                                  "kq.kq2intro.assets.MonsterContainer3"};

    qorkit::Ref<qorkit::QORObject> shinyPlanet;
    qorkit::Ref<qorkit::QORObject> pirateIntro;
    qorkit::Ref<qorkit::display::QORClip> pirateIntroRig;
    qorkit::display::QORClip* container1 = nullptr;  // held by the pirates' clip
    qorkit::display::QORClip* container2 = nullptr;
    qorkit::display::QORClip* container3 = nullptr;
    int planetMoveBy = 600;

    KQ2IntroWorld();
    ~KQ2IntroWorld() override;
    using IntroWorldBase::init;
    void init(const qorkit::Ref<kqcore::session::Save>& save) override;

    void added() override;
    void playKQ2GameIntro();
};

}  // namespace kq2::world
