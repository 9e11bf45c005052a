// The editions of this build follow each other: the end of the first starts the second's intro with
// the first one's monster.
#include "AppFixture.h"

#include "kqcore/monster/MonsterData.h"
#include "qorkit/runtime/ClassRegistry.h"

using namespace kqapp_test;
using kqcore::session::PlayerData;
using kqcore::session::Save;

TEST_F(AppTest, FinishingPebblePathStartsLanternLaneWithItsIntro) {
    startApp();
    Ref<kqcore::Chapter> pebblePath = app->getChapter(std::string("kq1"));
    Ref<kqcore::Chapter> lanternLane = app->getChapter(std::string("kq2"));
    ASSERT_TRUE(pebblePath && lanternLane) << "both editions are part of this build";
    Dynamic user = userWithPlayer();
    user.remove("user_token");  // no token: the next edition loads at once
    app->setUser(user);
    app->setPlayer(user.get("players").get(0));
    auto player = qorkit::make<PlayerData>(user.get("players").get(0));
    Ref<Save> first = player->getSaveForGameId(std::string("kq1"));
    app->loadChapter(pebblePath, first);
    stepper->frames(2);

    pebblePath->completedChapter();
    EXPECT_EQ(app->get_chapter(), lanternLane);
    Ref<Save> second = player->getSaveForGameId(std::string("kq2"), false);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->monster->archive(), first->monster->archive());
    EXPECT_FALSE(second->monsterNeedsCustomising);
    const qorkit::ClassRegistry& classes = qorkit::ClassRegistry::instance();
    for (int i = 0; i < 120 && !(app->world && classes.nameOf(*app->world) == "kq2.world.KQ2IntroWorld"); ++i)
        stepper->frame();
    ASSERT_TRUE(app->world);
    EXPECT_EQ(classes.nameOf(*app->world), "kq2.world.KQ2IntroWorld");
    // A new game of the second edition: its first letter sound and the crown it starts with.
    ASSERT_TRUE(second->currentGPC);
    EXPECT_EQ(second->currentGPC->token, "ch");
    EXPECT_EQ(second->getNumberInInventory(kqcore::Content::get(std::string("crown"))), 1);
    EXPECT_EQ(readJson("user.json").get("players").get(0).get("current_game_id").asString(), "kq2");
}
