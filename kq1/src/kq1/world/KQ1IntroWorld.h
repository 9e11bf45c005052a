// The first edition's opening scene: the monster's spaceship flies past four planets, a storm sweeps
// in from the right, lightning strikes and the ship dives down; then the world completes.
#pragma once

#include "kqcore/world/IntroWorldBase.h"

namespace kq1::world {

class KQ1IntroWorld : public kqcore::world::IntroWorldBase {
public:
    static constexpr const char* kClassName = "kq1.world.KQ1IntroWorld";
    static constexpr int STORM_MOVEMENT = 1200;
    static constexpr const char* NARR_ONCE_UPON_A_TIME = "kq1/assets/audio/islands/meadow/narr_onceuponatime.wav";
    static constexpr const char* SFX_LIGHTNING = "kq1/assets/audio/islands/meadow/sfx_lightning.wav";

    qorkit::Ref<qorkit::QORObject> storm;

    KQ1IntroWorld();
    ~KQ1IntroWorld() override;
    using IntroWorldBase::init;
    void init(const qorkit::Ref<kqcore::session::Save>& save) override;

    void added() override;
    void playKQ1GameIntro();
};

}  // namespace kq1::world
