// The HUD (its buttons, star counter and progress bar) is drawn above all scenery of every world a
// child plays: every practice minigame and the activity game, looked at every second of their
// first half minute of play, in which a running game's foreground trees sweep past the star
// counter. The draw order is looked at, so a tree elsewhere on the screen shows it as well.
#include "AppFixture.h"

#include "kqcore/minigame/GameData.h"
#include "kqcore/world/GameWorldBase.h"
#include "kqcore/world/UIController.h"
#include "kqtest/SceneryOverScreen.h"

using namespace kqapp_test;
using kqapp::App;

namespace {

// At each look, what moves with the camera yet covers the HUD ("" when nothing does).
std::string sceneryOverHud(kqtest::GameStepper& stepper, qorkit::QORWorld* world, int looks) {
    auto* game = dynamic_cast<kqcore::world::GameWorldBase*>(world);
    if (!game || !game->ui) return "no HUD";
    for (int look = 0; look < looks; ++look) {
        for (int i = 0; i < 30; ++i) stepper.frame();
        if (const qorkit::display::QORVisual* v = kqtest::sceneryOverScreenLayer(*game, *game->ui))
            return "after " + std::to_string(look + 1) + " looks, a visual at z " + std::to_string(v->get_worldZIndex()) +
                   " moving at " + std::to_string(v->get_scrollRatio()) + " of the camera";
    }
    return "";
}

}  // namespace

TEST_F(AppTest, EveryMinigameAndTheActivityGameDrawTheirHudAboveAllScenery) {
    startApp();
    Dynamic user = userWithPlayer();
    Dynamic player = user.get("players").get(0);
    Dynamic gpcs = Dynamic::array({Dynamic(kqcore::Phonics::getGPC(std::string("s"))),
                                   Dynamic(kqcore::Phonics::getGPC(std::string("a"))),
                                   Dynamic(kqcore::Phonics::getGPC(std::string("t")))});
    App::GameList games = App::GPC_GAMES();
    for (const auto& g : App::WORD_GAMES()) games.push_back(g);
    ASSERT_GE(games.size(), 16u);
    for (const auto& game : games) {
        SCOPED_TRACE(game->id.value_or(""));
        app->vuzLoadGame(player, user, Dynamic::object({{"practice_type", 2}, {"gpcs", gpcs}, {"game", Dynamic(game)}}));
        for (int i = 0; i < 90; ++i) stepper->frame();
        EXPECT_EQ(sceneryOverHud(*stepper, app->world.get(), 32), "");
        app->loadChapter(nullptr, nullptr);
    }
    SCOPED_TRACE("the activity game");
    app->vuzLoadGame(player, user, Dynamic::object({{"practice_type", 1}, {"gpcs", gpcs}}));
    for (int i = 0; i < 90; ++i) stepper->frame();
    EXPECT_EQ(sceneryOverHud(*stepper, app->world.get(), 6), "");
}
