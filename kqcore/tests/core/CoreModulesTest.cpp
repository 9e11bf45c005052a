/*
 * Tests the small core modules: facing tables, logging, device strings, narration paths, sound
 * effects, the FPS counter and clip searches. Much of what they touch is process-wide, such as the
 * log sink, the clock, the asset root and the loaded assets. The tests that change such state
 * therefore put it back at their end, and the order of set-up and release matters.
 */
#include "kqcore/Audio.h"
#include "kqcore/CoreConsts.h"
#include "kqcore/DeviceInfo.h"
#include "kqcore/FPSCounter.h"
#include "kqcore/Log.h"
#include "kqcore/Narr.h"
#include "kqcore/Utilities.h"
#include "kqtest/GameStepper.h"
#include "nme/assets/Assets.h"
#include "qorkit/QORGame.h"
#include "qorkit/assets/QORAssetLibrary.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/runtime/Clock.h"
#include "qorkit/text/QORTextVisual.h"
#include "qorkit/runtime/ResetHooks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <fstream>

using kqcore::Log;
namespace fs = std::filesystem;

TEST(CoreConstsTest, FacingTables) {
    using C = kqcore::CoreConsts;
    EXPECT_EQ(C::FACING_TO_DIRECTION().at(5), "southeast");
    EXPECT_EQ(C::DIRECTION_TO_FACING().at("northwest"), 1);
    EXPECT_EQ(C::FULL_FACING_TO_ASSET_FACING().at(5), 3);
    // The two tables must be inverses: each facing's direction has to lead back to the same
    // facing.
    for (const auto& [facing, direction] : C::FACING_TO_DIRECTION())
        EXPECT_EQ(C::DIRECTION_TO_FACING().at(direction), facing);
}

// A line is printed only when its level is above the suppress level: at 1, "l1" is dropped and
// "l2" stays. Debug prints nothing even at 0, and at 3 errors are silent too. assertTrue reports
// when given the message alone and stays quiet when false is passed with it.
TEST(LogTest, LevelsSilenceTheLowerOnes) {
    std::vector<std::string> lines;
    Log::setSink([&](const std::string& line) { lines.push_back(line); });
    struct Case {
        int level;
        std::vector<std::string> printed;
    } cases[] = {
        {0, {"i", "Warn: w", "Error: e", "l1", "l2", "Error: a"}},
        {1, {"Warn: w", "Error: e", "l2", "Error: a"}},
        {3, {}},
    };
    for (const Case& c : cases) {
        lines.clear();
        Log::supressLevel = c.level;
        Log::info("i", 0xff777777u);
        Log::warn("w");
        Log::error("e");
        Log::debug("d");
        Log::log("l0", 0);
        Log::log("l1", 1);
        Log::log("l2", 2);
        Log::assertTrue("a");
        Log::assertTrue("not", false);
        EXPECT_EQ(lines, c.printed) << c.level;
    }
    // The sink captures the local vector by reference, so it must be gone before the test returns.
    Log::resetForTests();
}

TEST(DeviceInfoTest, PlatformAndSystemStrings) {
    EXPECT_EQ(kqcore::DeviceInfo::get_platform(), "ios");
    EXPECT_FALSE(kqcore::DeviceInfo::get_os().empty());
    EXPECT_EQ(kqcore::DeviceInfo::get_model(), kqcore::DeviceInfo::get_device());
}

// A bundle of its own, so the localised files can be there or not.
class NarrTest : public ::testing::Test {
protected:
    void SetUp() override {
        qorkit::ResetHooks::resetAll();
        // The process id keeps test processes that run side by side out of each other's folders.
        root = fs::temp_directory_path() / ("kq-narr-" + std::to_string(::getpid()));
        // The files hold only a placeholder byte, since the tests look at which path is chosen and
        // never play them.
        for (const char* file : {"localised-fr/assets/narr_a.ogg", "localised-fr/assets/kq1/narr_b.ogg", "kq1/assets/narr_c.ogg"}) {
            fs::create_directories((root / file).parent_path());
            std::ofstream(root / file) << "x";
        }
        nme::assets::Assets::setRoot(root.string());
        stepper = std::make_unique<kqtest::GameStepper>(800, 600);
        game = qorkit::make<qorkit::QORGame>();
        // Makes the expected paths end in .ogg whatever extension was asked for.
        qorkit::assets::QORAssets::setAudioFormatOverride(std::string("ogg"));
    }
    void TearDown() override {
        // The game goes before the stepper, the reverse of the order in which they were made.
        game.reset();
        stepper.reset();
        qorkit::ResetHooks::resetAll();
        nme::assets::Assets::setRoot(std::getenv("KQ_BUNDLE_DIR"));
        fs::remove_all(root);
    }
    fs::path root;
    std::unique_ptr<kqtest::GameStepper> stepper;
    qorkit::Ref<qorkit::QORGame> game;
};

TEST_F(NarrTest, LocalisedFilesAreFoundByNameThenBelowTheFirstFolder) {
    // With no language set, the path comes back untouched, extension included.
    EXPECT_EQ(kqcore::Narr::getPath("kq1/assets/audio/narr_a.wav"), "kq1/assets/audio/narr_a.wav");
    kqcore::Narr::language() = "fr";
    // For narr_a the file name alone is found under localised-fr/assets. For narr_b it is not, so
    // the first folder, kq1, is put in between. For narr_c neither exists, and the given path is
    // kept with the ogg extension.
    struct Case {
        const char* path;
        const char* read;
    } cases[] = {
        {"kq1/assets/audio/narr_a.wav", "localised-fr/assets/narr_a.ogg"},
        {"kq1/assets/audio/narr_b.mp3", "localised-fr/assets/kq1/narr_b.ogg"},
        {"kq1/assets/narr_c.wav", "kq1/assets/narr_c.ogg"},
        {"narr_a.wav", "localised-fr/assets/narr_a.ogg"},  // no folder: the path is both first and last part
    };
    for (const Case& c : cases) EXPECT_EQ(kqcore::Narr::getPath(c.path), c.read) << c.path;
}

// The fixture's reset drops effects an earlier test may have loaded, and Audio::init is not called
// here. Playing must then return 0 and the reference must be empty, not fail.
TEST_F(NarrTest, EffectsPlayNothingBeforeTheyAreLoaded) {
    EXPECT_EQ(kqcore::Audio::good(), 0);
    EXPECT_FALSE(kqcore::Audio::goodSFX());
}

TEST(AudioTest, EveryEffectLoadsFromTheBundleAndPlays) {
    // Starts from a clean state, so the effects checked below can only come from the init call in
    // this test.
    qorkit::ResetHooks::resetAll();
    {
        kqtest::GameStepper stepper(800, 600);
        auto game = qorkit::make<qorkit::QORGame>();
        qorkit::assets::QORAssets::setAudioFormatOverride(std::string("ogg"));
        kqcore::Audio::init();
        using A = kqcore::Audio;
        for (const A::SoundRef* s : {&A::goodSFX(), &A::cheerSFX(), &A::collectSFX(), &A::bounceSFX(), &A::popSFX(),
                                     &A::pressSFX(), &A::fallSFX(), &A::magicSFX(), &A::hitSFX(), &A::chimesSFX(),
                                     &A::fanfareSFX(), &A::boomSFX(), &A::ascendSFX(), &A::jumpSFX(), &A::whipSFX(),
                                     &A::chompSFX()})
            EXPECT_TRUE(*s);
        EXPECT_NE(A::chomp(), 0);
    }
    // Stands outside the block so that the game and the stepper are already destroyed when the
    // shared state is reset.
    qorkit::ResetHooks::resetAll();
}

TEST(FPSCounterTest, ShowsTheStepsPerSecondAfterEachHalfSecondSlice) {
    qorkit::FakeClock clock;
    qorkit::Clock::setCurrent(&clock);
    auto counter = qorkit::make<kqcore::FPSCounter>();
    EXPECT_EQ(counter->get_zIndex(), 999999);
    EXPECT_EQ(counter->get_scrollRatio(), 0);
    // Starts the slice at the fake clock's present time, so its length depends only on the steps
    // below.
    counter->_fpsSliceStartTime = qorkit::QORGame::get_realTime();
    auto steps = [&](int n) {
        for (int i = 0; i < n; ++i) {
            clock.advance(1.0 / 60);
            counter->update(1.0 / 60);
        }
    };
    steps(30);  // exactly half a second: the slice is not over yet
    EXPECT_EQ(counter->_fps, 0);
    steps(1);
    // The 31st step takes the slice past half a second: 31 steps in 31/60 of a second make 60 per
    // second. The count then starts again at 0.
    EXPECT_EQ(counter->_fps, 60);
    EXPECT_EQ(counter->_text->text, std::optional<std::string>("60"));
    EXPECT_EQ(counter->_fpsCount, 0);
    // The fake clock is a local, so the global pointer to it must be cleared before it goes out of
    // scope.
    qorkit::Clock::setCurrent(nullptr);
}

TEST(UtilitiesTest, ChildClipsByClassNameInLayerOrder) {
    // Main holds an eye, then a face that holds an eye of its own.
    const std::string json = R"({"library": {"clips": [
        {"cid": 30, "class_name": "kq.Eye", "frames": [{"id": 0}]},
        {"cid": 31, "class_name": "kq.Face", "frames": [{"id": 0, "updates": [{"depth": 1, "cid": 30}]}]},
        {"cid": 40, "class_name": "kq.Main", "frames": [{"id": 0, "updates": [
            {"depth": 1, "cid": 30}, {"depth": 2, "cid": 31}, {"depth": 3, "cid": -1}]}]}]}})";
    // Drops libraries cached by earlier tests before the reader that serves the JSON from memory
    // is put in.
    qorkit::assets::QORAssets::_resetForTests();
    qorkit::assets::QORAssets::setByteReader([json](const std::string& path) -> std::optional<std::vector<uint8_t>> {
        if (path == "lib/faces.json") return std::vector<uint8_t>(json.begin(), json.end());
        return std::nullopt;
    });
    auto library = qorkit::assets::QORAssets::getLibrary("lib/faces.json");
    ASSERT_TRUE(library);
    auto main = qorkit::cast<qorkit::display::QORClip>(library->getId(40));
    ASSERT_TRUE(main);
    // Layers are counted from 0, so layer 0 is the eye at depth 1 and layer 1 the face at depth 2.
    // The entry with cid -1 appears in no result below.
    qorkit::display::QORClip* eye = main->getLayer(0) ? dynamic_cast<qorkit::display::QORClip*>(main->getLayer(0)->content.get()) : nullptr;
    qorkit::display::QORClip* face = main->getLayer(1) ? dynamic_cast<qorkit::display::QORClip*>(main->getLayer(1)->content.get()) : nullptr;
    ASSERT_TRUE(eye && face);
    using List = std::vector<qorkit::display::QORClip*>;
    using kqcore::Utilities;
    EXPECT_EQ(Utilities::getChildClips(*main, "kq.Eye"), (List{eye, face}));  // the face for the eye inside it
    EXPECT_EQ(Utilities::getChildClips(*main, "kq.Face"), List{face});
    // Without the flag the whole class name must match; with it, a part of the name is enough.
    EXPECT_EQ(Utilities::getChildClips(*main, "Eye"), List{});
    EXPECT_EQ(Utilities::getChildClips(*main, "Eye", true), (List{eye, face}));
    // The face is listed twice, once for its own name and once for the eye it holds.
    EXPECT_EQ(Utilities::getChildClips(*main, "kq.", true), (List{eye, face, face}));
    // The search through the whole tree finds the eye inside the face too, each clip once.
    qorkit::display::QORClip* inner = face->getLayer(0) ? dynamic_cast<qorkit::display::QORClip*>(face->getLayer(0)->content.get()) : nullptr;
    ASSERT_TRUE(inner);
    // Unlike getChildClips, this returns the nested eye itself instead of the face that contains
    // it.
    EXPECT_EQ(Utilities::findChildClips(*main, "kq.Eye"), (List{eye, inner}));
    EXPECT_EQ(Utilities::findChildClips(*main, "Eye"), List{});
    EXPECT_EQ(Utilities::findChildClips(*main, "kq.", true), (List{eye, face, inner}));
    qorkit::assets::QORAssets::_resetForTests();
}
