// The three-edition world: a new player chooses an edition, then makes a monster, and only then
// is finalised (with no save made before the edition is known); practice hands its options to
// the application and refuses a choice without letter-sounds.
#include "VuzWorldFixture.h"

#include "kqcore/Content.h"
#include "kqcore/Phonics.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/net/WebUtils.h"
#include "kqcore/phonics/GPCData.h"
#include "kqui/Button.h"
#include "kqcore/monster/MonsterData.h"
#include "kqui/CustomiseMonster.h"
#include "kqui/RectButton.h"
#include "qorkit/text/QORTextVisual.h"
#include "qorkit/ui/QORUIEvent.h"
#include "vuz/FrontEndController.h"
#include "vuz/KQ123VuzWorld.h"
#include "vuz/ScreenCreateMonster.h"
#include "vuz/ScreenCreatePlayer.h"
#include "vuz/ScreenPlayerList.h"
#include "vuz/ScreenEntry.h"
#include "vuz/VuzUtils.h"

using namespace qorkit;
using kqcore::net::WebUtils;
using vuz::KQ123VuzWorld;

namespace {

// Puts a KQ123VuzWorld into the running game for each test. kq and the inherited world point to
// the same object, the first with the type these tests need.
class KQ123World : public vuztest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // This flag belongs to the class and not to one world, so it is set for each test before
        // the world is made.
        vuz::VuzWorld::launchShown() = true;
        kqcore::Content::init();
        kq = make<KQ123VuzWorld>(options(WebUtils::createUser()));
        world = kq;
        game->set_world(world);
        settle();
    }
    void TearDown() override {
        // kq is a second reference to the world. It is dropped first so that it does not keep the
        // world alive through the base teardown and the reset of the content after it.
        kq.reset();
        WorldFixture::TearDown();
        kqcore::Content::resetForTests();
    }
    // Presses the button with that id on the top screen, as a finger would.
    void press(int id) {
        QORObject* b = kq->ui()->get_screen()->obj->getChildByIndex(id, true);
        // A failed ASSERT leaves just this helper, not the test, so the tests look at topId after
        // a press that should change the screen.
        ASSERT_TRUE(dynamic_cast<kqui::Button*>(b)) << topId() << " " << id;
        dynamic_cast<kqui::Button*>(b)->activate();
        stepper->frames(40);
    }
    // Counts waiting modals and the one on show, so a message counts whether or not another is in
    // front of it.
    int modals() const { return int(kq->ui()->queuedModalCount()) + (kq->ui()->currentModal() ? 1 : 0); }
    // Gives null for an unknown token, so callers check the result before using it.
    Ref<kqcore::phonics::GPCData> gpc(const std::string& token) {
        for (const auto& g : kqcore::Phonics::gpcs())
            if (g->token == token) return g;
        return nullptr;
    }
    Ref<KQ123VuzWorld> kq;
};

TEST_F(KQ123World, ANewPlayerChoosesAnEditionThenAMonsterThenIsFinalised) {
    Dynamic player = WebUtils::createPlayer("Ann", Dynamic());
    kq->tryFinalisePlayer(kq->curUser, player);
    stepper->frames(40);
    ASSERT_EQ(topId(), "choose_game");
    EXPECT_EQ(player.get("saves").size(), 0u) << "no save before an edition is chosen";

    // "More" on the second card shows its long text; its tick chooses the second edition.
    int before = modals();
    press(11);
    EXPECT_EQ(modals(), before + 1);
    kq->ui()->dismissCurModal();
    stepper->frames(40);
    press(1);
    ASSERT_EQ(topId(), "create_monster");
    // Edition and save are recorded as soon as the edition is chosen, before there is a monster.
    EXPECT_EQ(player.get("current_game_id").asString(), "kq2");
    ASSERT_EQ(player.get("saves").size(), 1u);
    // This is a handle on the player's own save, not a copy. It is not fetched again after the
    // confirmation, so the later check passes only if the monster is written into this same
    // record.
    Dynamic save = player.get("saves").get(size_t(0));
    EXPECT_EQ(save.get("game_id").asString(), "kq2");
    EXPECT_TRUE(save.get("monster_appearance").isNullOrUndefined());

    auto* view = dynamic_cast<kqui::CustomiseMonster*>(vuz::VuzUtils::getObjectByNameBottomUp(
        kq->ui()->get_screen()->obj.get(), vuz::ScreenCreateMonster::CUSTOMISE_MONSTER_UI_NAME));
    ASSERT_TRUE(view);
    // Taken before confirming, so that the expected text describes the monster as it was on view.
    std::string archive = view->monsterData->archive();
    // Calls the view's callback directly, in place of a press on its confirm button.
    view->onConfirm(view->monsterData);
    settle();
    EXPECT_EQ(save.get("monster_appearance").asString(), archive);
    EXPECT_EQ(player.get("saves").size(), 1u);
    ASSERT_TRUE(kq->curUser.isObject());
    EXPECT_EQ(WebUtils::getPlayerCountForUser(kq->curUser), 1);
}

// The whole new-player road from the list and back: the list it ends on takes input again and
// has its back button, as after a fresh start.
TEST_F(KQ123World, TheListANewPlayerReturnsToTakesInputAndHasItsBackButton) {
    kq->transitionToPlayerList(kq->curUser);
    settle();
    ASSERT_EQ(topId(), "player_list");
    press(vuz::ScreenPlayerList::BTN_ID_ADD_PLAYER);
    ASSERT_EQ(topId(), "create_player");
    type(vuz::ScreenCreatePlayer::TXT_ID_NAME, "Mia");
    press(vuz::ScreenCreatePlayer::BTN_ID_OK);
    // Creating the player leads straight on to the choice of an edition, with no further call from
    // the test.
    ASSERT_EQ(topId(), "choose_game");
    press(1);
    ASSERT_EQ(topId(), "create_monster");
    auto* view = dynamic_cast<kqui::CustomiseMonster*>(vuz::VuzUtils::getObjectByNameBottomUp(
        kq->ui()->get_screen()->obj.get(), vuz::ScreenCreateMonster::CUSTOMISE_MONSTER_UI_NAME));
    ASSERT_TRUE(view);
    view->onConfirm(view->monsterData);
    settle();
    ASSERT_EQ(topId(), "player_list");
    EXPECT_EQ(WebUtils::getPlayerCountForUser(kq->curUser), 1);
    // The road passed through several screens, and none may leave a transition, a loading count or
    // a modal behind.
    EXPECT_FALSE(kq->ui()->get_transitioning()) << "input to the front end stays blocked";
    EXPECT_EQ(kq->ui()->loadingCount(), 0);
    EXPECT_FALSE(kq->ui()->get_modalPresented());
    // Two levels are the launch and the list: the screens for making the player are gone from the
    // stack, not buried under the list.
    EXPECT_EQ(kq->ui()->get_stackDepth(), 2);
    // An object has a world only while it is part of one, so this tells that the button is really
    // in place.
    EXPECT_TRUE(kq->ui()->backButton()->obj->world) << "the launch below is reached by the back button";
}

TEST_F(KQ123World, APlayerWithEditionAndMonsterNeedsNoScreen) {
    Dynamic player = WebUtils::createPlayer("Bo", Dynamic());
    // The edition has to be set first, because the save is looked up or created for the player's
    // current edition.
    WebUtils::setPlayerCurrentGameId(player, "kq3");
    Dynamic save = KQ123VuzWorld::getOrCreateCurrentKQ123SaveForPlayer(player);
    ASSERT_TRUE(save.isObject());
    EXPECT_EQ(save.get("game_id").asString(), "kq3");
    // A new save has no monster_appearance; setting it is what makes the monster count as made.
    save.set("monster_appearance", "");
    std::string before = topId();
    bool done = false;
    // No frame runs between this call and the check of done, so the callback has to be called
    // before the method returns. It must also be handed the player's own save, not a copy.
    kq->tryPresentPlayerFinalisationScreens(kq->curUser, player,
                                            [&](const Dynamic&, const Dynamic&, const Dynamic& s) { done = s.sameAs(save); });
    EXPECT_TRUE(done);
    EXPECT_EQ(topId(), before);
}

TEST_F(KQ123World, PracticeHandsItsOptionsToTheApplication) {
    // An unknown hint is answered with false, so a caller can tell that no screen was opened.
    EXPECT_FALSE(kq->transitionToScreenWithHint("nowhere"));
    EXPECT_TRUE(kq->transitionToScreenWithHint("practice_mode_select"));
    stepper->frames(40);
    EXPECT_EQ(topId(), "practice_mode_select");
    press(43);
    ASSERT_EQ(topId(), "adventure_options");
    press(1);
    ASSERT_EQ(delegate->loads.size(), 1u);
    // Adventure practice belongs to no player, and without a choice of letter-sounds gpcs is null
    // rather than an empty list. practice_type is 1 for the adventure and 2 for a minigame below.
    EXPECT_TRUE(delegate->loads[0].player.isNull());
    EXPECT_EQ(delegate->loads[0].options.get("practice_type").asInt(), 1);
    EXPECT_TRUE(delegate->loads[0].options.get("gpcs").isNull());

    auto dash = make<kqcore::minigame::GameData>("dash", "x", std::nullopt, std::string("kqgames/assets/dashflower/icon_flower.png"));
    auto sh = gpc("sh");
    ASSERT_TRUE(sh);
    // The handler is called directly, without the screens before it. Its load joins the one from
    // the adventure, so it is found at index 1.
    kq->handlePracticeMinigameGPCSelection(dash, {sh});
    ASSERT_EQ(delegate->loads.size(), 2u);
    Dynamic o = delegate->loads[1].options;
    EXPECT_EQ(o.get("practice_type").asInt(), 2);
    // The options carry the objects themselves, so the comparison is one of identity.
    EXPECT_EQ(o.get("game").asRef<kqcore::minigame::GameData>(), dash);
    ASSERT_EQ(o.get("gpcs").size(), 1u);
    EXPECT_EQ(o.get("gpcs").get(size_t(0)).asRef<kqcore::phonics::GPCData>(), sh);
}

TEST_F(KQ123World, AChoiceWithoutLetterSoundsIsRefusedWithAMessage) {
    int before = modals();
    // Both handlers refuse an empty list. The second message may have to wait behind the first,
    // which is why modals counts the queue as well.
    kq->handlePracticeAdventureGPCSelection(KQ123VuzWorld::GPCs{});
    kq->handlePracticeMinigameGPCSelection(make<kqcore::minigame::GameData>("dash", "x", std::nullopt, std::nullopt), {});
    EXPECT_TRUE(delegate->loads.empty());
    EXPECT_EQ(modals(), before + 2);
}

}  // namespace

namespace {

class KQ123PracticeWorld : public KQ123World {
protected:
    // The corner button shown by the controller with that label, or null.
    kqui::RectButton* cornerButton(const std::string& label) {
        // The loop has no count to go by: it ends at the first index for which get returns null.
        for (int i = 0; kq->ui()->children->get(i); ++i)
            if (auto* b = dynamic_cast<kqui::RectButton*>(kq->ui()->children->get(i));
                b && b->label && b->label->text == std::optional<std::string>(label))
                return b;
        return nullptr;
    }
};

// The corner text buttons (Practice, Sign up, Sign out) are made from a plain text; they once showed
// nothing and could not be seen or pressed.
TEST_F(KQ123PracticeWorld, ThePlayerListOffersPracticeWhichOpensThePracticeMenu) {
    // Builds a second world with practice switched on and puts it in the place of the one from
    // SetUp. kq, world and the game all have to be moved to it, or the helpers would look at the
    // old one.
    Dynamic withPractice = options(WebUtils::createUser());
    withPractice.set(vuz::FrontEndOptions::PRACTICE_MODE, true);
    kq = make<KQ123VuzWorld>(withPractice);
    world = kq;
    game->set_world(world);
    settle();
    kq->transitionToPlayerList(kq->curUser);
    // The corner button is looked for after these frames, once the list has had time to come up.
    stepper->frames(60);
    ASSERT_EQ(topId(), "player_list");
    kqui::RectButton* practice = cornerButton("Practice");
    ASSERT_TRUE(practice) << "shown with the list";
    practice->activate();
    stepper->frames(60);
    EXPECT_EQ(topId(), "practice_mode_select");
}

}  // namespace
