// A running space world on the build's bundle: fonts for the HUD, a third-edition save, and helpers
// that step the world for a time or until a condition holds.
#pragma once

#include "kqcore/Content.h"
#include "kqcore/session/Save.h"
#include "kqtest/RunningWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/text/QORBitmapFont.h"

#include <functional>

namespace kq3_test {

template <class World>
class SpaceFixture : public kqtest::RunningWorld {
protected:
    void SetUp() override {
        RunningWorld::SetUp();
        kqcore::Content::resetForTests();
        qorkit::assets::QORAssets::setAudioFormatOverride(std::string("ogg"));
        kqcore::Content::primaryFont() =
            qorkit::make<qorkit::text::QORBitmapFont>(std::string("kqcore/assets/fonts/rounded.fnt"));
        // The letters on the planets' flags.
        kqcore::Content::readableFont() =
            qorkit::make<qorkit::text::QORBitmapFont>(std::string("kqcore/assets/fonts/readable.fnt"));
        qorkit::Random::setCurrent(&random);
        save = qorkit::make<kqcore::session::Save>(nullptr, std::string("kq3"));
    }
    void TearDown() override {
        if (space) space->dispose();
        space.reset();
        save.reset();
        kqcore::Content::resetForTests();
        qorkit::assets::QORAssets::setAudioFormatOverride(std::nullopt);
        qorkit::Random::setCurrent(nullptr);
        RunningWorld::TearDown();
    }
    template <class... A>
    World& start(const A&... args) {
        space = qorkit::make<World>(save, args...);
        game->set_world(space);
        stepper->frame();
        return *space;
    }
    void run(double seconds) { stepper->frames(static_cast<int>(seconds * 60 + 0.5)); }
    // Frames until the condition holds, or -1 after `limit` frames.
    int framesUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 1; i <= limit; ++i) {
            stepper->frame();
            if (done()) return i;
        }
        return -1;
    }

    qorkit::MersenneRandom random{11};
    qorkit::Ref<kqcore::session::Save> save;
    qorkit::Ref<World> space;
};

}  // namespace kq3_test
