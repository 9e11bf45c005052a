/*
 * Runs the intro scene from its opening tale to its end: the storm waits beside the view, sets off
 * shortly before the tale is over, and the ship dives as it passes. A subclass replaces completed
 * with a counter, so the end of the scene is only counted and the base class's own handling does
 * not run. The expected times are worked out from the real length of the tale's sound, so they
 * follow a longer or shorter recording.
 */
#include "Kq1Fixture.h"
#include "kq1/world/KQ1IntroWorld.h"
#include "kqcore/Narr.h"
#include "kqtest/GoldenImage.h"
#include "qorkit/QORCamera.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/DynamicArgs.h"

#include <filesystem>

using kq1::world::KQ1IntroWorld;
using qorkit::Ref;

namespace kq1_intro_test {

class CountingIntro : public KQ1IntroWorld {
public:
    void completed() override { ++completions; }
    int completions = 0;
};

struct IntroTest : kq1_test::Kq1Fixture {
    std::vector<std::string> libraries() const override { return {"kq1/assets/images/intro/intro.json"}; }
    void SetUp() override {
        Kq1Fixture::SetUp();
        intro = qorkit::make<CountingIntro>(save);
    }
    void TearDown() override {
        intro->dispose();
        intro.reset();
        Kq1Fixture::TearDown();
    }
    Ref<CountingIntro> intro;
};

TEST_F(IntroTest, TheStormWaitsJustRightOfTheView) {
    ASSERT_TRUE(intro->storm && intro->storm->visual);
    EXPECT_EQ(intro->storm->world, intro.get());
    EXPECT_FALSE(intro->storm->visual->get_playing());
    const double w = intro->storm->visual->get_width();
    EXPECT_GT(w, 0);
    // For a storm centred on its position, this puts its left edge exactly on the right edge of
    // the view.
    EXPECT_DOUBLE_EQ(intro->storm->get_position().x, intro->camera->viewportWidth + w / 2);
    EXPECT_DOUBLE_EQ(intro->storm->get_position().y, intro->camera->viewportHeight / 2);
    EXPECT_FALSE(intro->planets.empty());
    ASSERT_TRUE(intro->spaceshipSide);
}

TEST_F(IntroTest, TheSceneRunsFromTheTaleToTheDive) {
    const double tale = soundSeconds(kqcore::Narr::getPath(KQ1IntroWorld::NARR_ONCE_UPON_A_TIME));
    ASSERT_GT(tale, 3) << "the storm sets off three seconds before the tale ends";
    game->set_world(intro);
    stepper->frame();
    EXPECT_EQ(intro->spaceshipSide->visual->get_currentAnimation(), "loop");
    const double stormX = intro->storm->get_position().x;
    // The wait lasts about as long as the tale, so the limit is raised from the default 20 s to a
    // minute.
    const int storm = framesUntil([&] { return intro->storm->get_position().x < stormX; }, 60 * 60);
    ASSERT_GT(storm, 0);
    // The added frame is the one stepped before stormX was read. A tale of 10 s would set the
    // storm off at 1 + 10 - 3 = 8 s.
    EXPECT_NEAR(seconds(storm + 1), 1 + tale - 3, 0.1);
    EXPECT_TRUE(intro->storm->visual->get_playing());
    const int dive = framesUntil([&] { return intro->spaceshipSide->visual->get_currentAnimation() == "dive"; });
    EXPECT_NEAR(seconds(dive), 3, 0.1);
    // Halfway across, the storm is over the ship as it starts to dive.
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                      std::filesystem::path(KQ_TEST_DIR) / "golden" / "intro.png"));
    EXPECT_EQ(intro->completions, 0);
    const int done = framesUntil([&] { return intro->completions > 0; });
    EXPECT_NEAR(seconds(done), 2, 0.1);
    // Six seconds for the storm's whole way: it is still moving when the scene ends.
    EXPECT_LT(intro->storm->get_position().x, stormX - KQ1IntroWorld::STORM_MOVEMENT * 5.0 / 6 + 100);
    // Three seconds to the dive and two more make five of the storm's six, so it has covered about
    // five sixths of its way but not all of it.
    EXPECT_GT(intro->storm->get_position().x, stormX - KQ1IntroWorld::STORM_MOVEMENT);
    EXPECT_EQ(intro->completions, 1);
}

TEST_F(IntroTest, MadeByNameWithTheSave) {
    Ref<qorkit::RefCounted> made = qorkit::ClassRegistry::instance().create(
        KQ1IntroWorld::kClassName, "qorkit.QORWorld", qorkit::dynamicArgs(save));
    auto* world = dynamic_cast<KQ1IntroWorld*>(made.get());
    ASSERT_TRUE(world);
    EXPECT_EQ(world->_save.get(), save.get());
    // TearDown disposes only the fixture's own intro, so this second world has to be disposed
    // here.
    world->dispose();
}

}  // namespace kq1_intro_test
