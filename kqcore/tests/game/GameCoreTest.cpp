/*
 * Drives the game object from start-up through its steps to its chapters and saves. Worlds that
 * log their steps or the moment of their disposal show what an update does and in which order: the
 * world's steps run first, and worlds left on the way are disposed afterwards. A fault thrown in a
 * step, or a damaged font found at start-up, has to end at an error screen. The chapter tests load
 * saves and compare the notes a test chapter writes, which show whether it was introduced,
 * resumed, unloaded or moved on.
 */
#include "GameFixture.h"

#include "kqcore/Narr.h"
#include "kqcore/data/BaseData.h"
#include "kqcore/ui/Preloader.h"
#include "kqcore/ui/ProgressBar.h"
#include "nme/assets/Assets.h"
#include "nme/filesystem/File.h"
#include "nme/utils/SystemLog.h"
#include "nme/utils/ByteArray.h"
#include "qorkit/sys/flash/FlashAPI.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORGame.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/components/QORComponent.h"
#include "qorkit/QORObject.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/text/Font.h"
#include "qorkit/text/QORBitmapFont.h"
#include "qorkit/text/QORText.h"

#include <algorithm>
#include <filesystem>
#include <stdlib.h>

using namespace kqtest_game;
using kqcore::Game;
using kqcore::session::Save;
using qorkit::Ref;

namespace {

// Counts the engine steps of its world and what they were.
class StepWorld : public qorkit::QORWorld {
public:
    // The step is recorded before the hook runs, so it counts even when the hook throws or changes
    // the game's world.
    void update(double dt) override {
        QORWorld::update(dt);
        steps.push_back(dt);
        if (onStep) onStep();
    }
    std::vector<double> steps;
    std::function<void()> onStep;
};

// Tells when it was disposed. A test changes stage as it goes, and dispose copies the label of
// that moment into the test's string, which must still exist then.
class DisposeWatch : public qorkit::QORWorld {
public:
    void dispose() override {
        if (disposedAt) *disposedAt = stage;
        QORWorld::dispose();
    }
    std::string* disposedAt = nullptr;
    std::string stage = "before";
};

}  // namespace

TEST_F(GameTest, StartUpReadiesTheCoreThenLoadsContentThenStarts) {
    EXPECT_EQ(notes, Notes{"start"});
    EXPECT_TRUE(game->fixedTimestep);
    EXPECT_EQ(game->analytics->gameId, "kq1");
    EXPECT_EQ(game->analytics->platform, "ios");
    EXPECT_FALSE(game->analytics->datasetId);
    EXPECT_EQ(Game::ANALYTICS_URLS().size(), 2u);
    EXPECT_FALSE(kqcore::Narr::language());
    // The content is up (its fonts are read), sound paths are read through the "ogg" override.
    EXPECT_TRUE(kqcore::Content::primaryFont());
    EXPECT_EQ(qorkit::assets::QORAssets::getSoundRealPath("a/b.wav"), "a/b.ogg");

    // The optional second argument of init becomes the data set id in the analytics. Without it
    // the id stays unset, as checked above.
    auto other = qorkit::make<TestGame>();
    other->init("kq123", std::string("kq2"));
    EXPECT_EQ(other->analytics->datasetId, "kq2");
}

// A platform without a file system gets its assets as one pack: the loading world is shown at once,
// the download fills the first half of its bar and the adapter's loading the second.
class PackedGame : public TestGame {
public:
    // The flag is cleared before the base version runs, so the start-up that follows already sees
    // a platform without files.
    void apiReady() override {
        _api->hasFileSystem = false;
        TestGame::apiReady();
    }
};

TEST_F(GameTest, WithoutAFileSystemTheLoadingWorldShowsThePacksProgress) {
    auto packed = qorkit::make<PackedGame>();
    Notes packedNotes;
    packed->notes = &packedNotes;
    packed->init("kq1");
    EXPECT_TRUE(packedNotes.empty());  // nothing starts before the assets are there
    ASSERT_TRUE(packed->_preloader);
    EXPECT_EQ(packed->world.get(), packed->_preloader.get());
    // Member pointers let one table drive three report methods. Download progress is halved, so
    // 0.5 gives 0.25. The adapter's progress is halved and added to 0.5, so 0.5 gives 0.75. The
    // general load progress sets the bar directly, and may move it back from 1 to 0.4.
    struct Step {
        void (Game::*report)(double);
        double p, bar;
    } steps[] = {{&Game::updateDownloadAssetPackProgress, 0.5, 0.25},
                 {&Game::updateDownloadAssetPackProgress, 1, 0.5},
                 {&Game::updateAssetsLoadProgress, 0.5, 0.75},
                 {&Game::updateAssetsLoadProgress, 1, 1},
                 {&Game::updateLoadProgress, 0.4, 0.4}};
    for (const Step& s : steps) {
        (packed.get()->*s.report)(s.p);
        EXPECT_DOUBLE_EQ(packed->_preloader->progress, s.bar) << s.p;
    }
    // What the unpacker says goes to the log; a pack that is not one unpacks to nothing.
    packed->loadAssetPackBytes(qorkit::make<nme::utils::ByteArray>(std::vector<std::uint8_t>{'Q', 'O', 'R', 'Z', 0}));
    // Other lines may have been logged as well, so the message is searched for among all of them.
    EXPECT_NE(std::find_if(logLines.begin(), logLines.end(),
                           [](const std::string& l) { return l.find("native packer format") != std::string::npos; }),
              logLines.end());
    packed->set_world(nullptr);
}

TEST_F(GameTest, DebugRateRunsSeveralStepsOrSlowsDownAndTwoFingersChangeIt) {
    auto w = qorkit::make<StepWorld>();
    game->set_world(w);
    w->steps.clear();
    game->set_frameRate(60);
    // Rate 3 makes three steps: the first takes the 0.02 passed in, and the two extra ones are
    // 1/30 each. At rates 0 and -1 the time passed in does not count. The single step is then a 60
    // Hz frame divided by two or three: 1/60 / 2 = 1/120 and 1/60 / 3 = 1/180.
    struct Case {
        int rate;
        std::vector<double> steps;
    } cases[] = {
        {3, {0.02, 1.0 / 30, 1.0 / 30}},
        {1, {0.02}},
        {0, {1.0 / 120}},
        {-1, {1.0 / 180}},
    };
    for (const Case& c : cases) {
        w->steps.clear();
        game->_debugPlaybackRate = c.rate;
        // Game time runs on across the cases, so only the difference is compared. It must grow by
        // what the steps add up to, about 0.0867 for rate 3, and not by the 0.02 passed to update.
        double before = Game::time();
        game->update(0.02);
        ASSERT_EQ(w->steps.size(), c.steps.size()) << c.rate;
        double sum = 0;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            EXPECT_DOUBLE_EQ(w->steps[i], c.steps[i]) << c.rate;
            sum += c.steps[i];
        }
        EXPECT_NEAR(Game::time() - before, sum, 1e-12) << c.rate;
    }

    // The debug gestures: two fingers in the left quarter, the second one high up steps the rate,
    // low down finishes the world; anything else does nothing.
    auto chapter = qorkit::make<TestChapter>();
    game->loadChapter(chapter, newSave("kq1"));
    // The edges matter: a y of exactly 150 is neither high nor low, and an x of exactly 200 is
    // already outside the left quarter, so neither row has an effect. Stepping on from rate 4
    // wraps round to 0.
    struct Gesture {
        const char* name;
        bool enabled;
        int fingers, rateBefore;
        double x, y;
        int rateAfter;
        bool completes;
    } gestures[] = {
        {"top left", true, 2, 1, 100, 100, 2, false},
        {"rate wraps", true, 2, 4, 100, 100, 0, false},
        {"low left", true, 2, 1, 100, 400, 1, true},
        {"on the quarter line", true, 2, 1, 100, 150, 1, false},
        {"one finger", true, 1, 1, 100, 100, 1, false},
        {"three fingers", true, 3, 1, 100, 100, 1, false},
        {"right of the quarter", true, 2, 1, 200, 100, 1, false},
        {"switched off", false, 2, 1, 100, 100, 1, false},
    };
    for (const Gesture& g : gestures) {
        // A new world and a cleared flag for each row keep a completion from carrying over into
        // the next one.
        auto plain = qorkit::make<qorkit::QORWorld>();
        game->set_world(plain);
        chapter->_currentWorldComplete = false;
        Game::debugEnabled() = g.enabled;
        game->_debugPlaybackRate = g.rateBefore;
        // Earlier fingers rest at the bottom right; the last one makes the gesture.
        for (int f = 1; f < g.fingers; ++f) input->touchBegin(f, 780, 580);
        input->touchBegin(g.fingers, g.x, g.y);
        EXPECT_EQ(game->_debugPlaybackRate, g.rateAfter) << g.name;
        EXPECT_EQ(chapter->_currentWorldComplete, g.completes) << g.name;
        // Each finger is lifted where it was put down, so the next row starts with none on the
        // screen and its finger count is right.
        for (int f = g.fingers; f >= 1; --f) input->touchEnd(f, f == g.fingers ? g.x : 780, f == g.fingers ? g.y : 580);
    }
    // The switch is static and outlives this game object, so it is turned off again for the tests
    // that follow.
    Game::debugEnabled() = false;
}

TEST_F(GameTest, AWorldLeftDuringTheUpdateIsDisposedAfterTheStep) {
    std::string disposedAt;
    auto leaving = qorkit::make<DisposeWatch>();
    leaving->disposedAt = &disposedAt;
    auto w = qorkit::make<StepWorld>();
    game->set_world(w);
    // The hook swaps in the watched world and disposes it while update is still running. The label
    // changes only after that call, so \"before\" would mean it was disposed on the spot and
    // \"during\" that it was put off.
    w->onStep = [&] {
        game->set_world(leaving);
        game->disposeCurrentWorld(false);
        leaving->stage = "during";
    };
    game->update(1.0 / 60);
    EXPECT_EQ(disposedAt, "during");  // after the engine update, at the end of the step
    EXPECT_TRUE(game->_worldsToDispose.empty());
    EXPECT_FALSE(game->world);
}

TEST_F(GameTest, AFaultInAStepStopsTheGameAtTheErrorScreenNamingIt) {
    auto w = qorkit::make<StepWorld>();
    game->set_world(w);
    // A throw from the hook comes out of the world's update, in the middle of the game's step. It
    // must not leave Game::update, since the test calls that without a try.
    w->onStep = [] {
        throw qorkit::Error("Error: 'library' either doesn't exist.\nIn file kqoog/assets/monster.json");
    };
    game->update(1.0 / 60);
    EXPECT_TRUE(game->get_stopped());
    ASSERT_TRUE(game->world);
    EXPECT_NE(game->world.get(), w.get());
    std::string text;
    game->world->objects->each([&](qorkit::QORObject* o) {
        if (auto* t = dynamic_cast<qorkit::text::QORText*>(o)) text = t->get_text().value_or("");
    });
    EXPECT_EQ(text.rfind("Oops! Something has gone wrong with the game", 0), 0u);
    EXPECT_NE(text.find("In file kqoog/assets/monster.json"), std::string::npos);
    bool logged = false;
    for (const std::string& line : logLines) logged |= line.find("kqoog/assets/monster.json") != std::string::npos;
    EXPECT_TRUE(logged);
    // From then on only the error screen runs.
    const std::size_t steps = w->steps.size();
    game->update(1.0 / 60);
    EXPECT_EQ(w->steps.size(), steps);
}

// The four fonts every text of the game is drawn with: one of them damaged stops the game at the
// error screen naming it, which still shows its text (in the outline face when the rounded one
// failed). The font's own complaint is logged once.
TEST_F(GameTest, ADamagedFontStopsTheGameAtTheErrorScreenNamingTheFile) {
    namespace fs = std::filesystem;
    // This path has to be worked out before the loop, which points the assets root at the
    // temporary bundle.
    const fs::path built = fs::path(nme::assets::Assets::root()) / "kqcore/assets/fonts";
    std::string pattern = (fs::temp_directory_path() / "kq-fonts-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's in pattern, so bundle can only be taken from
    // it afterwards.
    ASSERT_TRUE(mkdtemp(pattern.data()));
    const fs::path bundle = pattern;
    // A keep of 0 empties the file, while 40 leaves just its first bytes. A damaged page image is
    // reported under the .fnt that uses it, so the message for readable.png starts with
    // readable.fnt.
    struct Case {
        const char* file;
        std::size_t keep;  // bytes left of it
        const char* said;
    } cases[] = {
        {"rounded.fnt", 0, "Unusable font kqcore/assets/fonts/rounded.fnt: no glyphs"},
        {"readable.png", 0, "Unusable font kqcore/assets/fonts/readable.fnt: page image kqcore/assets/fonts/readable.png"},
        {"ArialRounded.ottf", 0, "Unusable font kqcore/assets/fonts/ArialRounded.ottf: unreadable outline font"},
        {"MaianInfantRom.ottf", 40, "Unusable font kqcore/assets/fonts/MaianInfantRom.ottf: unreadable outline font"},
    };
    for (const Case& c : cases) {
        // What the previous pass loaded has to go first. Fonts still held from then would be used
        // again, and the damaged file would never be read.
        kqcore::Content::resetForTests();
        kqcore::Phonics::reset();
        qorkit::assets::QORAssets::clear();
        // The folder is rebuilt from the good fonts in each pass, so exactly one file is damaged
        // at a time.
        fs::remove_all(bundle / "kqcore");
        fs::create_directories(bundle / "kqcore/assets/fonts");
        fs::copy(built, bundle / "kqcore/assets/fonts");
        const std::string damaged = (bundle / "kqcore/assets/fonts" / c.file).string();
        nme::filesystem::File::write(damaged, nme::filesystem::File::read(damaged)->substr(0, c.keep));
        // The root and the log sink must be in place before the game is made, because init reads
        // the fonts straight away.
        nme::assets::Assets::setRoot(bundle.string());
        std::vector<std::string> log;
        nme::utils::SystemLog::setSink([&log](const std::string& line) { log.push_back(line); });
        logLines.clear();
        game = qorkit::make<TestGame>();
        game->init("kq1");  // reads the bundle's common assets at once
        for (int i = 0; i < 3; ++i) game->update(1.0 / 60);
        // The sink refers to log, which ends with this pass of the loop, so it is taken out before
        // that.
        nme::utils::SystemLog::setSink(nullptr);

        EXPECT_TRUE(game->get_stopped()) << c.file;
        EXPECT_NE(game->get_stopReason().find(c.said), std::string::npos) << game->get_stopReason();
        ASSERT_TRUE(game->world) << c.file;
        const qorkit::text::QORText* shown = nullptr;
        game->world->objects->each([&](qorkit::QORObject* o) {
            if (auto* t = dynamic_cast<qorkit::text::QORText*>(o)) shown = t;
        });
        ASSERT_TRUE(shown) << c.file;
        EXPECT_NE(shown->get_text().value_or("").find(c.said), std::string::npos) << c.file;
        const auto* bitmap = dynamic_cast<const qorkit::text::QORBitmapFont*>(shown->get_font().get());
        // A bitmap font will do if it reports no damage; otherwise the font must be an outline
        // font. A null font fails both casts and so fails the check.
        EXPECT_TRUE(bitmap ? bitmap->get_damage().empty() : dynamic_cast<const qorkit::text::Font*>(shown->get_font().get()) != nullptr)
            << c.file << ": the error screen has no font to show its text";
        // Each loader that met the damage says so, naming the file, once.
        const std::string file = std::string("kqcore/assets/fonts/") + c.file;
        std::vector<std::string> complaints;
        for (const std::string& line : log)
            if (line.find("kqcore/assets/fonts/") != std::string::npos) complaints.push_back(line);
        EXPECT_TRUE(std::any_of(complaints.begin(), complaints.end(),
                                [&](const std::string& line) { return line.find(file) != std::string::npos; }))
            << c.file;
        // Sorting brings equal lines together, so adjacent_find sees a repeat wherever it was
        // logged. Two different complaints about one file are allowed, for example from the font
        // and from its page image.
        std::sort(complaints.begin(), complaints.end());
        EXPECT_EQ(std::adjacent_find(complaints.begin(), complaints.end()), complaints.end()) << c.file;
        bool stopLogged = false;
        for (const std::string& line : logLines) stopLogged |= line.find(c.said) != std::string::npos;
        EXPECT_TRUE(stopLogged) << c.file;
    }
    fs::remove_all(bundle);
}

TEST_F(GameTest, IdleTimeMarksThePlayerAndMovementClearsIt) {
    auto chapter = qorkit::make<TestChapter>();
    game->registerChapters({chapter});
    game->loadChapter(chapter, nullptr);
    auto w = qorkit::make<StepWorld>();
    game->set_world(w);
    // Each update adds its seconds to the idle time, and 91 seconds without input are enough to
    // mark the player idle.
    for (int i = 0; i < 91; ++i) game->update(1.0);
    EXPECT_TRUE(chapter->playerIdle);
    // The first move brings the pointer in; the second one moves it (one step per frame at 60 Hz).
    game->set_frameRate(60);
    input->mouseMove(300, 200);
    stepper->frame();
    input->mouseMove(320, 200);
    stepper->frame();
    EXPECT_FALSE(chapter->playerIdle);
    // The movement sets the idle time back to exactly zero, and the next update counts up from
    // there to 1.
    EXPECT_EQ(game->_inputIdleTime, 0);
    game->update(1.0);
    EXPECT_EQ(game->_inputIdleTime, 1.0);
}

TEST_F(GameTest, ChaptersAreFoundByIdAndLoadedOneAtATime) {
    auto first = qorkit::make<TestChapter>("kq1");
    auto second = qorkit::make<TestChapter>("kq2");
    auto unnamed = qorkit::make<TestChapter>();
    // A chapter without an id can still be registered, and asking for no id then finds it.
    unnamed->id.reset();
    EXPECT_FALSE(game->getChapter(std::string("kq1")));
    game->registerChapters({first, second, unnamed});
    EXPECT_EQ(game->getChapter(std::string("kq2")), second);
    EXPECT_EQ(game->getChapter(std::nullopt), unnamed);

    Ref<Save> save = newSave("kq3");
    EXPECT_FALSE(game->loadSave(save));  // no chapter of that edition: nothing changes
    // A load that finds no chapter must not count as a play, so the count only rises with the
    // successful load below.
    EXPECT_EQ(save->playCount, 0);

    auto suspended = qorkit::make<DisposeWatch>();
    std::string disposed;
    suspended->disposedAt = &disposed;
    // Put straight on the stack, this stands for a world suspended under another one. Loading a
    // save has to clear it away.
    game->_worldStack.push_back(suspended);
    Ref<Save> kq1 = newSave("kq1");
    EXPECT_TRUE(game->loadSave(kq1));
    EXPECT_EQ(kq1->playCount, 1);
    EXPECT_EQ(disposed, "before");  // suspended worlds are disposed, not dropped
    EXPECT_TRUE(game->_worldStack.empty());
    EXPECT_EQ(first->notes, (Notes{"load", "intro"}));
    EXPECT_EQ(first->game, game.get());

    game->loadChapter(second, newSave("kq2"));
    // Loading another chapter unloads the current one first. The old chapter then lets go of its
    // game, save and sequence, so it cannot act on the new session.
    EXPECT_EQ(first->notes, (Notes{"load", "intro", "unload"}));
    EXPECT_FALSE(first->game);
    EXPECT_FALSE(first->save);
    EXPECT_FALSE(first->gpcSequence);
    game->loadChapter(nullptr, nullptr);
    EXPECT_FALSE(game->get_chapter());
}

TEST_F(GameTest, NewGameClearsNonPartItemsAndKeepsStars) {
    using kqcore::Content;
    auto apple = qorkit::make<kqcore::data::BaseData>();
    apple->id = "apple";
    Content::data().add(apple);
    auto chapter = qorkit::make<TestChapter>("kq1");
    // The second id matches no content and is passed over without stopping the load. The save's
    // four apples are cleared before the chapter gives its own, so one is left and not five.
    chapter->_initialItems = std::vector<std::string>{"apple", "no_such_item"};
    game->registerChapters({chapter});

    Ref<Save> fresh = newSave("kq1");
    fresh->addToInventory(apple, true, 4);
    fresh->set_stars(9);
    game->loadSave(fresh);
    EXPECT_EQ(chapter->notes.back(), "intro");
    EXPECT_EQ(fresh->getNumberInInventory(apple), 1);
    EXPECT_EQ(fresh->stars, 9);
    EXPECT_EQ(fresh->currentGPC, nullptr);  // the chapter's sequence is empty until the app fills it

    Ref<Save> resumed = newSave("kq2");
    // The gameId sends this save to the kq1 chapter. Unlike the fresh save it has a current GPC,
    // and it is resumed: no intro runs, the chapter's items are not handed out and the four apples
    // stay.
    resumed->gameId = "kq1";
    auto gpc = qorkit::make<kqcore::phonics::GPCData>();
    gpc->token = "s";
    resumed->set_currentGPC(gpc);
    resumed->addToInventory(apple, true, 4);
    game->loadSave(resumed);
    EXPECT_EQ(chapter->notes.back(), "resume");
    EXPECT_EQ(resumed->getNumberInInventory(apple), 4);
}

TEST_F(GameTest, ChapterCountsPlayTimeAutosavesAndMovesOnOncePerStep) {
    auto chapter = qorkit::make<TestChapter>("kq1");
    game->registerChapters({chapter});
    Ref<Save> save = newSave("kq1");
    player->guid = "p-1";
    std::vector<bool> saves;
    game->session->onSave = [&](const Ref<Save>&, bool flag) { saves.push_back(flag); };
    game->loadSave(save);
    double start = save->playTime;
    chapter->update(10);
    EXPECT_DOUBLE_EQ(save->playTime, start + 10);
    chapter->playerIdle = true;
    // The autosave goes by the game clock, not by the seconds passed to update: the first update
    // of 10 saved nothing, while 121 seconds on the clock exceed the gap of 120.
    stepper->clock.advanceGameTime(121);
    chapter->update(10);
    EXPECT_DOUBLE_EQ(save->playTime, start + 10);  // idle: no play time, but the autosave runs
    EXPECT_EQ(saves, std::vector<bool>{true});
    chapter->update(1);
    EXPECT_EQ(saves.size(), 1u);  // not again before another 120 s

    // Completing a world only sets a flag, which the next update acts on and clears. Two
    // completions before one update therefore move on once, and the second update finds nothing to
    // do.
    chapter->completedWorld();
    chapter->completedWorld();
    chapter->update(0);
    chapter->update(0);
    EXPECT_EQ(std::count(chapter->notes.begin(), chapter->notes.end(), "next"), 1);
}

TEST_F(GameTest, EventsReachTheChapterAndAnalyticsAsTheirModeSays) {
    auto chapter = qorkit::make<TestChapter>("kq2");
    game->registerChapters({chapter});
    game->loadChapter(chapter, nullptr);
    // Loading the chapter may have sent events of its own. Taking them out here leaves only those
    // sent below.
    takeEvents();
    // The last argument is the mode. All three events reach the chapter, but analytics gets only
    // the one with mode 1. An event with mode 2 is sent there only once verbose is on, as the last
    // call shows.
    game->handleEvent("area_started", std::string("village"), qorkit::Dynamic(), 0);
    game->handleEvent("area_completed", std::string("village"), qorkit::Dynamic(), 1);
    game->handleEvent("minigame_started", std::string("game_run"), qorkit::Dynamic(), 2);
    EXPECT_EQ(chapter->notes, (Notes{"load", "area_started:village", "area_completed:village", "minigame_started:game_run"}));
    EXPECT_EQ(takeEvents(), Notes{"area_completed"});
    game->analytics->verbose = true;
    game->handleEvent("minigame_completed", std::string("game_run"), qorkit::Dynamic(), 2);
    EXPECT_EQ(takeEvents(), Notes{"minigame_completed"});
}
