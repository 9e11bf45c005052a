/*
 * Checks how the world reconciles a user record with the fake account service, either through
 * `syncUser` directly or through `start`, which synchronises the user it is given. Most results
 * are compared with `sameAs`, because it matters which record object ends up current and not just
 * what it contains. Refusals and broken answers must leave the local record in use and release the
 * loading overlay. Further tests follow the anonymous account's secret through requests, log and
 * screens, and cover the stash file for local users and the log line for the current user.
 */
#include "VuzWorldFixture.h"

#include "kqcore/net/WebUtils.h"
#include "nme/filesystem/File.h"

using kqcore::net::WebUtils;
using qorkit::Dynamic;
using vuztest::WorldFixture;

namespace {

class UserSync : public WorldFixture {};

// Makes a record without a token, unknown to the service. Type 5 is the one the anonymous tests
// pass; type 2 serves as another kind of local user.
Dynamic localUser(int type) {
    Dynamic user = WebUtils::createUser();
    user.set("user_type", type);
    return user;
}

TEST_F(UserSync, NoUserAnswersAtOnceWithoutOverlay) {
    start();
    int calls = 0;
    // Starts as an object, so the null found below must have been written by the callback.
    Dynamic got = Dynamic::object();
    world->syncUser(Dynamic(), [&](const Dynamic& u, bool) {
        ++calls;
        got = u;
    });
    // Nothing is pumped between the call and this check, so the callback has to have run inside
    // `syncUser`, and exactly once.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(got.isNull());
    EXPECT_FALSE(world->ui()->get_loading());
    EXPECT_TRUE(world->curUser.isNull());
}

TEST_F(UserSync, ClassModeNeverSynchronises) {
    settings.set("class_mode", true);
    start();
    Dynamic anon = localUser(5);
    Dynamic got;
    world->syncUser(anon, [&](const Dynamic& u, bool) { got = u; });
    // The very record passed in comes back at once, and the missing token below shows that no
    // account was made for it.
    EXPECT_TRUE(got.sameAs(anon));
    EXPECT_FALSE(world->syncInProgress());
    EXPECT_TRUE(anon.get("user_token").isNullOrUndefined());
}

TEST_F(UserSync, AnonymousUserIsCreatedOnTheServiceAndBecomesCurrent) {
    Dynamic anon = localUser(5);
    start(anon);
    EXPECT_FALSE(world->syncInProgress());
    EXPECT_FALSE(world->ui()->get_loading());
    ASSERT_TRUE(world->curUser.isObject());
    EXPECT_TRUE(world->curUser.get("user_token").isString());
    EXPECT_TRUE(WebUtils::userIsAnon(world->curUser));
    // The record last handed to the delegate for saving is the current one itself, so the new
    // token is saved with it.
    EXPECT_TRUE(delegate->saved.back().sameAs(world->curUser));
    // The app id that makes the anonymous account's password never reaches the log in full.
    for (const auto& line : log) EXPECT_EQ(line.find(vuztest::kAppId), std::string::npos) << line;
}

// The anonymous account's password comes from the installation's owner-only secret: the secret
// itself goes nowhere, and its password only into the call that creates the account.
TEST_F(UserSync, TheAnonymousSecretReachesNoRequestLogLineOrScreen) {
    // Analytics is pointed at the same fake service so that its posts are among the raw requests
    // searched below, and its console lines are turned on so that they reach `log`.
    analytics->urls = {service.baseUrl() + "/events-log-v2"};
    analytics->logEventsToConsole = true;
    start(localUser(5));
    ASSERT_TRUE(world->curUser.get("user_token").isString());
    const auto secret = nme::filesystem::File::read(dir + "/anon_secret");
    ASSERT_TRUE(secret);
    const std::string password = WebUtils::getPasswordForAnonymousUserWithAppID(*secret);
    // Shows that the password comes from the secret: one derived from the app id, which the about
    // screen displays, would be equal here.
    EXPECT_NE(password, WebUtils::getPasswordForAnonymousUserWithAppID(vuztest::kAppId));

    // The screens that show what the installation is.
    std::string shown;
    // Gathers the text of every text object below `o`, depth first, stopping at the first empty
    // child slot. It is a `std::function` because a lambda held in `auto` could not call itself by
    // name.
    std::function<void(qorkit::QORObject*)> walk = [&](qorkit::QORObject* o) {
        if (auto* t = dynamic_cast<qorkit::text::QORText*>(o))
            if (auto text = t->get_text()) shown += *text + "\n";
        for (int i = 0; o->children && o->children->get(i); ++i) walk(o->children->get(i));
    };
    // The unary plus turns each lambda into a plain function pointer. Without it the three would
    // have three different types and the braced list could not be deduced.
    for (auto open : {+[](vuz::VuzWorld& w) { w.transitionToSettings(); }, +[](vuz::VuzWorld& w) { w.transitionToAbout(); },
                      +[](vuz::VuzWorld& w) { w.transitionToDeveloper(); }}) {
        open(*world);
        settle();
        walk(world->ui()->get_screen()->obj.get());
    }
    // Also proves that the walk finds text at all: with an empty `shown`, the two searches after
    // it would pass for nothing.
    EXPECT_NE(shown.find(vuztest::kAppId), std::string::npos) << "the about screen shows the app id, and may";
    EXPECT_EQ(shown.find(*secret), std::string::npos);
    EXPECT_EQ(shown.find(password), std::string::npos);

    int carriers = 0;
    for (const std::string& request : service.rawRequests()) {
        EXPECT_EQ(request.find(*secret), std::string::npos) << request;
        if (request.find(password) == std::string::npos) continue;
        ++carriers;
        // Cuts the request down to method and path: "POST /api/v2/app/users?a=b" becomes "POST
        // /api/v2/app/users". A login carrying the password would leave ".../users/login" and
        // fail.
        const std::string line = request.substr(0, request.find_first_of("?\n"));
        EXPECT_EQ(line, "POST /api/v2/app/users") << request;
    }
    // Exactly one, not at most one: a count of zero would mean the search cannot recognise the
    // password in a request, and the loop above would have checked nothing.
    EXPECT_EQ(carriers, 1);
    for (const auto& line : log) {
        EXPECT_EQ(line.find(*secret), std::string::npos) << line;
        EXPECT_EQ(line.find(password), std::string::npos) << line;
    }
}

// An anonymous account the older program made (its password derived from the app id) still logs in.
TEST_F(UserSync, TheOlderProgramsAnonymousAccountStillLogsIn) {
    Dynamic existing = service.addUser(WebUtils::getEmailForAnonymousUserWithAppID(vuztest::kAppId),
                                       WebUtils::getPasswordForAnonymousUserWithAppID(vuztest::kAppId), 5);
    Dynamic anon = localUser(5);
    // The flag marks the record as one whose account password derives from the app id. It must be
    // gone after the login, as checked below.
    WebUtils::setObjectIsLegacyAnon(anon, true);
    start(anon);
    ASSERT_TRUE(world->curUser.get("user_token").isString());
    EXPECT_EQ(world->curUser.get("guid").toString(), existing.get("guid").toString());
    EXPECT_FALSE(WebUtils::getObjectIsLegacyAnon(world->curUser));
    EXPECT_EQ(requests("POST /api/v2/app/users/login"), 1);
    // The login's path begins with the same text and is counted here too, so the one request is
    // the login itself; creating an account would make it two.
    EXPECT_EQ(requests("POST /api/v2/app/users"), 1) << "no new account was made";
}

// The world starts without a user, so no synchronisation is running until the first call. The
// second caller gets its own record back before anything is pumped, and that record must not
// replace the first as current.
TEST_F(UserSync, SecondSyncWhileOneRunsAnswersAtOnce) {
    start();
    Dynamic first = localUser(5), second = localUser(5);
    Dynamic firstResult, secondResult;
    world->syncUser(first, [&](const Dynamic& u, bool) { firstResult = u; });
    ASSERT_TRUE(world->syncInProgress());
    world->syncUser(second, [&](const Dynamic& u, bool) { secondResult = u; });
    EXPECT_TRUE(secondResult.sameAs(second));
    settle();
    EXPECT_TRUE(firstResult.sameAs(first));
    EXPECT_TRUE(world->curUser.sameAs(first));
}

TEST_F(UserSync, FailuresKeepTheLocalRecord) {
    using F = kqtest::FakeAccountService::Failure;
    // Every round builds a new world and a new user, so the old world is disposed of and released
    // at the end of the round.
    for (F failure : {F::Status500, F::NotJson, F::EmptyBody}) {
        service.setFailure("/api/v2/app/users", failure);
        Dynamic anon = localUser(5);
        start(anon);
        EXPECT_TRUE(world->curUser.sameAs(anon));
        EXPECT_TRUE(anon.get("user_token").isNullOrUndefined());
        EXPECT_FALSE(world->syncInProgress());
        EXPECT_FALSE(world->ui()->get_loading());
        EXPECT_EQ(delegate->signOuts, 0);
        world->dispose();
        world.reset();
    }
}

// The new id has to agree in the live settings, the API, the delegate and the file on disk. The
// service goes on refusing, yet the delegate hears of one change only, so a refusal does not set
// off a chain of new ids.
TEST_F(UserSync, RefusedAnonymousAccountChangesTheAppId) {
    service.setFailure("/api/v2/app/users", kqtest::FakeAccountService::Failure::ErrorWithoutPath);  // 422
    Dynamic anon = localUser(5);
    start(anon);
    std::string id = settings.get("app_id").asString();
    EXPECT_NE(id, vuztest::kAppId);
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(api->appId, std::optional<std::string>(id));
    EXPECT_EQ(delegate->appIds, std::vector<std::string>{id});
    EXPECT_EQ(vuz::VuzUtils::loadSettings(dir + "/settings.json").get("app_id").asString(), id);
    EXPECT_TRUE(world->curUser.sameAs(anon));
    for (const auto& line : log) EXPECT_EQ(line.find(id), std::string::npos) << line;
}

TEST_F(UserSync, LoggedInUserIsMergedWithTheServiceCopy) {
    Dynamic remote = service.addUser("ann@example.com", "secret12");
    service.addPlayer(remote.get("guid").asString(), "Zoe");
    Dynamic loggedIn;
    // Logs in through the API before a world exists, so that `start` receives a record that
    // already has its token. The answer arrives only while the loop below pumps.
    api->userLogin(std::string("ann@example.com"), std::string("secret12"), [&](const Dynamic& u) { loggedIn = u; }, nullptr);
    kqtest::pumpUntil([&] { return loggedIn.isObject(); });
    ASSERT_TRUE(loggedIn.isObject());
    start(loggedIn);
    ASSERT_TRUE(world->curUser.isObject());
    // One player: merging the two records must neither lose Zoe nor list her twice.
    EXPECT_EQ(WebUtils::getPlayerCountForUser(world->curUser), 1);
    EXPECT_EQ(delegate->signOuts, 0);
}

// The user that may be stashed comes last, as the two checks before it rely on the file not being
// there. The pupil has no user token of his own; a player's token is enough to keep him out.
TEST_F(UserSync, StashKeepsOnlyPurelyLocalUsers) {
    std::string path = dir + "/local_user.json";
    Dynamic withToken = localUser(2);
    withToken.set("user_token", "t");
    vuz::VuzWorld::stashUserIfAppropriate(withToken, path);
    EXPECT_TRUE(vuz::VuzUtils::loadUser(path).isNull());
    Dynamic pupil = localUser(5);
    WebUtils::addPlayerToUser(pupil, Dynamic::object({{"guid", "p"}, {"player_token", "pt"}}));
    vuz::VuzWorld::stashUserIfAppropriate(pupil, path);
    EXPECT_TRUE(vuz::VuzUtils::loadUser(path).isNull());
    Dynamic local = localUser(5);
    vuz::VuzWorld::stashUserIfAppropriate(local, path);
    EXPECT_EQ(vuz::VuzUtils::loadUser(path).get("guid"), local.get("guid"));
}

TEST_F(UserSync, CurrentUserLogLine) {
    start();
    world->setCurrentUser(Dynamic::object({{"guid", "g1"}}));
    // The record holds nothing but a guid, and the line then gives -1 as the ID.
    EXPECT_TRUE(logged("[VUZ] Current user is now g1 (ID -1)"));
    world->setCurrentUser(Dynamic());
    EXPECT_TRUE(logged("[VUZ] Current user is now null"));
}

}  // namespace
