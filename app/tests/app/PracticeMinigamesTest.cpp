// Practice's word games: each record offered starts its own minigame world through the
// single-minigame chapter on the chosen letter-sounds.
#include "AppFixture.h"

#include "kqapp/SingleGameChapter.h"
#include "kqcore/games/AdventureWorldBase.h"
#include "kqcore/minigame/GameData.h"
#include "qorkit/runtime/ClassRegistry.h"

#include <algorithm>

using namespace kqapp_test;
using kqapp::App;

// The app's own list drives the loop, so a word game added there is covered without a change here;
// the expected world class comes from the record itself.
TEST_F(AppTest, EachPracticeWordGameStartsItsWorldFromTheSingleGameChapter) {
    startApp();
    const App::GameList games = App::WORD_GAMES();
    std::vector<std::string> ids;
    for (const auto& g : games) ids.push_back(g->id.value_or(""));
    // The list may hold more than these five. EXPECT lets the loop go on, so one run reports every
    // id that is absent.
    for (const char* built : {"game_space", "game_climb", "game_balloon", "game_villagerchase", "game_harpoon"})
        EXPECT_NE(std::find(ids.begin(), ids.end(), built), ids.end()) << built;

    Dynamic user = userWithPlayer();
    Dynamic player = user.get("players").get(0);
    // Three letter-sounds, enough to spell a word such as "sat".
    Dynamic gpcs = Dynamic::array({Dynamic(kqcore::Phonics::getGPC(std::string("s"))),
                                   Dynamic(kqcore::Phonics::getGPC(std::string("a"))),
                                   Dynamic(kqcore::Phonics::getGPC(std::string("t")))});
    for (const auto& game : games) {
        SCOPED_TRACE(game->id.value_or(""));
        app->vuzLoadGame(player, user, Dynamic::object({{"practice_type", 2}, {"gpcs", gpcs}, {"game", Dynamic(game)}}));
        for (int i = 0; i < 90; ++i) stepper->frame();
        auto chapter = qorkit::cast<kqapp::SingleGameChapter>(app->get_chapter());
        // This and the next check must be ASSERTs, since the lines after them dereference the
        // world.
        ASSERT_TRUE(chapter);
        ASSERT_TRUE(app->world);
        EXPECT_EQ(qorkit::ClassRegistry::instance().nameOf(*app->world), game->gameClass);
        // A borrowed pointer into app->world, which keeps the ownership; it is not used again once
        // the frames after the exit run.
        auto* minigame = dynamic_cast<kqcore::games::AdventureWorldBase*>(app->world.get());
        ASSERT_TRUE(minigame);
        EXPECT_EQ(minigame->_gameId, game->id);
        // Back to the front end before the next game.
        minigame->exitActivated();
        // The exit gets 90 frames to play out before the next record is loaded.
        for (int i = 0; i < 90; ++i) stepper->frame();
    }
}
