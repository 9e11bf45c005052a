/*
 * Tests the inventory screen against a save whose monster wears green parts and whose inventory
 * holds two more. Pressing a part button changes the save's monster directly. Sub-views such as
 * the sound grid and the customisation replace the main view through a transition, and back steps
 * out one level at a time before leaving the screen. The home button works by holding, with an
 * overlay that measures the time, so that test counts frames at 60 a second.
 */
#include "kqcore/Audio.h"
#include "kqcore/Content.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterPartData.h"
#include "kqcore/monster/MonsterVisual.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/session/Save.h"
#include "kqcore/ui/CustomiseMonsterParts.h"
#include "kqcore/ui/InventoryGroupButton.h"
#include "kqcore/ui/Inventory.h"
#include "kqtest/GoldenImage.h"
#include "kqcore/ui/ObjectGridScroller.h"
#include "kqcore/ui/RoundButton.h"
#include "MonsterContentWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/text/QORBitmapFont.h"

#include <gtest/gtest.h>

using namespace kqcore::ui;
using kqcore::Content;
using kqcore::monster::MonsterData;
using kqcore::monster::MonsterPartData;
using kqcore::session::Save;
using qorkit::make;
using qorkit::Ref;

namespace {

class InventoryScreen : public MonsterContentWorld {
protected:
    void SetUp() override {
        // The base fixture loads the part records first; the two lookups by id below depend on
        // them.
        MonsterContentWorld::SetUp();
        save->addToInventory(Content::get<MonsterPartData>("mp_arm_purple"));
        save->addToInventory(Content::get<MonsterPartData>("mp_hat_crown_yellow"));
    }
    Ref<Inventory> open() {
        // The learning data and the sound list are empty here, so the screen is filled from the
        // part records and the save alone.
        Ref<Inventory> inv = make<Inventory>(save, qorkit::Dynamic::array(), std::vector<Ref<kqcore::phonics::GPCData>>{},
                                             *Content::getAll<MonsterPartData>(), 800.0, 600.0);
        inv->addHomeButton();
        world->add(inv.get());
        return inv;
    }
};

TEST_F(InventoryScreen, PartButtonsPutPartsOnAndTakeThemOff) {
    Ref<Inventory> inv = open();
    ASSERT_EQ(inv->_inventoryParts.size(), 2u);
    std::vector<std::string> equipped;
    inv->onInventoryItemEquipped = [&equipped](const Ref<MonsterPartData>& p) { equipped.push_back(*p->id); };
    RoundButton& arm = *inv->_inventoryPartsButtons[0];
    arm.activate();
    EXPECT_EQ(*save->monster->getPart("arm")->id, "mp_arm_purple");
    EXPECT_TRUE(arm.selected);
    EXPECT_DOUBLE_EQ(arm.visual->get_alpha(), 0.5);
    // Pressing a worn part empties its slot and does not bring back the green arm worn before.
    // Taking off is not reported either, so the list keeps its single entry.
    arm.activate();  // worn: the whole slot comes off
    EXPECT_FALSE(save->monster->getPart("arm"));
    EXPECT_EQ(equipped, std::vector<std::string>{"mp_arm_purple"});
}

TEST_F(InventoryScreen, BackLeavesGridsThenTheScreen) {
    Ref<Inventory> inv = open();
    int exits = 0;
    inv->onExit = [&exits] { ++exits; };
    inv->gpcViewActivated(nullptr);
    stepper->frames(30);
    EXPECT_EQ(inv->_currentView, inv->_gpcScroller);
    // False here means the screen handled the press itself. The view switches one frame later,
    // hence the single frame stepped before the check.
    EXPECT_FALSE(inv->systemBackButtonActivated());
    stepper->frames(1);
    EXPECT_EQ(inv->_currentView, inv->_invView);
    EXPECT_EQ(exits, 0);
    // Lets the return to the main view finish before back is pressed again, this time to leave.
    stepper->frames(30);
    inv->systemBackButtonActivated();
    stepper->frames(1);
    EXPECT_EQ(exits, 1);
}

TEST_F(InventoryScreen, TheMonsterOpensTheCustomisation) {
    Ref<Inventory> inv = open();
    inv->monsterCustomisationActivated(nullptr);
    stepper->frames(30);
    EXPECT_EQ(inv->_currentView, inv->_monsterCustomisationView);
    EXPECT_DOUBLE_EQ(inv->_monster->get_position().y, Inventory::MONSTER_Y_CUSTOMISE);
    // No category was chosen, yet the arrow changes the face: the customisation opens on that
    // part. The change is in the save's monster at once.
    inv->_monsterCustomisation->_navButtons[1]->activate();
    stepper->frames(30);
    EXPECT_NE(*save->monster->getPart("face")->id, "mp_face_green");
}

TEST_F(InventoryScreen, HoldingHomeLeavesOnceAfterTwoSeconds) {
    Ref<Inventory> inv = open();
    int homes = 0;
    inv->onHome = [&homes] { ++homes; };
    input->mouseDown(770, 30);  // the home button, held down
    stepper->frames(2);
    ASSERT_TRUE(inv->_exitingOverlay && inv->_exitingOverlay->parent);
    // 2 + 100 frames are 1.7 s, still short of the 2 s needed; 40 more make about 2.4 s.
    stepper->frames(100);
    EXPECT_EQ(homes, 0);
    stepper->frames(40);  // full after 2 s; holding on asks only once
    EXPECT_EQ(homes, 1);
    // Released early, the overlay stays at least half a second.
    input->mouseUp(770, 30);
    stepper->frames(2);
    EXPECT_EQ(inv->_exitingOverlay->parent, nullptr);
    // Opens the overlay without the mouse being held, which acts as an early release. After 20
    // frames (0.33 s) it is still shown, after 35 (0.58 s) it is gone, and home was not asked for
    // again.
    inv->onHomeButtonActivate(nullptr);
    stepper->frames(20);
    EXPECT_NE(inv->_exitingOverlay->parent, nullptr);
    stepper->frames(15);
    EXPECT_EQ(inv->_exitingOverlay->parent, nullptr);
    EXPECT_EQ(homes, 1);
}

TEST_F(InventoryScreen, GroupButtonFansOut) {
    std::vector<Ref<qorkit::QORObject>> views{make<qorkit::QORObject>(), make<qorkit::QORObject>(), make<qorkit::QORObject>()};
    Ref<InventoryGroupButton> group = make<InventoryGroupButton>(views);
    // Collapsed, the second view sits 40 to the right and the third 40 to the left; expanding
    // moves the second out to 70 and tilts the third the other way.
    EXPECT_DOUBLE_EQ(views[1]->get_position().x, 40);
    EXPECT_DOUBLE_EQ(views[2]->get_position().x, -40);
    group->setExpanded(true);
    EXPECT_DOUBLE_EQ(views[1]->get_position().x, 70);
    EXPECT_DOUBLE_EQ(views[2]->get_rotation(), -0.3);
    EXPECT_EQ(views[0]->get_zIndex(), 4);
}

}  // namespace

namespace {

TEST_F(InventoryScreen, Golden) {
    Ref<Inventory> inv = open();
    // Gives the opening animations time to settle so that the captured frame is repeatable.
    stepper->frames(40);
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                      std::filesystem::path(KQ_TEST_DIR) / "golden" / "inventory.png"));
}

}  // namespace
