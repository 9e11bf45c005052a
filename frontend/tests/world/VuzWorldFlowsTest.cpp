#include "VuzWorldFixture.h"

#include "kqcore/net/WebUtils.h"
#include "kqcore/session/WebAuth.h"
#include "kqui/Checkbox.h"
#include "nme/net/BrowserLauncher.h"
#include "platform/SchemeHandlers.h"
#include "qorkit/text/QORText.h"
#include "qorkit/ui/QORTextField.h"
#include "qorkit/ui/QORUIEvent.h"
#include "kqui/Panel.h"
#include "vuz/ScreenDeveloper.h"
#include "vuz/ScreenEditPlayer.h"
#include "vuz/ScreenLogin.h"

using kqcore::net::WebUtils;
using qorkit::Dynamic;
using qorkit::QORObject;
using vuztest::WorldFixture;

namespace {

class Flows : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        vuz::VuzWorld::launchShown() = true;
    }
    Dynamic localUserWithPlayer(const std::string& name) {
        Dynamic user = WebUtils::createUser();
        user.set("user_type", 5);
        WebUtils::addPlayerToUser(user, WebUtils::createPlayer(name, user.get("guid")));
        return user;
    }
    // The developer screen closed with `address` typed as the server's.
    void changeServerOnTheDeveloperScreen(const std::string& address) {
        auto screen = vuz::ScreenDeveloper::_new(world->get_style(), nullptr, settings);
        auto* field = dynamic_cast<qorkit::ui::QORTextField*>(vuz::VuzUtils::getObjectByNameBottomUp(
            screen->getChildByName(vuz::ScreenDeveloper::TXT_SERVER_ADDRESS, true), vuz::ScreenDeveloper::TXT_SERVER_ADDRESS));
        ASSERT_TRUE(field);
        field->set_text(address);
        vuz::ScreenEntry entry;
        entry.obj = screen;
        EXPECT_TRUE(world->handleDeveloperDismissed(entry, true));
    }
    // A purely local user with a player named Zoe, current, then the home login of ann@example.com
    // over it; answers that user.
    Dynamic homeLoginOverALocalUser() {
        Dynamic local = localUserWithPlayer("Zoe");
        settings.set("class_mode", true);  // keeps the start from synchronising the local user
        start(local);
        settings.set("class_mode", false);
        world->handleUserLogin(std::string("ann@example.com"), std::string("secret12"), false);
        settle();
        return local;
    }
};

TEST_F(Flows, HomeLoginStashesThePurelyLocalUser) {
    service.addUser("ann@example.com", "secret12");
    Dynamic local = homeLoginOverALocalUser();
    EXPECT_EQ(vuz::VuzUtils::loadUser(dir + "/local_user.json").get("guid"), local.get("guid"));
    EXPECT_TRUE(WebUtils::userIsLoggedIn(world->curUser));
    EXPECT_FALSE(world->ui()->get_loading());
}

// A step that replaces an account's record on the device (a login to another account, a school
// login, the web login's player, a server change on the developer screen) sends the record's latest
// progress to its account first; when it cannot, the adult chooses between the step and staying.
TEST_F(Flows, AStepOverAnAccountSendsItsLatestProgressFirstOrAsks) {
    Dynamic ann = service.addUser("ann@example.com", "secret12");
    Dynamic bob = service.addUser("bob@example.com", "secret34");
    Dynamic teacher = service.addUser("teacher@example.org", "secret12", 1);
    const std::string kim = service.addPlayer(teacher.get("guid").asString(), "Kim").get("guid").asString();
    const std::string annPath = "/api/v2/app/users/" + ann.get("guid").asString();
    const std::string otherServer = "http://127.0.0.1:9";
    auto kimLoggedIn = [&] { return WebUtils::getPlayerFromUserWithGuid(world->curUser, kim).isObject(); };
    struct Step {
        const char* name;
        const char* question;
        std::function<void()> take;
        std::function<bool()> taken;
    };
    const Step steps[] = {
        {"home login", vuz::VuzWorld::UNSENT_PROGRESS_LOGIN_MESSAGE,
         [&] { world->handleUserLogin(std::string("bob@example.com"), std::string("secret34"), false); },
         [&] { return world->curUser.get("guid").asString() == bob.get("guid").asString(); }},
        {"school login", vuz::VuzWorld::UNSENT_PROGRESS_LOGIN_MESSAGE,
         [&] { world->handlePlayerLogin(std::string("Kim"), std::string("secret12"), std::string("12"), true); },
         kimLoggedIn},
        {"web login's player", vuz::VuzWorld::UNSENT_PROGRESS_LOGIN_MESSAGE,
         [&] {
             Dynamic login;
             // The page's login: the game is handed the player's token only.
             Dynamic body = Dynamic::object({{"player", Dynamic::object({{"player_name", "Kim"}, {"player_password", "secret12"}})}});
             kqcore::net::WebApi2::apiPlayerLogin(api->baseUrl, body, Dynamic(), [&](const Dynamic& p) { login = p; },
                                                  nullptr, nullptr);
             kqtest::pumpUntil([&] { return login.isObject(); });
             world->handleWebAuthResponse(
                 Dynamic::object({{"intent", "logged_in_player"}, {"player_token", login.get("player_token")}}));
         },
         kimLoggedIn},
        {"server change", vuz::VuzWorld::UNSENT_PROGRESS_SERVER_MESSAGE, [&] { changeServerOnTheDeveloperScreen(otherServer); },
         [&] { return world->curUser.isNull() && api->baseUrl == otherServer && settings.get("server_address") == otherServer; }},
    };
    struct Row {
        const char* what;
        bool serviceTakesAnn;
        int answer;  // the modal button pressed when asked: 0 goes on, 1 stays
        bool takenThen;
    };
    const Row rows[] = {
        {"sent first", true, -1, true},
        {"not sent, goes on", false, 0, true},
        {"not sent, stays", false, 1, false},
    };
    for (const Step& step : steps) {
        // Each step's save goes to a player of its own, who has none on the service yet.
        const std::string zoe = service.addPlayer(ann.get("guid").asString(), std::string("Zoe ") + step.name).get("guid").asString();
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(step.name) + ", " + row.what);
            start(logIn("ann@example.com", "secret12"));
            const auto annToken = api->token;
            WebUtils::addSaveToPlayer(WebUtils::getPlayerFromUserWithGuid(world->curUser, zoe),
                                      WebUtils::createSave(std::string("kq1"), 1, std::string(step.name) + row.what));
            service.setFailure(annPath, row.serviceTakesAnn ? kqtest::FakeAccountService::Failure::None
                                                             : kqtest::FakeAccountService::Failure::Status500);
            step.take();
            settle();
            if (row.answer >= 0) {
                EXPECT_NE(alertText().find(step.question), std::string::npos);
                EXPECT_EQ(world->curUser.get("guid").asString(), ann.get("guid").asString()) << "not before the answer";
                pressModalButton(row.answer);
                settle();
            }
            EXPECT_FALSE(world->ui()->get_loading());
            EXPECT_EQ(step.taken(), row.takenThen);
            if (!row.takenThen) {
                EXPECT_EQ(world->curUser.get("guid").asString(), ann.get("guid").asString());
                EXPECT_EQ(api->token, annToken) << "the kept user's token is the client's again";
                EXPECT_EQ(api->baseUrl, service.baseUrl());
                EXPECT_FALSE(settings.get("server_address").isString());
            }
            if (row.serviceTakesAnn) {
                Dynamic sent = service.player(zoe).get("saves");
                ASSERT_EQ(sent.size(), 1u);
                EXPECT_EQ(sent.get(std::size_t(0)).get("raw_data").toString(), std::string(step.name) + row.what);
            }
            service.setFailure(annPath, kqtest::FakeAccountService::Failure::None);
            api->baseUrl = service.baseUrl();
            settings.remove("server_address");
            world->dispose();
            world.reset();
        }
    }
}

// A stash that cannot be written (unreadable, so left as it is) stops the login: the local user
// stays current and stored, the account's token goes from the client, and the adult is told.
TEST_F(Flows, AHomeLoginWhoseLocalUserCannotBeSetAsideStopsAndSaysSo) {
    service.addUser("ann@example.com", "secret12");
    const std::string stash = dir + "/local_user.json";
    std::filesystem::create_directories(stash + "/inside");  // read as a file, it fails
    ASSERT_TRUE(vuz::VuzUtils::loadUser(stash).isNull());
    ASSERT_TRUE(vuz::VuzUtils::isUnreadable(stash));
    Dynamic local = homeLoginOverALocalUser();
    EXPECT_TRUE(world->curUser.sameAs(local));
    EXPECT_TRUE(delegate->saved.back().sameAs(local));
    EXPECT_EQ(api->token, std::nullopt);
    EXPECT_NE(alertText().find("could not be set aside in " + stash), std::string::npos) << alertText();
    EXPECT_FALSE(world->ui()->get_loading());
    EXPECT_TRUE(std::filesystem::is_directory(stash + "/inside"));
}

// A player login of a player already on the device puts the service's record of her in place of
// the device's: her saves of games outside the game ids (a later version's edition) go on in it
// as they are and are not sent, as at a sync, whether she joins the family's user or the one a
// school login makes.
TEST_F(Flows, APlayerLoginKeepsTheDevicesSavesOfOtherGames) {
    const std::string laterSave = R"({"game_id":"kq9","progress":3,"raw_data":"{}","starship":{"fuel":0.75}})";
    Dynamic teacher = service.addUser("teacher@example.org", "secret12", 1);
    const std::string kim = service.addPlayer(teacher.get("guid").asString(), "Kim").get("guid").asString();
    service.addSave(kim, "kq1", 3, "{}");
    struct Case {
        const char* name;
        bool schoolLogin;  // else she is added to the purely local family user
    };
    const Case cases[] = {{"school login", true}, {"added to the family", false}};
    for (const Case& c : cases) {
        Dynamic onDevice = Dynamic::parseJson(service.player(kim).toJson());
        onDevice.get("saves").push(Dynamic::parseJson(laterSave));
        if (c.schoolLogin) onDevice.set("player_token", "an-older-token");
        Dynamic user = WebUtils::createUser();
        user.set("user_type", 5);
        WebUtils::addPlayerToUser(user, onDevice);
        start();
        world->curUser = user;
        world->handlePlayerLogin(std::string("Kim"), std::string("secret12"), std::string("12"), c.schoolLogin);
        settle();
        Dynamic now = WebUtils::getPlayerFromUserWithGuid(world->curUser, kim);
        ASSERT_TRUE(now.isObject()) << c.name;
        EXPECT_FALSE(now.sameAs(onDevice)) << c.name << ": the login's record";
        Dynamic kept = WebUtils::getSaveWithGameId(now.get("saves"), std::string("kq9"));
        ASSERT_TRUE(kept.isObject()) << c.name;
        EXPECT_EQ(kept.toJson(), laterSave) << c.name;
        EXPECT_TRUE(delegate->saved.back().sameAs(world->curUser)) << c.name;
        EXPECT_FALSE(WebUtils::getSaveWithGameId(service.player(kim).get("saves"), std::string("kq9")).isObject()) << c.name;
        world->dispose();
        world.reset();
    }
}

// A player login of a player already on the device settles each of her saves against the login's
// record as a sync would, by the application's comparison: the device's save that is further on,
// or one the service lacks, stays and goes to the service at the next sync; where the service's is
// as far on or further, or the device has none, the service's stays and that sync sends nothing.
// So for a school login, and for a pupil added to the family's user.
TEST_F(Flows, APlayerLoginSettlesTheDevicesSavesAsTheSyncDoes) {
    // As the application's: how far in the game the save is, which its progress field does not tell.
    customCompareFunc = Dynamic([](const std::vector<Dynamic>& args) {
        auto level = [](const Dynamic& save) {
            return Dynamic::parseJson(save.get("raw_data").toString()).get("level").asInt();
        };
        int a = level(args.at(0)), b = level(args.at(1));
        return Dynamic(a == b ? 0 : a > b ? 1 : 2);
    });
    auto rawData = [](int level, const char* side) {
        return Dynamic::object({{"level", level}, {"by", side}}).toJson();
    };
    struct Row {
        const char* name;
        int onDevice, onService;  // her kq1 save's level on each side, 0 for no save
        bool deviceKept;          // else the service's save stays, and the sync sends nothing
    };
    const Row rows[] = {
        {"device ahead", 5, 3, true},       {"service ahead", 3, 5, false},       {"equal", 4, 4, false},
        {"only on the device", 2, 0, true}, {"only on the service", 0, 2, false},
    };
    Dynamic teacher = service.addUser("teacher@example.org", "secret12", 1);
    int n = 0;
    for (const Row& row : rows) {
        for (bool schoolLogin : {true, false}) {  // else she is added to the purely local family user
            const std::string what = std::string(row.name) + (schoolLogin ? ", school login" : ", added to the family");
            const std::string name = "Kim" + std::to_string(++n);
            const std::string kim = service.addPlayer(teacher.get("guid").asString(), name).get("guid").asString();
            if (row.onService) service.addSave(kim, "kq1", 0, rawData(row.onService, "service"));
            Dynamic onDevice = Dynamic::parseJson(service.player(kim).toJson());
            Dynamic deviceSave = WebUtils::getSaveWithGameId(onDevice.get("saves"), std::string("kq1"));
            if (!row.onDevice) {
                onDevice.set("saves", Dynamic::array());
            } else if (deviceSave.isObject()) {
                deviceSave.set("raw_data", rawData(row.onDevice, "device"));
            } else {  // played on the device since its last sync
                Dynamic save = WebUtils::createSave(std::string("kq1"), 0, rawData(row.onDevice, "device"));
                onDevice.get("saves").push(save);
            }
            if (schoolLogin) onDevice.set("player_token", "an-older-token");
            Dynamic user = WebUtils::createUser();
            user.set("user_type", 5);
            WebUtils::addPlayerToUser(user, onDevice);
            start();
            world->curUser = user;
            world->handlePlayerLogin(name, std::string("secret12"), std::string("12"), schoolLogin);
            settle();
            auto keptRaw = [&](const Dynamic& player) {
                Dynamic saves = WebUtils::filterSavesForGameIds(player.get("saves"), Dynamic::array({"kq1"}));
                EXPECT_EQ(saves.size(), 1u) << what;
                return saves.size() ? saves.get(std::size_t(0)).get("raw_data").toString() : std::string();
            };
            const std::string expected =
                row.deviceKept ? rawData(row.onDevice, "device") : rawData(row.onService, "service");
            Dynamic now = WebUtils::getPlayerFromUserWithGuid(world->curUser, kim);
            ASSERT_TRUE(now.isObject()) << what;
            EXPECT_TRUE(now.get("player_token").isString() && now.get("player_token").asString() != "an-older-token")
                << what << ": the login's record";
            EXPECT_EQ(keptRaw(now), expected) << what << ": on the device after the login";
            EXPECT_TRUE(delegate->saved.back().sameAs(world->curUser)) << what;

            const int updates = requests("/player_update/");
            world->syncUser(world->curUser, nullptr);
            settle();
            EXPECT_EQ(requests("/player_update/") - updates, row.deviceKept ? 1 : 0) << what;
            EXPECT_EQ(keptRaw(service.player(kim)), expected) << what << ": on the service after the sync";
            EXPECT_EQ(keptRaw(WebUtils::getPlayerFromUserWithGuid(world->curUser, kim)), expected) << what;
            world->dispose();
            world.reset();
        }
    }
}

TEST_F(Flows, LoginErrorsAreShownAndReleaseTheOverlay) {
    service.addUser("ann@example.com", "secret12");
    start();
    struct Case {
        std::string email, password, message;
    };
    const Case cases[] = {
        {"not-an-address", "x", "Please enter a valid email address."},
        {"ann@example.com", "wrong", "Unrecognised email or password."},
    };
    for (const Case& c : cases) {
        world->handleUserLogin(c.email, c.password, false);
        settle();
        EXPECT_NE(alertText().find(c.message), std::string::npos) << c.email;
        EXPECT_FALSE(world->ui()->get_loading());
        world->ui()->dismissModal();
        settle();
    }
}

TEST_F(Flows, AccountDeletionSendsOneRequestAndForgetsTheAccountAtOnce) {
    Dynamic remote = service.addUser("ann@example.com", "secret12");
    Dynamic user;
    api->userLogin(std::string("ann@example.com"), std::string("secret12"), [&](const Dynamic& u) { user = u; }, nullptr);
    kqtest::pumpUntil([&] { return user.isObject(); });
    auto token = api->token;
    start();
    world->setCurrentUser(user);
    api->token = token;
    world->handleDeleteUser("secret12");
    world->handleDeleteUser("secret12");  // a second tap while the first runs
    EXPECT_TRUE(world->ui()->get_loading());
    settle();
    EXPECT_EQ(requests("DELETE /api/v2/app/users"), 1);

    EXPECT_TRUE(world->curUser.isNull());
    EXPECT_EQ(delegate->signOuts, 1);
    EXPECT_EQ(topId(), "delete_user_confirm");
    EXPECT_FALSE(world->ui()->get_loading());
}

TEST_F(Flows, ClassModeOffKeepsALocalUsersPlayers) {
    Dynamic local = localUserWithPlayer("Zoe");
    settings.set("class_mode", true);
    start(local);
    world->curUser = local;
    auto screen = qorkit::make<QORObject>();
    auto box = qorkit::make<kqui::Checkbox>(40.0, Dynamic());
    box->name = "class_mode";
    box->selected = false;
    screen->addObject(box.get());
    world->handleClassModeFinalise(box.get());
    EXPECT_TRUE(world->curUser.isNull());
    EXPECT_EQ(delegate->signOuts, 1);
    EXPECT_EQ(vuz::VuzUtils::loadUser(dir + "/local_user.json").get("guid"), local.get("guid"));
    EXPECT_FALSE(vuz::VuzUtils::loadSettings(dir + "/settings.json").get("class_mode").asBool());
}

TEST_F(Flows, DeveloperServerAddressIsNeverPlainHttpBeyondThisMachine) {
    start();
    struct Case {
        std::string typed;
        Dynamic stored;  // null: the override stays unset
    };
    const Case cases[] = {
        {"dev.example.com:3000", "https://dev.example.com:3000"},
        {"http://dev.example.com", Dynamic()},
        {"ftp://dev.example.com", Dynamic()},
        {"http://127.0.0.1:3000", "http://127.0.0.1:3000"},
    };
    for (const Case& c : cases) {
        settings.set("server_address", Dynamic());
        api->baseUrl = kqcore::net::WebApi2::PRODUCTION_URL;
        auto screen = vuz::ScreenDeveloper::_new(world->get_style(), nullptr, settings);
        auto* field = dynamic_cast<qorkit::ui::QORTextField*>(
            vuz::VuzUtils::getObjectByNameBottomUp(screen->getChildByName(vuz::ScreenDeveloper::TXT_SERVER_ADDRESS, true),
                                                   vuz::ScreenDeveloper::TXT_SERVER_ADDRESS));
        ASSERT_TRUE(field);
        field->set_text(c.typed);
        vuz::ScreenEntry entry;
        entry.obj = screen;
        EXPECT_TRUE(world->handleDeveloperDismissed(entry, true));
        EXPECT_EQ(settings.get("server_address"), c.stored) << c.typed;
        if (c.stored.isNull()) EXPECT_EQ(api->baseUrl, kqcore::net::WebApi2::PRODUCTION_URL) << c.typed;
        else EXPECT_EQ(api->baseUrl, c.stored.asString()) << c.typed;
    }
}

TEST_F(Flows, WebLoginAnswerWithoutIntentReleasesTheOverlay) {
    start();
    world->startWebAuth(kqcore::session::WebAuth::createLoginCfg(std::string("kq123")));
    EXPECT_TRUE(world->ui()->get_loading());
    world->handleWebAuthResponse(Dynamic::object({{"user_token", "t"}}));
    settle();
    EXPECT_FALSE(world->ui()->get_loading());
    EXPECT_FALSE(world->webAuthRunning());
}

// With no browser to show the web login (no opener at all, or one that finds no browser), the
// adult is told so and gets the in-app form for what they asked, and later sign-ins go in-app too.
TEST_F(Flows, WithoutABrowserTheWebLoginSaysSoAndOpensTheInAppForm) {
    struct Case {
        bool openerStarts;
        bool signUp;
        const char* screen;
    };
    const Case cases[] = {{false, false, "login"}, {true, false, "login"}, {false, true, "sign_up"}, {true, true, "sign_up"}};
    platform::SchemeHandlers::setLookup([](const std::string&) { return true; });
    for (const Case& c : cases) {
        nme::net::BrowserLauncher::setSpawner([&c](const std::vector<std::string>&, nme::net::BrowserLauncher::Ended ended) {
            if (c.openerStarts) ended(false);
            return c.openerStarts;
        });
        start();
        world->startWebAuth(c.signUp ? kqcore::session::WebAuth::createSignUpCfg(std::string("kq123"), 2, std::string("g"))
                                     : kqcore::session::WebAuth::createLoginCfg(std::string("kq123")));
        settle();
        const std::string what = std::string(c.openerStarts ? "opener fails" : "no opener") + (c.signUp ? ", sign-up" : ", login");
        EXPECT_FALSE(world->ui()->get_loading()) << what;
        EXPECT_FALSE(world->webAuthRunning()) << what;
        EXPECT_EQ(alertText().find("No web browser could be opened for signing in."), 0u) << what << ": " << alertText();
        EXPECT_EQ(topId(), c.screen) << what;
        EXPECT_TRUE(world->signsInInApp()) << what;
        world->dispose();
        world.reset();
    }
    nme::net::BrowserLauncher::setSpawner(nullptr);
    platform::SchemeHandlers::setLookup({});
}

// With no program registered for the callback scheme the browser's answer could never come back:
// the adult is told so plainly, before any browser opens, and signs in in the app.
TEST_F(Flows, WithoutAHandlerForTheCallbackTheWebLoginSaysSoAndOpensTheInAppForm) {
    int opened = 0;
    nme::net::BrowserLauncher::setSpawner([&](const std::vector<std::string>&, nme::net::BrowserLauncher::Ended) { return ++opened, true; });
    platform::SchemeHandlers::setLookup([](const std::string&) { return false; });
    for (bool signUp : {false, true}) {
        start();
        world->startWebAuth(signUp ? kqcore::session::WebAuth::createSignUpCfg(std::string("kq123"), 2, std::string("g"))
                                   : kqcore::session::WebAuth::createLoginCfg(std::string("kq123")));
        settle();
        EXPECT_FALSE(world->ui()->get_loading());
        EXPECT_FALSE(world->webAuthRunning());
        EXPECT_EQ(alertText(), "Signing in on the web cannot come back to the game on this computer. Please sign in here instead.");
        EXPECT_EQ(topId(), signUp ? "sign_up" : "login");
        EXPECT_TRUE(world->signsInInApp());
        world->dispose();
        world.reset();
    }
    EXPECT_EQ(opened, 0);
    nme::net::BrowserLauncher::setSpawner(nullptr);
    platform::SchemeHandlers::setLookup({});
}

}  // namespace
