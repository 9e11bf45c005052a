// Every screen builds at its width from the front-end style, and pressing each of its elements
// reports exactly the ids the world's handlers expect, nothing else. Each screen also leaves its
// picture in the contact sheet.
#include "ScreenFixture.h"

#include "vuz/ScreenAbout.h"
#include "vuz/ScreenChooseUserType.h"
#include "vuz/ScreenJoin.h"
#include "vuz/ScreenLanding.h"
#include "vuz/ScreenLandingSchoolsFree.h"
#include "vuz/ScreenUpdatePrompt.h"
#include "vuz/ScreenAddExistingPlayer.h"
#include "vuz/ScreenAdultCheck.h"
#include "vuz/ScreenChangePlayerName.h"
#include "vuz/ScreenChooseGame.h"
#include "vuz/ScreenClassModeSettings.h"
#include "vuz/ScreenConfirmPassword.h"
#include "vuz/ScreenCreatePlayer.h"
#include "vuz/ScreenDeleteUser.h"
#include "vuz/ScreenDeleteUserConfirm.h"
#include "vuz/ScreenDeveloper.h"
#include "vuz/ScreenEditPlayer.h"
#include "vuz/ScreenEmailSent.h"
#include "vuz/ScreenLogin.h"
#include "vuz/ScreenPlayerList.h"
#include "vuz/ScreenPracticeAdventureOptions.h"
#include "vuz/ScreenPracticeModeSelect.h"
#include "vuz/ScreenPromo.h"
#include "vuz/ScreenResetPassword.h"
#include "vuz/ScreenSettings.h"
#include "vuz/ScreenSignUp.h"

#include <gtest/gtest.h>

using namespace qorkit;
using namespace vuz;

namespace {

using Listener = std::function<void(ui::QORUIEvent*)>;
using Build = std::function<Ref<kqui::Panel>(const Dynamic& style, const Listener& listener)>;

// Checks the front-end screens from one table: each row says how to build a screen, how wide it
// must be and which ids its elements report. The single test goes through the rows, builds each
// screen with the fixture's recorder as listener, takes its picture, presses everything and
// compares the ids. A new screen or option needs just a new row, with small helpers supplying the
// data that some screens ask for.
struct Screen {
    // Labels the failures and also names the picture file, so two rows with the same name would
    // write to the same picture.
    const char* name;
    // Called by the test rather than when the table is made, because the style and the recorder
    // belong to the running fixture.
    Build build;
    double width;
    // As a set it ignores order and repeats: an element that reports twice still passes. An empty
    // set means that pressing everything must report nothing. The recorder notes -1 for an event
    // without a target, and since no row lists -1, such an event fails the test.
    std::set<int> ids;
};

// Makes n distinct players: players(2) gives P0 with guid g0 and P1 with guid g1.
Dynamic players(int n) {
    Dynamic list = Dynamic::array();
    for (int i = 0; i < n; ++i)
        list.push(Dynamic::object({{"name", "P" + std::to_string(i)}, {"guid", "g" + std::to_string(i)}}));
    return list;
}

// Three editions, each with its own logo path built from its id, for example
// app/assets/vuz/logo_kq1.png.
Dynamic editions() {
    Dynamic list = Dynamic::array();
    for (const char* id : {"kq1", "kq2", "kq3"})
        list.push(Dynamic::object({{"id", id},
                                   {"logo_path", std::string("app/assets/vuz/logo_") + id + ".png"},
                                   {"info", "About this edition."},
                                   {"more", "More about it."}}));
    return list;
}

// Four items, the first of which has the id that the promo row also passes to the screen. That row
// expects just three ids, 11 to 13, so one of the four items must not report.
Dynamic promoItems() {
    Dynamic items = Dynamic::array();
    for (const char* id : {"kq123", "a", "b", "c"})
        items.push(Dynamic::object({{"id", id}, {"imgPath", "kqoog/assets/icon_join_sync.png"}, {"desc", id}}));
    return items;
}

// Some screens appear in several rows with different options, because the options change which ids
// exist: landing reports 10, 11 and 12, but with the extra true argument 12 must be gone.
const std::vector<Screen>& screens() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // good. The lambdas capture nothing and take all they need as arguments.
    static const std::vector<Screen> all = {
        {"landing", [](auto& s, auto& l) { return ScreenLanding::_new(s, l); }, 990, {10, 11, 12}},
        {"landing_hidden", [](auto& s, auto& l) { return ScreenLanding::_new(s, l, true); }, 990, {10, 11}},
        {"landing_schools_free", [](auto& s, auto& l) { return ScreenLandingSchoolsFree::_new(s, l); }, 1120,
         {10, 11, 12, 13}},
        {"join", [](auto& s, auto& l) { return ScreenJoin::_new(s, l); }, 1120, {10}},
        {"choose_user_type", [](auto& s, auto& l) { return ScreenChooseUserType::_new(s, l); }, 1120,
         {30, 31, 32, 33, 34}},
        {"update_prompt", [](auto& s, auto& l) { return ScreenUpdatePrompt::_new(s, false, l); }, 990, {1, 2}},
        {"update_prompt_forced", [](auto& s, auto& l) { return ScreenUpdatePrompt::_new(s, true, l); }, 990, {1}},
        {"login", [](auto& s, auto& l) { return ScreenLogin::_new(s, false, 0, l); }, 990, {40, 41, 42}},
        {"login_class_mode", [](auto& s, auto& l) { return ScreenLogin::_new(s, true, 1234, l); }, 990, {41}},
        {"sign_up", [](auto& s, auto& l) { return ScreenSignUp::_new(s, l); }, 990, {50, 51, 52}},
        {"adult_check", [](auto& s, auto& l) { return ScreenAdultCheck::_new(s, l, nullptr); }, 1120, {}},
        {"reset_password", [](auto& s, auto& l) { return ScreenResetPassword::_new(s, l); }, 990, {0}},
        {"email_sent", [](auto& s, auto& l) { return ScreenEmailSent::_new(s, l, std::nullopt); }, 990, {10, 11}},
        {"settings", [](auto& s, auto& l) { return ScreenSettings::_new(s, l, nullptr); }, 990, {3, 4}},
        {"settings_all",
         [](auto& s, auto& l) {
             // With all three options on, the expected ids grow from 3 and 4, as in the plain
             // settings row, to 1 through 6.
             return ScreenSettings::_new(s, l, Dynamic::object({{"includePlayerControls", true},
                                                                {"includesClassMode", true},
                                                                {"includeSignOut", true}}));
         },
         990,
         {1, 2, 3, 4, 5, 6}},
        {"class_mode_settings", [](auto& s, auto& l) { return ScreenClassModeSettings::_new(s, true, 42, l); }, 990,
         {1}},
        {"delete_user", [](auto& s, auto& l) { return ScreenDeleteUser::_new(s, l); }, 990, {1, 2, 3}},
        {"confirm_password", [](auto& s, auto& l) { return ScreenConfirmPassword::_new(s, l, std::nullopt); }, 990,
         {1, 2}},
        {"delete_user_confirm", [](auto& s, auto& l) { return ScreenDeleteUserConfirm::_new(s, l); }, 990, {1}},
        {"about", [](auto& s, auto& l) { return ScreenAbout::_new(s, l, false, Dynamic::object()); }, 1120, {}},
        {"about_developer", [](auto& s, auto& l) { return ScreenAbout::_new(s, l, true, Dynamic::object()); }, 1120,
         {1}},
        {"developer", [](auto& s, auto& l) { return ScreenDeveloper::_new(s, l, Dynamic::object()); }, 1300, {0}},
        {"promo", [](auto& s, auto& l) { return ScreenPromo::_new(s, promoItems(), std::string("kq123"), l); }, 1300,
         {11, 12, 13}},
        {"practice_mode_select", [](auto& s, auto& l) { return ScreenPracticeModeSelect::_new(s, l); }, 1120,
         {43, 44}},
        {"adventure_options", [](auto& s, auto& l) { return ScreenPracticeAdventureOptions::_new(s, l); }, 990,
         {1, 2, 3}},
        {"create_player", [](auto& s, auto& l) { return ScreenCreatePlayer::_new(s, l); }, 990, {60, 62}},
        {"create_player_existing", [](auto& s, auto& l) { return ScreenCreatePlayer::_new(s, l, true); }, 990,
         {60, 61}},
        {"add_existing_player", [](auto& s, auto& l) { return ScreenAddExistingPlayer::_new(s, l); }, 990, {70, 71}},
        {"edit_player",
         [](auto& s, auto& l) { return ScreenEditPlayer::_new(s, l, Dynamic::object({{"name", "Ann"}})); },
         990,
         {1, 3}},
        {"edit_player_stage",
         [](auto& s, auto& l) { return ScreenEditPlayer::_new(s, l, Dynamic::object({{"name", "Ann"}}), true); },
         990,
         {1, 2, 3}},
        {"change_player",
         [](auto& s, auto& l) { return ScreenChangePlayerName::_new(s, l, Dynamic::object({{"name", "Ann"}})); },
         990,
         {60}},
        {"choose_game",
         [](auto& s, auto& l) { return ScreenChooseGame::_new(s, l, editions()); },
         1120,
         {0, 1, 2, 10, 11, 12}},
        {"player_list",
         [](auto& s, auto& l) {
             // Two players and an add button: each player reports its place in the list, 0 and 1,
             // and 1000 is the one id beyond those.
             return ScreenPlayerList::_new(s, l, Dynamic::object({{"players", players(2)}}), nullptr,
                                           Dynamic::object({{"gameIds", Dynamic::array({"kq1"})},
                                                            {"addPlayerButton", true}}));
         },
         1500,
         {0, 1, 1000}},
        {"player_list_names",
         [](auto& s, auto& l) {
             // The same screen with nine players and no options is narrower, 990 instead of 1500.
             // Here the players themselves must report nothing, and 1001 is the one id expected.
             return ScreenPlayerList::_new(s, l, Dynamic::object({{"players", players(9)}}), nullptr, nullptr);
         },
         990,
         {1001}},
    };
    return all;
}

// Adds nothing to the shared fixture; it gives the test its own suite name.
class ScreenButtons : public screentest::ScreenFixture {};

TEST_F(ScreenButtons, EachScreenReportsExactlyItsIds) {
    for (const Screen& screen : screens()) {
        // All screens run within one test and share this list, so ids left from the previous
        // screen would count against the next.
        reported.clear();
        Ref<kqui::Panel> panel = screen.build(style, recorder());
        // Stops the whole test, since a null panel can't be used below. The width and id checks
        // merely record a failure, so the remaining screens still run.
        ASSERT_TRUE(panel) << screen.name;
        // Read before shoot(), which scales the panel to fit the stage.
        EXPECT_DOUBLE_EQ(panel->get_width(), screen.width) << screen.name;
        // Also puts the panel into the world and runs some frames, so the presses below act on a
        // screen that has already been shown.
        shoot(screen.name, *panel);
        // Activates buttons and sends a release to other elements that have a listener. Text
        // fields and sliders are passed over, so any id they might report is not covered here.
        pressAll(*panel);
        EXPECT_EQ(reportedSet(), screen.ids) << screen.name;
        // shoot() captures the whole stage, so a panel left standing would appear in the next
        // screen's picture.
        panel->kill();
    }
}

}  // namespace
