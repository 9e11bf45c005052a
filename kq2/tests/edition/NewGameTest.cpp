// A new game of the edition played by the real chapter and worlds: the intro, then the first journey.
#include "../EditionFixture.h"
#include "kq2/world/JourneyWorld.h"
#include "kq2/world/KQ2IntroWorld.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/world/missions/Mission.h"
#include "qorkit/assets/QORAssets.h"

namespace {

using NewGame = kq2_test::EditionTest;

}  // namespace

TEST_F(NewGame, TheIntroPlaysThenTheMonsterDropsOntoTheFirstJourney) {
    qorkit::assets::QORAssets::setAudioFormatOverride(std::string("ogg"));
    start();
    auto* intro = dynamic_cast<kq2::world::KQ2IntroWorld*>(game->world.get());
    ASSERT_TRUE(intro);
    EXPECT_TRUE(intro->container1 && intro->container2 && intro->container3);
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<kq2::world::JourneyWorld*>(game->world.get()) != nullptr; }, 120));
    auto* journey = dynamic_cast<kq2::world::JourneyWorld*>(game->world.get());
    EXPECT_EQ(save->currentGoal, std::optional<std::string>("eg_j0"));
    EXPECT_FALSE(journey->_shopKeeper);  // none on the first journey
    EXPECT_TRUE(journey->get_cutscenePlaying());  // the monster drops in
    // The first journey holds the tricky-word intro, which starts when the monster comes to it.
    kqcore::world::missions::Mission* intro_mission = nullptr;
    journey->objects->each([&](qorkit::QORObject* o) {
        if (auto* m = dynamic_cast<kqcore::world::missions::Mission*>(o); m && m->type == std::optional<std::string>("tricky_intro"))
            intro_mission = m;
    });
    ASSERT_TRUE(intro_mission);
    ASSERT_TRUE(stepUntil([&] { return !journey->get_cutscenePlaying(); }, 60));
    journey->get_monster()->setPosition(intro_mission->get_position().x - 60, intro_mission->get_position().y);
    ASSERT_TRUE(stepUntil([&] { return intro_mission->get_complete(); }, 90));
    // Done, it is left alone when the monster goes away and comes back.
    journey->get_monster()->setPosition(-10000, -10000);
    ASSERT_TRUE(stepUntil([&] { return !intro_mission->monsterInRadius || !intro_mission->get_detector(); }, 2));
    journey->get_monster()->setPosition(intro_mission->get_position().x - 60, intro_mission->get_position().y);
    EXPECT_FALSE(stepUntil([&] { return !intro_mission->get_complete(); }, 2)) << "it started again";
}
