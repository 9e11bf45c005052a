// A running exploring world on the build's bundle: the shared monster parts loaded, a save with a
// monster, and helpers that step the world and tap at world points.
#pragma once

#include "kqcore/Content.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/session/Save.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/ExploringWorld.h"
#include "kqcore/world/WorldObject.h"
#include "kqtest/RunningWorld.h"
#include "qorkit/QORCamera.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/text/QORBitmapFont.h"

#include <functional>

namespace world_test {

// Tests that need their own kind of world pass it as the parameter; the world is rebuilt for each
// test.
template <class World = kqcore::world::ExploringWorld>
class ExploringFixture : public kqtest::RunningWorld {
protected:
    void SetUp() override {
        RunningWorld::SetUp();
        // Content is shared by the whole process, so what an earlier test loaded is cleared before
        // this test's data goes in.
        kqcore::Content::resetForTests();
        kqcore::Content::registerDataTypes();
        kqcore::Content::loadJSON({"kqcore/data/other/monster_parts.json"});
        qorkit::assets::QORAssets::preloadDefinitions({"kqcore/assets/monster/monster.json", "kqcore/assets/objects/chest.json",
                                                       "kqworld/assets/beast/hungrybeast.json"});
        kqcore::Content::primaryFont() =
            qorkit::make<qorkit::text::QORBitmapFont>(std::string("kqcore/assets/fonts/rounded.fnt"));
        // Has to come before makeWorld, so that building the world already draws from the seeded
        // generator.
        qorkit::Random::setCurrent(&random);  // the same monster every run
        save = qorkit::make<kqcore::session::Save>(nullptr, std::string("kq1"));
        explorer = makeWorld();
        game->set_world(explorer);
    }
    void TearDown() override {
        // The world goes first, while the save, the content and the generator it was built with
        // are still in place.
        explorer->dispose();
        explorer.reset();
        save.reset();
        kqcore::Content::resetForTests();
        // The generator is a member of this fixture and dies with it, so the global pointer must
        // be cleared.
        qorkit::Random::setCurrent(nullptr);
        RunningWorld::TearDown();
    }
    // Called from SetUp once the save exists, so an override may use it.
    virtual qorkit::Ref<World> makeWorld() { return qorkit::make<World>(save); }

    kqcore::monster::Monster& monster() { return *explorer->get_monster(); }
    // The screen point that shows a world point.
    qorkit::geom::QORVector2D screenOf(double x, double y) {
        qorkit::geom::QORVector2D out;
        explorer->camera->worldToViewport(qorkit::geom::QORVector2D(x, y), out);
        return out;
    }
    void tapWorld(double x, double y) {
        // Worked out once, so press and release hit the same screen point even if the camera moves
        // in between.
        qorkit::geom::QORVector2D s = screenOf(x, y);
        input->mouseDown(s.x, s.y);
        // A frame between press and release lets the world see the two as separate events.
        stepper->frame();
        input->mouseUp(s.x, s.y);
        stepper->frame();
    }
    // Frames until the condition holds, or -1 after `limit` frames.
    int framesUntil(const std::function<bool()>& done, int limit = 600) {
        // The condition is tested after a step, so one that already holds still costs a frame and
        // gives 1.
        for (int i = 1; i <= limit; ++i) {
            stepper->frame();
            if (done()) return i;
        }
        return -1;
    }
    qorkit::Ref<kqcore::world::WorldObject> placed(double x, double y, int32_t bits, double radius = 30) {
        qorkit::Ref<kqcore::world::WorldObject> o = qorkit::make<kqcore::world::WorldObject>(
            qorkit::assets::QORAssets::getGraphic(std::string("kqcore/assets/objects/star.png")));
        // Attributes, radius and place are set before the object joins the world, so its first
        // frame there sees it complete.
        o->addAttribute(bits);
        o->detectionRadius = radius;
        o->setPosition(x, y);
        explorer->add(o.get());
        return o;
    }

    qorkit::MersenneRandom random{7};
    qorkit::Ref<kqcore::session::Save> save;
    qorkit::Ref<World> explorer;
};

}  // namespace world_test
