// Editing a player from the settings against the fake account service: renaming (with its
// refusals), the guard on players another account looks after, and deleting after a confirmation,
// for a logged-in account and for a purely local one.
#include "VuzWorldFixture.h"

#include "kqcore/net/WebUtils.h"
#include "vuz/ErrorCode.h"
#include "vuz/ScreenChangePlayerName.h"
#include "vuz/ScreenEditPlayer.h"
#include "vuz/ScreenSettings.h"

using kqcore::net::WebUtils;
using qorkit::Dynamic;
using vuz::ErrorCode;
using vuz::ScreenEditPlayer;
using vuztest::WorldFixture;

namespace {

class PlayerEdit : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        vuz::VuzWorld::launchShown() = true;
    }
    // Ann's account with Zoe and Max on the service, logged in on this device.
    void loggedIn() {
        Dynamic ann = service.addUser("ann@example.com", "secret12");
        service.addPlayer(ann.get("guid").toString(), "Zoe");
        service.addPlayer(ann.get("guid").toString(), "Max");
        start();
        world->handleUserLogin(std::string("ann@example.com"), std::string("secret12"), false);
        settle();
        ASSERT_TRUE(WebUtils::userIsLoggedIn(world->curUser));
    }
    Dynamic playerNamed(const std::string& name) const {
        Dynamic players = world->curUser.get("players");
        for (std::size_t i = 0; i < players.size(); ++i)
            if (players[i].get("name").toString() == name) return players[i];
        return Dynamic();
    }
    void editPlayer(const std::string& name) {
        world->transitionToSettings();
        settle();
        world->transitionToEditPlayer(playerNamed(name), world->curUser);
        settle();
        ASSERT_EQ(topId(), ScreenEditPlayer::ID);
    }
    static std::string message(int code) { return vuz::VuzUtils::getMessageForError(code).value_or("?"); }
};

TEST_F(PlayerEdit, RenameGoesToTheServiceOrIsRefused) {
    loggedIn();
    const std::string zoeGuid = playerNamed("Zoe").get("guid").toString();
    const std::string path = "/api/v2/app/players/" + zoeGuid;
    struct Case {
        std::string name;
        bool serviceRefuses;
        int error;
    };
    const Case cases[] = {
        {"Max", false, ErrorCode::PLAYER_NAME_TAKEN},  // another player of this account
        {"", false, ErrorCode::PLAYER_NAME_LENGTH},
        {"Bea", true, ErrorCode::PLAYER_NAME_TAKEN},   // the service says no
    };
    for (const Case& c : cases) {
        service.setFailure(path, c.serviceRefuses ? kqtest::FakeAccountService::Failure::ErrorWithPath
                                                  : kqtest::FakeAccountService::Failure::None);
        editPlayer("Zoe");
        press(ScreenEditPlayer::BTN_ID_CHANGE_NAME);
        settle();
        ASSERT_EQ(topId(), vuz::ScreenChangePlayerName::ID);
        type(vuz::ScreenChangePlayerName::TXT_ID_NAME, c.name);
        press(vuz::ScreenChangePlayerName::BTN_ID_OK);
        settle();
        EXPECT_NE(alertText().find(message(c.error)), std::string::npos) << c.name;
        EXPECT_FALSE(world->ui()->get_loading()) << c.name;
        world->ui()->dismissModal();
        settle();
    }
    EXPECT_EQ(requests("PUT " + path), 1) << "only the name the account allows was sent";
    EXPECT_EQ(service.player(zoeGuid).get("name").toString(), "Zoe");

    service.setFailure(path, kqtest::FakeAccountService::Failure::None);
    const std::size_t saves = delegate->saved.size();
    editPlayer("Zoe");
    press(ScreenEditPlayer::BTN_ID_CHANGE_NAME);
    settle();
    type(vuz::ScreenChangePlayerName::TXT_ID_NAME, "Bea");
    press(vuz::ScreenChangePlayerName::BTN_ID_OK);
    settle();
    EXPECT_EQ(service.player(zoeGuid).get("name").toString(), "Bea");
    EXPECT_TRUE(playerNamed("Bea").isObject());
    EXPECT_GT(delegate->saved.size(), saves);
    EXPECT_EQ(topId(), vuz::ScreenSettings::ID);
    EXPECT_FALSE(world->ui()->get_loading());
}

TEST_F(PlayerEdit, APlayerAnotherAccountLooksAfterCannotBeRenamedHere) {
    loggedIn();
    playerNamed("Max").set("main_guardian_guid", "someone-else");
    editPlayer("Max");
    press(ScreenEditPlayer::BTN_ID_CHANGE_NAME);
    settle();
    EXPECT_EQ(topId(), ScreenEditPlayer::ID);
    EXPECT_NE(alertText().find(message(ErrorCode::PLAYER_NOT_EDITABLE)), std::string::npos);
}

TEST_F(PlayerEdit, DeletingAsksFirstThenRemovesThePlayerEverywhere) {
    loggedIn();
    const std::string zoeGuid = playerNamed("Zoe").get("guid").toString();
    editPlayer("Zoe");
    press(ScreenEditPlayer::BTN_ID_DELETE);
    settle();
    EXPECT_NE(alertText().find("Are you sure you want to delete Zoe?"), std::string::npos);
    pressModalButton(1);  // Cancel
    settle();
    EXPECT_FALSE(world->ui()->currentModal());
    EXPECT_TRUE(playerNamed("Zoe").isObject());
    EXPECT_EQ(requests("DELETE /api/v2/app/players/"), 0);

    press(ScreenEditPlayer::BTN_ID_DELETE);
    settle();
    pressModalButton(0);  // Delete
    settle();
    EXPECT_EQ(requests("DELETE /api/v2/app/players/" + zoeGuid), 1);
    EXPECT_TRUE(service.player(zoeGuid).isNull());
    EXPECT_FALSE(playerNamed("Zoe").isObject());
    EXPECT_TRUE(playerNamed("Max").isObject());
    EXPECT_TRUE(delegate->saved.back().sameAs(world->curUser));
    EXPECT_EQ(topId(), vuz::ScreenSettings::ID);
    EXPECT_FALSE(world->ui()->get_loading());
}

TEST_F(PlayerEdit, ALocalAccountDeletesWithoutTheService) {
    Dynamic local = WebUtils::createUser();
    local.set("user_type", 2);
    WebUtils::addPlayerToUser(local, WebUtils::createPlayer("Zoe", local.get("guid")));
    start(local);
    editPlayer("Zoe");
    press(ScreenEditPlayer::BTN_ID_DELETE);
    settle();
    pressModalButton(0);
    settle();
    EXPECT_FALSE(playerNamed("Zoe").isObject());
    EXPECT_EQ(requests("/players/"), 0);
    EXPECT_EQ(topId(), vuz::ScreenSettings::ID);
}

// A name of 300 letters from the user file is asked about on one line of the question, cut, not
// run across the screen.
TEST_F(PlayerEdit, TheQuestionBeforeDeletingFitsALongName) {
    std::string longName;
    for (int i = 0; i < 300; ++i) longName += char('a' + i % 26);
    Dynamic local = WebUtils::createUser();
    local.set("user_type", 2);
    WebUtils::addPlayerToUser(local, WebUtils::createPlayer(longName, local.get("guid")));
    start(local);
    editPlayer(longName);
    press(ScreenEditPlayer::BTN_ID_DELETE);
    settle();
    EXPECT_NE(alertText().find("Are you sure you want to delete abcdef"), std::string::npos);
    EXPECT_NE(alertText().find("\u2026? You can't undo this action."), std::string::npos);
    std::function<void(qorkit::QORObject*)> walk = [&](qorkit::QORObject* o) {
        if (auto* t = dynamic_cast<qorkit::text::QORText*>(o)) {
            for (const auto& line : t->textVisual->lineMetrics) EXPECT_LE(line->width, t->get_textWidth()) << line->string;
        }
        for (int i = 0; o->children && o->children->get(i); ++i) walk(o->children->get(i));
    };
    ASSERT_TRUE(world->ui()->currentModal());
    walk(world->ui()->currentModal()->obj.get());
}

}  // namespace
