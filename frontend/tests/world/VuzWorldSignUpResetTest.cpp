// The sign-up and password-reset flows against the fake account service, driven through their
// screens: refusals shown in an alert that releases the overlay, a new account, the device's
// anonymous account upgraded with its players, and the reset e-mail with its way back.
#include "VuzWorldFixture.h"

#include "kqcore/net/WebUtils.h"
#include "kqui/Checkbox.h"
#include "vuz/ErrorCode.h"
#include "vuz/ScreenEmailSent.h"
#include "vuz/ScreenLogin.h"
#include "vuz/ScreenResetPassword.h"
#include "vuz/ScreenSignUp.h"

using kqcore::net::WebUtils;
using qorkit::Dynamic;
using vuz::ErrorCode;
using vuztest::WorldFixture;

namespace {

// Marks the launch screen as already shown, so the flows begin without waiting for it.
class SignUpReset : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        vuz::VuzWorld::launchShown() = true;
    }
    // Fetches the alert text from the same table the screens' errors come from, so a change of
    // wording needs no change in the tests.
    static std::string message(int code) { return vuz::VuzUtils::getMessageForError(code).value_or("?"); }
    // Fills in and sends the whole form on a freshly opened sign-up screen, then settles. When it
    // returns, the service has answered or the refusal is on show, and the caller can check at
    // once.
    void signUp(const std::string& email, const std::string& password, bool terms) {
        world->transitionToSignUp(2);
        settle();
        ASSERT_EQ(topId(), vuz::ScreenSignUp::ID);
        type(vuz::ScreenSignUp::TXT_ID_EMAIL, email);
        type(vuz::ScreenSignUp::TXT_ID_PASSWORD, password);
        auto* terms_ = dynamic_cast<kqui::Checkbox*>(
            world->ui()->get_screen()->obj->getChildByName(vuz::ScreenSignUp::CHK_ID_TERMS, true));
        ASSERT_TRUE(terms_);
        // Sets the state outright instead of pressing the box, so the result doesn't depend on how
        // the box starts out.
        terms_->set_selected(terms);
        press(vuz::ScreenSignUp::BTN_ID_OK);
        settle();
    }
};

// Ann is put on the service beforehand so that the third row meets an address already taken.
TEST_F(SignUpReset, SignUpRefusalsAreShownAndReleaseTheOverlay) {
    service.addUser("ann@example.com", "secret12");
    start();
    struct Case {
        std::string email, password;
        bool terms;
        int error;
    };
    // Each row breaks one rule and keeps the others, so the alert can be traced to a single cause:
    // "abc" fails on the password though its address and terms are fine.
    const Case cases[] = {
        {"bea@example.com", "abc", true, ErrorCode::PASSWORD_RULE},
        {"bea@example.com", "secret12", false, ErrorCode::TERMS_NOT_ACCEPTED},
        {"ann@example.com", "secret12", true, ErrorCode::ACCOUNT_EXISTS},
        {"bea-at-example", "secret12", true, ErrorCode::EMAIL_INVALID},
    };
    for (const Case& c : cases) {
        signUp(c.email, c.password, c.terms);
        EXPECT_NE(alertText().find(message(c.error)), std::string::npos) << c.email << " " << c.password;
        EXPECT_FALSE(world->ui()->get_loading());
        EXPECT_EQ(requests("POST /api/v2/app/users"), 0) << "nothing created";
        world->ui()->dismissModal();
        settle();
    }
    // The two local refusals never asked the service.
    EXPECT_EQ(requests("/users/email_check"), 2);
}

// The local record has a player but no account. The single POST counted below covers the start and
// the sign-up together.
TEST_F(SignUpReset, ANewAccountKeepsTheLocalPlayers) {
    Dynamic local = WebUtils::createUser();
    local.set("user_type", 2);
    WebUtils::addPlayerToUser(local, WebUtils::createPlayer("Zoe", local.get("guid")));
    start(local);
    signUp("bea@example.com", "secret12", true);
    EXPECT_EQ(requests("POST /api/v2/app/users"), 1);
    ASSERT_TRUE(WebUtils::userIsLoggedIn(world->curUser));
    EXPECT_EQ(world->curUser.get("email").toString(), "bea@example.com");
    // Reads the service's own copy: Zoe in the current user alone would not show that she was
    // sent.
    Dynamic remote = service.user(world->curUser.get("guid").toString());
    ASSERT_TRUE(remote.isObject());
    ASSERT_EQ(remote.get("players").size(), 1u);
    EXPECT_EQ(remote.get("players")[0].get("name").toString(), "Zoe");
    EXPECT_FALSE(world->ui()->get_loading());
}

// Starting with a type 5 user already creates an anonymous account. Signing up must then put the
// address on that account and keep its guid, not make a second one.
TEST_F(SignUpReset, TheDevicesAnonymousAccountIsUpgradedInPlace) {
    Dynamic anon = WebUtils::createUser();
    anon.set("user_type", 5);
    start(anon);
    ASSERT_TRUE(WebUtils::userIsAnon(world->curUser));
    const std::string guid = world->curUser.get("guid").toString();
    signUp("bea@example.com", "secret12", true);
    EXPECT_EQ(requests("POST /api/v2/app/users"), 1) << "only the anonymous account was ever created";
    EXPECT_EQ(service.user(guid).get("email").toString(), "bea@example.com");
    EXPECT_EQ(world->curUser.get("guid").toString(), guid);
    EXPECT_FALSE(WebUtils::userIsAnon(world->curUser));
    // Logging in with the new address finds the same account.
    world->setCurrentUser(Dynamic());
    // The current user was cleared just before, so the guid found afterwards can come only from
    // this login.
    world->handleUserLogin(std::string("bea@example.com"), std::string("secret12"), false);
    settle();
    EXPECT_EQ(world->curUser.get("guid").toString(), guid);
}

// The table goes from refusals to success, because the accepted address leaves the reset screen
// for the one that says the e-mail was sent.
TEST_F(SignUpReset, ResetAsksForTheEmailAndComesBackToTheLogin) {
    service.addUser("ann@example.com", "secret12");
    start();
    world->transitionToLogin(false, false, std::nullopt, {});
    settle();
    struct Case {
        std::string email;
        int error;  // NONE: the e-mail went
    };
    const Case cases[] = {
        {"not-an-address", ErrorCode::EMAIL_INVALID},
        {"nobody@example.com", ErrorCode::EMAIL_UNKNOWN},
        {"ann@example.com", ErrorCode::NONE},
    };
    for (const Case& c : cases) {
        // The first round starts on the login and has to open the reset screen. When a refusal has
        // left that screen up, the next address is typed straight into it.
        if (topId() != vuz::ScreenResetPassword::ID) {
            press(vuz::ScreenLogin::BTN_ID_FORGOT_PASSWORD);
            settle();
        }
        ASSERT_EQ(topId(), vuz::ScreenResetPassword::ID);
        type(vuz::ScreenResetPassword::TXT_EMAIL_ID, c.email);
        press(0);  // the screen's one button
        settle();
        EXPECT_FALSE(world->ui()->get_loading()) << c.email;
        if (c.error != ErrorCode::NONE) {
            EXPECT_NE(alertText().find(message(c.error)), std::string::npos) << c.email;
            world->ui()->dismissModal();
            settle();
        }
    }
    EXPECT_EQ(requests("/users/reset_password"), 2);
    ASSERT_EQ(topId(), vuz::ScreenEmailSent::ID);
    press(vuz::ScreenEmailSent::BTN_ID_RESEND);  // again: the reset screen in its place
    settle();
    EXPECT_EQ(topId(), vuz::ScreenResetPassword::ID);
    type(vuz::ScreenResetPassword::TXT_EMAIL_ID, "ann@example.com");
    press(0);
    settle();
    // After a second e-mail, one press still leads back to the login where the flow began, not
    // through the earlier reset and sent screens.
    press(vuz::ScreenEmailSent::BTN_ID_BACK_TO_SOURCE);
    settle();
    EXPECT_EQ(topId(), vuz::ScreenLogin::ID);
}

}  // namespace
