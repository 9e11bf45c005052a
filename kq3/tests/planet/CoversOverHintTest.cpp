// Whatever a planet shows over the sage's hint covers all of it, the capsule and its text alike:
// the message book, the recipe book, the spellbook of the spellbook end and a tricky-word hunt in
// the HUD's modal slot, and the congratulations; the shop is a world of its own, without the hint.
#include "PlanetFixture.h"
#include "kq3/world/missions/SpellbookEnd.h"
#include "kq3/world/missions/SpellbookEndBook.h"
#include "kq3/world/objects/Book.h"
#include "kq3/world/objects/BookUI.h"
#include "kq3/world/objects/RecipeBook.h"
#include "kqcore/phonics/SentenceData.h"
#include "kqcore/trickys/Tricky.h"
#include "kqcore/ui/Shop.h"
#include "kqcore/ui/TrickyHunt.h"
#include "kqcore/world/UIController.h"
#include "kqtest/DrawnOver.h"
#include "qorkit/display/QORVisual.h"

#include <functional>

using kq3::world::Room;
using qorkit::QORObject;
using qorkit::Ref;

namespace {

// Opens each cover in turn on a freshly landed planet, raises the hint, then searches the render
// list of whichever world is current for a piece of the hint drawn over the cover. The helpers
// return the cover's root object, or null when it is not found or does not finish opening in time,
// and the test fails on null. They search the rooms of the landed planet, so a map has to be
// landed first.
struct CoversOverHint : kq3_test::PlanetFixture {
    void SetUp() override {
        PlanetFixture::SetUp();
        preloadMissionClips();
    }
    // The room's book of type T, opened beside the monster, once its pages show.
    template <class T>
    QORObject* openBook() {
        // A room without an object list is read as an empty one, so the loop passes over it
        // instead of dereferencing null.
        for (const Ref<Room>& room : all<Room>())
            for (const auto& o : room->objects ? *room->objects : std::vector<Ref<kqcore::world::WorldObject>>())
                if (auto* book = dynamic_cast<T*>(o.get())) {
                    put(book->get_position().x - 40, book->get_position().y);
                    book->activate(&monster());
                    return opened(*book);
                }
        return nullptr;
    }
    QORObject* opened(kq3::world::objects::BookBase& book) {
        // The book's UI is tested for null first because the wait may start before it exists. The
        // fade counts as done only at an alpha of exactly 1.
        if (!runUntil([&] { return book._bookUI && !book._bookUI->_opening && book._bookUI->_content->get_alpha() == 1; }, 20))
            return nullptr;
        return book._bookUI.get();
    }
    QORObject* openSpellbook() {
        for (const Ref<Room>& room : all<Room>())
            if (auto* end = dynamic_cast<kq3::world::missions::SpellbookEnd*>(room->currentMission.get())) {
                put(end->get_position().x - 120, end->get_position().y + 40);
                // Nothing here activates the mission itself: the monster is only set down near it.
                // The wait then needs the spellbook to exist, the monster to be unlocked and the
                // fade to be over before the book is activated.
                if (!runUntil([&] { return end->_spellbook && !end->get_monsterLocked() && end->_spellbook->get_alpha() == 1; }, 20))
                    return nullptr;
                end->_spellbook->activate(&monster());
                return opened(*end->_spellbook);
            }
        return nullptr;
    }
};

TEST_F(CoversOverHint, EveryCoverIsDrawnOverTheWholeHint) {
    struct Case {
        const char* name;
        const char* map;
        std::function<QORObject*()> show;
    };
    const Case cases[] = {
        {"the message book", "ay-map", [&] { return openBook<kq3::world::objects::Book>(); }},
        {"the recipe book", "c2-map", [&] { return openBook<kq3::world::objects::RecipeBook>(); }},
        {"the spellbook", "ay-map", [&] { return openSpellbook(); }},
        {"a tricky-word hunt", "ay-map",
         [&]() -> QORObject* {
             auto hunt = qorkit::make<kqcore::ui::TrickyHunt>(
                 qorkit::make<kqcore::phonics::SentenceData>(qorkit::Dynamic(std::string("I see the cat."))), nullptr, word("the"));
             // The local reference ends with the lambda, so the returned pointer relies on the
             // modal slot keeping the hunt alive.
             planet->ui->set_modal(hunt.get());
             return hunt.get();
         }},
        {"the congratulations", "ay-map", [&] { return game->presentCongratulations(save->monster, nullptr).get(); }},
        {"the shop", "ay-map",
         [&]() -> QORObject* {
             // The shop replaces the planet as the game's world, so it is looked for among the
             // objects of game->world, not the planet's.
             game->segueToShop(save);
             for (const auto& o : *game->world->objects)
                 if (auto* shop = dynamic_cast<kqcore::ui::Shop*>(o.get())) return shop;
             return nullptr;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        land(std::string("kq3/data/planets/") + c.map + ".json", c.map, "octopus");
        QORObject* cover = c.show();
        ASSERT_TRUE(cover);
        // Shown over it, as the gate's messages and the sage's hint stay up while the child reads.
        planet->ui->showNotification(std::string("Tap the play and then the tray."));
        // The render list is read below, so frames have to run after the hint is raised for its
        // pieces to be in it.
        stepper->frames(40);
        QORObject& hint = *planet->ui->_notificationContainer;
        qorkit::QORWorld& drawn = *game->world;
        auto draws = [&](const QORObject& o) {
            for (auto* node = drawn.renderList->_head; node; node = node->next)
                if (kqtest::drawnFor(*node->visual, o)) return true;
            return false;
        };
        EXPECT_TRUE(draws(*cover));
        // With the planet current the hint must really be drawn, or finding none of it over the
        // cover would prove nothing. In the shop's world it must not be drawn at all.
        EXPECT_EQ(draws(hint), &drawn == planet.get());
        const qorkit::display::QORVisual* over = kqtest::drawnOver(drawn, *cover, hint);
        EXPECT_EQ(over, nullptr) << "a piece of the hint drawn at depth " << (over ? over->get_worldZIndex() : 0)
                                 << " over the cover at " << cover->get_worldZIndex();
        // The shop case goes back to the planet first, then every case detaches the world before
        // disposing of the planet, so the next landing starts afresh.
        if (&drawn != planet.get()) game->returnToPreviousWorld();
        game->set_world(nullptr);
        planet->dispose();
    }
}

}  // namespace
