/*
 * Plays the tricky mission in a real MissionWorld loaded with phonics data and a test map. A
 * mission is given its tricky data and a place, added to the world, and starts when the monster is
 * near. Touches then raise catchCount until the third opens the hunt as the HUD's modal, and
 * finishing the hunt completes the mission. Other tests cover a mission with no tricky, one placed
 * without spots, and what the world stores in the save on completion.
 */
#include "ExploringFixture.h"
#include "kqcore/Audio.h"
#include "kqcore/Log.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/Phonics.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/trickys/Tricky.h"
#include "kqcore/trickys/TrickyData.h"
#include "kqcore/ui/TrickyHunt.h"
#include "kqcore/world/UIController.h"
#include "kqcore/world/map/MapData.h"
#include "kqcore/world/missions/MissionWorld.h"
#include "kqcore/world/missions/Trickys.h"
#include "kqcore/world/WorldObjectData.h"
#include "kqcore/world/objects/Star.h"

#include <algorithm>

using kqcore::world::missions::Mission;
using kqcore::world::missions::MissionWorld;
using kqcore::world::missions::Trickys;
using qorkit::Ref;

namespace {

// Adds to the exploring fixture the content the mission needs, a way to place a mission and a way
// to touch its tricky.
struct TrickysMission : world_test::ExploringFixture<MissionWorld> {
    Ref<MissionWorld> makeWorld() override {
        qorkit::assets::QORAssets::setAudioFormatOverride(std::string("ogg"));
        qorkit::assets::QORAssets::preloadDefinitions({"kqcore/assets/trickys/trickys.json"});
        kqcore::Content::data().add(kqcore::world::objects::Star::objectData());
        kqcore::Content::loadJSON({"kqcore/data/phonics/gpcs.json", "kqcore/data/phonics/words.json"});
        // Phonics is built from what getAll finds at this moment, so the gpcs and words files have
        // to be loaded before this call.
        kqcore::Phonics::init(kqcore::Content::getAll<kqcore::phonics::GPCData>(),
                              kqcore::Content::getAll<kqcore::phonics::WordData>());
        kqcore::Content::loadJSON({"kqcore/data/other/trickys.json", "kqworld/data/test_map.json"});
        kqcore::Audio::init();
        Ref<MissionWorld> w = qorkit::make<MissionWorld>(save);
        w->useQORCollision = true;
        w->setData(kqcore::Content::get<kqcore::world::map::MapData>("map_test"), "kqworld/assets/maps/test");
        return w;
    }
    void TearDown() override {
        // Phonics is shared static state set up in makeWorld, so it is cleared here for the next
        // test to start afresh.
        kqcore::Phonics::reset();
        ExploringFixture::TearDown();
    }
    Ref<Trickys> mission(const std::string& word) {
        Ref<Trickys> m = qorkit::make<Trickys>();
        m->set_trickyData(kqcore::Content::get<kqcore::trickys::TrickyData>("tricky_" + word));
        // The spots are laid out by setPosition, so it is this call, and not adding to the world,
        // that fills positions.
        m->setPosition(350, 900);
        explorer->add(m.get());
        return m;
    }
    // Walks the monster onto the tricky whenever a touch can count.
    void touch(Trickys& m) {
        // A touch made while the tricky is hopping or the monster is locked is not counted, so
        // this waits for both to end, for up to 900 frames. The method returns void because
        // ASSERT_NE needs that.
        ASSERT_NE(framesUntil([&] { return !m._trickyBusy && !m.get_monsterLocked(); }, 900), -1);
        monster().setPosition(m.tricky->get_position().x, m.tricky->get_position().y);
        // The mission notices the overlap when the world updates, so one frame has to pass before
        // catchCount can be read.
        stepper->frame();
    }
};

TEST_F(TrickysMission, SpotsRingTheMission) {
    Ref<Trickys> m = mission("the");
    ASSERT_EQ(m->positions.size(), 5u);
    EXPECT_NEAR(m->positions[0].x, 350, 1e-9);
    // Spot 0 lies 200 points straight below the mission: 900 + 200 = 1100.
    EXPECT_NEAR(m->positions[0].y, 1100, 1e-9);
    EXPECT_EQ(m->type, "tricky");
    ASSERT_TRUE(m->_monsterStartPosition);
    EXPECT_EQ(m->_monsterStartPosition->x, -100);
}

TEST_F(TrickysMission, ThreeTouchesThenTheHuntThenItJoins) {
    Ref<Trickys> m = mission("the");
    ASSERT_TRUE(m->sentences && !m->sentences->empty()) << "the tricky word needs a demo sentence";
    // About 112 points from the mission at (350, 900), which is near enough for it to start
    // without a call to activate.
    monster().setPosition(300, 800);
    ASSERT_NE(framesUntil([&] { return m->_missionState == Mission::STARTED; }), -1);
    ASSERT_TRUE(m->tricky);
    EXPECT_EQ(monster().facing, 6);
    // The first two touches only make the tricky hop away; the third, below, leads to the hunt.
    for (int i = 1; i <= 2; ++i) {
        touch(*m);
        EXPECT_EQ(m->catchCount, i);
        EXPECT_TRUE(m->_trickyBusy);  // hopping away
        // Touches while it hops do not count.
        monster().setPosition(m->tricky->get_position().x, m->tricky->get_position().y);
        stepper->frame();
        EXPECT_EQ(m->catchCount, i);
    }
    touch(*m);
    EXPECT_EQ(m->catchCount, 3);
    // The third touch takes the monster from the player and turns her to face the viewer, 4,
    // before the hunt appears.
    EXPECT_TRUE(m->get_monsterLocked());
    EXPECT_EQ(monster().facing, 4);
    ASSERT_NE(framesUntil([&] { return explorer->ui->get_modal() != nullptr; }), -1);
    auto* hunt = dynamic_cast<kqcore::ui::TrickyHunt*>(explorer->ui->get_modal());
    ASSERT_TRUE(hunt);
    EXPECT_EQ(hunt->_word, m->trickyData->word);
    // The child finds the word: the tricky drops in beside the monster and joins it.
    hunt->onComplete();
    // onComplete stands in for playing the hunt through. The rest is animation, so completion is
    // awaited for up to 1200 frames.
    ASSERT_NE(framesUntil([&] { return m->get_complete(); }, 1200), -1);
    // On completion the mission lets go of its tricky and hands the monster back, while the count
    // stays at 3.
    EXPECT_FALSE(m->tricky);
    EXPECT_FALSE(m->get_monsterLocked());
    EXPECT_EQ(m->catchCount, 3);
}

// A mission with no tricky data has nothing to catch, so coming near it is enough to complete it,
// within 60 frames here.
TEST_F(TrickysMission, WithoutATrickyItCompletesAtOnce) {
    Ref<Trickys> m = qorkit::make<Trickys>();
    m->setPosition(350, 900);
    explorer->add(m.get());
    monster().setPosition(300, 800);
    ASSERT_NE(framesUntil([&] { return m->get_complete(); }, 60), -1);
    EXPECT_FALSE(m->tricky);
    // A second activation does nothing.
    m->activate(&monster());
    EXPECT_TRUE(m->get_complete());
}

TEST_F(TrickysMission, WithoutATrickyTheArrivingMonsterIsLeftFree) {
    Ref<Trickys> m = qorkit::make<Trickys>();
    m->setPosition(350, 900);
    explorer->add(m.get());
    monster().setPosition(300, 800);
    ASSERT_NE(framesUntil([&] { return m->get_complete(); }, 60), -1);
    // The walk to the start position still ends after the completion; it must not lock the monster again.
    ASSERT_NE(framesUntil([&] { return m->_monsterInPosition; }, 600), -1);
    // Two more frames give anything that follows the arrival a chance to run before the state is
    // checked.
    stepper->frames(2);
    EXPECT_TRUE(explorer->monsterController->get_userControlled());
    EXPECT_EQ(m->_missionState, Mission::COMPLETE);
}

TEST_F(TrickysMission, StartedBeforeAnySpotExistsItRingsWhereItStands) {
    std::vector<std::string> warnings;
    // The sink writes into the local vector by reference, so it must not stay installed after the
    // vector is gone; resetForTests below removes it.
    kqcore::Log::setSink([&](const std::string& line) { warnings.push_back(line); });
    Ref<Trickys> m = qorkit::make<Trickys>();
    m->set_trickyData(kqcore::Content::get<kqcore::trickys::TrickyData>("tricky_the"));
    // Placed on its transform, not through setPosition: no spots.
    m->transform->setPosition(350, 900);
    explorer->add(m.get());
    ASSERT_TRUE(m->positions.empty());
    monster().setPosition(300, 800);
    ASSERT_NE(framesUntil([&] { return m->_missionState == Mission::STARTED; }), -1);
    // Starting with no spots makes the mission lay them out around its current place, so spot 0 is
    // again at 900 + 200, and it logs a warning.
    ASSERT_EQ(m->positions.size(), 5u);
    EXPECT_NEAR(m->positions[0].y, 1100, 1e-9);
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
                            [](const std::string& w) { return w.find("before any spot") != std::string::npos; }));
    // It plays on: the tricky reaches spot 0 and the monster is handed back.
    ASSERT_NE(framesUntil([&] { return !m->get_monsterLocked(); }, 900), -1);
    EXPECT_NEAR(m->tricky->get_position().y, 1100, 1e-6);
    kqcore::Log::resetForTests();
}

TEST_F(TrickysMission, TheWorldKeepsEachTrickyWordOnceWhenAsked) {
    Ref<Trickys> m = mission("the");
    const Ref<kqcore::phonics::WordData> word = m->trickyData->word;
    // The world is expected to store the word in the monster's own save, so this first makes sure
    // that it is the save read below.
    ASSERT_EQ(monster().monsterData->save, save.get());
    // missionCompleted is called directly, so the storing can be checked without playing the
    // mission.
    explorer->missionCompleted(m.get());
    EXPECT_EQ(save->getNumberInInventory(word), 0);  // not asked
    explorer->_addTrickiesToInventory = true;
    explorer->missionCompleted(m.get());
    explorer->missionCompleted(m.get());
    // Two completions of the same word after the flag is set still leave a single entry.
    EXPECT_EQ(save->getNumberInInventory(word), 1);
}

}  // namespace
