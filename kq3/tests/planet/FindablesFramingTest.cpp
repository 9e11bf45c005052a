// What a planet tells the child to find is not left under the sage's hint: on every planet the books
// on the floor (message and recipe books) lie in view above the HUD's notification once the camera
// has settled on the monster come in through their room's gate, and the challenge doors' balloons
// show their pictures above it and below the star counter when the door's message is shown. The
// view holds still through taps and presses, an open book and the notification folding away, and
// is framed again once when the monster leaves the clear part.
#include "PlanetFixture.h"
#include "kq3/world/FindablesFraming.h"
#include "kq3/world/doors/ObjectDoor.h"
#include "kq3/world/doors/ObjectDoorProperties.h"
#include "kq3/world/missions/ChallengeDoor.h"
#include "kq3/world/objects/Balloon.h"
#include "kq3/world/objects/Book.h"
#include "kq3/world/objects/BookUI.h"
#include "kq3/world/objects/SignPost.h"
#include "kqcore/world/missions/Mission.h"
#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/UIController.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/text/QORText.h"

#include <algorithm>
#include <cmath>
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
        if (s.x < -0.5 || s.y < -0.5 || s.x + s.width > planet->camera->viewportWidth + 0.5 ||
            s.y + s.height > planet->camera->viewportHeight + 0.5)
            why << "off the screen; ";
        if (s.y + s.height > planet->ui->clearBottomAbovePieces(s, 0) + 0.5) why << "under the notification; ";
        if (s.y < planet->ui->clearTopBelowPieces(s, 0) - 0.5) why << "under a top piece; ";
        if (!why.str().empty()) why << "at (" << s.x << ", " << s.y << ") " << s.width << " x " << s.height;
        return why.str();
    }
    // Shown, or on its way up: no modal keeps it away.
    bool notificationShown() { return planet->ui->get_notificationShown() && !planet->ui->get_modal(); }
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

TEST_F(Findables, TheViewHoldsStillWhileWhatIsNeededLiesClearAndIsFramedOnceWhenItLeaves) {
    land("kq3/data/planets/ay-map.json", "ay-map", "octopus", besideTheIntro());
    planet->ui->showNotification(std::string("Find the spell book! Read the messages on the way."));
    const auto rooms = all<Room>();
    auto book = qorkit::cast<kq3::world::objects::Book>((*rooms[1]->objects)[0]);
    ASSERT_TRUE(book);
    // Come in through the room's west gate: the view is framed once, the book above the hint.
    put(rooms[1]->get_position().x - 300, rooms[1]->get_position().y - 15);
    stepper->frames(120);
    const QORVector2D framed = planet->camera->get_position();
    EXPECT_GT(framed.y, monster().get_position().y + 100);  // the book lies far below her
    QORRect r;
    EXPECT_EQ(hidden(monster().getBoundsWorld(r, true)), "");
    // Presses about her, quick or held, each with her walk that follows: the view does not move,
    // nor does anything pressed under it.
    struct Press {
        const char* name;
        double dx, dy;  // from her, in world points
        int heldFrames;
    };
    for (const Press& p : {Press{"a quick tap to her right", 70, 0, 2}, Press{"a quick tap up to her left", -60, -40, 2},
                           Press{"a press held for a second below her", 20, 40, 60}, Press{"a second quick tap back", -30, 10, 2}}) {
        SCOPED_TRACE(p.name);
        QORVector2D at;
        planet->camera->worldToViewport(QORVector2D(monster().get_position().x + p.dx, monster().get_position().y + p.dy), at);
        double drift = 0;
        auto watch = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                stepper->frame();
                drift = std::max(drift, std::hypot(planet->camera->get_position().x - framed.x, planet->camera->get_position().y - framed.y));
            }
        };
        input->mouseDown(at.x, at.y);
        watch(p.heldFrames);
        input->mouseUp(at.x, at.y);
        watch(90);
        EXPECT_LT(drift, 0.5);
        EXPECT_EQ(hidden(monster().getBoundsWorld(r, true)), "");
    }
    // The open book takes the book off the floor; the view stays where the book flew from, and
    // where it went back to.
    book->activate(&monster());
    ASSERT_TRUE(runUntil([&] { return !book->_bookUI->_opening && book->_bookUI->_content->get_alpha() == 1; }, 5));
    stepper->frames(60);
    EXPECT_NEAR(planet->camera->get_position().y, framed.y, 0.5);
    book->closeButtonActivated();
    ASSERT_TRUE(runUntil([&] { return book->get_alpha() == 1 && !planet->ui->get_modal(); }, 5));
    stepper->frames(60);
    EXPECT_NEAR(planet->camera->get_position().y, framed.y, 0.5);
    // The notification folded away, its hint held: nothing needed leaves the clear part, the view
    // still holds.
    planet->ui->hideNotification();
    stepper->frames(120);
    EXPECT_NEAR(planet->camera->get_position().x, framed.x, 0.5);
    EXPECT_NEAR(planet->camera->get_position().y, framed.y, 0.5);
    // Gone past the screen's edge, she is framed again, once: the view then holds.
    put(monster().get_position().x + 650, monster().get_position().y);
    stepper->frames(90);
    EXPECT_EQ(hidden(monster().getBoundsWorld(r, true)), "");
    const QORVector2D reframed = planet->camera->get_position();
    EXPECT_GT(reframed.x, framed.x + 300);
    stepper->frames(60);
    EXPECT_NEAR(planet->camera->get_position().x, reframed.x, 0.5);
    EXPECT_NEAR(planet->camera->get_position().y, reframed.y, 0.5);
}

TEST_F(Findables, ABalloonSheCarriesLeavesTheViewStillOnceFramed) {
    // Walked to the stepping stones, the word's balloon she carries rising over her, then bobbing.
    land("kq3/data/planets/ie-map.json", "ie-map", "underwater", besideTheIntro());
    put(2900, 472);
    stepper->frames(90);
    leadMonsterTo(3241, 472);
    stepper->frames(90);
    const QORVector2D framed = planet->camera->get_position();
    double drift = 0;
    for (int i = 0; i < 240; ++i) {
        stepper->frame();
        drift = std::max(drift, std::hypot(planet->camera->get_position().x - framed.x, planet->camera->get_position().y - framed.y));
    }
    EXPECT_LT(drift, 0.5);
}

TEST_F(Findables, APressTowardsTheEdgeAsTheViewIsFramedAgainWalksHerOnPastIt) {
    // The view framed again just before the press, the press holds it; she then stops short of the
    // pointer at the screen's edge, and only the view moving on lets her walk further.
    land("kq3/data/planets/ay-map.json", "ay-map", "octopus", besideTheIntro());
    const auto rooms = all<Room>();
    put(rooms[1]->get_position().x - 200, rooms[1]->get_position().y);
    waitForStillView();
    put(monster().get_position().x + 60, monster().get_position().y - 250);
    stepper->frames(3);
    const double startX = monster().get_position().x;
    QORVector2D her;
    planet->camera->worldToViewport(monster().get_position(), her);
    const double edgeX = planet->camera->viewportWidth - 4;
    input->mouseMove(her.x, her.y - 30);
    input->mouseDown(her.x, her.y - 30);
    for (int i = 0; i < 360; ++i) {
        planet->camera->worldToViewport(monster().get_position(), her);
        input->mouseMove(edgeX, her.y - 15 + (i % 2));
        stepper->frame();
    }
    input->mouseUp(edgeX, her.y);
    // The room's floor runs on to its balloon gate, shut, nearly 500 points on; held at the first
    // screen's edge she would stop some 230 points on.
    EXPECT_GT(monster().get_position().x - startX, 400);
}

// At every window size (the stage is as wide as the window's shape makes it, 600 points high) what
// the child needs when it first shows lies whole in the clear part, the monster too: the balloon
// gate's pictures when the gate is first reached, a sign's text, and the open book has the hint
// out of sight.
struct FramedAtWindowSize : Findables, ::testing::WithParamInterface<std::pair<int, int>> {
    void SetUp() override {
        stageWidth = GetParam().first;
        stageHeight = GetParam().second;
        Findables::SetUp();
    }
    void expectClear(const QORRect& world, const std::string& what) {
        EXPECT_EQ(hidden(world), "") << what;
        QORRect r;
        EXPECT_EQ(hidden(monster().getBoundsWorld(r, true)), "") << "the monster beside " << what;
    }
    QORRect signBounds(kq3::world::objects::SignPost& sign) {
        QORRect r;
        return sign.openBounds(r);
    }
    // The balloon of a row (a door's or a gate's) that shows `text`.
    kq3::world::objects::Balloon& inRow(const std::vector<Ref<kq3::world::objects::Balloon>>& row, const std::string& text) {
        for (const auto& b : row)
            if (b->view->data && b->view->data->get_text() == text) return *b;
        ADD_FAILURE() << "no balloon of " << text;
        return *row[0];
    }
    QORVector2D middleOnScreen(kq3::world::objects::Balloon& b) {
        QORRect r;
        const QORRect s = onScreen(b.view->getBoundsWorld(r, true));
        return QORVector2D(s.x + s.width / 2, s.y + s.height / 2);
    }
};

TEST_P(FramedAtWindowSize, WhatTheChildNeedsLiesInTheClearPart) {
    // The planet with a large sign by its first room's gate and a pop-up sign in its balloon gate's room.
    land("kq3/data/planets/ea-map.json", "ea-map", "plant");
    const auto rooms = all<Room>();
    const Ref<kqcore::world::missions::Mission> intro = rooms.front()->currentMission;
    put(intro->get_position().x, intro->get_position().y);
    ASSERT_TRUE(runUntil([&] { return intro->get_complete(); }, 120));
    ASSERT_TRUE(notificationShown());
    std::vector<Ref<kq3::world::objects::SignPost>> signs = all<kq3::world::objects::SignPost>();
    ASSERT_EQ(signs.size(), 2u);
    // Beside the large sign, the sage's hint up.
    put(signs[0]->get_position().x + 90, signs[0]->get_position().y + 20);
    stepper->frames(90);
    expectClear(signBounds(*signs[0]), "the large sign");
    // The message book open: no piece of the hint beside it.
    int books = 0;
    for (const Ref<Room>& room : rooms)
        for (const auto& o : room->objects ? *room->objects : std::vector<Ref<kqcore::world::WorldObject>>())
            if (auto* book = dynamic_cast<kq3::world::objects::Book*>(o.get())) {
                ++books;
                put(book->get_position().x - 40, book->get_position().y);
                book->activate(&monster());
                ASSERT_TRUE(runUntil([&] { return book->_bookUI && !book->_bookUI->_opening && book->_bookUI->_content->get_alpha() == 1; }, 5));
                stepper->frames(30);
                QORRect banner;
                planet->ui->_notificationContainer->getBoundsInternal(banner, true, qorkit::QORObject::SPACE_WORLD);
                EXPECT_GE(banner.y, planet->camera->viewportHeight) << "the hint beside the open book";
                book->closeButtonActivated();
                ASSERT_TRUE(runUntil([&] { return !planet->ui->get_modal(); }, 5));
                stepper->frames(40);
                EXPECT_TRUE(notificationShown()) << "the hint back once the book is closed";
            }
    EXPECT_EQ(books, 1);
    // The pop-up sign opened by her coming near, the hint up.
    put(signs[1]->get_position().x + 60, signs[1]->get_position().y);
    ASSERT_TRUE(runUntil([&] { return signs[1]->message->get_alpha() == 1; }, 3));
    stepper->frames(90);
    ASSERT_TRUE(notificationShown());
    expectClear(signBounds(*signs[1]), "the pop-up sign");
    // The balloon gate first reached: its pictures once its message shows.
    kq3::world::doors::ObjectDoor* gate = nullptr;
    for (const Ref<Room>& room : rooms)
        for (const auto& door : room->_doors)
            if (auto* g = dynamic_cast<kq3::world::doors::ObjectDoor*>(door.get()); g && g->_ownsBalloons) gate = g;
    ASSERT_TRUE(gate);
    put(gate->get_position().x - 60, gate->get_position().y);
    ASSERT_TRUE(gate->_monster);
    ASSERT_TRUE(runUntil([&] { return !(*gate->_objects)[0]->busy && notificationShown(); }, 30));
    stepper->frames(60);
    for (const auto& balloon : *gate->_objects) {
        QORRect r;
        expectClear(balloon->view->getBoundsWorld(r, true), "a gate balloon's picture");
    }
}

// The first planet's balloon gate, walked to as a child walks: its note, "Tap the crayon, then tap
// the tray.", waits until she is near enough for its balloons to show; its room's message book lies
// by the way in.
struct BalloonGate : FramedAtWindowSize {
    static constexpr int eased = static_cast<int>(kq3::world::FindablesFraming::REFRAME_SECONDS * 60) + 4;  // frames of one framing
    kq3::world::doors::ObjectDoor* gate = nullptr;
    // Landed with the intro played, the monster set down at the first room's east side, the view still.
    void standBeforeTheGatesRoom() {
        land("kq3/data/planets/ay-map.json", "ay-map", "octopus");
        const auto rooms = all<Room>();
        const Ref<kqcore::world::missions::Mission> intro = rooms.front()->currentMission;
        put(intro->get_position().x, intro->get_position().y);
        ASSERT_TRUE(runUntil([&] { return intro->get_complete(); }, 120));
        for (const auto& door : rooms[1]->_doors)
            if (auto* g = dynamic_cast<kq3::world::doors::ObjectDoor*>(door.get()); g && g->_ownsBalloons) gate = g;
        ASSERT_TRUE(gate);
        put(rooms[1]->get_position().x - 500, rooms[1]->get_position().y - 15);
        waitForStillView();
        ASSERT_FALSE(instructionShown());
    }
    bool instructionShown() { return notificationShown() && planet->ui->notificationText() == gate->_doorProperties->text; }
    kq3::world::objects::Balloon& balloon(const std::string& text) { return inRow(*gate->_objects, text); }
    // What of the gate's pictures and the monster is not wholly in the clear part.
    std::string hiddenAtTheGate() {
        std::string why;
        QORRect r;
        for (const auto& b : *gate->_objects)
            if (std::string h = hidden(b->view->getBoundsWorld(r, true)); !h.empty()) why += b->view->data->get_text().value_or("") + ": " + h + "\n";
        if (std::string h = hidden(monster().getBoundsWorld(r, true)); !h.empty()) why += "the monster: " + h;
        return why;
    }
    // Into the gate's room towards the gate until its note shows: `held`, led by a press held on
    // up to the gate and lifted there, else sent by quick taps ahead at the screen's right edge,
    // each walked. Every frame on the way, what is hidden once the note has shown for
    // one eased framing goes into `late`.
    void walkIntoTheRoom(bool held) {
        const auto watch = [&] {
            shownFor = instructionShown() ? shownFor + 1 : 0;
            if (shownFor == eased && late.empty()) late = hiddenAtTheGate();
            return instructionShown();
        };
        if (held) {
            // Pressed on her, then held at the screen's right edge level with her until the gate has her.
            QORVector2D at;
            planet->camera->worldToViewport(QORVector2D(monster().get_position().x, monster().get_position().y - 30), at);
            at = stagePoint(at);
            input->mouseMove(at.x, at.y);
            input->mouseDown(at.x, at.y);
            runUntil([&] {
                planet->camera->worldToViewport(monster().get_position(), at);
                at = stagePoint(QORVector2D(planet->camera->viewportWidth - 8, at.y - 15));
                input->mouseMove(at.x, at.y);
                watch();
                return gate->_monster != nullptr;
            }, 20);
            input->mouseUp(at.x, at.y);
            runUntil(watch, 15);  // told by the gate itself once it has explained itself, if not before
        } else {
            for (int taps = 0; taps < 8 && !instructionShown(); ++taps) {
                QORVector2D her;
                planet->camera->worldToViewport(monster().get_position(), her);
                tapScreen(QORVector2D(planet->camera->viewportWidth - 8, her.y));
                runUntil(watch, 4);
            }
        }
        ASSERT_TRUE(instructionShown());
        while (shownFor < eased) {
            stepper->frame();
            watch();
        }
    }
    int shownFor = 0;  // frames the note has shown for
    std::string late;
};

TEST_P(BalloonGate, ItsBalloonsLieInTheClearPartOnceItsNoteShows) {
    struct Way {
        const char* name;
        bool held;
    };
    for (const Way& way : {Way{"sent by a quick tap", false}, Way{"led by a held press", true}}) {
        SCOPED_TRACE(way.name);
        standBeforeTheGatesRoom();
        shownFor = 0;
        late.clear();
        walkIntoTheRoom(way.held);
        EXPECT_EQ(late, "") << "as the note shows";
        // The view has settled: while she walks on, nothing the child would tap moves.
        const QORVector2D crayon = middleOnScreen(balloon("crayon"));
        double drift = 0;
        for (int i = 0; i < 90; ++i) {
            stepper->frame();
            const QORVector2D seen = middleOnScreen(balloon("crayon"));
            drift = std::max(drift, std::hypot(seen.x - crayon.x, seen.y - crayon.y));
        }
        EXPECT_LT(drift, 12) << "the crayon moved once the note had shown";  // it bobs
        EXPECT_EQ(hiddenAtTheGate(), "");
        game->set_world(nullptr);
        planet->dispose();
    }
}

TEST_P(BalloonGate, TheTrayStaysUnderTheFingerFromTheCrayonsTapToTheTrays) {
    standBeforeTheGatesRoom();
    walkIntoTheRoom(false);
    waitForStillView();
    // The crayon tapped before she is at the gate walks her there; the gate then explains itself.
    const QORVector2D crayon = middleOnScreen(balloon("crayon")), tray = middleOnScreen(balloon("tray"));
    const Ref<kq3::world::objects::Balloon> trayBalloon(&balloon("tray"));  // the gate lets go of its row as it opens
    tapScreen(crayon);
    double drift = 0;
    auto watchTray = [&] {
        const QORVector2D seen = middleOnScreen(*trayBalloon);
        drift = std::max(drift, std::hypot(seen.x - tray.x, seen.y - tray.y));
        return false;
    };
    ASSERT_TRUE(runUntil([&] { return watchTray() || (gate->_monster && !trayBalloon->busy && instructionShown()); }, 30));
    // Tapped where they were first seen: the crayon again, now that the gate takes it, then the tray.
    tapScreen(crayon);
    runUntil(watchTray, 0.5);
    EXPECT_LT(drift, 12) << "the tray moved from under the finger";  // it bobs
    tapScreen(tray);
    EXPECT_TRUE(gate->open);
}

INSTANTIATE_TEST_SUITE_P(Windows, BalloonGate,
                         ::testing::Values(std::make_pair(800, 600), std::make_pair(1024, 768), std::make_pair(1280, 720),
                                           std::make_pair(1920, 1080)),
                         [](const auto& info) { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });

// The planet's balloon room: its challenge door lays out "sea", "leaf" and "teapot", and the gate
// east of it wants the teapot carried to it, then the leaf.
struct BalloonRoom : FramedAtWindowSize {
    kq3::world::missions::ChallengeDoor* door = nullptr;
    // Landed with the intro played, the monster set down beside the room's challenge door.
    void reachTheDoor() {
        land("kq3/data/planets/ea-map.json", "ea-map", "plant");
        const Ref<kqcore::world::missions::Mission> intro = all<Room>().front()->currentMission;
        put(intro->get_position().x, intro->get_position().y);
        ASSERT_TRUE(runUntil([&] { return intro->get_complete(); }, 120));
        for (const Ref<Room>& room : all<Room>())
            if (auto* d = dynamic_cast<kq3::world::missions::ChallengeDoor*>(room->currentMission.get())) door = d;
        ASSERT_TRUE(door);
        put(door->get_position().x - 120, door->get_position().y);
    }
    kq3::world::objects::Balloon& balloon(const std::string& text) { return inRow(*door->_objects, text); }
    // Why a balloon left to take is not seen: its picture's middle (where it is read and tapped)
    // lies under the HUD. Empty when that middle is in the clear part or off the screen.
    std::string middleUnderTheHud(const std::string& text) {
        QORRect r;
        const QORRect picture = balloon(text).view->getBoundsWorld(r, true);
        const std::string middle = hidden(QORRect(picture.x + picture.width / 2 - 1, picture.y + picture.height / 2 - 1, 2, 2));
        if (middle.empty() || middle.find("off the screen") != std::string::npos) return "";
        return "the " + text + " balloon's picture: " + hidden(picture);
    }
    // The door's balloons laid out and the view still, she is set down under the teapot and given it.
    kq3::world::objects::Balloon* carried = nullptr;
    void takeTheTeapot() {
        reachTheDoor();
        ASSERT_TRUE(runUntil([&] { return door->get_complete(); }, 30));
        waitForStillView();
        carried = &balloon("teapot");
        put(carried->get_position().x + 20, carried->get_position().y + 60);
        monster().set_carrying(carried);
    }
};

TEST_P(BalloonRoom, TheHintComingBackMovesNothingSoATapLandsWhereItWasAimed) {
    // The hint folded away (as the gate does while it tells the child off) and the view framed again
    // meanwhile: it already keeps clear of where the hint comes back, so nothing moves when it does.
    reachTheDoor();
    ASSERT_TRUE(runUntil([&] { return door->get_complete(); }, 30));
    waitForStillView();
    struct Spot {
        const char* name;
        double dx, dy;  // from the door, in world points
    };
    for (const Spot& spot : {Spot{"below left of the leaf", -110, 280}, Spot{"below the teapot", -220, 200}, Spot{"past the sea", 420, 120}}) {
        SCOPED_TRACE(spot.name);
        planet->ui->hideNotification();
        put(door->get_position().x + spot.dx, door->get_position().y + spot.dy);
        stepper->frames(60);
        ASSERT_FALSE(monster().carrying) << "set down on a balloon";
        kq3::world::objects::Balloon& teapot = balloon("teapot");
        const QORVector2D aimed = middleOnScreen(teapot), before = planet->camera->get_position();
        planet->ui->showNotification();
        double drift = 0;
        for (int i = 0; i < 60; ++i) {
            stepper->frame();
            drift = std::max(drift, std::hypot(planet->camera->get_position().x - before.x, planet->camera->get_position().y - before.y));
        }
        EXPECT_LT(drift, 0.5) << "the view moved as the hint came back";
        const QORVector2D seen = middleOnScreen(teapot);
        EXPECT_LT(std::hypot(seen.x - aimed.x, seen.y - aimed.y), 12) << "the teapot moved from under the finger";  // it bobs
        QORRect r;
        EXPECT_EQ(hidden(monster().getBoundsWorld(r, true)), "") << "the monster";
    }
}

TEST_P(BalloonRoom, TheBalloonSheCarriesStaysInTheClearPartAsSheIsLedUp) {
    // Led from the teapot up the room by a held press, the balloon floating 100 points over her is
    // not left under the top row or past the screen's top.
    ASSERT_NO_FATAL_FAILURE(takeTheTeapot());
    kq3::world::objects::Balloon& teapot = *carried;
    stepper->frames(90);
    double worst = 0;  // screen points of the balloon's picture above the clear part
    leadMonsterTo(teapot.get_position().x + 60, door->get_position().y - 150, [&] {
        QORRect r;
        const QORRect s = onScreen(teapot.view->getBoundsWorld(r, true));
        worst = std::max(worst, std::max(0.0, planet->ui->clearTopBelowPieces(s, 0)) - s.y);
        return false;
    }, 4);
    waitForStillView();
    QORRect r;
    EXPECT_EQ(hidden(teapot.view->getBoundsWorld(r, true)), "") << "the carried balloon";
    EXPECT_EQ(hidden(monster().getBoundsWorld(r, true)), "") << "the monster";
    EXPECT_LT(worst, kq3::world::FindablesFraming::HUD_GAP + kq3::world::FindablesFraming::DRIFT) << "the carried balloon went under the top row";
}

TEST_P(BalloonRoom, WhileSheCarriesOneTheBalloonsLeftAreSeenOrOutOfSight) {
    // The teapot taken up the room: she, the balloon over her and the two left to take are too tall
    // for the clear part even zoomed out. She and her balloon stay whole in it; each one left shows
    // its middle in it (where it is seen and tapped) or has it off the screen, never under the HUD;
    // framed so, the view holds.
    ASSERT_NO_FATAL_FAILURE(takeTheTeapot());
    kq3::world::objects::Balloon& teapot = *carried;
    // The balloon flies after her and rises over her: the view is framed again as it goes, then holds
    // a second with the balloon come to her (a framing eases in slowly, and the balloon may rise
    // slowly into the clear part's edge, so one frame still is not enough).
    auto settle = [&] {
        int still = 0;
        QORVector2D last = planet->camera->get_position(), lastBalloon = teapot.get_position();
        runUntil([&] {
            const QORVector2D& now = planet->camera->get_position();
            const QORVector2D& balloonNow = teapot.get_position();
            still = std::hypot(now.x - last.x, now.y - last.y) < 0.05 && std::hypot(balloonNow.x - lastBalloon.x, balloonNow.y - lastBalloon.y) < 0.5
                        ? still + 1
                        : 0;
            last = now;
            lastBalloon = balloonNow;
            return still >= 60;
        }, 8);
    };
    settle();
    struct Spot {
        const char* name;
        double dx, dy;  // from the door, in world points
    };
    // Each out of the other balloons' reach (she would take one up in place of the teapot).
    for (const Spot& spot : {Spot{"a little up from where the teapot was", -200, 5}, Spot{"up under the room's top, the leaf far below", 0, -125},
                             Spot{"short of the sea", 100, 5}}) {
        SCOPED_TRACE(spot.name);
        put(door->get_position().x + spot.dx, door->get_position().y + spot.dy);
        settle();
        QORRect r;
        EXPECT_EQ(hidden(teapot.view->getBoundsWorld(r, true)), "") << "the carried balloon";
        EXPECT_EQ(hidden(monster().getBoundsWorld(r, true)), "") << "the monster";
        for (const char* left : {"leaf", "sea"}) EXPECT_EQ(middleUnderTheHud(left), "");
        const QORVector2D framed = planet->camera->get_position();
        double drift = 0;
        for (int i = 0; i < 120; ++i) {
            stepper->frame();
            drift = std::max(drift, std::hypot(planet->camera->get_position().x - framed.x, planet->camera->get_position().y - framed.y));
        }
        EXPECT_LT(drift, 0.5) << "the view moved with nothing leaving the clear part";
    }
    // Framed so, a quick tap and a held press beside her, each with her short walk that follows,
    // move nothing pressed.
    struct Press {
        const char* name;
        double dx, dy;  // from her feet, in world points
        int heldFrames;
    };
    for (const Press& p : {Press{"a quick tap to her left", -40, 0, 2}, Press{"a press held for a second back to her right", 40, -10, 60}}) {
        SCOPED_TRACE(p.name);
        const QORVector2D framed = planet->camera->get_position();
        QORVector2D at;
        planet->camera->worldToViewport(QORVector2D(monster().get_position().x + p.dx, monster().get_position().y + p.dy), at);
        // The pointer is pressed in window points, the stage scaled into the window.
        if (const auto* window = qorkit::input::QORInput::pointer()->transform) at.set((at.x - window->tx) / window->a, (at.y - window->ty) / window->d);
        double drift = 0;
        auto watch = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                stepper->frame();
                drift = std::max(drift, std::hypot(planet->camera->get_position().x - framed.x, planet->camera->get_position().y - framed.y));
            }
        };
        input->mouseMove(at.x, at.y);  // as a mouse comes to where it clicks
        input->mouseDown(at.x, at.y);
        watch(p.heldFrames);
        input->mouseUp(at.x, at.y);
        watch(90);
        EXPECT_LT(drift, 0.5);
    }
}

TEST_P(BalloonRoom, TappedFromTheDoorTheTeapotLeavesTheOthersSeenOrOutOfSight) {
    // From the door, with the hint up, a tap on the teapot walks her up to it and she takes it: each
    // view she is followed in, once still, shows the balloons left with their middle in the clear
    // part or keeps it off the screen. On a wide screen she, the teapot over her and the leaf below
    // are too tall for the band under the top row even zoomed out: the teapot goes up between the
    // top row's corner pieces.
    reachTheDoor();
    ASSERT_TRUE(runUntil([&] { return door->get_complete(); }, 30));
    planet->ui->showNotification();
    waitForStillView();
    kq3::world::objects::Balloon& teapot = balloon("teapot");
    tapScreen(middleOnScreen(teapot));
    std::vector<std::string> faults;
    int still = 0;
    QORVector2D last = planet->camera->get_position();
    runUntil([&] {
        const QORVector2D& now = planet->camera->get_position();
        still = std::hypot(now.x - last.x, now.y - last.y) < 0.05 ? still + 1 : 0;
        last = now;
        if (still != 30) return false;
        for (const char* left : {"leaf", "sea"})
            if (const std::string fault = middleUnderTheHud(left); !fault.empty()) faults.push_back(fault);
        return false;
    }, 8);
    EXPECT_EQ(monster().carrying.get(), &teapot) << "she did not take the teapot";
    EXPECT_EQ(faults, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Windows, BalloonRoom,
                         ::testing::Values(std::make_pair(800, 600), std::make_pair(1024, 768), std::make_pair(1280, 720),
                                           std::make_pair(1920, 1080)),
                         [](const auto& info) { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });

INSTANTIATE_TEST_SUITE_P(Windows, FramedAtWindowSize,
                         ::testing::Values(std::make_pair(800, 600), std::make_pair(1024, 768), std::make_pair(1280, 720),
                                           std::make_pair(1920, 1080)),
                         [](const auto& info) { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });

}  // namespace
