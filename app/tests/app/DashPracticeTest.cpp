// Each dash game started from practice's single-minigame chapter is played to its end by taps, right
// and wrong, then hands back to the front end it was launched from.
#include "AppFixture.h"

#include "kqapp/SingleGameChapter.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/games/dash/DashWorld.h"
#include "kqcore/games/dash/DashWorldFlower.h"
#include "kqcore/games/dash/DashWorldLava.h"
#include "kqcore/games/dash/Pad.h"
#include "kqcore/world/MonsterController.h"
#include "kqtest/InputInjector.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORGame.h"

using namespace kqapp_test;
using kqapp::App;
using kqcore::games::dash::DashWorld;
using kqcore::games::dash::Pad;

namespace {

class DashPractice : public AppTest, public ::testing::WithParamInterface<bool> {
protected:
    DashWorld* dash() const { return dynamic_cast<DashWorld*>(app->world.get()); }
    // Three game steps to a drawn frame: input is read between steps, so a press lands within it.
    bool runUntil(int state, double seconds = 20) {
        for (int i = 0; i < static_cast<int>(seconds * 20) && dash() && dash()->state != state; ++i)
            stepper->frame(3.0 / 60);
        return dash() && dash()->state == state;
    }
    void tap(const qorkit::QORObject& target) {
        qorkit::geom::QORVector2D at;
        dash()->camera->worldToViewport(target.get_position(), at);
        input->mouseDown(at.x, at.y);
        stepper->frame(3.0 / 60);  // a touch is read while it is held: between this frame's steps
        input->mouseUp(at.x, at.y);
        stepper->frame();
    }
    Pad* pad(bool right) const {
        for (const Ref<Pad>& p : dash()->_pads)
            if (p->correctPad == right && p->getState() != Pad::STATE_COMPLETE) return p.get();
        return nullptr;
    }
    void waitForControl() {
        for (int i = 0; i < 40 && !dash()->_monsterController->get_userControlled(); ++i) stepper->frame(3.0 / 60);
    }
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        for (const std::string& line : logLines)
            for (const char* name : {"minigame_started", "minigame_completed", "minigame_cancelled"})
                if (line.find(std::string("\"") + name + "\"") != std::string::npos) out.push_back(line);
        return out;
    }
    std::unique_ptr<kqtest::InputInjector> input;
};

TEST_P(DashPractice, PlayedToItsEndAndBackToTheFrontEnd) {
    const auto& record = GetParam() ? kqcore::games::dash::DashWorldFlower::DATA() : kqcore::games::dash::DashWorldLava::DATA();
    startApp();
    input = std::make_unique<kqtest::InputInjector>(stepper->stage(), &stepper->host());
    app->analytics->verbose = true;
    app->analytics->logEventsToConsole = true;
    const std::size_t frontEndsBefore = frontEnds.size();
    Dynamic user = userWithPlayer();
    Dynamic gpcs = Dynamic::array({Dynamic(kqcore::Phonics::getGPC(std::string("s")))});
    app->vuzLoadGame(user.get("players").get(0), user,
                     Dynamic::object({{"practice_type", 2}, {"gpcs", gpcs}, {"game", Dynamic(record)}}));
    for (int i = 0; i < 40 && !dash(); ++i) stepper->frame(3.0 / 60);
    ASSERT_TRUE(dash());
    EXPECT_TRUE(qorkit::cast<kqapp::SingleGameChapter>(app->get_chapter()));
    EXPECT_EQ(dash()->_gameId, record->id);

    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(runUntil(DashWorld::STATE_WAIT_FOR_TAP)) << round;
        if (round == 1 && pad(false)) {  // one wrong pad: the round is dealt again
            waitForControl();
            tap(*pad(false));
            ASSERT_TRUE(runUntil(DashWorld::STATE_DEAL));
            ASSERT_TRUE(runUntil(DashWorld::STATE_WAIT_FOR_TAP));
        }
        while (Pad* right = pad(true)) {
            ASSERT_TRUE(runUntil(DashWorld::STATE_WAIT_FOR_TAP));
            waitForControl();
            tap(*right);
            for (int i = 0; i < 40 && right->getState() != Pad::STATE_COMPLETE; ++i) stepper->frame(3.0 / 60);
            ASSERT_EQ(right->getState(), Pad::STATE_COMPLETE) << round;
        }
        if (round == 2) break;
        ASSERT_TRUE(runUntil(DashWorld::STATE_PATH_HOPPING, 30)) << round;
        // Pad by pad along the path (only the next one is in view) from the first, where the world
        // puts the monster.
        for (std::size_t next = 1; next < dash()->_pads.size(); ++next) {
            for (int i = 0; i < 40 && (!dash()->_monsterController->get_userControlled() || dash()->activatedPad); ++i)
                stepper->frame(3.0 / 60);
            tap(*dash()->_pads[next]);
            for (int i = 0; i < 40 && dash()->state == DashWorld::STATE_HOP_LANDED; ++i) stepper->frame(3.0 / 60);
        }
        ASSERT_TRUE(runUntil(DashWorld::STATE_ARRIVAL, 2)) << round;
    }
    for (int i = 0; i < 300 && dash(); ++i) stepper->frame(3.0 / 60);
    EXPECT_FALSE(dash());
    EXPECT_EQ(frontEnds.size(), frontEndsBefore + 1);  // the front end that launched the practice

    const auto sent = events();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NE(sent[0].find("minigame_started"), std::string::npos);
    EXPECT_NE(sent[1].find("minigame_completed"), std::string::npos);
    for (const std::string& line : sent) EXPECT_NE(line.find(*record->id), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Themes, DashPractice, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Flower" : "Lava"; });

}  // namespace
