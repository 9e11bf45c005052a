// A planet of the bundle played to its end: the intro freezes the pooks and opens the first room,
// the message book opens, the balloon gate opens to the right taps, a trampoline starts the minigame
// and brings the monster back with its treasure, the knowledge tree introduces the planet's new way of
// writing its sound, and the spellbook end completes the planet.
#include "PlanetFixture.h"
#include "kq3/world/Room.h"
#include "kq3/world/RoomProperties.h"
#include "kq3/world/critters/Inhabitant.h"
#include "kq3/world/critters/Prince.h"
#include "kq3/world/doors/ObjectDoor.h"
#include "kq3/world/doors/ObjectDoorProperties.h"
#include "kq3/world/missions/AdventureEntrance.h"
#include "kq3/world/missions/GPCIntroduction.h"
#include "kq3/world/missions/PlanetIntro.h"
#include "kq3/world/missions/SpellbookEnd.h"
#include "kq3/world/missions/SpellbookEndBook.h"
#include "kq3/world/missions/SpellbookEndProperties.h"
#include "kq3/world/missions/Trampoline.h"
#include "kq3/world/objects/Balloon.h"
#include "kq3/world/objects/Book.h"
#include "kq3/world/objects/BookUI.h"
#include "kqcore/Chapter.h"
#include "kqcore/objects/TreasureChest.h"
#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/world/UIController.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/sys/flash/FlashAPI.h"
#include "kqtest/GoldenImage.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/ui/QORUIEvent.h"
#include "qorkit/ui/QORUIEventListener.h"

#include <filesystem>

using kq3::world::Room;
using namespace kq3::world;
using qorkit::Ref;

namespace {

class RecordingChapter : public kqcore::Chapter {
public:
    RecordingChapter() { id = "kq3"; }
    void resumeExistingGame(const Ref<kqcore::session::Save>&) override {}
    void transitionToIntro() override {}
    void transitionToNextWorld() override { ++nextWorlds; }
    int nextWorlds = 0;
};

struct Planet : kq3_test::PlanetFixture {
    void SetUp() override {
        PlanetFixture::SetUp();
        chapter = qorkit::make<RecordingChapter>();
        game->loadChapter(chapter, save);
        land("kq3/data/planets/ay-map.json", "ay-map", "octopus");
        rooms = all<Room>();
    }
    void TearDown() override {
        rooms.clear();
        chapter.reset();
        PlanetFixture::TearDown();
    }
    bool matchesGolden(const char* name) {
        return kqtest::matchesGolden(*stepper->host().captureFrame(), std::filesystem::path(KQ_TEST_DIR) / "golden" / name);
    }
    std::string wordOn(const objects::Balloon& b) { return b.view->data ? *b.view->data->get_text() : ""; }

    Ref<RecordingChapter> chapter;
    std::vector<Ref<Room>> rooms;
};

TEST_F(Planet, IsPlayedFromItsIntroToItsSpellbookEnd) {
    ASSERT_EQ(rooms.size(), 5u);
    EXPECT_TRUE(planet->useQORCollision);
    EXPECT_TRUE(planet->_addTrickiesToInventory);
    EXPECT_FALSE(planet->isSandbox);

    // The intro starts as the monster lands in its reach, with no tap: the prince freezes the three
    // pooks, then the first room's gate opens.
    auto intro = qorkit::cast<missions::PlanetIntro>(rooms[0]->currentMission);
    ASSERT_TRUE(intro);
    EXPECT_NE(intro->_missionState, kqcore::world::missions::Mission::IDLE) << "the child is left waiting on landing";
    EXPECT_FALSE(intro->givesTreasure);
    ASSERT_EQ(all<critters::Prince>().size(), 1u);
    ASSERT_TRUE(runUntil([&] { return intro->get_complete(); }, 120));
    for (const auto& pook : all<critters::Inhabitant>())
        EXPECT_EQ(pook->visual->get_currentAnimation(), std::optional<std::string>("freeze"));  // they stay frozen
    EXPECT_TRUE(rooms[0]->_doors[0]->open);
    EXPECT_EQ(all<kqcore::objects::TreasureChest>().size(), 0u);

    // The message book opens over the HUD and closes again.
    auto book = qorkit::cast<objects::Book>((*rooms[1]->objects)[0]);
    ASSERT_TRUE(book);
    put(book->get_position().x - 40, book->get_position().y);
    book->activate(&monster());
    ASSERT_TRUE(runUntil([&] { return book->_bookUI && !book->_bookUI->_opening && book->_bookUI->_content->get_alpha() == 1; }, 5));
    EXPECT_EQ(book->get_alpha(), 0);
    EXPECT_EQ(planet->ui->get_modal(), book->_bookUI.get());
    EXPECT_EQ(book->_bookUI->_book->visual->get_frame(), objects::BookUI::OPEN_FRAME);
    EXPECT_TRUE(matchesGolden("open_book.png"));
    book->closeButtonActivated();
    ASSERT_TRUE(runUntil([&] { return book->get_alpha() == 1; }, 5));
    EXPECT_EQ(planet->ui->get_modal(), nullptr);

    // The balloon gate: the right balloons in order.
    auto gate = qorkit::cast<doors::ObjectDoor>(rooms[1]->_doors[0]);
    ASSERT_TRUE(gate);
    ASSERT_TRUE(gate->_objects);
    put(gate->get_position().x - 70, gate->get_position().y);
    ASSERT_TRUE(gate->_monster);
    ASSERT_TRUE(runUntil([&] { return !(*gate->_objects)[0]->busy; }, 30));
    stepper->frames(30);
    EXPECT_TRUE(matchesGolden("room_gate.png"));
    for (const auto& need : *gate->_doorProperties->correctSequence)
        for (const auto& b : *gate->_objects)
            if (b->view->data == need) {
                tapWorld(b->get_position().x, b->get_position().y - 60);
                stepper->frames(30);
                break;
            }
    ASSERT_TRUE(gate->open);

    // The trampoline: into the minigame and back, landing with the treasure; the room opens.
    auto entrance = qorkit::cast<missions::AdventureEntrance>(rooms[2]->currentMission);
    ASSERT_TRUE(entrance);
    put(entrance->get_position().x - 120, entrance->get_position().y);
    ASSERT_TRUE(runUntil([&] { return game->world.get() != planet.get(); }, 20));
    EXPECT_TRUE(dynamic_cast<kq3_test::StandInMinigame*>(game->world.get()));
    EXPECT_FALSE(entrance->get_complete());
    game->returnToPreviousWorld();
    ASSERT_EQ(game->world.get(), planet.get());
    EXPECT_NEAR(monster().get_position().y, 760 + 400, 1);
    ASSERT_TRUE(runUntil([&] { return entrance->get_complete(); }, 10));
    EXPECT_NEAR(monster().get_position().x, 2100, 1);
    EXPECT_NEAR(monster().get_position().y, 760, 1);
    EXPECT_EQ(all<missions::Trampoline>().size(), 0u);
    ASSERT_EQ(all<kqcore::objects::TreasureChest>().size(), 1u);
    stepper->frames(30);
    // Its treasure is asked for where she lands: it stands beside her on the floor, not over her.
    const auto chest = all<kqcore::objects::TreasureChest>()[0];
    qorkit::geom::QORRect her, box;
    monster().getBoundsWorld(her, true);
    chest->getBoundsWorld(box, true);
    EXPECT_LE(chest->get_position().y, 760);  // level with her or further back
    EXPECT_FALSE(box.x < her.x + her.width && her.x < box.x + box.width && box.y < her.y + her.height && her.y < box.y + box.height)
        << "the chest at (" << box.x << ", " << box.y << ") " << box.width << " x " << box.height << " covers the monster at ("
        << her.x << ", " << her.y << ") " << her.width << " x " << her.height;
    EXPECT_TRUE(rooms[2]->_doors[0]->open);
    EXPECT_EQ(chapter->nextWorlds, 0);
    // Back at the finished trampoline the monster is left alone: no new trampoline, no minigame.
    put(entrance->get_position().x, entrance->get_position().y + 40);
    stepper->frames(60);
    EXPECT_TRUE(entrance->get_complete());
    EXPECT_EQ(all<missions::Trampoline>().size(), 0u);
    EXPECT_EQ(game->world.get(), planet.get());

    // The knowledge tree introduces the planet's way of writing its sound; then its room opens.
    auto tree = qorkit::cast<missions::GPCIntroduction>(rooms[3]->currentMission);
    ASSERT_TRUE(tree);
    put(tree->get_position().x - 120, tree->get_position().y);
    ASSERT_TRUE(runUntil([&] { return tree->get_complete(); }, 60));
    EXPECT_TRUE(rooms[3]->_doors[0]->open);

    // The spellbook end: open the book, pick a wrong word, then the two right ones.
    auto end = qorkit::cast<missions::SpellbookEnd>(rooms[4]->currentMission);
    ASSERT_TRUE(end);
    put(end->get_position().x - 120, end->get_position().y + 40);
    ASSERT_TRUE(end->_spellbook);
    ASSERT_TRUE(end->_prince);
    EXPECT_EQ(end->_prince->get_position().x, end->get_position().x + 200);
    ASSERT_TRUE(runUntil([&] { return !end->get_monsterLocked() && end->_spellbook->get_alpha() == 1; }, 20));
    end->_spellbook->activate(&monster());
    EXPECT_EQ(end->_spellbook->get_alpha(), 0);
    ASSERT_TRUE(end->_spellbook->_bookUI);
    objects::BookUI& spells = *end->_spellbook->_bookUI;
    ASSERT_TRUE(runUntil([&] { return !spells._opening && spells._book->visual->get_frame() == objects::BookUI::OPEN_FRAME; }, 20));
    // Its help is read first; then the words can be picked.
    ASSERT_TRUE(runUntil([&] { return spells.listener->interactionEnabled && spells._content->get_alpha() == 1; }, 20));
    EXPECT_TRUE(matchesGolden("spellbook_end.png"));
    // The sentence whose turn it is stands ringed; the ones after it are faded, the filled ones plain.
    auto expectTurn = [&](int live) {
        for (int i = 0; i < 2; ++i) {
            const auto& sentence = end->_sentences[static_cast<std::size_t>(i)];
            EXPECT_EQ(sentence->get_alpha(), i > live ? missions::SpellbookEnd::WAITING_SENTENCE_ALPHA : 1) << "sentence " << i;
            if (i == live) {
                EXPECT_EQ(end->_liveRing->get_alpha(), 1);
                EXPECT_EQ(end->_liveRing->get_position().y, sentence->get_position().y) << "the ring is not round sentence " << i;
            }
        }
        if (live == 2) {
            EXPECT_EQ(end->_liveRing->get_alpha(), 0);
        }
    };
    expectTurn(0);
    const auto& correct = *end->_spellbookProperties->correctWords;
    auto pick = [&](const std::string& text) {
        for (const auto& w : end->_words)
            if (w->world && w->get_text() == text) {
                qorkit::ui::QORUIEvent e;
                e.target = w.get();
                end->wordSelected(&e);
                return;
            }
        ADD_FAILURE() << "no word " << text;
    };
    pick(*end->_spellbookProperties->words->back()->get_text());  // not the first sentence's word
    ASSERT_TRUE(runUntil([&] { return end->_words.back()->get_rotation() == 0 && end->_currentSentenceIndex == 0 &&
                                      end->_words.front()->getComponent<qorkit::ui::QORUIEventListener>()->interactionEnabled; }, 20));
    expectTurn(0);  // the second sentence's word, tapped first, leaves the first one live
    pick(*correct[0]->get_text());
    expectTurn(0);  // until the word lands in its gap
    EXPECT_EQ(end->_currentSentenceIndex, 1);
    ASSERT_TRUE(runUntil([&] { return end->_sentences[0]->get_text()->find('_') == std::string::npos; }, 5));
    const std::string spell = *end->_spellbookProperties->text;
    EXPECT_EQ(*end->_sentences[0]->get_text(),
              spell.substr(0, spell.find('_')) + *correct[0]->get_text() + spell.substr(spell.find_last_of('_') + 1));
    expectTurn(1);
    stepper->frames(10);
    pick(*correct[1]->get_text());
    ASSERT_TRUE(runUntil([&] { return end->_sentences[1]->get_text()->find('_') == std::string::npos; }, 5));
    expectTurn(2);
    ASSERT_TRUE(runUntil([&] { return end->get_complete(); }, 60));
    EXPECT_TRUE(planet->planetCompleted);
    EXPECT_EQ(end->_prince->get_alpha(), 0);
    stepper->frame();
    EXPECT_EQ(chapter->nextWorlds, 1);
}

TEST_F(Planet, LeftByTheBackButtonItIsNotComplete) {
    planet->exitActivated();
    stepper->frames(3);
    EXPECT_FALSE(planet->planetCompleted);
    EXPECT_EQ(chapter->nextWorlds, 1);  // the chapter chooses where to go
}

// Played with a desktop's mouse (the finger stays where it was lifted): one click on the balloon
// gate or on the message book, away from the monster, walks the monster there, and the gate shows
// its balloons, the book opens.
TEST_F(Planet, AClickOnAGateOrABookWalksTheMonsterThere) {
    auto intro = qorkit::cast<missions::PlanetIntro>(rooms[0]->currentMission);
    put(420, 600);
    ASSERT_TRUE(runUntil([&] { return intro->get_complete(); }, 120));
    qorkit::input::QORInput::_api()->mouseHovers = true;
    auto gate = qorkit::cast<doors::ObjectDoor>(rooms[1]->_doors[0]);
    auto book = qorkit::cast<objects::Book>((*rooms[1]->objects)[0]);
    ASSERT_TRUE(gate && book);
    put(book->get_position().x + 300, book->get_position().y - 40);
    stepper->frames(30);
    tapWorld(book->get_position().x, book->get_position().y - 20);
    EXPECT_TRUE(runUntil([&] { return book->_bookUI != nullptr; }, 8)) << "the book never opened";
    book->closeButtonActivated();
    ASSERT_TRUE(runUntil([&] { return planet->ui->get_modal() == nullptr && book->get_alpha() == 1; }, 5));
    // The gate is an upright bar just right of its position.
    put(gate->get_position().x - 330, gate->get_position().y + 20);
    tapWorld(gate->get_position().x + 20, gate->get_position().y);
    EXPECT_TRUE(runUntil([&] { return gate->_monster != nullptr; }, 8)) << "the monster never reached the gate";
}

}  // namespace
