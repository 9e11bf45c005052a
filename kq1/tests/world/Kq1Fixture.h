// A running world on the build's bundle with the first edition's clip libraries, the monster and
// its parts loaded, a seeded random source and a save with a monster; helpers that step until a
// condition holds and read sound lengths.
#pragma once

#include "kqcore/Content.h"
#include "kqcore/session/Save.h"
#include "kqtest/RunningWorld.h"
#include "nme/media/Sound.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/text/QORBitmapFont.h"

#include <functional>
#include <string>
#include <vector>

namespace kq1_test {

class Kq1Fixture : public kqtest::RunningWorld {
protected:
    void SetUp() override {
        RunningWorld::SetUp();
        kqcore::Content::resetForTests();
        kqcore::Content::registerDataTypes();
        kqcore::Content::loadJSON({"kqcore/data/other/monster_parts.json", "kqcore/data/other/food.json"});
        using qorkit::assets::QORAssets;
        QORAssets::setAudioFormatOverride(std::string("ogg"));
        QORAssets::preloadDefinitions({"kqcore/assets/monster/monster.json", "kqworld/assets/objects/spaceship.json"});
        QORAssets::preloadDefinitions(libraries());
        kqcore::Content::primaryFont() =
            qorkit::make<qorkit::text::QORBitmapFont>(std::string("kqcore/assets/fonts/rounded.fnt"));
        qorkit::Random::setCurrent(&random);
        save = qorkit::make<kqcore::session::Save>(nullptr, std::string("kq1"));
    }
    void TearDown() override {
        save.reset();
        kqcore::Content::resetForTests();
        qorkit::Random::setCurrent(nullptr);
        RunningWorld::TearDown();
    }

    // The edition's clip libraries the test shows.
    virtual std::vector<std::string> libraries() const { return {}; }
    // Frames until the condition holds, or -1 after `limit` frames.
    int framesUntil(const std::function<bool()>& done, int limit = 1200) {
        for (int i = 1; i <= limit; ++i) {
            stepper->frame();
            if (done()) return i;
        }
        return -1;
    }
    static double seconds(int frames) { return frames / 60.0; }
    static double soundSeconds(const std::string& path) {
        qorkit::Ref<nme::media::Sound> sound = qorkit::assets::QORAssets::getSound(path);
        return sound ? sound->get_length() / 1000 : 0;
    }
    qorkit::MersenneRandom random{7};
    qorkit::Ref<kqcore::session::Save> save;
};

}  // namespace kq1_test
