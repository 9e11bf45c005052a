// At every window size (the stage as wide as the window's shape makes it, 600 points high) an open
// book leaves no piece of the sage's hint showing beside it: the hint waits below the screen while
// the book is open, and comes back when it is closed. The message book, the recipe book and the
// spellbook all open in the HUD's modal slot.
#include "PlanetFixture.h"
#include "kq3/world/objects/Book.h"
#include "kq3/world/objects/BookUI.h"
#include "kqcore/world/UIController.h"

#include <string>
#include <utility>

using kq3::world::Room;
using qorkit::Ref;
using qorkit::geom::QORRect;

namespace {

struct OpenBookHint : kq3_test::PlanetFixture, ::testing::WithParamInterface<std::pair<int, int>> {
    void SetUp() override {
        stageWidth = GetParam().first;
        stageHeight = GetParam().second;
        PlanetFixture::SetUp();
        preloadMissionClips();
    }
    // The hint's top on the screen, the screen's bottom when it is away below it.
    double hintTop() {
        QORRect r;
        planet->ui->_notificationContainer->getBoundsInternal(r, true, qorkit::QORObject::SPACE_WORLD);
        return std::min(r.y, planet->camera->viewportHeight);
    }
};

TEST_P(OpenBookHint, IsOutOfSightWhileTheBookIsOpen) {
    land("kq3/data/planets/ay-map.json", "ay-map", "octopus");
    planet->ui->showNotification(std::string("Find the spell book! Read the messages on the way."));
    stepper->frames(40);
    const double shownAt = hintTop();
    ASSERT_LT(shownAt, planet->camera->viewportHeight);
    kq3::world::objects::Book* book = nullptr;
    for (const Ref<Room>& room : all<Room>())
        for (const auto& o : room->objects ? *room->objects : std::vector<Ref<kqcore::world::WorldObject>>())
            if (auto* b = dynamic_cast<kq3::world::objects::Book*>(o.get())) book = b;
    ASSERT_TRUE(book);
    put(book->get_position().x - 40, book->get_position().y);
    book->activate(&monster());
    ASSERT_TRUE(runUntil([&] { return book->_bookUI && !book->_bookUI->_opening && book->_bookUI->_content->get_alpha() == 1; }, 5));
    stepper->frames(30);
    EXPECT_EQ(hintTop(), planet->camera->viewportHeight) << "a piece of the hint beside the open book";
    // A gate's message given while the book is open waits for it too.
    planet->ui->showNotification(std::string("Tap the play and then the tray."));
    stepper->frames(40);
    EXPECT_EQ(hintTop(), planet->camera->viewportHeight);
    book->closeButtonActivated();
    ASSERT_TRUE(runUntil([&] { return !planet->ui->get_modal(); }, 5));
    stepper->frames(40);
    EXPECT_NEAR(hintTop(), shownAt, 0.5) << "the hint back once the book is closed";
    EXPECT_EQ(planet->ui->notificationText(), std::optional<std::string>("Tap the play and then the tray."));
}

INSTANTIATE_TEST_SUITE_P(Windows, OpenBookHint,
                         ::testing::Values(std::make_pair(800, 600), std::make_pair(1024, 768), std::make_pair(1280, 720),
                                           std::make_pair(1920, 1080)),
                         [](const auto& info) { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });

}  // namespace
