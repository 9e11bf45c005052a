/*
 * Exercises the base world on its own, built without a save: viewport and HUD, music, fades,
 * cut-scenes, drops, leaving and disposal. Most effects take time and report through a callback
 * that sets a flag, and the tests count the frames until it is set. At 60 frames a second, 18
 * frames are 0.3 s and 36 are 0.6 s. Music volume and audio format are global, so the fixture puts
 * them back after each test.
 */
#include "kqcore/Chapter.h"
#include "kqcore/Game.h"
#include "kqcore/session/Save.h"
#include "kqcore/world/GameWorldBase.h"
#include "kqcore/world/UIController.h"
#include "kqtest/RunningWorld.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/audio/QORAudioSource.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/core/IDisposable.h"

using kqcore::world::GameWorldBase;
using qorkit::make;
using qorkit::QORObject;
using qorkit::Ref;

namespace {

struct GameWorld : kqtest::RunningWorld {
    Ref<GameWorldBase> base;
    void SetUp() override {
        RunningWorld::SetUp();
        base = make<GameWorldBase>(Ref<kqcore::session::Save>());
        game->set_world(base);
    }
    void TearDown() override {
        // A volume left at 0 would silence the music of later tests in the same process.
        kqcore::Game::musicVolume() = 1.0;
        qorkit::assets::QORAssets::setAudioFormatOverride(std::nullopt);
        base->dispose();
        base.reset();
        RunningWorld::TearDown();
    }
    // Takes the flag by reference, because a callback changes it while the frames run. The result
    // is at least 1, or -1 when the limit is reached.
    int framesUntil(const bool& flag, int limit = 120) {
        for (int i = 1; i <= limit; ++i) {
            stepper->frame();
            if (flag) return i;
        }
        return -1;
    }
};

TEST_F(GameWorld, DesignViewportWithTheHud) {
    EXPECT_DOUBLE_EQ(base->camera->viewportWidth, 800);
    EXPECT_EQ(base->camera->viewportScaleMode, 2);
    EXPECT_EQ(base->ui->world, base.get());
    EXPECT_EQ(base->ui->get_zIndex(), 10000);
    // The engine reports a touch device here, which has no cursor of its own.
    EXPECT_FALSE(base->_cursor);
    base->setViewportToFitScreen();
    EXPECT_DOUBLE_EQ(base->camera->viewportHeight, 600);
    EXPECT_EQ(base->camera->viewportScaleMode, 0);
    // The height stays at the design's 600 and the width may change, so the HUD has to take over
    // the new width.
    EXPECT_DOUBLE_EQ(base->ui->_width, base->camera->viewportWidth);
}

TEST_F(GameWorld, MusicFollowsTheGlobalVolume) {
    // The track is named ".mp3" but the bundle holds ".ogg".
    qorkit::assets::QORAssets::setAudioFormatOverride("ogg");
    kqcore::Game::musicVolume() = 0;
    base->playMusic("kqworld/assets/world/island-music.mp3");
    // At volume 0 nothing starts and the handle stays 0, but the name is remembered so that the
    // track can start later.
    EXPECT_EQ(base->_musicHandle, 0);
    EXPECT_EQ(base->_musicAssetName, "kqworld/assets/world/island-music.mp3");
    kqcore::Game::musicVolume() = 0.5;
    // The volume is a plain global value and assigning it tells no one; this call makes the world
    // start or stop the track.
    base->updateMusicPlaybackState();
    EXPECT_NE(base->_musicHandle, 0);
    EXPECT_TRUE(base->audio->getPlaying(base->_musicHandle));
    kqcore::Game::musicVolume() = 0;
    base->updateMusicPlaybackState();
    EXPECT_EQ(base->_musicHandle, 0);
}

TEST_F(GameWorld, FadeOutCoversTheWorldUntilItsCallbackHasRun) {
    bool done = false, coveredInCallback = false;
    base->fadeOut([&] {
        done = true;
        // Recorded inside the callback, as the overlay must still cover everything at that moment;
        // once the callback has returned, the fade is over.
        coveredInCallback = base->get_isFading() && base->_fadeOverlay->get_worldAlpha() >= 1;
    });
    EXPECT_TRUE(base->get_cutscenePlaying());  // a fade counts as a cut-scene
    qorkit::geom::QORRect bounds;
    base->_fadeOverlay->getBounds(bounds);
    EXPECT_DOUBLE_EQ(bounds.width, 800);
    EXPECT_DOUBLE_EQ(bounds.x, 0);
    EXPECT_NEAR(framesUntil(done), 18, 1);
    EXPECT_TRUE(coveredInCallback);
    EXPECT_FALSE(base->get_isFading());
}

TEST_F(GameWorld, IrisOpensFromItsCentreToTheFarthestCorner) {
    bool done = false;
    base->fadeIrisIn(200, 150, [&] { done = true; });
    // Holds its own reference, because the world lets go of the overlay at the end and the test
    // still reads its scale.
    Ref<QORObject> iris = base->_fadeOverlay;
    EXPECT_EQ(iris->get_zIndex(), 10000);
    // The farthest corner is 750 away, so a hole of radius 2 has to end at scale 375.
    EXPECT_NEAR(framesUntil(done), 36, 1);
    // The hole's radius (2 at scale 1) reaches the corner (800, 600) from (200, 150).
    EXPECT_NEAR(iris->get_scale().x, std::sqrt(600.0 * 600 + 450.0 * 450) / 2, 1e-6);
    EXPECT_EQ(iris->world, nullptr);
}

TEST_F(GameWorld, OneCutsceneAtATime) {
    Ref<qorkit::QORScript> first = make<qorkit::QORScript>();
    first->wait(0.5);
    bool finished = false;
    EXPECT_TRUE(base->playCutscene(first, [&] { finished = true; }));
    // Refused while the first script is still waiting; the running one is not replaced.
    EXPECT_FALSE(base->playCutscene(make<qorkit::QORScript>()));
    EXPECT_TRUE(base->get_cutscenePlaying());
    framesUntil(finished);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(base->get_cutscenePlaying());
    // A script without steps is over within one frame, and the world must then let go of it.
    Ref<qorkit::QORScript> second = make<qorkit::QORScript>();
    EXPECT_TRUE(base->playCutscene(second));
    stepper->frame();
    EXPECT_FALSE(base->_currentCutscene);
}

TEST_F(GameWorld, DropsAnObjectFromOneViewportAbove) {
    Ref<QORObject> box = make<QORObject>();
    base->dropObject(box.get(), 300, 400, false);
    EXPECT_EQ(box->world, base.get());
    // It starts one viewport height above its landing place: 400 - 600 = -200.
    EXPECT_DOUBLE_EQ(box->get_position().y, 400 - 600);
    // The fall takes about 18 frames, so 20 see it landed.
    stepper->frames(20);
    EXPECT_DOUBLE_EQ(box->get_position().y, 400);
    bool landed = false;
    // The box is already in this world, so this covers dropping an object a second time.
    base->dropObject(box.get(), 100, 100, true, [&] { landed = true; });
    EXPECT_NEAR(framesUntil(landed), 18, 1);
}

TEST_F(GameWorld, TransitionsByType) {
    struct Case { int type; int frames; };
    // Type 0 calls back at once, 1 takes as long as the fade and 2 as long as the iris. For the
    // unknown type 7 the callback does not come within the limit.
    for (Case c : {Case{0, 0}, Case{1, 18}, Case{2, 36}, Case{7, -1}}) {
        bool done = false;
        base->transitionOut(c.type, [&] { done = true; });
        // A callback that has already run counts as 0 here, since framesUntil would step once and
        // give 1.
        EXPECT_EQ(done ? 0 : framesUntil(done, 60), c.frames) << c.type;
    }
}

TEST_F(GameWorld, ExitGoesThroughTheGameCore) {
    base->exit();  // not shown by a game core: nothing happens
    EXPECT_EQ(base->_kqGame, nullptr);
    Ref<kqcore::Game> core = make<kqcore::Game>(std::string("kq1"));
    Ref<kqcore::Chapter> chapter = make<kqcore::Chapter>();
    core->_chapter = chapter;
    base->_kqGame = core.get();  // as ready() sets it when a game core shows the world
    base->exit();
    EXPECT_TRUE(chapter->_currentWorldComplete);
    // Cleared so that the second way out, with a fade, can be told from the first.
    chapter->_currentWorldComplete = false;
    base->fadeOutOnComplete = true;
    base->exit();
    EXPECT_FALSE(chapter->_currentWorldComplete);
    // During the fade the world is not yet complete and the HUD takes no input; both change once
    // the fade has ended.
    EXPECT_FALSE(base->ui->get_interactionEnabled());
    // Twenty updates are a third of a second, just over the 0.3 s of the fade.
    for (int i = 0; i < 20; ++i) base->update(1.0 / 60);
    EXPECT_TRUE(chapter->_currentWorldComplete);
    EXPECT_TRUE(base->ui->get_interactionEnabled());
    EXPECT_TRUE(base->systemBackButtonActivated());  // no back button: the platform handles it
    // The core is a local and is gone before TearDown disposes the world, so the world must not
    // keep pointing at it.
    base->_kqGame = nullptr;
}

TEST_F(GameWorld, DisposingLeavesGraphicsSharedWithAnotherWorldDrawable) {
    // The world below on the stack and the one on top show the same picture.
    Ref<qorkit::RefCounted> picture = qorkit::assets::QORAssets::getGraphic(std::string("kqcore/assets/objects/star.png"));
    auto graphic = [&] { return picture; };
    Ref<QORObject> below = make<QORObject>(graphic());
    base->add(below.get());
    Ref<GameWorldBase> top = make<GameWorldBase>(Ref<kqcore::session::Save>());
    Ref<QORObject> shown = make<QORObject>(graphic());
    top->add(shown.get());
    // The rest proves something only if both objects really share one asset.
    ASSERT_EQ(below->visual->asset, shown->visual->asset);
    top->dispose();
    EXPECT_EQ(shown->world, nullptr);
    auto* disposable = dynamic_cast<qorkit::core::IDisposable*>(below->visual->asset.get());
    // Without this check, an asset that cannot be disposed of would make the next line read
    // through null.
    ASSERT_NE(disposable, nullptr);
    // Disposing the top world takes its object out but must leave the shared picture alone, as the
    // world below still draws it.
    EXPECT_FALSE(disposable->get_disposed());
    EXPECT_GT(below->visual->get_width(), 0);
}

}  // namespace
