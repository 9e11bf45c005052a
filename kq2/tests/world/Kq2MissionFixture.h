// A running mission world on the build's bundle, with the phonics content, fonts and sound effects,
// for the edition's missions and riddle: the first edition's exploring fixture on the test map.
#pragma once

#include "../../../kqcore/tests/world/ExploringFixture.h"
#include "kqcore/Audio.h"
#include "kqcore/Content.h"
#include "kqcore/Phonics.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/world/map/MapData.h"
#include "kqcore/world/missions/MissionWorld.h"
#include "kqcore/world/WorldObjectData.h"
#include "kqcore/world/objects/Star.h"
#include "qorkit/assets/QORAssets.h"

namespace kq2_test {

struct MissionFixture : world_test::ExploringFixture<kqcore::world::missions::MissionWorld> {
    qorkit::Ref<kqcore::world::missions::MissionWorld> makeWorld() override {
        qorkit::assets::QORAssets::setAudioFormatOverride(std::string("ogg"));
        qorkit::assets::QORAssets::preloadDefinitions({"kqcore/assets/trickys/trickys.json"});
        kqcore::Content::data().add(kqcore::world::objects::Star::objectData());
        kqcore::Content::loadJSON({"kqcore/data/phonics/gpcs.json", "kqcore/data/phonics/words.json"});
        kqcore::Phonics::init(kqcore::Content::getAll<kqcore::phonics::GPCData>(),
                              kqcore::Content::getAll<kqcore::phonics::WordData>());
        kqcore::Content::loadJSON({"kqcore/data/other/trickys.json", "kqworld/data/test_map.json"});
        kqcore::Audio::init();
        auto w = qorkit::make<kqcore::world::missions::MissionWorld>(save);
        w->useQORCollision = true;
        w->setData(kqcore::Content::get<kqcore::world::map::MapData>("map_test"), "kqworld/assets/maps/test");
        return w;
    }
    void TearDown() override {
        kqcore::Phonics::reset();
        ExploringFixture::TearDown();
    }
    // Presses and releases the pointer at a screen point.
    void tapScreen(double x, double y) {
        input->mouseDown(x, y);
        stepper->frame();
        input->mouseUp(x, y);
        stepper->frame();
    }
};

}  // namespace kq2_test
