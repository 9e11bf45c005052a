// A later journey entered by the real chapter: its themed path with the flags, the picture choice,
// the tricky word and the hungry beast on the way, the shopkeeper beside the monster's start.
#include "../EditionFixture.h"
#include "kq2/world/JourneyWorld.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/world/missions/Mission.h"
#include "kqtest/GoldenImage.h"
#include "qorkit/QORGroup.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/runtime/Random.h"

#include <filesystem>
#include <map>

namespace {

using Journey = kq2_test::EditionTest;
using kqcore::world::missions::Mission;

}  // namespace

TEST_F(Journey, TheSecondJourneyShowsItsPathAndStartsEachMissionAsTheMonsterComesNear) {
    // A monster of its own fixed draws, so the picture is the same on every run.
    qorkit::MersenneRandom draws(3);
    qorkit::Random::setCurrent(&draws);
    qorkit::assets::QORAssets::setAudioFormatOverride(std::string("ogg"));
    player = qorkit::make<kqcore::session::PlayerData>();
    save = player->getSaveForGameId(std::string("kq2"));
    save->set_currentGPC(gpc("sh"));
    save->currentGoal = std::string("eg_j1");
    // Each mission in a journey of its own: a started mission holds the monster.
    bool first = true;
    for (const char* type : {"image_selection", "tricky", "hungry_beast"}) {
        SCOPED_TRACE(type);
        start();
        auto* journey = dynamic_cast<kq2::world::JourneyWorld*>(game->world.get());
        ASSERT_TRUE(journey);
        ASSERT_TRUE(journey->_shopKeeper);
        if (first) {
            stepper->frames(30);
            EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                              std::filesystem::path(KQ_TEST_DIR) / "golden" / "journey_hills.png"));
            first = false;
        }
        std::map<std::string, Mission*> missions;
        journey->objects->each([&](qorkit::QORObject* o) {
            if (auto* m = dynamic_cast<Mission*>(o); m && m->type) missions[*m->type] = m;
        });
        ASSERT_TRUE(missions.count(type));
        Mission* mission = missions[type];
        EXPECT_EQ(mission->_missionState, Mission::IDLE);
        journey->get_monster()->setPosition(mission->get_position().x - 60, mission->get_position().y);
        EXPECT_TRUE(stepUntil([&] { return mission->_missionState != Mission::IDLE; }, 2)) << "it did not start";
        // The monster walks to the mission's start, where it begins (leaving during that walk would
        // leave the world held by the walk's callback).
        EXPECT_TRUE(stepUntil([&] { return mission->_missionState >= Mission::STARTED; }, 10));
        game->loadChapter(nullptr, nullptr);
    }
    qorkit::Random::setCurrent(nullptr);
}

TEST_F(Journey, AFinishedMissionIsLeftAloneWhenTheMonsterComesBack) {
    qorkit::assets::QORAssets::setAudioFormatOverride(std::string("ogg"));
    // (The first journey's tricky-word intro is played again in the new game's test.)
    for (const char* type : {"image_selection", "tricky", "hungry_beast"}) {
        SCOPED_TRACE(type);
        player = qorkit::make<kqcore::session::PlayerData>();
        save = player->getSaveForGameId(std::string("kq2"));
        save->set_currentGPC(gpc("sh"));
        save->currentGoal = std::string("eg_j1");
        start();
        auto* journey = dynamic_cast<kq2::world::JourneyWorld*>(game->world.get());
        ASSERT_TRUE(journey);
        qorkit::Ref<Mission> mission;
        journey->objects->each([&](qorkit::QORObject* o) {
            if (auto* m = dynamic_cast<Mission*>(o); m && m->type == std::optional<std::string>(type)) mission = m;
        });
        ASSERT_TRUE(mission);
        kqcore::monster::Monster& monster = *journey->get_monster();
        const qorkit::geom::QORVector2D at = mission->get_position();
        monster.setPosition(at.x - 60, at.y);
        ASSERT_TRUE(stepUntil([&] { return mission->_missionState >= Mission::STARTED; }, 10));
        mission->completed();  // as its last round or its script ends it
        ASSERT_TRUE(mission->get_complete());
        // Away, out of every mission's reach, and back.
        monster.setPosition(-10000, -10000);
        ASSERT_TRUE(stepUntil([&] {
            return (!mission->monsterInRadius || !mission->get_detector()) && !mission->get_monsterLocked();
        }, 2));
        monster.setPosition(at.x - 60, at.y);
        EXPECT_FALSE(stepUntil([&] { return !mission->get_complete() || mission->get_monsterLocked(); }, 2))
            << "it started again";
        game->loadChapter(nullptr, nullptr);
    }
}
