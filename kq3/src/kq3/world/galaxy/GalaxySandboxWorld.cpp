/*
 * Lays the planets out on a loose square grid and lets the player land on any of them. The base
 * world creates the planets and the ship; init then places them, and plays the introduction only
 * when no GPC was passed. The map button opens a separate picker world, and a choice there returns
 * to this world and starts a reveal scene. That scene moves the distress signal and sets the
 * current planet, while taps on planets are handled apart from it by hitTestPlanets.
 */
#include "kq3/world/galaxy/GalaxySandboxWorld.h"

#include "kq3/world/galaxy/GalaxySelection.h"
#include "kq3/world/galaxy/Planet.h"
#include "kq3/world/galaxy/PlanetData.h"
#include "kq3/world/galaxy/Ship.h"
#include "kqcore/Effects.h"
#include "kqcore/Game.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/session/Save.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/UIController.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Random.h"

#include <cmath>

namespace kq3::world::galaxy {

using qorkit::Dynamic;
using qorkit::Ref;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<GalaxySandboxWorld>(GalaxySandboxWorld::kClassName, GalaxyWorld::kClassName)
                          .argsFactory([](const std::vector<Dynamic>& a) {
                              auto save = a.size() > 0 ? a[0].asRef<kqcore::session::Save>() : Ref<kqcore::session::Save>();
                              GalaxyWorld::PlanetList planets;
                              // List entries that are not PlanetData are skipped, and a missing or
                              // different second argument gives an empty list.
                              if (a.size() > 1 && a[1].isArray())
                                  for (std::size_t i = 0; i < a[1].size(); ++i)
                                      if (auto p = a[1].get(i).asRef<PlanetData>()) planets.push_back(p);
                              auto gpc = a.size() > 2 ? a[2].asRef<kqcore::phonics::GPCData>() : GalaxyWorld::GPC();
                              return Ref<qorkit::RefCounted>(qorkit::make<GalaxySandboxWorld>(save, &planets, gpc));
                          }));

GalaxySandboxWorld::GalaxySandboxWorld() = default;
GalaxySandboxWorld::~GalaxySandboxWorld() = default;

// The rounded-up square root: 10 planets give 4 columns. The minimum of 1 keeps the divisions and
// remainders by this number valid when there are no planets.
int GalaxySandboxWorld::columnsFor(int n) { return std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))))); }

void GalaxySandboxWorld::init(const Ref<kqcore::session::Save>& save, const PlanetList* planets, const GPC& gpc) {
    _directionIndicatorReminderCount = 0;
    _directionIndicatorRemindersNeeded = 1;
    GalaxyWorld::init(save, planets, gpc);
    // Comes after the base init so that the world starts with no current planet; playPlanetReveal
    // sets one later.
    _currentPlanet = nullptr;
    _planetsData = planets ? *planets : PlanetList();
    // The HUD belongs to this world: the button's handler may hold it plainly.
    ui->addMapButton([this](qorkit::ui::QORUIEvent*) { mapButtonActivated(); });
    cameraController->set_target(_ship.get());
    const int n = static_cast<int>(_planets.size());
    const int cols = columnsFor(n);
    // Starts the ship near the middle of the grid, half a step off the rows and columns so that it
    // is not on a planet. For 10 planets in 4 columns this is (1250, 750), using whole-number
    // division.
    _ship->setPosition((cols / 2 + 0.5) * SPACING, (n / cols / 2 + 0.5) * SPACING);
    qorkit::Random& random = qorkit::Random::current();
    for (int i = 0; i < n; ++i) {
        Planet& planet = *_planets[static_cast<std::size_t>(i)];
        planet.set_discovered(true);
        planet.set_completed(true);
        // Drawn in two separate steps so that x always takes the first number and y the second; as
        // call arguments their order would not be fixed.
        const double r1 = random.next(), r2 = random.next();
        // A random number from 0 to 1 shifts the planet by -150 to 150 on each axis, so 0.25 gives
        // -75. Neighbours in a row or column stay at least 200 apart, since 500 less two shifts of
        // 150 leaves that much.
        planet.setPosition((i % cols) * SPACING + 2 * VARIANCE * r1 - VARIANCE,
                           (i / cols) * SPACING + 2 * VARIANCE * r2 - VARIANCE);
        // The planet of the given GPC takes the ship and the shopkeeper, replacing the start
        // position set above. If several planets share the GPC, the last one in the list wins.
        if (gpc && planet.data && planet.data->gpc == gpc) {
            _ship->setPosition(planet.get_position().x, planet.get_position().y);
            _shopkeeper->setPosition(planet.get_position().x, planet.get_position().y + 200);
            if (!_shopkeeper->world) add(_shopkeeper.get());
            kqcore::Effects::magicFlashOnObject(*_shopkeeper, true);
        }
    }
    if (!gpc) playIntro();
}

void GalaxySandboxWorld::playIntro() {
    GalaxySandboxWorld* self = this;  // cut-scenes run on this world and end with it
    auto script = qorkit::make<qorkit::QORScript>();
    script->wait(1)
        .playSound(std::string(NARR_SUMMIT_QUEST))
        .exec([self] { self->cameraController->setZoom(0.2, 2); })
        .wait()
        .playSound(std::string(NARR_FREE_TO_EXPLORE))
        .wait()
        .exec([self] { self->cameraController->setZoom(1, 2); })
        .playSound(std::string(NARR_LAND_ON_ANY_PLANET))
        .wait()
        .playSound(std::string(NARR_TAP_NEW_BUTTON_GALAXY_MAP))
        .wait();
    playCutscene(script);
}

// The picker is a world of its own with no save. Its handlers hold a counted reference to this
// world, unlike the map button's, because they belong to the picker and need this world alive
// while the picker is in front.
void GalaxySandboxWorld::mapButtonActivated() {
    auto picker = qorkit::make<kqcore::world::GameWorldBase>(Ref<kqcore::session::Save>());
    picker->setViewportToFitScreen();
    Ref<GalaxySandboxWorld> self(this);
    picker->ui->addBackButton([self](qorkit::ui::QORUIEvent*) { self->planetSelectExit(); });
    auto selection = qorkit::make<GalaxySelection>(_planetsData, PICKER_WIDTH, PICKER_HEIGHT);
    selection->onPlanetSelected = [self](const Ref<PlanetData>& data) { self->planetSelected(data); };
    // Centres the 600 by 500 panel: in a viewport of 1024 by 768 it lands at (212, 134).
    selection->setPosition((picker->camera->viewportWidth - PICKER_WIDTH) / 2,
                           (picker->camera->viewportHeight - PICKER_HEIGHT) / 2);
    picker->add(selection.get());
    if (_kqGame) _kqGame->segueToWorld(picker);
}

void GalaxySandboxWorld::planetSelectExit() {
    if (_kqGame) _kqGame->returnToPreviousWorld();
}

void GalaxySandboxWorld::planetSelected(const Ref<PlanetData>& data) {
    Ref<GalaxySandboxWorld> self(this);  // the picker's world goes; this one stays
    // Returns first, so that the reveal plays on this world and not behind the picker. Data that
    // matches no planet just closes the picker.
    if (_kqGame) _kqGame->returnToPreviousWorld();
    for (const Ref<Planet>& planet : _planets)
        if (planet->data == data) {
            playPlanetReveal(planet);
            return;
        }
}

// Moves the camera to the planet for two seconds, hands over the signal there and then goes back
// to the ship. The planet becomes current only in the middle of the scene, together with the
// signal.
void GalaxySandboxWorld::playPlanetReveal(const Ref<Planet>& planet) {
    GalaxySandboxWorld* self = this;
    auto script = qorkit::make<qorkit::QORScript>();
    script->exec([self, planet] { self->cameraController->setTarget(planet.get(), 2); })
        .wait(2)
        .exec([self, planet] {
            // The signal is a single shared object, so it leaves its old planet before it joins
            // the new one.
            if (self->_distressSignal->parent) self->_distressSignal->parent->remove(self->_distressSignal.get());
            planet->add(self->_distressSignal.get());
            self->_currentPlanet = planet;
        })
        .wait(1)
        .exec([self] {
            self->cameraController->setTarget(self->_ship.get(), 1);
            // With one reminder needed, the first reveal finds 0 < 1 and plays the line; later
            // ones find 1 < 1 and stay silent.
            if (self->_directionIndicatorReminderCount < self->_directionIndicatorRemindersNeeded) {
                ++self->_directionIndicatorReminderCount;
                qorkit::audio::QORAudio::play(qorkit::assets::QORAssets::getSound(std::string(NARR_DIRECTION_INDICATOR_PLANET)), 1);
            }
        })
        .wait(1);
    playCutscene(script);
}

// Any planet under the point can be activated, not just the current one. Where planets overlap,
// the first in the list takes the tap.
bool GalaxySandboxWorld::hitTestPlanets(const qorkit::geom::QORVector2D& point) {
    for (const Ref<Planet>& planet : _planets)
        if (planet->hitTest(point)) {
            planetActivated(*planet);
            return true;
        }
    return false;
}

}  // namespace kq3::world::galaxy
