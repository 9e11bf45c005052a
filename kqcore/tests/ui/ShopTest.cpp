/*
 * Runs a Shop against a save and hand-built parts, checking which parts are offered, how a
 * purchase is previewed, cancelled or paid for, and how the screen looks. The shop keeps its
 * buttons in sorted order, so a test picks a button by price rank and not by its place in the list
 * passed in. Activating a button starts a preview; the cross then drops it, while the tick takes
 * the stars and stores the part in the save.
 */
#include "kqcore/Audio.h"
#include "kqcore/Content.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterPartData.h"
#include "kqcore/monster/MonsterVisual.h"
#include "kqcore/session/Save.h"
#include "kqcore/ui/ObjectGridScroller.h"
#include "kqcore/ui/RoundButton.h"
#include "kqcore/ui/Shop.h"
#include "kqcore/ui/StarCounter.h"
#include "kqtest/GoldenImage.h"
#include "MonsterContentWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/text/QORBitmapFont.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace kqcore::ui;
using kqcore::Content;
using kqcore::monster::MonsterData;
using kqcore::monster::MonsterPartData;
using kqcore::session::Save;
using qorkit::make;
using qorkit::Ref;

namespace {

class StarShop : public MonsterContentWorld {
protected:
    // The JSON is joined by hand, so id and slot must hold no quotes or backslashes. part("b",
    // "arm", 3) gives {"id":"b","part":"arm","cost":3,"assets":"arm_purple"}; the asset is the
    // same for all, so parts differ in id, slot and cost alone.
    Ref<MonsterPartData> part(const std::string& id, const std::string& slot, int cost) {
        return make<MonsterPartData>(qorkit::Dynamic::parseJson(R"({"id":")" + id + R"(","part":")" + slot +
                                                                R"(","cost":)" + std::to_string(cost) +
                                                                R"(,"assets":"arm_purple"})"));
    }
};

TEST_F(StarShop, ListsUnheldPartsCheapestFirst) {
    // The costs are out of order on purpose of the sort: 5, 3, 3 and 10 must come out as 3, 3, 5,
    // 10. "b" and "c" tie at 3, and "b", first in the input, is expected first. "free" costs 0 and
    // is left out.
    Shop::Parts parts{part("a", "arm", 5), part("b", "arm", 3), part("free", "arm", 0), part("c", "leg", 3),
                      part("d", "face", 10), part("held", "face", 1)};
    // Index 5 is "held", the last entry. At cost 1 it would head the result if parts already in
    // the inventory were not dropped.
    save->addToInventory(parts[5]);
    std::vector<std::string> ids;
    for (const auto& p : Shop::filterAndSortPartsForSave(*save, parts)) ids.push_back(*p->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"b", "c", "a", "d"}));
}

TEST_F(StarShop, BuysForStarsAndRefusesWhenShort) {
    // Four stars against prices of 5 and 4 test both sides of the limit: one part is a star too
    // dear, the other costs exactly what is there.
    save->set_stars(4);
    Shop::Parts parts{part("dear", "arm", 5), part("fits", "arm", 4)};
    Ref<Shop> shop = make<Shop>(save, parts, 800.0, 600.0);
    world->add(shop.get());
    ASSERT_EQ(shop->_parts.size(), 2u);
    // Button 0 belongs to parts[1], because the shop sorted by cost while this list kept its own
    // order.
    RoundButton& fits = *shop->_partButtons[0];
    RoundButton& dear = *shop->_partButtons[1];
    EXPECT_FALSE(dear.get_interactionEnabled());
    EXPECT_DOUBLE_EQ(dear.visual->get_alpha(), 0.3);
    // Calling activate() directly on the disabled button must still start no preview.
    dear.activate();
    EXPECT_FALSE(shop->_tempAddedPart);

    // Preview then cross: the old arm comes back, the record never changed.
    fits.activate();
    EXPECT_EQ(shop->_tempAddedPart, parts[1]);
    EXPECT_EQ(*shop->_tempRemovedPart->id, "mp_arm_green");
    // The grid takes no input while a preview waits for its answer, and the cross gives it back.
    EXPECT_FALSE(shop->_objectScroller->get_interactionEnabled());
    shop->_confirmCrossButton->activate();
    EXPECT_EQ(*save->monster->getPart("arm")->id, "mp_arm_green");
    EXPECT_TRUE(shop->_objectScroller->get_interactionEnabled());

    fits.activate();
    stepper->frames(30);
    shop->_confirmTickButton->activate();
    // 4 - 4 leaves 0, and the counter's own figure has changed at once, with no frames run after
    // the tick.
    EXPECT_EQ(save->stars, 0);
    EXPECT_EQ(shop->_starCounter->stars, 0);
    EXPECT_EQ(save->getNumberInInventory(parts[1]), 1);
    EXPECT_EQ(save->monster->getPart("arm"), parts[1]);
    EXPECT_FALSE(fits.get_interactionEnabled());
    EXPECT_FALSE(dear.get_interactionEnabled());

    int exits = 0;
    // The callback holds a reference to the local count, so it may only be called while this test
    // body runs.
    shop->onExit = [&exits] { ++exits; };
    shop->_backButton->activate();
    EXPECT_EQ(exits, 1);
}

TEST_F(StarShop, PreviewInAnEmptySlotIsUndone) {
    save->set_stars(50);
    Shop::Parts parts{part("hat", "top of head", 5)};
    Ref<Shop> shop = make<Shop>(save, parts, 800.0, 600.0);
    world->add(shop.get());
    shop->_partButtons[0]->activate();
    // The monster wears nothing in this slot, so there is no old part to put back; the cross has
    // to leave the slot empty instead of restoring one.
    EXPECT_FALSE(shop->_tempRemovedPart);
    shop->_confirmCrossButton->activate();
    EXPECT_FALSE(save->monster->getPart("top of head"));
}

TEST_F(StarShop, GoldenWithEveryPartForSale) {
    // The star total can show in the golden image, since it decides which buttons are dimmed as
    // too dear.
    save->set_stars(25);
    Ref<Shop> shop = make<Shop>(save, *Content::getAll<MonsterPartData>(), 800.0, 600.0);
    world->add(shop.get());
    stepper->frames(3);
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                      std::filesystem::path(KQ_TEST_DIR) / "golden" / "shop.png"));
    // Choosing the cheapest part opens the confirm panel over the grid.
    qorkit::ScriptedRandom random({0.75});  // the "attention" pose
    // The pose is drawn while activate() runs, so the scripted source is set just before it and
    // cleared right after. It is a local object passed by address and must not stay current once
    // the test returns.
    qorkit::Random::setCurrent(&random);
    shop->_partButtons[0]->activate();
    qorkit::Random::setCurrent(nullptr);
    stepper->frames(30);
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                      std::filesystem::path(KQ_TEST_DIR) / "golden" / "shop_confirm.png"));
}

TEST_F(StarShop, NothingLeftToBuy) {
    // The one part costs nothing, so the filter leaves an empty list: the shop makes no scroller
    // and the monster plays "victory" in the middle, at 800 / 2 = 400.
    Ref<Shop> shop = make<Shop>(save, Shop::Parts{part("free", "arm", 0)}, 800.0, 600.0);
    world->add(shop.get());
    EXPECT_FALSE(shop->_objectScroller);
    EXPECT_EQ(shop->_monsterVisual->get_currentAnimation(), "victory");
    EXPECT_NEAR(shop->_monster->getBounds()->x + shop->_monster->getBounds()->width / 2, 400, 1e-6);
}

}  // namespace
