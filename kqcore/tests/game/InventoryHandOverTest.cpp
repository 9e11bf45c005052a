/*
 * Takes the player from an exploring world into the inventory screen and out again, and checks the
 * current world, the worlds kept in the background, the logged events and the stored save. The
 * fixture loads the chapter with its save, builds the exploring world from that same save, runs a
 * frame and empties the log. One test enters by a tap on the HUD and returns by the exit; the
 * other asks the game directly and leaves for the front end.
 */
#include "GameFixture.h"

#include "kqcore/monster/MonsterPartData.h"
#include "kqcore/ui/Inventory.h"
#include "kqcore/world/ExploringWorld.h"
#include "kqcore/world/UIController.h"
#include "qorkit/QORCamera.h"

using namespace kqtest_game;
using qorkit::Ref;

namespace {

class InventoryHandOver : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        chapter = qorkit::make<TestChapter>("kq1");
        chapter->areaId = std::string("island");
        game->registerChapters({chapter});
        save = newSave("kq1");
        player->guid = std::string("p1");  // only saves of a known player are stored
        game->loadChapter(chapter, save);
        game->analytics->verbose = true;  // the inventory's events are verbose-only
        explorer = qorkit::make<kqcore::world::ExploringWorld>(save);
        game->set_world(explorer);
        stepper->frame();
        // Drops the events logged while the chapter and world started, so a test sees just those
        // it causes itself.
        takeEvents();
    }
    void TearDown() override {
        explorer.reset();
        GameTest::TearDown();
    }
    // Searches the current world, so it gives null once the game has moved on to a world without
    // an inventory.
    kqcore::ui::Inventory* inventory() const {
        kqcore::ui::Inventory* found = nullptr;
        if (game->world)
            game->world->objects->each([&](qorkit::QORObject* o) {
                if (auto* i = dynamic_cast<kqcore::ui::Inventory*>(o)) found = i;
            });
        return found;
    }
    // Press and release fall in separate frames, so the game runs a step with the button held
    // down.
    void tap(double x, double y) {
        input->mouseDown(x, y);
        stepper->frame();
        input->mouseUp(x, y);
        stepper->frame();
    }

    Ref<TestChapter> chapter;
    Ref<kqcore::session::Save> save;
    Ref<kqcore::world::ExploringWorld> explorer;
};

TEST_F(InventoryHandOver, TheCustomiseButtonOpensTheInventoryOverTheWorld) {
    // The customise button is the HUD's first: its centre is 50 points in from the top-left corner.
    tap(50, 50);
    ASSERT_NE(game->world, explorer);
    kqcore::ui::Inventory* screen = inventory();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(game->get_hasBackgroundWorlds());
    EXPECT_TRUE(screen->_homeButton);
    EXPECT_DOUBLE_EQ(screen->_width, game->world->camera->viewportWidth);
    EXPECT_EQ(takeEvents(), Notes{"inventory_open"});

    auto part = qorkit::make<kqcore::monster::MonsterPartData>();
    part->id = "arm_1";
    screen->onInventoryItemEquipped(part);
    screen->onGPCMenuOpened();
    EXPECT_EQ(takeEvents(), (Notes{"monster_dressup", "gpc_menu_open"}));

    // The system back key goes to the inventory, which leaves by its own back button.
    EXPECT_FALSE(game->world->systemBackButtonActivated());
    EXPECT_TRUE(screen->_backPending);

    int saved = 0;
    // The hook is set after the screen has opened, so it counts the saves that follow, and a save
    // of another record adds 0.
    game->session->onSave = [&](const Ref<kqcore::session::Save>& s, bool) { saved += s == save; };
    screen->onExit();
    EXPECT_EQ(game->world, explorer);
    EXPECT_FALSE(game->get_hasBackgroundWorlds());
    EXPECT_EQ(saved, 1);
}

TEST_F(InventoryHandOver, ItsHomeButtonLeavesForTheFrontEnd) {
    game->segueToPlayerInventory(save);
    ASSERT_TRUE(inventory());
    inventory()->onHome();
    EXPECT_EQ(notes.back(), "front end");
}

}  // namespace
