#include "AppFixture.h"

#include "kqapp/SingleGameChapter.h"
#include "kqcore/BuildInfo.h"
#include "kqcore/data/BaseData.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/minigame/GameInstanceProperties.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterPartData.h"
#include "kqcore/session/Save.h"
#include "kqcore/session/WebAuth.h"
#include "kqcore/vuvevidov/VuvevidovChapter.h"
#include "kqcore/vuvevidov/VuvevidovWorld.h"
#include "platform/FakeWebAuthSession.h"
#include "qorkit/QORGame.h"
#include "qorkit/sys/flash/FlashAPI.h"
#include "vuz/FrontEndController.h"
#include "vuz/VuzWorld.h"

using namespace kqapp_test;
using kqapp::App;
using kqcore::session::PlayerData;
using kqcore::session::Save;

// The fixture has just made the documents folder afresh, so whatever is found in it was written by
// this start.
TEST_F(AppTest, FreshStartWritesSettingsOpensTheFrontEndAndKnowsTheSequences) {
    startApp();
    EXPECT_TRUE(exists("settings.json"));
    EXPECT_EQ(readJson("settings.json").get("app_id").asString().size(), 36u);
    // No user has been set yet, so there is nothing to store; the file appears in the tests that
    // set or load one.
    EXPECT_FALSE(exists("user.json"));
    EXPECT_EQ(app->_userPath, (docs / "user.json").string());
    EXPECT_EQ(app->get_frameRate(), 60);
    // The fixture's factory adds an entry for each front end it makes, so the size counts
    // openings. It is asserted because the first entry is read next.
    ASSERT_EQ(frontEnds.size(), 1u);
    const Dynamic& options = frontEnds[0];
    EXPECT_TRUE(options.get("showSplash").asBool());
    EXPECT_EQ(options.get("gameName").asString(), "Wisp Reading Quest");
    EXPECT_EQ(options.get("productId").asString(), "kq123");
    EXPECT_EQ(options.get("gameIds").toJson(), R"(["kq1","kq2","kq3"])");
    EXPECT_EQ(options.get("customCompareFunc").call({Dynamic::object({{"game_id", "kq1"}}),
                                                     Dynamic::object({{"game_id", "kq2"}})})
                  .asInt(),
              0);  // saves of two editions never compare
    EXPECT_EQ(app->analytics->datasetId, "vuz");
    EXPECT_EQ(app->analytics->gameId, "kq123");
    EXPECT_EQ(logged(std::string("Build date: ") + kqcore::BuildInfo::date + " Commit: " + kqcore::BuildInfo::gitHash +
                     " Mode: " + (kqcore::BuildInfo::debug ? "debug" : "release")),
              1);
    // Of the five chapters this build holds the single-minigame one (the others are not built yet).
    EXPECT_TRUE(app->getChapter(std::string(kqapp::SingleGameChapter::CHAPTER_ID)));
    // The token lists as given. The record lists checked below come from them with unknown tokens
    // dropped, so equal sizes show that nothing was lost.
    EXPECT_EQ(app->_gpcTokenSequencesByGameId.at("kq1").size(), 31u);
    EXPECT_EQ(app->_gpcTokenSequencesByGameId.at("kq2").size(), 20u);
    EXPECT_EQ(app->_gpcTokenSequencesByGameId.at("kq3").size(), 47u);
    // Every one of the 98 tokens names a GPC of the content.
    EXPECT_EQ(app->_gpcSequencesByGameId.at("kq1").size(), 31u);
    EXPECT_EQ(app->_gpcSequencesByGameId.at("kq2").size(), 20u);
    EXPECT_EQ(app->_gpcSequencesByGameId.at("kq3").size(), 47u);
    // The last entry shows that the order survives as well as the count.
    EXPECT_EQ(app->_gpcSequencesByGameId.at("kq3").back()->token, "ou4");
    // The splash belongs to the launch: a front end opened later is told to leave it out.
    app->transitionToFrontEnd();
    EXPECT_FALSE(frontEnds.back().get("showSplash").asBool());

    // The analytics player follows the player being played, and goes with it.
    app->setPlayer(Dynamic::object({{"guid", "p-9"}, {"id", 9}}));
    EXPECT_EQ(app->analytics->playerGuid, "p-9");
    EXPECT_EQ(app->analytics->playerId, 9);
    app->setPlayer(Dynamic());
    // Clearing the player has to clear both values, or later events would be counted for the
    // player who left.
    EXPECT_FALSE(app->analytics->playerGuid);
    EXPECT_EQ(app->analytics->playerId, 0);
    // Without a documents folder the files are the bare names.
    app->_api->docsDirectory.clear();
    // With no directory there must be no separator either: "/user.json" would name a file at the
    // root of the file system.
    EXPECT_EQ(app->getPathForDataFile("user.json"), "user.json");
}

// Records the links the application hands on, in place of a web login.
class LinkRecordingFrontEnd : public vuz::VuzWorld {
public:
    // The base method is not called, so a link is noted and has no other effect.
    void handleAppLink(const std::string& url) override { links.push_back(url); }
    std::vector<std::string> links;
};

// The app's front-end factory makes a W from then on, kept in `made` for the test to drive.
template <class W>
void makeFrontEndsOf(Ref<W>& made) {
    // The variable is captured by reference and filled when the App asks for a front end. Call
    // this before startApp, or the first front end comes from the fixture's factory; a later front
    // end replaces the earlier one in the variable.
    App::frontEndFactory() = [&made](const Dynamic& options, const App::GameList&, const App::GameList&) {
        made = qorkit::make<W>(options);
        return Ref<qorkit::QORWorld>(made);
    };
}

// Sends one link while the front end is the current world and one while another world is, and
// compares how many arrived.
TEST_F(AppTest, AppLinksGoToTheFrontEndAndAreDroppedInAGame) {
    // Written before the start. The address is the closed local port, so that a real front end
    // reaches no server.
    write("settings.json", R"({"server_address":"http://127.0.0.1:9"})");
    Ref<LinkRecordingFrontEnd> frontEnd;
    makeFrontEndsOf(frontEnd);
    startApp();
    ASSERT_TRUE(frontEnd);
    ASSERT_EQ(app->world.get(), frontEnd.get());
    app->handleAppLink("kq123://web-login?code=1");
    EXPECT_EQ(frontEnd->links, std::vector<std::string>{"kq123://web-login?code=1"});
    // A plain world that is not a front end is enough to stand for a running game.
    app->set_world(qorkit::make<qorkit::QORWorld>());
    app->handleAppLink("kq123://web-login?code=2");
    // Still one: the second link was not passed to the front end that had been current before.
    EXPECT_EQ(frontEnd->links.size(), 1u);
    // Disposed by hand, as the fixture's TearDown disposes just the front end it keeps itself.
    frontEnd->dispose();
}

// The real front end: a link answers its waiting web login, but only from the login's own scheme.
TEST_F(AppTest, AnAppLinkAnswersTheFrontEndsWebLogin) {
    // The fake has to be in place before the login starts. It is told to stay open, so that a
    // link, and not the fake, ends the login.
    platform::FakeWebAuthSession::install();
    platform::FakeWebAuthSession::scriptStayOpen();
    write("settings.json", R"({"server_address":"http://127.0.0.1:9"})");
    Ref<vuz::VuzWorld> frontEnd;
    makeFrontEndsOf(frontEnd);
    startApp();
    ASSERT_TRUE(frontEnd);
    frontEnd->startWebAuth(kqcore::session::WebAuth::createLoginCfg(std::string("kq123")));
    ASSERT_TRUE(frontEnd->webAuthRunning());
    // This link carries a token but comes from a web address. The login still running afterwards
    // shows that it was not taken as the answer.
    app->handleAppLink("https://elsewhere.example/account?user_token=forged");
    EXPECT_TRUE(frontEnd->webAuthRunning());
    app->handleAppLink("kwq123://login?user_token=t");  // no intent: nothing to apply, the overlay goes
    stepper->frames(30);
    EXPECT_FALSE(frontEnd->webAuthRunning());
    EXPECT_FALSE(frontEnd->ui()->get_loading());
    frontEnd->dispose();
    // The fake is installed for the whole process; left in place it would also serve the tests
    // that run after this one.
    platform::FakeWebAuthSession::uninstall();
}

// The activity game starts with ten minutes, every practice minigame and the chosen letter-sounds,
// and its back button brings the front end back, reported once.
TEST_F(AppTest, TheTenMinuteAdventureStartsTheActivityGameAndItsBackButtonReturnsOnce) {
    startApp();
    // Sends analytics events to the log as well, where logged() can count them.
    app->analytics->logEventsToConsole = true;
    Dynamic gpcs = Dynamic::array({Dynamic(kqcore::Phonics::getGPC(std::string("s"))),
                                   Dynamic(kqcore::Phonics::getGPC(std::string("a")))});
    // The start has already opened a front end, so the return is measured as one more than this.
    const std::size_t shown = frontEnds.size();
    Dynamic user = userWithPlayer();
    // Practice type 1 asks for the activity game; type 2, in a later test, asks for a single
    // minigame.
    app->vuzLoadGame(user.get("players").get(0), user, Dynamic::object({{"practice_type", 1}, {"gpcs", gpcs}}));
    for (int i = 0; i < 90; ++i) stepper->frame();
    auto chapter = qorkit::cast<kqcore::vuvevidov::VuvevidovChapter>(app->get_chapter());
    ASSERT_TRUE(chapter);
    auto* activity = dynamic_cast<kqcore::vuvevidov::VuvevidovWorld*>(app->world.get());
    ASSERT_TRUE(activity);
    // Ten minutes in seconds: 10 times 60.
    EXPECT_EQ(activity->_duration, 600);
    // The sum of both lists, so the game gets the letter-sound and the word minigames together.
    EXPECT_EQ(activity->_games.size(), App::GPC_GAMES().size() + App::WORD_GAMES().size());
    ASSERT_EQ(activity->_gpcs.size(), 2u);
    EXPECT_EQ(activity->_gpcs[1]->token, "a");
    EXPECT_EQ(logged("\"ten_minute_adventure_started\""), 1);
    // Held here because the chapter is gone by the time the completion is checked.
    Ref<kqcore::session::Save> save = chapter->save;
    const int completions = save->completionCount;
    // Two presses in a row, as from an impatient player. The second must add nothing: one front
    // end, one completed event and one completion are expected below.
    activity->exitActivated();
    activity->exitActivated();
    for (int i = 0; i < 60; ++i) stepper->frame();
    EXPECT_EQ(frontEnds.size(), shown + 1);
    EXPECT_FALSE(app->get_chapter());
    EXPECT_EQ(logged("\"ten_minute_adventure_completed\""), 1);
    EXPECT_EQ(save->completionCount, completions + 1);
}

// Without a letter-sound to practise nothing starts, and the front end says why.
TEST_F(AppTest, TheTenMinuteAdventureWithNothingToPlaySaysSo) {
    // The fixture's plain world has no place to show a message, so this test needs a real front
    // end.
    write("settings.json", R"({"server_address":"http://127.0.0.1:9"})");
    Ref<LinkRecordingFrontEnd> frontEnd;
    makeFrontEndsOf(frontEnd);
    startApp();
    ASSERT_TRUE(frontEnd);
    // A message may be on screen already or still wait in the queue, so both are counted; the sum
    // rises by one either way.
    const std::size_t before = frontEnd->ui()->queuedModalCount() + (frontEnd->ui()->currentModal() ? 1 : 0);
    app->load10MinuteAdventure(Dynamic(), App::GPCList(), App::GPC_GAMES());
    EXPECT_EQ(frontEnd->ui()->queuedModalCount() + (frontEnd->ui()->currentModal() ? 1 : 0), before + 1);
    // The very same front end is still there: the refusal neither reloads it nor starts a chapter.
    EXPECT_EQ(app->world.get(), frontEnd.get());
    EXPECT_FALSE(app->get_chapter());
    frontEnd->dispose();
}

TEST_F(AppTest, SequencesDropUnknownTokensAndGiveThePracticeGPCs) {
    startApp();
    // List a has one unknown token among three and keeps s and t in their order; list b has no
    // known token, so its key is left out altogether.
    App::GPCMap map = App::generateGPCByGameMap({{"a", {"s", "no-such-gpc", "t"}}, {"b", {"nothing"}}});
    ASSERT_EQ(map.count("a"), 1u);
    // Asked with count, because the index operator would add the missing key.
    EXPECT_EQ(map.count("b"), 0u);
    ASSERT_EQ(map["a"].size(), 2u);
    EXPECT_EQ(map["a"][1]->token, "t");

    auto tokens = [](const App::GPCList& list) {
        std::vector<std::string> out;
        for (const auto& g : list) out.push_back(g->token);
        return out;
    };
    // Without a player the result is the beginning of the teaching order: s, a, t, p.
    EXPECT_EQ(tokens(App::getPriortyGPCsForPlayerData(nullptr, app->_gpcSequencesByGameId)),
              (std::vector<std::string>{"s", "a", "t", "p"}));
    // The edition named here decides which save get_currentSave returns, and so which sequence is
    // used.
    auto player = qorkit::make<PlayerData>(Dynamic::object({{"current_game_id", "kq1"}}));
    player->get_currentSave()->set_currentGPC(kqcore::Phonics::getGPC(std::string("p")));
    // A player who has reached p gets the same four the other way round, the newest letter-sound
    // first.
    EXPECT_EQ(tokens(App::getPriortyGPCsForPlayerData(player.get(), app->_gpcSequencesByGameId)),
              (std::vector<std::string>{"p", "t", "a", "s"}));
}

TEST_F(AppTest, ProgressRunsThroughTheEditionsSequence) {
    startApp();
    auto chapter = qorkit::make<RecordingChapter>("kq1");
    app->registerChapters({chapter});
    auto save = qorkit::make<Save>(nullptr, std::string("kq1"));
    // A save with no current letter-sound has not begun, which counts as 0.
    EXPECT_EQ(app->getProgressForSave(*save), 0);
    save->set_currentGPC(kqcore::Phonics::getGPC(std::string("a")));
    // The letter-sound a is second of 31, and one passed out of 31 gives 1/31, about 0.03.
    EXPECT_DOUBLE_EQ(app->getProgressForSave(*save), 1.0 / 31);
    save->completionCount = 1;
    // A completed edition counts as full progress although the save still stands at a.
    EXPECT_EQ(app->getProgressForSave(*save), 1);
    save->gameId = "kq3";  // no chapter: only a completion counts
    EXPECT_EQ(app->getProgressForSave(*save), 1);
    save->completionCount = 0;
    EXPECT_EQ(app->getProgressForSave(*save), 0);

    // The save is now one of kq3 without a completion, hence progress 0. The raw data travels as a
    // string of JSON text, not as an object.
    Dynamic further = app->getApiSaveForSave(*save);
    EXPECT_EQ(further.get("progress").asInt(), 0);
    EXPECT_EQ(further.get("data_type_version").asInt(), 1);
    EXPECT_EQ(further.get("raw_data").asString(), "{}");
    Dynamic a = Dynamic::object({{"game_id", "kq1"}, {"current_gpc", "t"}});
    Dynamic b = Dynamic::object({{"game_id", "kq1"}, {"current_gpc", "s"}, {"app_play_time", 900}});
    // The answer is 1 or 2 for the save that is further, 0 for neither. Save a wins by its later
    // letter-sound t although b has 900 of play time, so the sequence counts before the time;
    // swapping the two swaps the answer.
    EXPECT_EQ(app->vuzSaveIsMoreAdvancedThanOther(a, b), 1);
    EXPECT_EQ(app->vuzSaveIsMoreAdvancedThanOther(b, a), 2);
    EXPECT_EQ(app->vuzSaveIsMoreAdvancedThanOther(a, a), 0);
    // One game id missing does not compare; both missing goes on to the play times.
    Dynamic bare = Dynamic::object({{"app_play_time", 900}});
    EXPECT_EQ(app->vuzSaveIsMoreAdvancedThanOther(a, bare), 0);
    // Neither names a game, so play time decides: 900 beats 30, and in the next line a save
    // without a play time loses to 900.
    EXPECT_EQ(app->vuzSaveIsMoreAdvancedThanOther(bare, Dynamic::object({{"app_play_time", 30}})), 1);
    EXPECT_EQ(app->vuzSaveIsMoreAdvancedThanOther(Dynamic::object({}), bare), 2);
}

// Pushes go to the closed port and are refused, which is enough here: what counts is how many
// start, and with which data.
TEST_F(AppTest, SavePushesRunOneAtATimeWithTheNewestPendingNext) {
    startApp();
    Dynamic user = userWithPlayer();
    // User and player are set first, so that the save has an owner in the user file.
    app->setUser(user);
    app->setPlayer(user.get("players").get(0));
    auto player = qorkit::make<PlayerData>(user.get("players").get(0));
    Ref<Save> save = player->getSaveForGameId(std::string("kq1"));

    // The periodic save is not pushed, but lands in the user file.
    save->playCount = 1;
    // The second argument marks a periodic save.
    app->saveSession(save, true);
    EXPECT_FALSE(app->_saveInProgress);
    EXPECT_EQ(readJson("user.json").get("players").get(0).get("saves").get(0).get("app_play_count").asInt(), 1);

    // No frame runs between this call and the loop below, so the push is still under way when the
    // next three saves arrive.
    app->saveSession(save, false);
    EXPECT_TRUE(app->_saveInProgress);
    for (int count : {2, 3, 4}) {
        save->playCount = count;
        app->saveSession(save, false);
    }
    ASSERT_TRUE(app->_pendingSaveData);
    EXPECT_EQ(app->_pendingSaveData->playCount, 4);  // a copy of the last one only
    // A separate object, so that playing on does not alter what is waiting to be sent.
    EXPECT_NE(app->_pendingSaveData, save);
    // The refused push completes, then the pending copy goes, once.
    for (int i = 0; i < 600 && (app->_saveInProgress || app->_pendingSaveData); ++i) stepper->frame();
    EXPECT_FALSE(app->_saveInProgress);
    // Two pushes for four requests: the first with count 1, then the pending copy with count 4.
    // Counts 2 and 3 were replaced while waiting.
    EXPECT_EQ(logged("[SAVE] No ID, so creating"), 2);
    EXPECT_EQ(readJson("user.json").get("players").get(0).get("saves").get(0).get("app_play_count").asInt(), 4);
}

TEST_F(AppTest, LongBackgroundingReturnsToTheFrontEnd) {
    startApp();
    // Takes the limit from both sides: exactly 300 away keeps the current screen, the slightest
    // bit more opens the front end.
    struct Case {
        double away;
        std::size_t frontEnds;
    } cases[] = {{300, 1}, {300.001, 2}};
    for (const Case& c : cases) {
        // Each case starts over with a single placeholder entry, so a size of 1 means that nothing
        // was opened and 2 that one front end was.
        frontEnds.clear();
        frontEnds.push_back(Dynamic());
        app->deactivate();
        // The stepper's clock is moved on by hand in place of real waiting.
        stepper->clock.stamp += c.away;
        app->activate();
        EXPECT_EQ(frontEnds.size(), c.frontEnds) << c.away;
    }
}

TEST_F(AppTest, APlayerWithoutAnEditionStartsTheFirstAndAMissingChapterReturnsWithAMessage) {
    startApp();
    app->registerChapters({});  // no chapter for kq1 in this registry
    Dynamic user = userWithPlayer(false);
    Dynamic player = user.get("players").get(0);
    // Empty options mean no practice: the player's edition is to be loaded.
    app->vuzLoadGame(player, user, Dynamic());
    // The chosen edition is written into the player object that was passed in, and the next line
    // finds it in the user file too.
    EXPECT_EQ(player.get("current_game_id").asString(), "kq1");
    EXPECT_EQ(readJson("user.json").get("players").get(0).get("current_game_id").asString(), "kq1");
    // The fade over the front end ends; the edition has no chapter.
    for (int i = 0; i < 90; ++i) stepper->frame();
    // One front end from the start and one from the return.
    ASSERT_EQ(frontEnds.size(), 2u);
    EXPECT_EQ(frontEnds.back().get("alertMessage").asString(), "Pebble Path is not ready yet. Please choose another game.");
    EXPECT_EQ(frontEnds.back().get("startScreenHint").asString(), "players");

    auto chapter = qorkit::make<RecordingChapter>("kq1");
    // Replaces the registry, so the same call for the same player now finds a chapter.
    app->registerChapters({chapter});
    app->vuzLoadGame(player, user, Dynamic());
    for (int i = 0; i < 90; ++i) stepper->frame();
    EXPECT_EQ(app->get_chapter(), chapter);
    // A save without earlier play goes to the intro; the recording chapter would have noted
    // "resume" otherwise.
    EXPECT_EQ(chapter->notes, std::vector<std::string>{"intro"});
    // One play is counted although the game was asked for twice: the first attempt had no chapter
    // to play.
    EXPECT_EQ(chapter->save->playCount, 1);
}

// Follows one player from kq1 to kq3 and checks at each step what the new save takes over from the
// finished one.
TEST_F(AppTest, FinishingAnEditionMovesThePlayerOnWithTheMonsterAndItems) {
    startApp();
    // A monster part: a new game keeps those (other items go).
    auto apple = qorkit::make<kqcore::monster::MonsterPartData>();
    // The part has to be in the content data as well as in the inventory; the fixture resets the
    // content, so it does not reach other tests.
    apple->id = "apple";
    apple->part = "arm";
    kqcore::Content::data().add(apple);
    auto kq1 = qorkit::make<RecordingChapter>("kq1");
    auto kq2 = qorkit::make<RecordingChapter>("kq2");
    app->registerChapters({kq1, kq2});
    Dynamic user = userWithPlayer();
    user.remove("user_token");  // no token: the next chapter loads at once
    app->setUser(user);
    app->setPlayer(user.get("players").get(0));
    auto player = qorkit::make<PlayerData>(user.get("players").get(0));
    Ref<Save> save = player->getSaveForGameId(std::string("kq1"));
    save->addToInventory(apple, true, 3);
    save->set_stars(6);
    save->set_currentGPC(kqcore::Phonics::getGPC(std::string("zz")));
    // Loaded directly, without the front end and its fade, so no frames are needed before the
    // chapter is finished.
    app->loadChapter(kq1, save);
    kq1->completedChapter();
    // The false asks for an existing save. If the lookup made one itself, the check below could
    // not tell whether finishing kq1 had.
    Ref<Save> next = player->getSaveForGameId(std::string("kq2"), false);
    ASSERT_TRUE(next);
    EXPECT_EQ(app->get_chapter(), kq2);
    EXPECT_EQ(next->getNumberInInventory(apple), 3);
    EXPECT_EQ(next->stars, 0);  // stars are carried only from the second edition on
    // The two saves have monsters of their own, so their archived forms are compared rather than
    // the objects.
    EXPECT_EQ(next->monster->archive(), save->monster->archive());
    EXPECT_FALSE(next->monsterNeedsCustomising);
    EXPECT_EQ(player->currentGameId, "kq2");
    EXPECT_EQ(save->completionCount, 1);
    // Read from the file, to show that the move was stored and not just made in memory.
    Dynamic stored = readJson("user.json").get("players").get(0);
    EXPECT_EQ(stored.get("current_game_id").asString(), "kq2");
    EXPECT_EQ(logged("[CHAPTER] Moving to kq2"), 1);

    // An edition already begun inherits nothing; from the second edition on the stars go along; the
    // last edition moves nowhere.
    auto bone = qorkit::make<kqcore::monster::MonsterPartData>();
    // A second part, given to the kq1 save later on: finding it in kq2 would show that an edition
    // already begun had been overwritten.
    bone->id = "bone";
    bone->part = "leg";
    kqcore::Content::data().add(bone);
    auto kq3 = qorkit::make<RecordingChapter>("kq3");
    app->registerChapters({kq1, kq2, kq3});
    // A current letter-sound is what makes kq2 count as begun when kq1 is finished again.
    next->set_currentGPC(kqcore::Phonics::getGPC(std::string("er")));
    save->addToInventory(bone);
    app->loadChapter(kq1, save);
    kq1->completedChapter();
    EXPECT_EQ(app->get_chapter(), kq2);
    // Moving on to kq2 happened again, but its save was left as it was.
    EXPECT_EQ(next->getNumberInInventory(bone), 0);
    next->set_stars(4);
    kq2->completedChapter();
    Ref<Save> third = player->getSaveForGameId(std::string("kq3"), false);
    ASSERT_TRUE(third);
    EXPECT_EQ(app->get_chapter(), kq3);
    EXPECT_EQ(third->stars, 4);
    // The three apples have come all the way: from kq1 to kq2 and from there to kq3.
    EXPECT_EQ(third->getNumberInInventory(apple), 3);
    // Taken before the last edition ends, to show that neither a chapter nor a front end is opened
    // after it.
    const std::size_t openings = frontEnds.size();
    kq3->completedChapter();
    EXPECT_EQ(app->get_chapter(), kq3);
    EXPECT_EQ(frontEnds.size(), openings);
    EXPECT_EQ(readJson("user.json").get("players").get(0).get("current_game_id").asString(), "kq3");
}

TEST_F(AppTest, FinishingAnEditionWhoseNextIsNotInTheBuildSaysSo) {
    startApp();
    auto kq1 = qorkit::make<RecordingChapter>("kq1");
    // With kq2 left out, finishing kq1 points to an edition that has no chapter.
    app->registerChapters({kq1});
    Dynamic user = userWithPlayer();
    user.remove("user_token");
    app->setUser(user);
    app->setPlayer(user.get("players").get(0));
    auto player = qorkit::make<PlayerData>(user.get("players").get(0));
    app->loadChapter(kq1, player->getSaveForGameId(std::string("kq1")));
    const std::size_t before = frontEnds.size();
    kq1->completedChapter();
    for (int i = 0; i < 90; ++i) stepper->frame();
    // Asks for more than before, not for an exact number: what matters is the message of the
    // latest front end, read next.
    ASSERT_GT(frontEnds.size(), before);
    EXPECT_EQ(frontEnds.back().get("alertMessage").asString(), "Lantern Lane is not ready yet. Please choose another game.");
    EXPECT_EQ(logged("[APP] No chapter for kq2 in this build"), 1);
}

TEST_F(AppTest, PracticeOptionsStartOneMinigameOrNothing) {
    startApp();
    // The world named here does not exist. The test looks at the chapter and its properties and
    // does not depend on a minigame that runs.
    auto run = qorkit::make<kqcore::minigame::GameData>("run", "kqtest.NoSuchWorld", std::nullopt, std::nullopt);
    Dynamic user = userWithPlayer();
    Dynamic player = user.get("players").get(0);
    // Types 0 and 3 start nothing, although a game is given with them.
    for (int type : {0, 3}) {
        app->vuzLoadGame(player, user, Dynamic::object({{"practice_type", type}, {"game", Dynamic(run)}}));
        // The frames are needed for the negative checks too: a start delayed by the fade would
        // otherwise be missed.
        for (int i = 0; i < 90; ++i) stepper->frame();
        EXPECT_FALSE(app->get_chapter()) << type;
    }
    Dynamic gpcs = Dynamic::array({Dynamic(kqcore::Phonics::getGPC(std::string("s")))});
    app->vuzLoadGame(player, user, Dynamic::object({{"practice_type", 2}, {"gpcs", gpcs}}));  // no game
    for (int i = 0; i < 90; ++i) stepper->frame();
    EXPECT_FALSE(app->get_chapter());
    // The other half of the refusal: a game is there, but the list of letter-sounds is empty.
    app->vuzLoadGame(player, user,
                     Dynamic::object({{"practice_type", 2}, {"gpcs", Dynamic::array()}, {"game", Dynamic(run)}}));
    for (int i = 0; i < 90; ++i) stepper->frame();
    EXPECT_FALSE(app->get_chapter()) << "no letter-sound";
    // Type 2 with both a letter-sound and a game is the one request here that starts a chapter.
    app->vuzLoadGame(player, user, Dynamic::object({{"practice_type", 2}, {"gpcs", gpcs}, {"game", Dynamic(run)}}));
    for (int i = 0; i < 90; ++i) stepper->frame();
    auto chapter = qorkit::cast<kqapp::SingleGameChapter>(app->get_chapter());
    ASSERT_TRUE(chapter);
    ASSERT_TRUE(chapter->get_gameProperties());
    EXPECT_EQ(chapter->get_gameProperties()->game, run);
    // Practice is saved under the chapter's own id, so the save in use is not the one of the
    // player's edition, kq1.
    EXPECT_EQ(chapter->save->gameId, "practice_single_game");
    EXPECT_EQ(chapter->save->stars, 0);
}
