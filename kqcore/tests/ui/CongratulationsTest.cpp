/*
 * Drives the congratulations overlay through a real running world, so its tweens and timers
 * advance by the frames the test steps. The fixture loads the monster rig and the part records,
 * then builds one monster of mixed parts for the overlay to show. The tests check the hidden state
 * before the overlay enters a world, the pop-in followed by its own dismissal, and the immediate
 * reveal with a change of monster. Content is shared static state, so it is reset both before and
 * after a test.
 */
#include "kqcore/Content.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterVisual.h"
#include "kqcore/ui/Congratulations.h"
#include "kqcore/ui/Rainbow.h"
#include "kqtest/GoldenImage.h"
#include "kqtest/RunningWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/display/QORVisual.h"

#include <gtest/gtest.h>

#include <filesystem>

using kqcore::Content;
using kqcore::monster::MonsterData;
using kqcore::ui::Congratulations;
using qorkit::make;
using qorkit::Ref;

namespace {

class CongratulationsOverlay : public kqtest::RunningWorld {
protected:
    void SetUp() override {
        RunningWorld::SetUp();
        Content::resetForTests();
        // The order matters: the record types are registered before the JSON is read, and the JSON
        // is read before the monster names its parts by id.
        qorkit::assets::QORAssets::preloadDefinitions({"kqcore/assets/monster/monster.json"});
        Content::registerDataTypes();
        Content::loadJSON({"kqcore/data/other/monster_parts.json"});
        monster = make<MonsterData>(std::string("mp_arm_claw_orange,mp_face_cyclops_blue,mp_bodyupper_stripe_orange,"
                                                "mp_bodylower_spots_blue,mp_leg_toes_orange,mp_topsides_curl_blue"));
    }
    void TearDown() override {
        monster = nullptr;
        Content::resetForTests();
        RunningWorld::TearDown();
    }
    Ref<MonsterData> monster;
};

TEST_F(CongratulationsOverlay, InvisibleUntilItEntersAWorld) {
    Ref<Congratulations> c = make<Congratulations>(monster);
    EXPECT_DOUBLE_EQ(c->_bubble->get_alpha(), 0);
    EXPECT_DOUBLE_EQ(c->_bubble->get_scale().x, 0);
    EXPECT_EQ(c->_monster->get_currentAnimation(), "victory");
    // Dismissed outside a world it goes at once instead of waiting for a tween that never runs.
    world->add(c.get());
    c->kill();
    c->dismiss();
    EXPECT_EQ(c->world, nullptr);
}

TEST_F(CongratulationsOverlay, PopsInStaysAndDismissesItself) {
    Ref<Congratulations> c = make<Congratulations>(monster);
    world->add(c.get());
    EXPECT_DOUBLE_EQ(c->_rainbow->get_position().x, 400);
    // The rainbow picture is 10 wide, so a scale of 80 spans 800, and x = 400 is the middle of
    // that.
    EXPECT_DOUBLE_EQ(c->_rainbow->visual->get_currentTransform().get_scale().x, 80);
    int dismissed = 0;
    // This timeout is the test's own clock of 4 s, or 240 frames at 60 a second. After 30 + 205 =
    // 235 frames it has not fired; after 243 it has. The overlay is still in the world then, and
    // has left it by frame 268.
    c->addTimeout(4, [&dismissed] { ++dismissed; });
    stepper->frames(30);
    EXPECT_DOUBLE_EQ(c->_bubble->get_scale().x, 1);
    EXPECT_DOUBLE_EQ(c->_bubble->get_alpha(), 1);
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                      std::filesystem::path(KQ_TEST_DIR) / "golden" / "congratulations.png"));
    stepper->frames(205);
    EXPECT_EQ(dismissed, 0);
    stepper->frames(8);
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(c->world, world.get());
    stepper->frames(25);
    EXPECT_EQ(c->world, nullptr);
}

TEST_F(CongratulationsOverlay, RevealAtOnceAndNewAppearance) {
    Ref<Congratulations> c = make<Congratulations>(Ref<MonsterData>());  // no save, no appearance: logged, empty rig
    world->add(c.get());
    // Passing false skips the pop-in: the bubble has its full scale without a single frame being
    // stepped.
    c->reveal(false);
    EXPECT_DOUBLE_EQ(c->_bubble->get_scale().x, 1);
    c->updateVisual(monster);
    EXPECT_EQ(c->_monster->get_data(), monster);
}

}  // namespace
