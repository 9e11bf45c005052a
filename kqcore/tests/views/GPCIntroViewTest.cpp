/*
 * Tests the GPCIntroView scene: a grapheme bubble and then a picture bubble drop in, a monster
 * hops across and back, and the bubbles meet in the middle. The tests step time with run() and
 * read the scene's state between steps. The end has two stages: completed is set first, and about
 * a second later the callback fires and the view leaves the world.
 */
#include "ViewsFixture.h"

#include "kqcore/Audio.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterVisual.h"
#include "kqcore/phonics/BubbleView.h"
#include "kqcore/ui/GPCIntroView.h"

#include "qorkit/QORCamera.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/text/QORTextVisual.h"

#include <gtest/gtest.h>

using kqcore::ui::GPCIntroView;
using qorkit::Ref;

namespace views_test {
namespace {

class GPCIntroViewTest : public ViewsTest {
protected:
    // The base fixture is set up first, then clip definitions and audio, before a scene is built.
    // gpc("sh") has to return the same shared record each time, or the demonstration word set here
    // would not reach intro("sh").
    void SetUp() override {
        ViewsTest::SetUp();
        qorkit::assets::QORAssets::preloadDefinitions(qorkit::assets::QORAssets::glob("kqcore/assets/**/*.json"));
        kqcore::Audio::init();
        gpc("sh")->demoWord = word("ship");
    }
    Ref<GPCIntroView> intro(const std::string& token) {
        return qorkit::make<GPCIntroView>(gpc(token), qorkit::make<kqcore::monster::MonsterData>(std::string("")));
    }
};

TEST_F(GPCIntroViewTest, ShortGraphemesAreDrawnLarger) {
    // Two letters are drawn at 60 and three at 50.
    EXPECT_EQ(intro("sh")->_gpcBubble->get_textVisual()->textSize, 60);
    EXPECT_EQ(intro("igh")->_gpcBubble->get_textVisual()->textSize, 50);
    auto view = intro("sh");
    EXPECT_EQ(view->_gpcBubble->get_alpha(), 0);
    EXPECT_EQ(view->_gpcBubble->get_scale().x, 2.5);
    // The monster's enclosure is a child of the bubble it stands on, so its parent tells where the
    // monster is.
    EXPECT_EQ(view->_monsterEnclosure->parent, view->_gpcBubble.get());
    EXPECT_EQ(view->get_zIndex(), 10000);
}

TEST_F(GPCIntroViewTest, SceneRunsToItsEndOnceAndLeaves) {
    auto view = intro("sh");
    int completions = 0;
    view->onComplete = [&] { ++completions; };
    world->addObject(view.get());
    const double w = world->camera->viewportWidth, h = world->camera->viewportHeight;
    // Packs a position into a pair, so that one exact comparison covers both x and y.
    auto at = [](const Ref<kqcore::phonics::BubbleView>& b) { return std::pair(b->get_position().x, b->get_position().y); };
    // Both bubbles start 200 above the top edge, as y grows downwards.
    EXPECT_EQ(at(view->_gpcBubble), std::pair(0.5 * w, -200.0));
    EXPECT_EQ(at(view->_imageBubble), std::pair(0.65 * w, -200.0));
    run(2.2);  // said, then a bounce drop of 1 s
    EXPECT_NEAR(view->_gpcBubble->get_position().y, 0.5 * h, 1e-6);
    // The picture lands, the monster hops over and back, and both meet in the middle.
    double seconds = 0;
    while (view->_monsterEnclosure->parent != view->_imageBubble.get() && seconds < 30) run(0.1), seconds += 0.1;
    ASSERT_LT(seconds, 30);
    EXPECT_NEAR(view->_gpcBubble->get_position().x, 0.35 * w, 1e-6);
    EXPECT_NEAR(view->_imageBubble->get_position().y, 0.5 * h, 1e-6);
    while (view->_monsterEnclosure->parent != view->_gpcBubble.get() && seconds < 30) run(0.1), seconds += 0.1;
    // Gives the closing moves time to end: the grapheme bubble slides from 0.35 to 0.5 of the
    // width while the picture bubble fades out.
    run(1.1);
    EXPECT_NEAR(view->_gpcBubble->get_position().x, 0.5 * w, 1e-6);
    EXPECT_EQ(view->_imageBubble->get_alpha(), 0);
    EXPECT_NEAR(view->_monsterEnclosure->get_position().y, -55, 1e-6);
    while (!view->completed && seconds < 60) run(0.1), seconds += 0.1;
    ASSERT_TRUE(view->completed);
    // completed alone does not mean the scene is gone: the callback has not run yet and the view
    // is still in the world.
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(view->world);
    run(1.1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(view->world);
    // A further second shows that the callback is not repeated.
    run(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(GPCIntroViewTest, WithoutACallbackTheSceneStillLeaves) {
    auto view = intro("igh");  // no demonstration word: an empty picture bubble, no word spoken
    world->addObject(view.get());
    // Ends the scene at once instead of waiting for the hops. With onComplete unset, the view must
    // still leave within the same 1.1 s.
    view->dismiss();
    run(1.1);
    EXPECT_FALSE(view->world);
}

}  // namespace
}  // namespace views_test
