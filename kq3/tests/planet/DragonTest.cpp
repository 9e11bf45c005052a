// The dragon mission played through the pointer: the intro reveals the column, a bubble of the sound
// is a find, any other bubble a miss that takes the last find back, and the last find defeats the
// dragon. Records the mission cannot lay out never hold the monster.
#include "PlanetFixture.h"
#include "kq3/world/Room.h"
#include "kq3/world/doors/Door.h"
#include "kq3/world/missions/Dragon.h"
#include "kq3/world/missions/DragonProperties.h"
#include "kqcore/Chapter.h"
#include "kqcore/objects/TreasureChest.h"
#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordBreaker.h"
#include "kqtest/GoldenImage.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/input/QORInput.h"

#include <filesystem>

using kq3::world::Room;
using kq3::world::missions::Dragon;
using kqcore::phonics::WordBreaker;
using qorkit::Dynamic;
using qorkit::Ref;

namespace {

struct Dragons : kq3_test::PlanetFixture {
    void SetUp() override {
        PlanetFixture::SetUp();
        qorkit::assets::QORAssets::preloadDefinitions({"kq3/assets/images/world/dragon.json"});
    }
    // A room at (1300, 500) holding a dragon mission with these properties.
    Ref<Dragon> dragon(const std::string& properties) {
        room = addRoom(R"({"door_style": "dragon", "doors": {"e": 0},
                           "missions": {"class": "kq3.world.missions.Dragon", "properties": )" + properties + "}}",
                       1300, 500);
        return qorkit::cast<Dragon>(room->currentMission);
    }
    // Activated, walked into place and through the intro until the words can be answered.
    Ref<Dragon> ready(const std::string& properties) {
        Ref<Dragon> d = dragon(properties);
        monster().setPosition(1300, 650);
        d->activate(&monster());
        EXPECT_TRUE(runUntil([&] { return d->_missionState == Dragon::STARTED && !d->interactionLock; }, 60));
        return d;
    }
    // Held, so the test can still look at it once the mission has let it go.
    Ref<WordBreaker> wordOf(Dragon& d, const std::string& text) {
        for (const auto& w : d._objects)
            if (w->word->get_text() == text) return w;
        throw std::runtime_error("no word " + text);
    }
    void pointAt(double x, double y) {
        qorkit::geom::QORVector2D s;
        planet->camera->worldToViewport(qorkit::geom::QORVector2D(x, y), s);
        input->mouseMove(s.x, s.y);
        stepper->frames(2);
    }
    // Hovers over the word until it has opened, then taps its bubble of the GPC.
    void tap(WordBreaker& word, const std::string& gpc) {
        pointAt(word.get_position().x, word.get_position().y);
        stepper->frames(20);
        for (const auto& bubble : *word.gpcViews) {
            auto* g = dynamic_cast<kqcore::phonics::GPCData*>(bubble->data.get());
            if (!g || g->token != gpc) continue;
            Ref<qorkit::geom::QORVector2D> at = bubble->convertLocalToWorld(qorkit::geom::QORVector2D(0, 0));
            tapWorld(at->x, at->y);
            return;
        }
        ADD_FAILURE() << "no bubble " << gpc;
    }
    bool settled(Dragon& d) { return !d.interactionLock; }
    bool matchesGolden(const char* name) {
        return kqtest::matchesGolden(*stepper->host().captureFrame(), std::filesystem::path(KQ_TEST_DIR) / "golden" / name);
    }
    Ref<Room> room;
};

TEST_F(Dragons, IsDefeatedByFindingTheSoundAndEachMissTakesBackTheLastFind) {
    land();
    Ref<Dragon> d = ready(R"({"words": ["cat", "sun", "hat"], "correctgpcs": ["a", "t"], "monster_position": [220, 120]})");
    ASSERT_EQ(d->get_findsNeeded(), 2);
    ASSERT_EQ(d->_objects.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(d->_objects[i]->get_position().x, 1300);
        EXPECT_EQ(d->_objects[i]->get_position().y, 500 + 100.0 * i - 150);
        EXPECT_EQ(d->_objects[i]->get_alpha(), 1);
    }
    ASSERT_TRUE(d->_msDragon);
    EXPECT_EQ(d->_msDragon->get_position().x, -220);
    EXPECT_EQ(d->_msDragon->get_position().y, 150);
    EXPECT_EQ(d->_msDragon->get_alpha(), 1);
    EXPECT_TRUE(d->_msDragon->visual && d->_msDragon->visual->asset) << "the dragon clip is in the bundle";
    EXPECT_NEAR(monster().get_position().x, 1520, 40);  // walked to its place

    // A miss before any find takes nothing back and opens the mission again after the hint.
    WordBreaker& sun = *wordOf(*d, "sun");
    tap(sun, "s");
    EXPECT_TRUE(d->interactionLock);
    ASSERT_TRUE(runUntil([&] { return settled(*d); }, 30));
    EXPECT_TRUE(d->_completedWords.empty());
    EXPECT_EQ(sun.state, Dragon::IDLE);

    // A find; a second tap on the found word does nothing.
    Ref<WordBreaker> held = wordOf(*d, "cat");
    WordBreaker& cat = *held;
    tap(cat, "a");
    ASSERT_EQ(d->_completedWords.size(), 1u);
    EXPECT_EQ(cat.state, Dragon::BUSY);
    EXPECT_FALSE(d->interactionLock);
    tap(cat, "c");
    EXPECT_EQ(d->_completedWords.size(), 1u);
    EXPECT_FALSE(d->interactionLock);
    ASSERT_TRUE(runUntil([&] { return cat.get_alpha() == 0; }, 5));

    // A miss right after it brings the found word back, faded in at its place and answerable.
    WordBreaker& hat = *wordOf(*d, "hat");
    tap(hat, "h");
    EXPECT_TRUE(d->_completedWords.empty());
    ASSERT_TRUE(runUntil([&] { return settled(*d) && cat.get_alpha() == 1; }, 30));
    EXPECT_EQ(cat.get_position().y, 350);
    EXPECT_EQ(cat.state, Dragon::IDLE);
    EXPECT_EQ(hat.state, Dragon::IDLE);

    // Two finds defeat the dragon: it flies off, the words go and the treasure drops.
    tap(cat, "a");
    ASSERT_TRUE(runUntil([&] { return cat.get_alpha() == 0; }, 5));
    tap(hat, "a");
    EXPECT_TRUE(d->interactionLock);
    ASSERT_TRUE(runUntil([&] { return d->get_complete(); }, 30));
    EXPECT_FALSE(d->_msDragon);
    EXPECT_TRUE(d->_objects.empty());
    EXPECT_EQ(cat.world, nullptr);
    EXPECT_TRUE(room->_doors[0]->open);
    stepper->frame();
    bool chest = false;
    for (const auto& o : *planet->objects) chest = chest || dynamic_cast<kqcore::objects::TreasureChest*>(o.get());
    EXPECT_TRUE(chest);
}

TEST_F(Dragons, StandsMirroredToTheMonsterWhichFacesIt) {
    land();
    struct Case { double x; bool flipped; int facing; };
    for (const Case& c : {Case{200, false, 2}, Case{0, false, 2}, Case{-200, true, 6}}) {
        Ref<Dragon> d = dragon(R"({"words": ["cat"], "correctgpcs": ["a"], "monster_position": [)" + std::to_string(c.x) + ", 100]}");
        monster().setPosition(1300 + c.x, 600);
        d->activate(&monster());
        ASSERT_TRUE(runUntil([&] { return d->_missionState == Dragon::STARTED; }, 20)) << c.x;
        EXPECT_EQ(d->_msDragon->get_position().x, -c.x);
        EXPECT_EQ(d->_msDragon->get_flipHorizontal(), c.flipped) << c.x;
        EXPECT_EQ(monster().facing, c.facing) << c.x;
        room->kill();
    }
}

TEST_F(Dragons, ATouchOnAClosedWordOnlyOpensIt) {
    land();
    Ref<Dragon> d = ready(R"({"words": ["sun", "cat"], "correctgpcs": ["a"], "monster_position": [200, 100]})");
    qorkit::input::QORInput::set_mouseEmulatesTouch(true);
    WordBreaker& cat = *wordOf(*d, "cat");
    pointAt(1300, 100);  // away from every word: all closed
    ASSERT_FALSE(cat.expanded);
    tapWorld(cat.get_position().x, cat.get_position().y);
    EXPECT_TRUE(d->_completedWords.empty());
    EXPECT_FALSE(d->interactionLock);
    ASSERT_EQ(d->_tapped, d->_selectedView);
    ASSERT_TRUE(runUntil([&] { return cat.expanded; }, 2));
    tap(cat, "a");  // open: this touch answers
    EXPECT_TRUE(d->get_complete() || d->interactionLock);
    EXPECT_EQ(d->_completedWords.size(), 1u);
}

TEST_F(Dragons, RecordsThatCannotBeLaidOutNeverHoldTheMonster) {
    land();
    // Without a monster position the monster stands to the right.
    Ref<Dragon> plain = dragon(R"({"words": ["cat"], "correctgpcs": ["a"]})");
    EXPECT_EQ(plain->_monsterStartPosition->x, kq3::world::missions::DragonProperties::DEFAULT_MONSTER_X);
    EXPECT_EQ(plain->_dragonType, "kq3.characters.dragon");
    // A miss reported without a word is ignored.
    EXPECT_NO_THROW(plain->fail(nullptr));
    EXPECT_FALSE(plain->interactionLock);
    room->kill();
    // Only words holding the sound can be found: the finds needed never exceed them.
    EXPECT_EQ(dragon(R"({"words": ["cat", "hat", "sun"], "correctgpcs": ["a", "t"]})")->get_findsNeeded(), 2);
    room->kill();
    EXPECT_EQ(dragon(R"({"words": ["sun", "dog", "cat"], "correctgpcs": ["a", "a"]})")->get_findsNeeded(), 1);
    room->kill();
    for (const char* unplayable : {R"({"correctgpcs": ["a"]})", R"({"words": [], "correctgpcs": ["a"]})",
                                   R"({"words": ["sun"]})", R"({"words": ["sun"], "correctgpcs": ["a"]})"}) {
        Ref<Dragon> d = dragon(unplayable);
        d->activate(&monster());
        EXPECT_TRUE(d->get_complete()) << unplayable;
        EXPECT_FALSE(d->_msDragon) << unplayable;
        room->kill();
    }
}

TEST_F(Dragons, LooksLikeAColumnOfWordsBesideTheDragon) {
    land();
    Ref<Dragon> d = ready(R"({"words": ["cat", "sun", "hat", "map"], "correctgpcs": ["a"], "monster_position": [220, 120]})");
    pointAt(1300, 450);
    stepper->frames(40);
    EXPECT_TRUE(wordOf(*d, "sun")->expanded);
    EXPECT_TRUE(matchesGolden("dragon.png"));
}

TEST_F(Dragons, EveryDragonOfThePlanetMapsCanBeWon) {
    for (const char* map : {"ir-map", "le2-map", "gn-map", "ear2-map"}) {
        land(std::string("kq3/data/planets/") + map + ".json", map, "dragon");
        int dragons = 0;
        for (const auto& o : *planet->objects)
            if (auto* r = dynamic_cast<Room*>(o.get()))
                if (auto* d = dynamic_cast<Dragon*>(r->currentMission.get())) {
                    ++dragons;
                    ASSERT_TRUE(d->_properties->correctGPCs) << map;
                    EXPECT_EQ(d->get_findsNeeded(), static_cast<int>(d->_properties->correctGPCs->size())) << map;
                    for (const auto& w : *d->_properties->words) EXPECT_TRUE(w) << map << ": an unknown word";
                }
        EXPECT_EQ(dragons, 1) << map;
        game->set_world(nullptr);
        planet->dispose();
        planet.reset();
    }
}

}  // namespace
