#include "ExploringFixture.h"
#include "kqcore/objects/TreasureChest.h"
#include "kqcore/world/WorldObjectData.h"
#include "kqcore/world/map/MapData.h"
#include "kqcore/world/missions/Mission.h"
#include "kqcore/world/missions/MissionWorld.h"
#include "kqcore/world/objects/Star.h"

#include <algorithm>
#include <cmath>
#include <vector>

using kqcore::world::missions::Mission;
using kqcore::world::missions::MissionWorld;
using qorkit::Ref;
using qorkit::geom::QORVector2D;

namespace {

// A mission whose activity is won by a call, with the order of its reports.
class TestMission : public Mission {
public:
    std::vector<std::string>* log = nullptr;
    void start() override {
        Mission::start();
        log->push_back("started");
    }
    void win(qorkit::QORObject*) override { endCeremony(); }
};

class RecordingWorld : public MissionWorld {
public:
    std::vector<std::string> log;
    void missionActivated(Mission* m) override {
        log.push_back("activated");
        MissionWorld::missionActivated(m);
    }
    void missionCompleted(Mission* m) override {
        log.push_back("completed");
        MissionWorld::missionCompleted(m);
    }
};

struct Missions : world_test::ExploringFixture<RecordingWorld> {
    Ref<RecordingWorld> makeWorld() override {
        kqcore::Content::data().add(kqcore::world::objects::Star::objectData());
        kqcore::Content::loadJSON({"kqworld/data/test_map.json"});
        Ref<RecordingWorld> w = qorkit::make<RecordingWorld>(save);
        // The engine's bodies do not move their owners, so a monster walks only in collision mode.
        w->useQORCollision = true;
        w->setData(kqcore::Content::get<kqcore::world::map::MapData>("map_test"), "kqworld/assets/maps/test");
        return w;
    }
    Ref<TestMission> mission(double x, double y) {
        Ref<TestMission> m = qorkit::make<TestMission>();
        m->log = &explorer->log;
        m->type = "test_mission";
        m->setPosition(x, y);
        explorer->add(m.get());
        return m;
    }
    int chests() {
        int n = 0;
        for (const auto& o : *explorer->objects) n += dynamic_cast<kqcore::objects::TreasureChest*>(o.get()) != nullptr;
        return n;
    }
};

TEST_F(Missions, EnteringItsZoneStartsItAndWinningRewards) {
    Ref<TestMission> m = mission(350, 900);  // in the meadow zone
    ASSERT_NE(m->_zone, nullptr);
    EXPECT_EQ(m->_delegate, explorer.get());
    monster().setPosition(300, 800);
    stepper->frame();
    EXPECT_EQ(m->_missionState, Mission::ACTIVATED);
    EXPECT_TRUE(m->get_monsterLocked());
    stepper->frame();  // a second zone report does not activate it again
    EXPECT_EQ(explorer->log, std::vector<std::string>{"activated"});
    EXPECT_NE(framesUntil([&] { return m->_missionState == Mission::STARTED; }), -1);
    EXPECT_TRUE(m->_monsterInPosition);
    EXPECT_NEAR(monster().get_position().x, 350, 31);

    int completions = 0;
    m->onComplete = [&](Mission*) { completions += explorer->log.back() == "completed"; };
    m->win(nullptr);
    EXPECT_FALSE(m->get_monsterLocked());
    EXPECT_NE(framesUntil([&] { return m->get_complete(); }, 120), -1);
    EXPECT_EQ(completions, 1);  // after the world's report
    EXPECT_EQ(explorer->log, (std::vector<std::string>{"activated", "started", "completed"}));
    EXPECT_EQ(chests(), 1);
    m->start();  // a complete mission stays complete
    EXPECT_TRUE(m->get_complete());
    stepper->frames(30);  // the chest lands
    kqcore::objects::TreasureChest* chest = nullptr;
    for (const auto& o : *explorer->objects)
        if (auto* c = dynamic_cast<kqcore::objects::TreasureChest*>(o.get())) chest = c;
    ASSERT_NE(chest, nullptr);
    // Within 75 of the mission; or, where that covers the monster standing at it, beside her.
    qorkit::geom::QORRect her, box;
    monster().getBoundsWorld(her, true);
    chest->getBoundsWorld(box, true);
    EXPECT_TRUE(box.x >= her.x + her.width || box.x + box.width <= her.x || box.y + box.height <= her.y);
    EXPECT_TRUE(std::fabs(chest->get_position().x - 350) <= 75 || chest->get_position().y == monster().get_position().y)
        << chest->get_position().x << ", " << chest->get_position().y;
    const std::size_t before = explorer->_worldObjects->length;
    chest->activate(&monster());  // a chest shown closed opens and scatters its 6 or 15 items
    chest->activate(&monster());
    EXPECT_GE(explorer->_worldObjects->length - before, 6u);
}

// A chest's scattered contents land 150 points away, evenly spread (three at 0, 120 and 240
// degrees on open floor); beside the map's rock or in its corner only where the floor is open,
// clear of every wall by half a star, and still apart.
TEST_F(Missions, AChestScattersEvenlyOverTheOpenFloorRoundIt) {
    struct Case { const char* where; double x, y; int size; };
    for (const Case c : {Case{"open floor", 400, 300, 3}, Case{"below the rock", 1250, 450, 6},
                         Case{"in the corner", 60, 60, 15}}) {
        SCOPED_TRACE(c.where);
        std::vector<qorkit::QORObject*> before;
        for (const auto& o : *explorer->objects) before.push_back(o.get());
        auto chest = qorkit::make<kqcore::objects::TreasureChest>();
        for (int i = 0; i < c.size; ++i) chest->addToContents(kqcore::world::objects::Star::objectData());
        chest->setPosition(c.x, c.y);
        explorer->add(chest.get());
        ASSERT_FALSE(chest->get_open());
        chest->set_open(true);
        stepper->frames(20);
        std::vector<QORVector2D> landed;
        for (const auto& o : *explorer->objects)
            if (dynamic_cast<kqcore::world::objects::Star*>(o.get()) &&
                std::find(before.begin(), before.end(), o.get()) == before.end()) {
                landed.push_back(o->get_position());
                o->kill();
            }
        chest->kill();
        stepper->frames(2);
        ASSERT_EQ(landed.size(), static_cast<std::size_t>(c.size));
        for (std::size_t i = 0; i < landed.size(); ++i) {
            const QORVector2D& p = landed[i];
            EXPECT_NEAR(QORVector2D::distance(p, QORVector2D(c.x, c.y)), 150, 1e-6);
            EXPECT_TRUE(p.x >= 20 + 48 && p.x <= 1580 - 48 && p.y >= 20 + 48 && p.y <= 1180 - 48) << p.x << ", " << p.y;
            EXPECT_FALSE(p.x > 1110 - 48 && p.x < 1390 + 48 && p.y > 220 - 48 && p.y < 380 + 48) << p.x << ", " << p.y;
            for (std::size_t j = 0; j < i; ++j) EXPECT_GT(QORVector2D::distance(p, landed[j]), 10) << i << " and " << j;
        }
        if (c.size == 3)
            for (int i = 0; i < 3; ++i) {
                const double a = 2 * M_PI * i / 3;
                EXPECT_NEAR(landed[i].x, c.x + 150 * std::cos(a), 1e-6);
                EXPECT_NEAR(landed[i].y, c.y + 150 * std::sin(a), 1e-6);
            }
    }
}

// A chest asked for where the monster stands (as a minigame's treasure is, at the very point it
// brings her back to) lands beside her, level with her feet, on the side it was asked for; on the
// other where the map's wall takes that one; behind her where the wall and the rock take both, always
// on open floor with no wall between her and it. One asked for clear of her lands where asked.
TEST_F(Missions, AChestLandsBesideTheMonsterNotOverHer) {
    using qorkit::geom::QORRect;
    enum Side { ASKED, RIGHT, LEFT, BEHIND };
    struct Case { const char* where; double monsterX, monsterY, askedX, askedY; Side lands; };
    for (const Case c : {Case{"open floor", 400, 600, 410, 600, RIGHT}, Case{"asked left of her", 400, 600, 380, 640, LEFT},
                         Case{"her right by the wall", 1530, 800, 1535, 800, LEFT},
                         Case{"between the rock and the wall", 1485, 300, 1485, 300, BEHIND},
                         Case{"asked clear of her", 400, 600, 700, 600, ASKED}}) {
        SCOPED_TRACE(c.where);
        monster().setPosition(c.monsterX, c.monsterY);
        stepper->frame();
        kqcore::objects::TreasureChest* chest = explorer->spawnTreasure(QORVector2D(c.askedX, c.askedY), std::nullopt);
        stepper->frames(30);  // it lands
        const QORVector2D& at = chest->get_position();
        QORRect her, box;
        monster().getBoundsWorld(her, true);
        chest->getBoundsWorld(box, true);
        EXPECT_FALSE(her.x < box.x + box.width && box.x < her.x + her.width && her.y < box.y + box.height &&
                     box.y < her.y + her.height)
            << "the chest at (" << at.x << ", " << at.y << ") covers the monster at (" << c.monsterX << ", " << c.monsterY << ")";
        EXPECT_TRUE(explorer->isClearThrow(monster().get_position(), at, box.width / 2)) << at.x << ", " << at.y;
        switch (c.lands) {
            case ASKED: EXPECT_TRUE(at.x == c.askedX && at.y == c.askedY) << at.x << ", " << at.y; break;
            case RIGHT: EXPECT_TRUE(at.x > c.monsterX && at.y == c.monsterY) << at.x << ", " << at.y; break;
            case LEFT: EXPECT_TRUE(at.x < c.monsterX && at.y == c.monsterY) << at.x << ", " << at.y; break;
            case BEHIND: EXPECT_LT(at.y, her.y) << at.x; break;
        }
        chest->kill();
        stepper->frame();
    }
}

// A tap on a chest sends the monster to it, and it opens as she comes near: she stops beside it,
// not inside its picture (level with it, at its own depth, it was drawn over her), from the side
// as from the front.
TEST_F(Missions, ATappedChestOpensWithTheMonsterBesideIt) {
    using qorkit::geom::QORRect;
    struct Case { const char* from; double monsterX, monsterY; };
    for (const Case c : {Case{"its left", 250, 600}, Case{"the front", 400, 800}}) {
        SCOPED_TRACE(c.from);
        monster().setPosition(c.monsterX, c.monsterY);
        auto chest = qorkit::make<kqcore::objects::TreasureChest>();
        chest->addToContents(kqcore::world::objects::Star::objectData());
        chest->setPosition(400, 600);
        explorer->add(chest.get());
        stepper->frame();
        tapWorld(400, 560);
        ASSERT_NE(framesUntil([&] { return chest->get_open(); }, 300), -1) << "the chest never opened";
        stepper->frames(10);
        QORRect her, box;
        monster().getBoundsWorld(her, true);
        chest->getBoundsWorld(box, true);
        const bool covered = her.x < box.x + box.width && box.x < her.x + her.width && her.y < box.y + box.height &&
                             box.y < her.y + her.height && monster().get_zIndex() <= chest->get_zIndex();
        EXPECT_FALSE(covered) << "the monster at (" << monster().get_position().x << ", " << monster().get_position().y
                              << ") is behind the chest";
        chest->kill();
        for (const auto& o : *explorer->objects)
            if (dynamic_cast<kqcore::world::objects::Star*>(o.get())) o->kill();
        stepper->frame();
    }
}

TEST_F(Missions, SlotsOnTheHalfRing) {
    Ref<TestMission> m = mission(1000, 500);
    Ref<qorkit::QORObject> o = qorkit::make<qorkit::QORObject>();
    struct Case { int slots, index; bool relative; double x, y; };
    for (Case c : {Case{3, 0, true, 1220, 500}, Case{3, 1, true, 1000, 720}, Case{3, 2, true, 780, 500},
                   Case{1, 0, false, -220, 0}, Case{1, 0, true, 1220, 500}}) {
        m->positionObjectInSlotWithIndex(o.get(), c.slots, c.index, c.relative);
        EXPECT_NEAR(o->get_position().x, c.x, 1e-9) << c.slots << " " << c.index;
        EXPECT_NEAR(o->get_position().y, c.y, 1e-9) << c.slots << " " << c.index;
    }
}

TEST_F(Missions, WithoutAStartPositionItWaitsForItsOwnStart) {
    Ref<TestMission> m = mission(1200, 800);
    m->_monsterStartPosition.reset();
    m->givesTreasure = false;
    m->activate(&monster());
    stepper->frames(20);
    EXPECT_EQ(m->_missionState, Mission::ACTIVATED);
    m->start();
    m->completed();
    EXPECT_EQ(chests(), 0);
    auto drop = m->getTreasureDropLocation();
    EXPECT_LE(std::fabs(drop->x - 1200), 75);
    EXPECT_LE(std::fabs(drop->y - 800), 75);
}

TEST_F(Missions, AWorldLeftWhileTheMonsterWalksToItsStartFreesTheMission) {
    Ref<TestMission> m = mission(350, 900);
    m->activate(&monster());
    stepper->frame();
    ASSERT_EQ(m->_missionState, Mission::ACTIVATED);  // still on its way
    qorkit::Weak<TestMission> left(m);
    m.reset();
    explorer->dispose();
    EXPECT_TRUE(left.expired());
    explorer = makeWorld();  // the fixture ends with a world of its own
    game->set_world(explorer);
}

}  // namespace
