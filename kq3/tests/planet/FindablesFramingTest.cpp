// What a planet tells the child to find is not left under the sage's hint: on every planet the books
// on the floor (message and recipe books) lie in view above the HUD's notification once the camera
// has settled on the monster come in through their room's gate, and the challenge doors' balloons
// show their pictures above it and below the star counter when the door's message is shown. The
// framing waits while the pointer steers the monster, holds while a book is open and goes once the
// notification folds away.
#include "PlanetFixture.h"
#include "kq3/world/missions/ChallengeDoor.h"
#include "kq3/world/objects/Balloon.h"
#include "kq3/world/objects/Book.h"
#include "kq3/world/objects/BookUI.h"
#include "kqcore/world/missions/Mission.h"
#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/UIController.h"
#include "qorkit/display/QORVisual.h"

#include <sstream>

using kq3::world::Room;
using qorkit::Ref;
using qorkit::geom::QORRect;
using qorkit::geom::QORVector2D;

namespace {

struct Findables : kq3_test::PlanetFixture {
    void SetUp() override {
        PlanetFixture::SetUp();
        preloadMissionClips();
    }
    // Every planet of the galaxy, its map landed with its theme and its intro played to the end,
    // which leaves the sage's hint shown and the camera on the monster.
    void forEveryPlanet(const std::function<void()>& check) {
        const qorkit::Dynamic galaxy = qorkit::assets::QORAssets::getJSON("kq3/data/galaxy/planets.json").get("galaxy");
        ASSERT_EQ(galaxy.asArray().size(), 47u);
        for (const qorkit::Dynamic& p : galaxy.asArray()) {
            const std::string map = p.get("map").asString();
            SCOPED_TRACE(map);
            land("kq3/data/planets/" + map + ".json", map, p.get("theme").asString());
            const Ref<kqcore::world::missions::Mission> intro = all<Room>().front()->currentMission;
            ASSERT_TRUE(intro);
            put(intro->get_position().x, intro->get_position().y);
            ASSERT_TRUE(runUntil([&] { return intro->get_complete(); }, 120));
            check();
            game->set_world(nullptr);
            planet->dispose();
        }
    }
    QORRect onScreen(const QORRect& world) {
        QORVector2D a, b;
        planet->camera->worldToViewport(QORVector2D(world.x, world.y), a);
        planet->camera->worldToViewport(QORVector2D(world.x + world.width, world.y + world.height), b);
        return QORRect(a.x, a.y, b.x - a.x, b.y - a.y);
    }
    // Why a world rectangle is not wholly seen, between the HUD's top pieces and its notification.
    std::string hidden(const QORRect& world) {
        const QORRect s = onScreen(world);
        std::ostringstream why;
        if (s.x < 0 || s.y < 0 || s.x + s.width > planet->camera->viewportWidth || s.y + s.height > planet->camera->viewportHeight)
            why << "off the screen; ";
        if (s.y + s.height > planet->ui->clearBottomAbovePieces(s, 0) + 0.5) why << "under the notification; ";
        if (s.y < planet->ui->clearTopBelowPieces(s, 0) - 0.5) why << "under a top piece; ";
        if (!why.str().empty()) why << "at (" << s.x << ", " << s.y << ") " << s.width << " x " << s.height;
        return why.str();
    }
    bool notificationShown() { return planet->ui->clearBottomAbovePieces(QORRect(0, 0, 800, 600), 0) < 600; }
};

TEST_F(Findables, EveryPlanetsBooksLieAboveTheHintAsTheirRoomBegins) {
    int books = 0;
    forEveryPlanet([&] {
        for (const Ref<Room>& room : all<Room>()) {
            if (!room->objects) continue;
            for (const auto& o : *room->objects) {
                auto* book = dynamic_cast<kq3::world::objects::BookBase*>(o.get());
                if (!book) continue;
                ++books;
                // Come in through the room's west gate, as the child walks in.
                put(room->get_position().x - 300, room->get_position().y - 15);
                stepper->frames(120);
                ASSERT_TRUE(notificationShown());
                QORRect r;
                EXPECT_EQ(hidden(book->getBoundsWorld(r)), "") << "the book of the room at x " << room->get_position().x;
                EXPECT_EQ(hidden(monster().getBoundsWorld(r, true)), "") << "the monster";
            }
        }
    });
    EXPECT_EQ(books, 47 + 3);  // a message book a planet, and three recipe books
}

TEST_F(Findables, TheChallengeDoorsBalloonsShowTheirPicturesWithTheDoorsMessage) {
    int doors = 0;
    forEveryPlanet([&] {
        for (const Ref<Room>& room : all<Room>()) {
            auto* door = dynamic_cast<kq3::world::missions::ChallengeDoor*>(room->currentMission.get());
            if (!door) continue;
            ++doors;
            put(door->get_position().x - 120, door->get_position().y);
            ASSERT_TRUE(runUntil([&] { return door->get_complete(); }, 30));
            stepper->frames(120);
            ASSERT_TRUE(notificationShown());
            ASSERT_TRUE(door->_objects);
            QORRect r;
            for (const auto& balloon : *door->_objects) {
                const auto& word = balloon->view->data;
                EXPECT_EQ(hidden(balloon->view->getBoundsWorld(r, true)), "")
                    << "the balloon of " << (word ? word->get_text().value_or("") : "");
            }
            EXPECT_EQ(hidden(monster().getBoundsWorld(r, true)), "") << "the monster";
        }
    });
    EXPECT_EQ(doors, 4);
}

TEST_F(Findables, HoldsWhileSteeredOrWhileTheBookIsOpenAndGoesWithTheNotification) {
    land("kq3/data/planets/ay-map.json", "ay-map", "octopus", besideTheIntro());
    planet->ui->showNotification(std::string("Find the spell book! Read the messages on the way."));
    const auto rooms = all<Room>();
    auto book = qorkit::cast<kq3::world::objects::Book>((*rooms[1]->objects)[0]);
    ASSERT_TRUE(book);
    // Come in while the pointer is held on her, steering her: the view stays as it follows.
    put(rooms[1]->get_position().x - 300, rooms[1]->get_position().y - 15);
    QORVector2D held;
    planet->camera->worldToViewport(monster().get_position(), held);
    input->mouseDown(held.x, held.y - 15);
    stepper->frames(120);
    EXPECT_NEAR(planet->camera->get_position().y, monster().get_position().y, 0.5);
    input->mouseUp(held.x, held.y - 15);
    // Let go, the view settles lower.
    stepper->frames(120);
    const double lowered = planet->camera->get_position().y;
    EXPECT_GT(lowered, monster().get_position().y + 100);  // the book lies far below her
    // The open book takes the book off the floor; the view stays where the book flew from.
    book->activate(&monster());
    ASSERT_TRUE(runUntil([&] { return !book->_bookUI->_opening && book->_bookUI->_content->get_alpha() == 1; }, 5));
    stepper->frames(60);
    EXPECT_NEAR(planet->camera->get_position().y, lowered, 0.5);
    book->closeButtonActivated();
    ASSERT_TRUE(runUntil([&] { return book->get_alpha() == 1 && !planet->ui->get_modal(); }, 5));
    stepper->frames(60);
    EXPECT_NEAR(planet->camera->get_position().y, lowered, 0.5);
    // Without the notification the camera follows her plainly again.
    planet->ui->hideNotification();
    stepper->frames(120);
    EXPECT_NEAR(planet->camera->get_position().y, monster().get_position().y, 0.5);
    EXPECT_NEAR(planet->camera->get_zoom(), 1, 1e-3);
}

}  // namespace
