/*
 * Plays the villager chase from launch to the return to the launching world, and checks its
 * smaller parts on their own: waves, villagers' movement, choice of stops and spacing of dots. The
 * full games wait for the villagers to rest, pick one by the GPC the current word wants next, then
 * bring pointer and monster to it. A right catch moves on through the word, a wrong one clears the
 * villagers and leaves the place in the word as it was. The part tests set positions and states
 * directly.
 */
#include "GamesFixture.h"

#include "kqcore/Audio.h"
#include "kqcore/games/beach/GPCObject.h"
#include "kqcore/games/beach/VillagerChase.h"
#include "kqcore/games/utils/MingameUtils.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/phonics/BubbleView.h"
#include "kqcore/ui/ProgressBar.h"
#include "kqcore/world/WorldObject.h"
#include "kqtest/GoldenImage.h"
#include "kqtest/InputInjector.h"
#include "qorkit/QORCamera.h"

using namespace games_test;
using kqcore::games::beach::GPCObject;
using kqcore::games::beach::VillagerChase;
using kqcore::games::utils::StopPosition;
using qorkit::geom::QORVector2D;

namespace {

class VillagerChaseTest : public AdventureWorld {
protected:
    void SetUp() override {
        AdventureWorld::SetUp();
        // The seed comes before the launch, so the draws of the first round repeat from run to
        // run, as the golden picture needs.
        seedDraws(21);
        qorkit::assets::QORAssets::preloadDefinitions({"kqgames/assets/beach/villager.json"});
        kqcore::Audio::init();
        goals->id = "game_villagerchase";
    }
    // Until the villagers rest on their stops and catches count (at most 30 s).
    void settle(VillagerChase& chase) {
        // The frame is stepped before the checks, so at least one update follows a catch before
        // the villagers are judged to be at rest. A completed game also ends the wait, since
        // nobody may come to rest after it.
        for (int i = 0; i < 1800; ++i) {
            stepper->frame();
            if (chase.complete) return;
            if (chase.get_cutscenePlaying() || chase.state != VillagerChase::STATE_PLAYING) continue;
            bool resting = true;
            for (const auto& v : chase._gpcObjects)
                resting = resting && v->state != GPCObject::STATE_RUNNING;  // the caught ones are out of play
            if (resting) return;
        }
        // Reached only when the wait ran out. The message lists each villager as state@x,y/time in
        // state, which shows who was still running or whether a cutscene held things up.
        std::string states;
        for (const auto& v : chase._gpcObjects)
            states += " " + std::to_string(v->state) + "@" + std::to_string(v->get_position().x) + "," +
                      std::to_string(v->get_position().y) + "/" + std::to_string(v->get_timeInCurrentState());
        FAIL() << "the villagers never settled:" << states << " world " << chase.state << " cutscene "
               << chase.get_cutscenePlaying() << " round " << chase._roundIndex;
    }
    // A resting villager in play whose GPC is (or is not) the one looked for, not about to run.
    GPCObject* villager(VillagerChase& chase, bool right) {
        // Compares by text and not by object, so any villager showing the wanted text is a right
        // one, even if the word holds that GPC twice.
        const auto expected = chase.currentWord()->gpcs()[static_cast<std::size_t>(chase._gpcIndex)]->get_text();
        for (const auto& v : chase._gpcObjects)
            if (v->state == GPCObject::STATE_RESTING && v->get_alpha() > 0 && v->get_timeInCurrentState() < 2.5 &&
                (v->get_data()->get_text() == expected) == right)
                return v.get();
        // Null means nobody suits at this moment, not that nobody will; catchVillager steps frames
        // and asks again.
        return nullptr;
    }
    // The pointer goes to the villager (input reaches the game after the frame's update), then the
    // monster is put beside it.
    void catchVillager(VillagerChase& chase, bool right) {
        GPCObject* target = nullptr;
        // Tries for up to 600 frames, ten seconds, because the villagers may all be running or
        // have rested for 2.5 seconds or more when first asked.
        for (int i = 0; i < 600 && !(target = villager(chase, right)); ++i) stepper->frame();
        ASSERT_TRUE(target) << "no villager to catch";
        // A copy: the place is needed for the monster and the release after the villager may have
        // moved or been taken out of play.
        const QORVector2D at = target->get_position();
        input->mouseMove(at.x, at.y);
        input->mouseDown(at.x, at.y);
        stepper->frame();
        // Placed after the frame that delivers the press and before the one that notices the
        // catch. The pointer is at the same villager, so following it does not draw the monster
        // away.
        chase._monster->setPosition(at.x, at.y + 20);
        stepper->frame();
        input->mouseUp(at.x, at.y);
    }
};

TEST_F(VillagerChaseTest, PlayedToItsEndWithRightAndWrongCatches) {
    auto chase = launch<VillagerChase>();
    ASSERT_EQ(chase->_words.size(), 3u);
    settle(*chase);
    EXPECT_EQ(chase->_gpcObjects.size(), 3u);  // one per GPC of "sat", the longest word
    // The wrong catch comes first, while the index is 0. It must still be 0 afterwards, so the
    // loop below needs all nine right catches, three words of three GPCs.
    catchVillager(*chase, false);
    EXPECT_EQ(chase->state, VillagerChase::STATE_WRONG);
    EXPECT_EQ(chase->_gpcIndex, 0);
    for (const auto& v : chase->_gpcObjects) EXPECT_EQ(v->state, GPCObject::STATE_OUT_OF_PLAY);
    double progress = 0;
    for (int word = 0; word < 3; ++word) {
        for (int g = 0; g < 3; ++g) {
            // Needed before every catch: after a right one the villagers may run to new stops, and
            // after a word's last one a cutscene may play.
            settle(*chase);
            EXPECT_EQ(chase->_roundIndex, word);
            catchVillager(*chase, true);
        }
        // The bar is compared once per word and must have grown each time; the exact amount is
        // left open.
        EXPECT_GT(chase->ui->_progressBar->progress, progress);
        progress = chase->ui->_progressBar->progress;
    }
    for (int i = 0; i < 1800 && core->world != world; ++i) stepper->frame();
    EXPECT_TRUE(chase->complete);
    EXPECT_EQ(chapter->events, (std::vector<std::string>{"minigame_started:game_villagerchase:s",
                                                         "minigame_completed:game_villagerchase:s"}));
    EXPECT_EQ(core->world.get(), world.get());  // back in the launching world
    EXPECT_EQ(save->gpcPerformance.getAttemptsForGPC(gpcs[0]), 4);  // one wrong, three right
}

TEST_F(VillagerChaseTest, NoWordsEndTheGameCleanly) {
    // The goals are changed before the launch, since the game chooses its words from them when it
    // starts. The target also supplies the last part of the event names, here n in place of s.
    goals->targetGPCs = std::vector<GPC>{gpcs[5]};  // no word of two to four GPCs has "n" alone
    goals->otherGPCsPriority = std::vector<GPC>{};
    auto chase = launch<VillagerChase>();
    // Two seconds are enough, as there is no round to play before the game leaves.
    for (int i = 0; i < 120 && core->world != world; ++i) stepper->frame();
    EXPECT_EQ(chapter->events, (std::vector<std::string>{"minigame_started:game_villagerchase:n",
                                                         "minigame_cancelled:game_villagerchase:n"}));
    EXPECT_EQ(core->world.get(), world.get());  // back in the launching world
}

// A step of fixed size per call would carry the waves twice as far at 60 Hz. Putting them back to
// 0 between the runs lets the two distances be compared directly.
TEST_F(VillagerChaseTest, WavesSwayAlikeAt30And60Hz) {
    auto chase = launch<VillagerChase>();
    chase->_waves->setPosition(0, 0);
    chase->swayWaves(1.0 / 30);
    const double once = chase->_waves->get_position().x;
    chase->_waves->setPosition(0, 0);
    chase->swayWaves(1.0 / 60);
    chase->swayWaves(1.0 / 60);
    EXPECT_NEAR(chase->_waves->get_position().x, once, 1e-9);
}

// No press yet: the monster stands where it starts.
TEST_F(VillagerChaseTest, GoldenOfTheFirstRound) {
    auto chase = launch<VillagerChase>();
    // Waits for the villagers to stand on their stops, so the picture does not catch them halfway
    // through a run.
    settle(*chase);
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                      std::filesystem::path(KQ_TEST_DIR) / "golden" / "villager_chase_first_round.png"));
}

// The picture is flipped for a run to the right and shifted 5 points against the run; without
// sideways movement it is treated like a run to the left. A villager starting above the screen
// takes its target x at once: from (400, -100) to (160, 280) it jumps to x 160 and then falls
// straight down.
TEST_F(VillagerChaseTest, AVillagerFacesTheWayItRunsAndDropsInFromAbove) {
    struct Case {
        QORVector2D from, to;
        bool flipped;
        double imageX;
        double xAtOnce;  // its x straight after the call
    } cases[] = {
        {QORVector2D(100, 140), QORVector2D(340, 140), true, -5, 100},   // right
        {QORVector2D(340, 140), QORVector2D(100, 280), false, 5, 340},   // left
        {QORVector2D(340, 140), QORVector2D(340, -500), false, 5, 340},  // straight up, out of play
        {QORVector2D(400, -100), QORVector2D(160, 280), false, 5, 160},  // from above: straight down
    };
    for (const Case& c : cases) {
        auto v = make<GPCObject>();
        world->add(v.get());
        v->setPosition(c.from.x, c.from.y);
        // The state is set by hand because moveTo is called here without the game around it; the
        // later check for resting shows that arrival ends the run.
        v->set_state(GPCObject::STATE_RUNNING);
        v->moveTo(c.to);
        EXPECT_EQ(v->imageObject->get_flipHorizontal(), c.flipped) << c.to.x;
        EXPECT_DOUBLE_EQ(v->imageObject->get_position().x, c.imageX);
        EXPECT_DOUBLE_EQ(v->imageObject->get_position().y, GPCObject::IMAGE_Y);
        EXPECT_DOUBLE_EQ(v->get_position().x, c.xAtOnce);
        // Slightly more than a second, enough for the longest of these moves to arrive.
        run(1.1);
        EXPECT_NEAR(v->get_position().x, c.to.x, 1e-6);
        EXPECT_NEAR(v->get_position().y, c.to.y, 1e-6);
        EXPECT_EQ(v->state, GPCObject::STATE_RESTING);
        v->kill();
    }
}

// Stops lie at x 0, 100, up to 800 with the monster at 0, so seven of the nine are far enough
// away. Fifty picks in a row keep to those seven, which also shows that pick leaves marking a stop
// as taken to its caller.
TEST(StopPositionTest, PicksAFreeStopAwayFromTheMonsterWhenItCan) {
    qorkit::MersenneRandom seeded(5);
    qorkit::Random::setCurrent(&seeded);
    std::vector<StopPosition> stops(9);
    for (int i = 0; i < 9; ++i) stops[static_cast<std::size_t>(i)].position.set(100.0 * i, 0);
    const QORVector2D monster(0, 0);
    for (int i = 0; i < 50; ++i) {
        StopPosition* s = StopPosition::pick(stops, monster);
        EXPECT_GE(s->position.x, 150);  // stops 0 and 1 are within 150 points
    }
    // Only one stop free, next to the monster: it is still the one taken.
    for (auto& s : stops) s.state = StopPosition::TAKEN;
    // Being free matters more than distance: stop 0 is right under the monster but is the one to
    // return. The addresses are compared because pick returns a pointer into the vector.
    stops[0].state = StopPosition::FREE;
    EXPECT_EQ(StopPosition::pick(stops, monster), &stops[0]);
    // All taken: a stop all the same.
    stops[0].state = StopPosition::TAKEN;
    EXPECT_NE(StopPosition::pick(stops, monster), nullptr);
    std::vector<StopPosition> none;
    // With no stops there is nothing to point to, so this is the one case here that gives null.
    EXPECT_EQ(StopPosition::pick(none, monster), nullptr);
    // The generator is a local of this test; the global pointer to it must not outlive it.
    qorkit::Random::setCurrent(nullptr);
}

// The step is the whole way divided by the number of dots, (100, 50) / 10 = (10, 5). Starting at 0
// the dots run from A to (90, 45), short of B; starting at 1 they run from (10, 5) and the last
// lies on B.
TEST(DotObjectsTest, EvenStepsFromAOrFromTheFirstStep) {
    kqcore::games::utils::MingameUtils::Objects dots;
    for (int i = 0; i < 10; ++i) dots.push_back(make<qorkit::QORObject>());
    for (int first : {0, 1}) {
        kqcore::games::utils::MingameUtils::dotObjectsFromAToB(dots, QORVector2D(0, 0), QORVector2D(100, 50), false,
                                                               first);
        for (int i = 0; i < 10; ++i) {
            EXPECT_DOUBLE_EQ(dots[static_cast<std::size_t>(i)]->get_position().x, 10.0 * (i + first));
            EXPECT_DOUBLE_EQ(dots[static_cast<std::size_t>(i)]->get_position().y, 5.0 * (i + first));
        }
    }
}

}  // namespace
