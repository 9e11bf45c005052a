// A prize picked on the island and a minigame won, through the chapter as a child plays them; then
// an island's last minigame played to its end through the chapter, as a child plays it: the monster
// goes into a tube and wins the game; back on the island the king thanks it, the ship's part is fixed
// on the blueprint, the king flies it off and the map brings it to the next island. On the eighth
// island the monster reads its sentence, the whole ship is assembled and flies home, and the map's
// end sequence completes the edition.
#include "ChapterFixture.h"

#include "kq1/world/IslandMap.h"
#include "kq1/world/PrizeSelector.h"
#include "kq1/world/ShipAssemblyView.h"
#include "kqcore/games/AdventureWorldBase.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterPartData.h"
#include "kqcore/ui/RoundButton.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/TubeEntrance.h"
#include "qorkit/QORCamera.h"
#include "qorkit/geom/QORRect.h"

#include <gtest/gtest.h>

namespace kq1_test {
namespace {

using kq1::world::IslandMap;
using kq1::world::PrizeSelector;
using kq1::world::ShipAssemblyView;
using kqcore::games::AdventureWorldBase;

class Journey : public ChapterFixture {
protected:
    // Once the island's scene is over the child taps its first tube: the monster walks into it and
    // the tube's minigame opens.
    AdventureWorldBase* enterFirstTube() {
        IslandWorld* w = island();
        if (!w || w->_tubeEntrances.empty()) return nullptr;
        if (framesUntil([&] { return !w->_currentCutscene; }, 60) < 0) return nullptr;
        w->_tubeEntrances.front()->activate(w->get_monster());
        framesUntil([&] { return minigame() != nullptr; }, 20);
        return minigame();
    }
    AdventureWorldBase* minigame() const { return dynamic_cast<AdventureWorldBase*>(core->world.get()); }
    IslandMap* map() const { return dynamic_cast<IslandMap*>(core->world.get()); }
    ShipAssemblyView* shipView() const {
        if (!core->world) return nullptr;
        for (const Ref<qorkit::QORObject>& o : *core->world->objects)
            if (auto* view = dynamic_cast<ShipAssemblyView*>(o.get())) return view;
        return nullptr;
    }
    PrizeSelector* selector() const {
        if (!core->world) return nullptr;
        for (const Ref<qorkit::QORObject>& o : *core->world->objects)
            if (auto* s = dynamic_cast<PrizeSelector*>(o.get())) return s;
        return nullptr;
    }
    std::string current() const { return save->currentGPC ? save->currentGPC->token : "<none>"; }
};

TEST_F(Journey, APrizePickedAfterAGameIsGivenWhenTheNextGameIsWon) {
    resumeAt("a");
    AdventureWorldBase* game = enterFirstTube();
    ASSERT_TRUE(game) << "the tube opened no minigame";
    game->completed();
    ASSERT_GT(framesUntil([&] { return island() != nullptr; }, 10), 0) << "back on the meadow";
    EXPECT_EQ(current(), "t");

    // After the king's thanks the next prizes are offered; the child presses the first, a part.
    ASSERT_GT(framesUntil([&] { return selector() && selector()->_prizeButtons.front()->get_alpha() == 1; }, 90), 0)
        << "no prize was offered";
    PrizeSelector& offered = *selector();
    auto part = qorkit::cast<kqcore::monster::MonsterPartData>(offered._prizes.front());
    ASSERT_TRUE(part);
    const double x = 800.0 / static_cast<double>(offered._prizeButtons.size() + 1);
    input->mouseDown(x, 300);
    stepper->frame();
    input->mouseUp(x, 300);
    stepper->frame();
    EXPECT_EQ(save->currentGoal, part->id);
    EXPECT_EQ(count("prize_selected:" + *part->id), 1);
    EXPECT_EQ(save->getNumberInInventory(part), 0) << "given only after the next game won";

    // The king introduces "t" and opens its game; the next game won gives the part, which the
    // monster wears.
    game = enterFirstTube();
    ASSERT_TRUE(game) << "the tube opened no minigame";
    game->completed();
    ASSERT_GT(framesUntil([&] { return island() != nullptr; }, 10), 0) << "back on the meadow";
    EXPECT_EQ(save->getNumberInInventory(part), 1);
    EXPECT_FALSE(save->currentGoal);
    EXPECT_EQ(current(), "p");
    kqcore::monster::Monster& monster = *island()->get_monster();
    EXPECT_GT(framesUntil([&] { return monster.monsterData && monster.monsterData->hasPart(part.get()); }, 60), 0)
        << "the king's thanks end with the part on the monster";
    // The camera closes in on the hand-over with the monster and the king both in the frame.
    run(1.1);
    IslandWorld& w = *island();
    EXPECT_GT(w.cameraController->get_zoom(), 1.0);
    const qorkit::geom::QORRect shown = w.camera->get_worldViewportBounds();
    qorkit::geom::QORRect figure;
    for (qorkit::QORObject* o : {static_cast<qorkit::QORObject*>(&monster), static_cast<qorkit::QORObject*>(w._king.get())})
        EXPECT_TRUE(shown.containsRect(o->getBoundsWorld(figure)))
            << figure.x << "," << figure.y << " " << figure.width << "x" << figure.height << " outside " << shown.x
            << "," << shown.y << " " << shown.width << "x" << shown.height;
}

TEST_F(Journey, TheIslandsLastGameFixesAShipPartAndTheMapTakesTheMonsterToTheNextIsland) {
    resumeAt("p");
    AdventureWorldBase* game = enterFirstTube();
    ASSERT_TRUE(game) << "the tube opened no minigame";
    game->completed();
    ASSERT_GT(framesUntil([&] { return island() != nullptr; }, 10), 0) << "back on the meadow";
    IslandWorld* meadow = island();
    EXPECT_TRUE(meadow->_currentCutscene) << "the king's scene plays";
    EXPECT_EQ(current(), "i");

    // The king thanks the monster; the blueprint shows the meadow's part being fixed.
    ASSERT_GT(framesUntil([&] { return shipView() != nullptr; }, 90), 0) << "the ship's blueprint was shown";
    EXPECT_EQ(shipView()->_fixedPart, 0);
    ASSERT_GT(framesUntil([&] { return shipView() == nullptr; }, 20), 0) << "the blueprint went away";
    EXPECT_EQ(island(), meadow) << "the king's departure follows on the island";

    // The king flies the monster off; the map walks it to the jungle's king.
    ASSERT_GT(framesUntil([&] { return map() != nullptr; }, 60), 0) << "the island ended";
    EXPECT_EQ(count("area_completed:kq1_meadow"), 1);
    const int savesBefore = saves;
    ASSERT_GT(framesUntil([&] { return island() != nullptr; }, 60), 0) << "the map's island change ended";
    EXPECT_EQ(chapter->areaId, "kq1_jungle");
    EXPECT_EQ(chapter->islandIndex(), 1);
    EXPECT_EQ(current(), "i");
    EXPECT_EQ(island()->_king->islandName, "jungle");
    EXPECT_TRUE(island()->_currentCutscene) << "the jungle's welcome plays";
    EXPECT_EQ(count("area_started:kq1_jungle"), 2);
    EXPECT_GE(saves, savesBefore);
}

TEST_F(Journey, TheEighthIslandsLastGameSendsTheMendedShipHomeAndCompletesTheEdition) {
    resumeAt("zz");
    AdventureWorldBase* game = enterFirstTube();
    ASSERT_TRUE(game) << "the tube opened no minigame";
    game->completed();
    ASSERT_GT(framesUntil([&] { return island() != nullptr; }, 10), 0) << "back on the moon";
    EXPECT_EQ(current(), "zz") << "the last letter sound stays";

    // The monster reads its sentence; the whole ship is assembled on the blueprint.
    ASSERT_GT(framesUntil([&] { return shipView() != nullptr; }, 120), 0) << "the ship's blueprint was shown";
    EXPECT_EQ(shipView()->_fixedPart, ShipAssemblyView::PART_COUNT - 1);
    ASSERT_GT(framesUntil([&] { return shipView() == nullptr; }, 30), 0) << "the assembled ship flew off";

    // The mended ship takes the monster away; after the map's end sequence the edition is complete.
    ASSERT_GT(framesUntil([&] { return map() != nullptr; }, 60), 0) << "the last island ended";
    EXPECT_EQ(count("area_completed:kq1_moon"), 1);
    EXPECT_EQ(save->completionCount, 0);
    ASSERT_GT(framesUntil([&] { return save->completionCount > 0; }, 90), 0) << "the end sequence ended";
    EXPECT_EQ(save->completionCount, 1);
    EXPECT_TRUE(map()) << "no island opens after the last";
}

}  // namespace
}  // namespace kq1_test
