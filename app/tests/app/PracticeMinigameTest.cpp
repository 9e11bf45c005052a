// Every built minigame is offered for practice and starts from the single-minigame chapter.
#include "AppFixture.h"

#include "kqapp/SingleGameChapter.h"
#include "kqcore/games/AdventureWorldBase.h"
#include "kqcore/minigame/GameData.h"
#include "qorkit/runtime/ClassRegistry.h"

using namespace kqapp_test;
using kqapp::App;

namespace {

// One row of the table: the test finds a record by the id, then compares the running world's
// registered name with the class string.
struct PracticeGame {
    const char* id;
    // Must be spelled as the class registry names it, package path included, because it is
    // compared as text with what nameOf returns.
    const char* worldClass;
    bool letterSounds;  // in the letter-sound list (else the word list)
};

// Each row is played in turn within one test. With false, as for game_superjump, the record is
// looked for in WORD_GAMES instead of GPC_GAMES.
const PracticeGame kGames[] = {
    {"game_race", "kqcore.games.race.RaceWorld", true},
    {"game_run", "kqcore.games.run.RunForestWorld", true},
    {"game_happyrun", "kqcore.games.run.RunHappyWorld", true},
    {"game_dashlava", "kqcore.games.dash.DashWorldLava", true},
    {"game_dash", "kqcore.games.dash.DashWorldFlower", true},
    {"game_superjump", "kqcore.games.superjump.SuperJumpWorld", false},
    {"game_toyship", "kqcore.games.toyship.ToyShipWorld", true},
    {"game_build", "kqcore.games.build.BuildWorld", true},
    {"game_submarine", "kqcore.games.build.SubmarineWorld", true},
    {"game_duck", "kqcore.games.herd.DuckWorld", true},
    {"game_sheep", "kqcore.games.herd.SheepWorld", true},
};

}  // namespace

TEST_F(AppTest, EachMinigameIsListedForPracticeAndStartsFromTheSingleGameChapter) {
    startApp();
    Dynamic user = userWithPlayer();
    Dynamic player = user.get("players").get(0);
    for (const PracticeGame& game : kGames) {
        const App::GameList list = game.letterSounds ? App::GPC_GAMES() : App::WORD_GAMES();
        // Stays null when no record in the list has the row's id, which the assertion after the
        // search turns into a failure naming that id.
        Ref<kqcore::minigame::GameData> record;
        for (const auto& r : list)
            if (r->id == game.id) record = r;
        ASSERT_TRUE(record) << game.id;
        Dynamic gpcs = Dynamic::array({Dynamic(kqcore::Phonics::getGPC(std::string("s")))});
        app->vuzLoadGame(player, user, Dynamic::object({{"practice_type", 2}, {"gpcs", gpcs}, {"game", Dynamic(record)}}));
        // The load is given 90 frames before the chapter and world are looked at.
        for (int i = 0; i < 90; ++i) stepper->frame();
        ASSERT_TRUE(qorkit::cast<kqapp::SingleGameChapter>(app->get_chapter())) << game.id;
        // This asks the registry about the class name's ancestry, while the dynamic_cast below
        // asks the same of the live C++ object.
        EXPECT_TRUE(qorkit::ClassRegistry::instance().isInstanceOf(game.worldClass, kqcore::games::AdventureWorldBase::kClassName));
        EXPECT_TRUE(dynamic_cast<kqcore::games::AdventureWorldBase*>(app->world.get())) << game.id;
        EXPECT_EQ(qorkit::ClassRegistry::instance().nameOf(*app->world), game.worldClass);
        // Leaves this game's chapter, so that the next row's checks are not met by what this row
        // started.
        app->loadChapter(nullptr, nullptr);
    }
}
