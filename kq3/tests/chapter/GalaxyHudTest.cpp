// Whatever a child is to tap in a galaxy (the planet to land on, the shopkeeper) lies clear of the
// HUD's pieces as the camera shows it then. Over every galaxy of the journey and each of its planets:
// as the galaxy opens at that planet; with the planet done, once the scene opening the path to the
// next has ended (the shopkeeper waiting on the path, whole on the screen through every turn of her
// tumble); and once the ship has flown on to the next planet.
#include "ChapterFixture.h"
#include "kq3/world/galaxy/Planet.h"
#include "kq3/world/galaxy/Ship.h"
#include "kqcore/ui/ProgressBar.h"
#include "kqcore/ui/StarCounter.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/UIController.h"
#include "qorkit/QORCamera.h"

#include <numbers>
#include <sstream>

using kq3::KQ3Chapter;
using kq3::world::galaxy::GalaxyWorld;
using qorkit::QORObject;
using qorkit::geom::QORRect;
using qorkit::geom::QORVector2D;

namespace {

struct GalaxyHud : kq3_test::ChapterTest {
    // The screen rectangle an object's picture is shown in, or nothing when it is not shown.
    static std::optional<QORRect> shown(GalaxyWorld& g, QORObject& o) {
        if (!o.world || o.get_alpha() <= 0) return std::nullopt;
        g.camera->updateTransforms();
        QORRect r;
        o.getBoundsInternal(r, false, QORObject::SPACE_WORLD);
        QORVector2D from, to;
        g.camera->worldToViewport(QORVector2D(r.x, r.y), from);
        g.camera->worldToViewport(QORVector2D(r.x + r.width, r.y + r.height), to);
        const QORRect screen(from.x, from.y, to.x - from.x, to.y - from.y);
        const bool inView = screen.x < g.camera->viewportWidth && screen.x + screen.width > 0 &&
                            screen.y < g.camera->viewportHeight && screen.y + screen.height > 0;
        return inView ? std::optional<QORRect>(screen) : std::nullopt;
    }
    // The HUD's pieces the screen rectangle meets, by name; empty when it is clear of them.
    static std::string piecesUnder(GalaxyWorld& g, const QORRect& r) {
        const kqcore::world::UIController& hud = *g.ui;
        std::vector<std::pair<std::string, QORObject*>> pieces{{"star counter", hud._starCounter.get()},
                                                               {"progress bar", hud._progressBar.get()}};
        for (std::size_t i = 0; i < hud._topLeftButtons.size(); ++i)
            pieces.emplace_back("top-left button " + std::to_string(i), hud._topLeftButtons[i].get());
        std::string met;
        for (const auto& [name, piece] : pieces) {
            if (!piece) continue;
            QORRect p;
            piece->getBoundsInternal(p, true, QORObject::SPACE_WORLD);  // fixed to the screen
            if (p.x < r.x + r.width && r.x < p.x + p.width && p.y < r.y + r.height && r.y < p.y + p.height) met += name + " ";
        }
        return met;
    }
    static std::string describe(const QORRect& r) {
        std::ostringstream out;
        out << "at (" << r.x << ", " << r.y << ") " << r.width << " x " << r.height;
        return out.str();
    }
    // The current planet and the shopkeeper, as the camera shows them now, each clear of the HUD;
    // the shopkeeper, when she is offered, whole on the screen too.
    static void expectTappablesClear(GalaxyWorld& g, bool shopkeeperOffered) {
        if (g._currentPlanet) {
            if (auto r = shown(g, *g._currentPlanet)) {
                EXPECT_EQ(piecesUnder(g, *r), "") << "the planet to land on " << describe(*r);
            }
        }
        QORObject& keeper = *g._shopkeeper;
        const double turn = keeper.get_rotation();
        for (int eighth = 0; eighth < 8; ++eighth) {
            keeper.set_rotation(eighth * std::numbers::pi / 4);
            if (auto r = shown(g, keeper)) {
                EXPECT_EQ(piecesUnder(g, *r), "") << "the shopkeeper turned " << eighth << "/8 " << describe(*r);
                EXPECT_TRUE(!shopkeeperOffered || (r->x >= 0 && r->y >= 0 && r->x + r->width <= g.camera->viewportWidth &&
                                                   r->y + r->height <= g.camera->viewportHeight))
                    << "the shopkeeper turned " << eighth << "/8 is cut by the screen's edge " << describe(*r);
            }
        }
        keeper.set_rotation(turn);
    }
};

TEST_F(GalaxyHud, WhatAChildTapsInAnyGalaxyLiesClearOfTheHud) {
    play(newSave());
    ASSERT_TRUE(chapter->gpcSequence);
    std::vector<std::string> journey;  // each play loads the chapter's records anew
    for (const KQ3Chapter::GPC& g : *chapter->gpcSequence) journey.push_back(g->token);
    ASSERT_GT(journey.size(), 40u);
    int galaxies = 0;
    for (const std::string& token : journey) {
        for (const bool done : {false, true}) {
            SCOPED_TRACE(token + (done ? ", done" : ""));
            auto s = newSave();  // the player's one save, set anew
            s->set_currentGPC(gpc(token));
            s->set_stars(5);  // the shopkeeper is there
            s->currentGoal = done ? std::optional<std::string>(KQ3Chapter::GOAL_TRAVEL_TO_NEXT) : std::nullopt;
            play(s);
            GalaxyWorld* g = galaxy();
            ASSERT_TRUE(g);
            galaxies += !done && g->_currentPlanet == g->_planets.front();
            ASSERT_TRUE(framesUntil([&] { return !g->get_cutscenePlaying(); }, 90)) << "the scene never ended";
            seconds(0.5);
            expectTappablesClear(*g, true);
            if (!done || !g->_currentPlanet) continue;
            // Flown on to the next planet: the camera turns to it, which is then to be tapped.
            const QORVector2D& next = g->_currentPlanet->get_position();
            g->_ship->setPosition(next.x, next.y + 200);
            ASSERT_TRUE(framesUntil([&] { return g->cameraController->get_target() == g->_currentPlanet.get(); }, 2));
            seconds(1.5);
            expectTappablesClear(*g, false);
        }
    }
    EXPECT_EQ(galaxies, 11);
}

}  // namespace
