/*
 * Runs screen transitions on a plain world and follows the overlay that carries each one: it is
 * fetched from the world by TransitionUtils, stepped through time, and read for state, scale or
 * alpha. Time passes through seconds(), which updates the game without drawing, so the checks
 * depend on counted steps. The last test applies the same stepping to the congratulations overlay
 * and its callback.
 */
#include "GameFixture.h"

#include "kqcore/TransitionUtils.h"
#include "kqcore/ui/UIConsts.h"
#include "qorkit/QORObject.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORTransform.h"
#include "qorkit/geom/QORVector2D.h"

using namespace kqtest_game;
using kqcore::TransitionUtils;
using qorkit::QORObject;

using TransitionTest = GameWorldTest;

TEST_F(TransitionTest, IrisScalesAboutItsCentreUntilTheHoleReachesTheFarthestCorner) {
    EXPECT_FALSE(TransitionUtils::isTransitioning(world.get()));
    EXPECT_FALSE(TransitionUtils::isTransitioning(nullptr));
    QORObject* done = nullptr;
    qorkit::geom::QORVector2D centre(400, 300);
    qorkit::geom::QORVector2D at = *world->camera->viewportToWorld(centre);
    // The iris is centred on a world point, which is why the middle of the view is converted
    // first.
    auto back = TransitionUtils::transition(TransitionUtils::IRIS, 1, *world, at.x, at.y,
                                            [&](QORObject* o) { done = o; });
    EXPECT_FALSE(back);
    QORObject* overlay = TransitionUtils::getTransitionObj(world.get());
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->state, 1);
    // From the middle of an 800 x 600 view a corner is 500 away (400 across, 300 down), and the
    // starting scale is half of that.
    EXPECT_NEAR(overlay->transform->get_scale().x, 250, 1e-6);  // covering: from the whole screen down
    seconds(0.5);
    EXPECT_FALSE(TransitionUtils::getTransitionIsComplete(world.get()));
    seconds(0.6);
    EXPECT_EQ(done, overlay);
    EXPECT_TRUE(TransitionUtils::getTransitionIsComplete(world.get()));
    EXPECT_NEAR(overlay->transform->get_scale().x, 1, 1e-6);
    EXPECT_TRUE(TransitionUtils::isTransitioning(world.get()));  // the overlay stays
}

TEST_F(TransitionTest, FadeRevealsAndStaysAsAnInvisibleFinishedOverlay) {
    TransitionUtils::transition(TransitionUtils::FADE, 0, *world, 0, 0);
    QORObject* overlay = TransitionUtils::getTransitionObj(world.get());
    ASSERT_TRUE(overlay);
    EXPECT_DOUBLE_EQ(overlay->transform->alpha, 1);
    EXPECT_TRUE(TransitionUtils::isTransitioning(world.get()));
    // 66 steps, a little over a second; the fade is given no callback, so its end is read from the
    // overlay.
    seconds(1.1);
    EXPECT_TRUE(TransitionUtils::getTransitionIsComplete(world.get()));
    EXPECT_DOUBLE_EQ(overlay->transform->alpha, 0);
}

TEST_F(TransitionTest, OtherTypesHandBackTheirCompletionUncalled) {
    int calls = 0;
    // Type 3 is neither the iris nor the fade, so nothing runs on its own: the overlay has no
    // asset and waits in state 1 until the caller runs the returned function.
    auto completion = TransitionUtils::transition(3, 1, *world, 0, 0, [&](QORObject*) { ++calls; });
    ASSERT_TRUE(completion);
    QORObject* overlay = TransitionUtils::getTransitionObj(world.get());
    ASSERT_TRUE(overlay);
    EXPECT_FALSE(overlay->visual->asset);
    seconds(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(overlay->state, 1);
    completion();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(overlay->state, 2);
}

TEST_F(TransitionTest, CongratulationsGoAfterFourSecondsThenCallBack) {
    int done = 0;
    auto overlay = game->presentCongratulations(newSave("kq1")->monster, [&] { ++done; });
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->world, world.get());
    EXPECT_EQ(overlay->transform->zIndex, kqcore::ui::UIConsts::COVER_UI_ZINDEX);  // over the whole HUD
    seconds(3.9);
    EXPECT_EQ(done, 0);
    // 234 steps have passed without the callback; these 90 bring the total to 5.4 seconds, and it
    // must have run exactly once.
    seconds(1.5);
    EXPECT_EQ(done, 1);
}
