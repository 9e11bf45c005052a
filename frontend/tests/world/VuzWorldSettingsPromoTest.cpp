// The settings screen's buttons, the music volume kept when the screen is left, and the
// cross-promotion: each app opened in the store only after the adult check, over https.
#include "VuzWorldFixture.h"

#include "kqcore/Game.h"
#include "kqcore/net/WebUtils.h"
#include "kqui/Slider.h"
#include "nme/net/BrowserLauncher.h"
#include "vuz/Consts.h"
#include "vuz/ScreenAbout.h"
#include "vuz/ScreenClassModeSettings.h"
#include "vuz/ScreenDeleteUser.h"
#include "vuz/ScreenPlayerList.h"
#include "vuz/ScreenPromo.h"
#include "vuz/ScreenSettings.h"

using kqcore::net::WebUtils;
using qorkit::Dynamic;
using vuz::ScreenSettings;
using vuztest::WorldFixture;

namespace {

// Swaps the browser launcher's static spawner for a recorder, so a test reads in `opened` what
// would have gone to the browser and no real one starts.
class SettingsPromo : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        vuz::VuzWorld::launchShown() = true;
        // The address is taken from the last argument of the command line. Returning true tells
        // the launcher that the spawn worked.
        nme::net::BrowserLauncher::setSpawner([this](const std::vector<std::string>& argv, auto) {
            opened.push_back(argv.back());
            return true;
        });
        analytics->logEventsToConsole = true;
    }
    // The spawner holds this fixture's `this` and the music volume is static as well, so both are
    // put back here. Otherwise a later test would call into a destroyed fixture or start at the
    // 0.25 set below.
    void TearDown() override {
        nme::net::BrowserLauncher::setSpawner(nullptr);
        kqcore::Game::musicVolume() = 1;
        WorldFixture::TearDown();
    }
    // Puts Ann and her player on the fake service, starts without a user and logs in through the
    // world, so the current user carries what a real login gives it.
    void loggedIn() {
        Dynamic ann = service.addUser("ann@example.com", "secret12");
        service.addPlayer(ann.get("guid").toString(), "Zoe");
        start();
        world->handleUserLogin(std::string("ann@example.com"), std::string("secret12"), false);
        settle();
        ASSERT_TRUE(WebUtils::userIsLoggedIn(world->curUser));
    }
    std::vector<std::string> opened;
};

// Each round opens the settings again from wherever the last button led. Signing out is tested
// after the table, because it removes the user the other buttons work with.
TEST_F(SettingsPromo, EachSettingsButtonLeadsWhereItSays) {
    loggedIn();
    struct Case {
        int button;
        std::string screen;
    };
    const Case cases[] = {
        {ScreenSettings::BTN_ID_ABOUT, vuz::ScreenAbout::ID},
        {ScreenSettings::BTN_ID_DELETE_USER, vuz::ScreenDeleteUser::ID},
        {ScreenSettings::BTN_ID_EDIT, std::string(vuz::ScreenPlayerList::ID) + "_delete"},
        {ScreenSettings::BTN_ID_HELP, ScreenSettings::ID},  // the help page opens outside
    };
    for (const Case& c : cases) {
        world->transitionToSettings();
        settle();
        ASSERT_EQ(topId(), ScreenSettings::ID);
        press(c.button);
        settle();
        EXPECT_EQ(topId(), c.screen) << c.button;
    }
    // The whole list is compared, so a browser launch by one of the other three buttons would fail
    // here too.
    EXPECT_EQ(opened, std::vector<std::string>{vuz::Consts::URL_HELP});

    world->transitionToSettings();
    settle();
    press(ScreenSettings::BTN_ID_SIGN_OUT);
    settle();
    EXPECT_TRUE(world->curUser.isNull());
    EXPECT_EQ(delegate->signOuts, 1);
    EXPECT_NE(topId(), ScreenSettings::ID);
    EXPECT_EQ(world->ui()->get_stackDepth(), 1) << "signing out starts the front end afresh";
}

TEST_F(SettingsPromo, TheMusicVolumeIsKeptWhenTheScreenIsLeft) {
    loggedIn();
    world->transitionToSettings();
    settle();
    auto* slider = dynamic_cast<kqui::Slider*>(
        world->ui()->get_screen()->obj->getChildByName(ScreenSettings::SLD_ID_MUSIC_VOL, true));
    ASSERT_TRUE(slider);
    slider->set_value(0.25);
    world->ui()->backButtonActivated(nullptr);
    settle();
    EXPECT_NE(topId(), ScreenSettings::ID);
    // The volume has to arrive in two places: the running game's static value and the settings
    // file, which is read back from disk here.
    EXPECT_DOUBLE_EQ(kqcore::Game::musicVolume(), 0.25);
    EXPECT_DOUBLE_EQ(vuz::VuzUtils::loadSettings(dir + "/settings.json").get("music_volume").asFloat(), 0.25);
}

// The class-mode screen returns to a settings panel built anew; it once showed (and then stored)
// the volume from before the adult moved the slider.
TEST_F(SettingsPromo, TheMusicVolumeSurvivesAVisitToTheClassModeSettings) {
    loggedIn();
    world->transitionToSettings();
    settle();
    // A lambda rather than a stored pointer: the settings panel is built anew on the way back, so
    // the slider has to be looked up again in whichever screen is current.
    auto slider = [this] {
        return dynamic_cast<kqui::Slider*>(
            world->ui()->get_screen()->obj->getChildByName(ScreenSettings::SLD_ID_MUSIC_VOL, true));
    };
    ASSERT_TRUE(slider());
    slider()->set_value(0.25);
    world->transitionToClassModeSettings();
    settle();
    ASSERT_EQ(topId(), vuz::ScreenClassModeSettings::ID);
    press(vuz::ScreenClassModeSettings::BTN_ID_OK);
    settle();
    ASSERT_EQ(topId(), ScreenSettings::ID);
    ASSERT_TRUE(slider());
    // Checked before the screen is left, since leaving stores what this new slider shows: a stale
    // position here would end up in the file.
    EXPECT_DOUBLE_EQ(slider()->value, 0.25);
    world->ui()->backButtonActivated(nullptr);
    settle();
    EXPECT_DOUBLE_EQ(vuz::VuzUtils::loadSettings(dir + "/settings.json").get("music_volume").asFloat(), 0.25);
}

TEST_F(SettingsPromo, AnAppOpensInTheStoreOnlyPastTheAdultCheck) {
    start();
    const std::string below = topId();
    world->transitionToPromo(vuz::VuzWorld::promoItems());
    settle();
    ASSERT_EQ(topId(), vuz::ScreenPromo::ID);
    // Offset 1 from the first item's button is the entry `promoItems()[1]`, whose address is
    // compared below.
    press(vuz::ScreenPromo::BTN_ID_FIRST_ITEM + 1);  // the second app
    settle();
    for (int digit : {2, 0, 2, 0}) press(digit);  // a child's year: refused
    stepper->frames(90);
    EXPECT_EQ(topId(), "adult_check");
    EXPECT_TRUE(opened.empty());

    // The refused year left the adult check up, so the right answer goes into the same check and
    // the chosen app is still remembered.
    passAdultCheck();
    stepper->frames(90);  // the store opens after a second behind the overlay
    settle();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], vuz::VuzWorld::promoItems()[1].get("iosUrl").toString());
    EXPECT_EQ(opened[0].rfind("https://", 0), 0u);
    EXPECT_FALSE(world->ui()->get_loading());
    EXPECT_EQ(topId(), vuz::ScreenPromo::ID) << "back where the app was chosen";
    EXPECT_TRUE(logged("cross-promo-bkw"));
    EXPECT_TRUE(logged("cross_promo_success"));
}

}  // namespace
