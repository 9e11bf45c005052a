#include "VuzWorldFixture.h"

#include "kqcore/net/WebUtils.h"
#include "platform/NativeBridge.h"
#include "qorkit/ui/QORUIEvent.h"
#include "vuz/ScreenLaunch.h"

using kqcore::net::WebUtils;
using qorkit::Dynamic;
using vuz::ScreenEntry;
using vuztest::WorldFixture;

namespace {

class Session : public WorldFixture {
protected:
    std::vector<std::string> stackIds() const {
        std::vector<std::string> out;
        for (const auto& e : world->ui()->stack()) out.push_back(e->id);
        return out;
    }
    Dynamic userWithPlayer() {
        Dynamic user = WebUtils::createUser();
        user.set("user_type", 5);
        WebUtils::addPlayerToUser(user, WebUtils::createPlayer("Zoe", user.get("guid")));
        return user;
    }
    // The service's account of Ann with her player Zoe, whose guid this returns; `userPath` is the
    // address a sync of the account writes to.
    std::string annWithZoe() {
        vuz::VuzWorld::launchShown() = true;
        Dynamic remote = service.addUser("ann@example.com", "secret12");
        userPath = "/api/v2/app/users/" + remote.get("guid").asString();
        return service.addPlayer(remote.get("guid").asString(), "Zoe").get("guid").asString();
    }
    std::string userPath;
};

// The adult's answers to the question a sign-out with unsent progress asks.
struct SignOutAnswer {
    const char* what;
    int answer;  // the modal button pressed: 0 signs out anyway, 1 stays signed in
    bool signedOut;
};
const SignOutAnswer kSignOutAnswers[] = {{"stays signed in", 1, false}, {"signs out anyway", 0, true}};

TEST_F(Session, FreshStartShowsATransientLaunchThenTheLanding) {
    startDuringTheLaunch();
    EXPECT_EQ(settings.get("session_count").asInt(), 1);
    EXPECT_EQ(vuz::VuzUtils::loadSettings(dir + "/settings.json").get("session_count").asInt(), 1);
    EXPECT_EQ(topId(), "launch");
    EXPECT_EQ(world->ui()->get_screen()->opts, ScreenEntry::SCREEN_OPT_TRANSIENT);
    EXPECT_TRUE(world->ui()->get_screen()->screenComponents.empty());
    EXPECT_TRUE(vuz::VuzWorld::launchShown());
    stepper->frames(180);  // without a user the play button fires by itself
    EXPECT_EQ(topId(), "landing");
    EXPECT_EQ(stackIds(), std::vector<std::string>{"landing"});
}

TEST_F(Session, LaterEntriesGoStraightToThePlayerListWithTheLaunchBelow) {
    vuz::VuzWorld::launchShown() = true;
    start(userWithPlayer());
    EXPECT_EQ(topId(), "player_list");
    EXPECT_EQ(stackIds(), (std::vector<std::string>{"launch", "player_list"}));
    EXPECT_FALSE(world->systemBackButtonActivated());
    settle();
    EXPECT_EQ(topId(), "launch");
}

TEST_F(Session, TheApplicationsMessageComesUpOverTheFirstScreen) {
    vuz::VuzWorld::launchShown() = true;
    Dynamic o = options(userWithPlayer());
    o.set(vuz::FrontEndOptions::ALERT_MESSAGE, "Pebble Path is not ready yet. Please choose another game.");
    o.set(vuz::FrontEndOptions::START_SCREEN_HINT, "players");
    world = qorkit::make<vuz::VuzWorld>(o);
    game->set_world(world);
    settle();
    EXPECT_NE(alertText().find("Pebble Path is not ready yet. Please choose another game."), std::string::npos);
    world->ui()->dismissModal();
    stepper->frames(30);
    EXPECT_EQ(alertText(), "");
    EXPECT_EQ(topId(), "player_list");
}

TEST_F(Session, ClassModeStartsWithTheLoginAndNoLaunch) {
    settings.set("class_mode", true);
    settings.set("class_code", 1234);
    start();
    EXPECT_EQ(topId(), "login");
    EXPECT_FALSE(vuz::VuzWorld::launchShown());
}

TEST_F(Session, ReviewIsAskedOncePerBuildFromTheFourthSession) {
    settings.set("session_count", 3);
    vuz::VuzWorld::launchShown() = false;
    start(userWithPlayer());
    stepper->frames(240);  // the launch screen comes in
    EXPECT_EQ(platform::NativeBridge::storeReviewRequests(), 1);
    EXPECT_EQ(settings.get("last_review_request_build_hash").asString(), std::string(kqcore::BuildInfo::gitHash));
    world->tryReviewRequest();
    EXPECT_EQ(platform::NativeBridge::storeReviewRequests(), 1);
}

// Signing out deletes the device's copy of an account's players: what was played since the last
// synchronisation goes to the account first. While the service cannot take it, the adult is asked,
// and staying signed in keeps it on the device until a later sign-out can send it.
TEST_F(Session, SigningOutSendsTheAccountsLatestProgressFirstAndAsksWhileItCannot) {
    const std::string zoe = annWithZoe();
    for (const SignOutAnswer& row : kSignOutAnswers) {
        SCOPED_TRACE(row.what);
        start(logIn("ann@example.com", "secret12"));
        WebUtils::addSaveToPlayer(WebUtils::getPlayerFromUserWithGuid(world->curUser, zoe),
                                  WebUtils::createSave(std::string("kq1"), 1, std::string(row.what)));
        delegate->signOuts = 0;

        service.setFailure(userPath, kqtest::FakeAccountService::Failure::Status500);
        world->handleSignOut(nullptr);
        settle();
        EXPECT_NE(alertText().find(vuz::VuzWorld::UNSENT_PROGRESS_MESSAGE), std::string::npos);
        EXPECT_EQ(delegate->signOuts, 0) << "nothing goes before the adult answers";
        pressModalButton(row.answer);
        settle();
        EXPECT_EQ(delegate->signOuts, row.signedOut ? 1 : 0);
        EXPECT_EQ(world->curUser.isNull(), row.signedOut);
        if (!row.signedOut) {
            ASSERT_EQ(WebUtils::getPlayerFromUserWithGuid(world->curUser, zoe).get("saves").size(), 1u);
            // Back online, the next sign-out sends the save and asks nothing.
            service.setFailure(userPath, kqtest::FakeAccountService::Failure::None);
            world->handleSignOut(nullptr);
            settle();
            EXPECT_EQ(delegate->signOuts, 1);
            EXPECT_TRUE(world->curUser.isNull());
            EXPECT_EQ(world->ui()->currentModal(), nullptr);
            Dynamic sent = service.player(zoe).get("saves");
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent.get(std::size_t(0)).get("raw_data").toString(), row.what);
        }
        world->dispose();
        world.reset();
    }
}

// A sign-out against a service that does not answer waits SEND_CHANGES_LIMIT seconds behind the
// loading panel, not the requests' own minutes: then the adult is asked, and the service's late
// answer changes nothing of what was chosen.
TEST_F(Session, ASignOutAsksOnceTheServiceHasNotAnsweredWithinItsLimit) {
    const std::string zoe = annWithZoe();
    auto asked = [&] { return alertText().find(vuz::VuzWorld::UNSENT_PROGRESS_MESSAGE) != std::string::npos; };
    for (const SignOutAnswer& row : kSignOutAnswers) {
        SCOPED_TRACE(row.what);
        start(logIn("ann@example.com", "secret12"));
        const Dynamic account = world->curUser;
        WebUtils::addSaveToPlayer(WebUtils::getPlayerFromUserWithGuid(account, zoe),
                                  WebUtils::createSave(std::string("kq1"), 1, std::string(row.what)));
        delegate->signOuts = 0;

        service.setFailure(userPath, kqtest::FakeAccountService::Failure::Stalled);
        world->handleSignOut(nullptr);
        stepper->frames(5);
        stepper->frame(vuz::VuzWorld::SEND_CHANGES_LIMIT - 1);
        stepper->frames(5);
        EXPECT_TRUE(world->ui()->get_loading()) << "within the limit";
        EXPECT_FALSE(asked());
        stepper->frame(1);
        stepper->frames(30);
        EXPECT_TRUE(asked()) << "past the limit";
        EXPECT_FALSE(world->ui()->get_loading());
        EXPECT_EQ(delegate->signOuts, 0) << "nothing goes before the adult answers";
        pressModalButton(row.answer);
        stepper->frames(30);

        service.setFailure(userPath, kqtest::FakeAccountService::Failure::None);  // the late answer
        settle();
        EXPECT_EQ(delegate->signOuts, row.signedOut ? 1 : 0);
        if (row.signedOut) {
            EXPECT_TRUE(world->curUser.isNull());
            EXPECT_TRUE(delegate->saved.back().isNull()) << "the late answer does not bring the user back";
        } else {
            EXPECT_TRUE(world->curUser.sameAs(account)) << "the kept record stays current";
        }
        EXPECT_FALSE(world->ui()->get_loading());
        world->dispose();
        world.reset();
    }
}

TEST_F(Session, SignOutClearsTheUserAndReturnsToTheLanding) {
    vuz::VuzWorld::launchShown() = true;
    start(userWithPlayer());
    world->handleSignOut(nullptr);
    settle();
    EXPECT_TRUE(world->curUser.isNull());
    EXPECT_EQ(delegate->signOuts, 1);
    EXPECT_EQ(topId(), "landing");
}

}  // namespace
