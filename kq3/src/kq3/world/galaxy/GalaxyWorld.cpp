/*
 * Lays out the planets, then drives play from update: steering, taps, star collection, the arrow
 * and two waiting callbacks. Nearly everything turns on _currentPlanet, which init picks from the
 * given GPC and the story methods move on or clear. Those methods start a cutscene and store a
 * callback at once, but update looks at the callbacks only when no cutscene is playing, so arrival
 * and stargate entry are noticed after the scene. The base init must run first, because it makes
 * the ship and camera controller used throughout.
 */
#include "kq3/world/galaxy/GalaxyWorld.h"

#include "kq3/KQ3Chapter.h"
#include "kq3/world/critters/Prince.h"
#include "kq3/world/galaxy/GalaxyScripts.h"
#include "kq3/world/galaxy/Planet.h"
#include "kq3/world/galaxy/PlanetData.h"
#include "kq3/world/galaxy/Ship.h"
#include "kq3/world/galaxy/SpaceStar.h"
#include "kq3/world/galaxy/Starfield.h"
#include "kqcore/Effects.h"
#include "kqcore/Game.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/session/Save.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/UIController.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORGame.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/support/QORRingPool.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kq3::world::galaxy {

using qorkit::Dynamic;
using qorkit::QORObject;
using qorkit::Ref;
using qorkit::assets::QORAssets;
using qorkit::geom::QORVector2D;

namespace {
constexpr double kTwoPi = 6.28318530718;

Ref<QORObject> objectWithGraphic(const std::string& name, const std::optional<std::string>& tag) {
    return qorkit::make<QORObject>(QORAssets::getGraphic(name, tag));
}
}  // namespace

// Made by name with the save, the planet records (a list of records, or none) and the GPC.
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<GalaxyWorld>(GalaxyWorld::kClassName, kqcore::world::GameWorldBase::kClassName)
                          .argsFactory([](const std::vector<Dynamic>& a) {
                              auto save = a.size() > 0 ? a[0].asRef<kqcore::session::Save>() : Ref<kqcore::session::Save>();
                              GalaxyWorld::PlanetList planets;
                              // The planet list counts as given only when the second argument is
                              // an array; otherwise init gets null. Entries that are not planet
                              // records are dropped, so a planet's index follows the filtered
                              // list.
                              const bool hasPlanets = a.size() > 1 && a[1].isArray();
                              if (hasPlanets)
                                  for (std::size_t i = 0; i < a[1].size(); ++i)
                                      if (auto p = a[1].get(i).asRef<PlanetData>()) planets.push_back(p);
                              auto gpc = a.size() > 2 ? a[2].asRef<kqcore::phonics::GPCData>() : GalaxyWorld::GPC();
                              return Ref<qorkit::RefCounted>(qorkit::make<GalaxyWorld>(save, hasPlanets ? &planets : nullptr, gpc));
                          }));

GalaxyWorld::GalaxyWorld() = default;
GalaxyWorld::~GalaxyWorld() = default;

void GalaxyWorld::init(const Ref<kqcore::session::Save>& save, const PlanetList* planets, const GPC& gpc) {
    GalaxyWorldBase::init(save);
    setViewportToFitScreen();
    isAdvancedPlayer = KQ3Chapter::isAdvancedPlayer(save.get());
    _prince = qorkit::make<critters::Prince>();
    _prince->set_autoZIndex(false);
    if (_prince->visual) _prince->visual->setScale(0.4, 0.4);
    _prince->set_zIndex(100);
    _stargate = objectWithGraphic("kq3.objects.portal", std::string("level_cache"));
    add(_stargate.get());
    _stargate->set_alpha(0);
    _stars = createStarPool(STAR_POOL_SIZE);
    for (const Ref<SpaceStar>& star : *_stars) {
        // Parked where a star counts as not placed.
        star->despawn();
        add(star.get());
    }
    auto starfield = qorkit::make<Starfield>(camera->viewportWidth, camera->viewportHeight, 20, 3.0);
    starfield->set_scrollRatio(0);
    add(starfield.get());
    // She is made here but added only further down, or later by the unlock scene. Until then her
    // world is null, which is what update and that scene test.
    _shopkeeper = objectWithGraphic(SHOP_KEEPER_ASSET_PATH, std::nullopt);
    _distressSignal = objectWithGraphic("kq3.objects.distresssignal", std::string("level_cache"));
    if (_distressSignal->visual) _distressSignal->visual->play("loop");
    _planetIndicator = objectWithGraphic("kq3/assets/images/ui/location-indicator.png", std::nullopt);
    if (_planetIndicator->visual) _planetIndicator->visual->set_anchor(5);
    _planetIndicator->set_scrollRatio(0);
    _planetIndicator->set_zIndex(100);
    _planetIndicator->set_alpha(0);
    add(_planetIndicator.get());
    ui->addCustomiseButton([this](qorkit::ui::QORUIEvent*) { customiseButtonActivated(); }, save ? save->monster : nullptr);
    // Without a list the world keeps its ship, stars and HUD, but no planet is made and the camera
    // gets no target here.
    if (!planets) return;
    createPlanets(*planets, gpc);
    if (!_planets.empty()) {
        const QORVector2D& last = _planets.back()->get_position();
        // Y grows downwards, so subtracting puts the stargate above the last planet: with three
        // planets the last is at y -600 and the stargate at -850.
        _stargate->setPosition(last.x, last.y - 250);
    }
    // Remembered before the fallback to the first planet, because only a planet that matched the
    // GPC can mean the player is on the way to the next one.
    const bool foundCurrent = static_cast<bool>(_currentPlanet);
    if (!foundCurrent && !_planets.empty()) _currentPlanet = _planets.front();
    // A galaxy without planets has nowhere to park the ship or show the shopkeeper.
    if (!_currentPlanet) return;
    const QORVector2D& current = _currentPlanet->get_position();
    if (save && save->stars >= 1) {
        auto at = std::find(_planets.begin(), _planets.end(), _currentPlanet);
        // The search cannot fail, as _currentPlanet was taken from _planets. The end test must
        // precede the use of at + 1 below: on the last planet there is no next one to wait
        // towards.
        const bool travelling = foundCurrent && at + 1 != _planets.end() && save->currentGoal;
        _shopkeeper->setScale(SHOPKEEPER_SCALE, SHOPKEEPER_SCALE);
        if (travelling) {
            const QORVector2D waiting = shopkeeperPlaceBetween(current, (*(at + 1))->get_position());
            _shopkeeper->setPosition(waiting.x, waiting.y);
        } else {
            // Below and beside the planet: level with it she stood under the star counter whenever the
            // planet was near the top of the screen.
            _shopkeeper->setPosition(current.x + 160, current.y + 130);
        }
        add(_shopkeeper.get());
    }
    _ship->setPosition(current.x, current.y);
    cameraController->set_target(_currentPlanet.get());
}

// The order inside the loop sets the flags: discovered is decided before the GPC is compared and
// completed after it. If the second of three planets matches, the first is discovered and
// completed, the second only discovered, and the third neither. If none matches, all are both.
void GalaxyWorld::createPlanets(const PlanetList& planets, const GPC& gpc) {
    for (std::size_t i = 0; i < planets.size(); ++i) {
        auto planet = qorkit::make<Planet>(planets[i]);
        planet->set_zIndex(1);
        planet->index = static_cast<int>(i);
        // The sine repeats every four planets and gives x 400, 700, 400, 100, while y climbs by
        // 450 each time: 300, -150, -600, -1050.
        planet->setPosition(400 + 300 * std::sin(static_cast<double>(i) * 0.25 * kTwoPi), 300 - 450 * static_cast<double>(i));
        add(planet.get());
        _planets.push_back(planet);
        planet->set_discovered(!_currentPlanet);
        if (planets[i] && gpc && planets[i]->gpc == gpc) _currentPlanet = planet;
        planet->set_completed(!_currentPlanet);
    }
}

void GalaxyWorld::ready() {
    GalaxyWorldBase::ready();
    playMusic(MUSIC);
}

// Needs the planets from init. Their bounding box is widened by 300 on each side: planets at (400,
// 300), (700, -150) and (400, -600) give a box from (100, -900), 900 wide and 1500 high. With no
// planets the bounds stay unset, and steering then has no limit.
void GalaxyWorld::added() {
    GalaxyWorldBase::added();
    if (_planets.empty()) return;
    double left = _planets.front()->get_position().x, top = _planets.front()->get_position().y;
    double right = left, bottom = top;
    for (const Ref<Planet>& p : _planets) {
        left = std::min(left, p->get_position().x);
        right = std::max(right, p->get_position().x);
        top = std::min(top, p->get_position().y);
        bottom = std::max(bottom, p->get_position().y);
    }
    _playAreaBounds = qorkit::geom::QORRect(left - 300, top - 300, right - left + 600, bottom - top + 600);
}

void GalaxyWorld::update(double dt) {
    GalaxyWorldBase::update(dt);
    const double t = qorkit::QORGame::get_time();
    // The sine is shifted to run from 0 to 1, so the width swings between 1 and 1.2 times while
    // the height stays fixed.
    _stargate->setScale(1 + 0.19999999999999996 * (std::sin(t * kTwoPi) + 1) / 2, 1);
    if (get_cutscenePlaying()) {
        _planetIndicator->set_alpha(0);
    } else {
        qorkit::input::QORPointer* pointer = qorkit::input::QORInput::pointer();
        // A pointer over the HUD neither steers nor taps the world, and _worldInputPosition keeps
        // its last value. Collisions and the arrow below carry on regardless.
        if (!ui->hasFocus(*pointer->position)) {
            handleChaseControls(_playAreaBounds ? &*_playAreaBounds : nullptr, _worldInputPosition);
            // The order of these tests matters: hitTestPlanets also starts the landing when it
            // hits, so it may run only on a fresh press, and a planet takes the tap before a
            // shopkeeper who overlaps it.
            if (pointer->get_justDown() && !hitTestPlanets(_worldInputPosition) && _shopkeeper->world &&
                _shopkeeper->hitTest(_worldInputPosition, true)) {
                // The press that opens the shop may already have set the ship flying through
                // handleChaseControls just above.
                _ship->stop();
                shopkeeperActivated();
            }
        }
        handleCollisions();
        if (_currentPlanet) {
            updateLocationIndicator(*_planetIndicator);
            // Being near the planet is not enough: the camera must also be following the ship.
            // Handing the camera to the planet afterwards ends that condition.
            if (_onArriveAtPlanet && cameraController->get_target() == _ship.get() &&
                _ship->distanceTo(*_currentPlanet) < 300) {
                // The callback is moved out and cleared before it runs, so it fires once, and a
                // new one that it might store is not wiped afterwards.
                auto arrive = std::move(_onArriveAtPlanet);
                _onArriveAtPlanet = nullptr;
                arrive(_currentPlanet->data);
                cameraController->setTarget(_currentPlanet.get(), 1);
            }
        }
    }
    // She turns during cutscenes too, so whatever places her must allow for any angle.
    if (_shopkeeper) _shopkeeper->set_rotation(_shopkeeper->get_rotation() + 0.3 * dt);
}

void GalaxyWorld::customiseButtonActivated() {
    if (_kqGame) _kqGame->segueToPlayerInventory(_save);
}

bool GalaxyWorld::hasGPC(const GPC& gpc) const { return static_cast<bool>(getPlanetForGPC(gpc)); }

Ref<PlanetData> GalaxyWorld::getPlanetDataForGPC(const GPC& gpc) const {
    Ref<Planet> planet = getPlanetForGPC(gpc);
    return planet ? planet->data : Ref<PlanetData>();
}

// Searches in path order and skips planets without a record. An empty result means the GPC is not
// in this galaxy; hasGPC turns that into false and getPlanetDataForGPC into an empty record.
Ref<Planet> GalaxyWorld::getPlanetForGPC(const GPC& gpc) const {
    for (const Ref<Planet>& p : _planets)
        if (p->data && p->data->gpc == gpc) return p;
    return {};
}

// The ship is first dropped 400 below its place, so that it can arrive from underneath. A first
// arrival plays the opening scene around the first planet, which is null in an empty galaxy; later
// arrivals use the current planet and put the distress signal on it.
void GalaxyWorld::playGalaxyIntro(bool firstArrival) {
    _ship->setPosition(_ship->get_position().x, _ship->get_position().y + 400);
    Planet* first = _planets.empty() ? nullptr : _planets.front().get();
    if (firstArrival) {
        run(GalaxyScripts::shipArrivesOnScreen(first, *_ship));
        run(GalaxyScripts::startOfGame(first, cameraController.get(), _ship.get()));
        return;
    }
    run(GalaxyScripts::shipArrivesOnScreen(_currentPlanet.get(), *_ship));
    playRemindCurrentPlanet();
}

void GalaxyWorld::playRemindCurrentPlanet() {
    if (!_currentPlanet) return;
    // One signal object serves every reminder, so one still attached from an earlier call is
    // removed before it is added again.
    if (_distressSignal->parent) _distressSignal->kill();
    _currentPlanet->add(_distressSignal.get());
    // Set each time, because the signal is also handed to the planet completion scene, which may
    // leave another alpha.
    _distressSignal->set_alpha(1);
}

void GalaxyWorld::playCompletePlanetAndUnlockPlanetForGPC(const GPC& gpc, bool introduceShopkeeper,
                                                          qorkit::Func<void(const Ref<PlanetData>&)> onArrive) {
    // Must be read before _currentPlanet is overwritten: the scene, the shopkeeper's place and the
    // star trail all need both ends of the path.
    Ref<Planet> previous = _currentPlanet;
    Ref<Planet> next = getPlanetForGPC(gpc);
    // Both ends of the path must be planets of this galaxy; the chapter asks hasGPC first.
    if (!previous || !next) return;
    // Stored before the scene starts, but update cannot fire it until the cutscene is over and the
    // ship comes within 300 of the new planet.
    _onArriveAtPlanet = std::move(onArrive);
    _currentPlanet = next;
    Ref<qorkit::QORScript> script = GalaxyScripts::completedPlanetAndGotoNext(
        *previous, *next, *_ship, *cameraController, *_prince, *_distressSignal, isAdvancedPlayer);
    // The scene shows the shopkeeper, but the galaxy adds her when it is built only for a save with a
    // star; without one she is not in it yet, so she is added here to wait on the way to the next
    // planet, rather than the scene animating someone who is not in the world.
    if (!_shopkeeper->world) {
        _shopkeeper->setScale(SHOPKEEPER_SCALE, SHOPKEEPER_SCALE);
        const QORVector2D waiting = shopkeeperPlaceBetween(previous->get_position(), next->get_position());
        _shopkeeper->setPosition(waiting.x, waiting.y);
        add(_shopkeeper.get());
    }
    // Hidden whether she was just added or already there; one of the two branches below makes her
    // appear as part of the script.
    _shopkeeper->set_alpha(0);
    if (introduceShopkeeper) {
        Ref<qorkit::QORScript> keeper = GalaxyScripts::shopkeeper(*_shopkeeper);
        script->runScript(keeper.get());
    } else {
        Ref<QORObject> keeper = _shopkeeper;
        script->exec([keeper] {
            keeper->set_alpha(1);
            kqcore::Effects::magicFlashOnObject(*keeper, true);
        });
    }
    // The counted reference keeps this world alive until the cutscene's callback has drawn the
    // trail.
    Ref<GalaxyWorld> self(this);
    playCutscene(script, [self, previous, next] {
        createStarTrail(*self, previous->get_position(), next->get_position(), 30, 50, true);
    });
}

void GalaxyWorld::playCompletePlanetAndLeaveGalaxy(qorkit::Func<void()> onEnter) {
    // Cleared so that the new callback can fire even if the stargate was entered before.
    _enteredStargate = false;
    Ref<Planet> planet = _currentPlanet;
    if (!planet) {
        // No planet to celebrate: the stargate simply opens.
        _stargate->set_alpha(1);
        _onEnterStargate = std::move(onEnter);
        return;
    }
    Ref<qorkit::QORScript> script = GalaxyScripts::completedPlanetAndLeaveGalaxy(*planet, *_stargate, *_ship,
                                                                                 *cameraController, *_prince, isAdvancedPlayer);
    QORVector2D from(planet->get_position().x, planet->get_position().y);
    // The trail aims 30 above the stargate's position. For a stargate 250 above the planet the
    // distance is 280, less 50 at each end leaves 180, which makes six stars at a spacing of 30.
    QORVector2D to(_stargate->get_position().x, _stargate->get_position().y - 30);
    Ref<GalaxyWorld> self(this);
    playCutscene(script, [self, from, to] { createStarTrail(*self, from, to, 30, 50, true); });
    // The local reference still serves the scene. With no current planet, update leaves the arrow
    // hidden and taps can no longer start a landing.
    _currentPlanet = nullptr;
    _onEnterStargate = std::move(onEnter);
}

QORVector2D GalaxyWorld::shopkeeperPlaceBetween(const QORVector2D& from, const QORVector2D& to) {
    // Her picture's farthest corner from the point she turns round, at her scale: the circle she
    // fills whatever turn she has tumbled to.
    qorkit::geom::QORRect picture;
    _shopkeeper->getBoundsLocal(picture);
    const double reach = _shopkeeper->get_scale().x *
                         std::hypot(std::max(std::abs(picture.x), std::abs(picture.x + picture.width)),
                                    std::max(std::abs(picture.y), std::abs(picture.y + picture.height)));
    // Screen points with the camera on `from` at zoom 1, as it stands when she is to be tapped.
    const double w = camera->viewportWidth, h = camera->viewportHeight;
    auto inView = [reach](double at, double size) {
        const double margin = reach + SHOPKEEPER_HUD_GAP;
        // The minimum is taken first, so in a view too small for both margins the left or top one
        // wins. With a width of 1024 and a margin of 100, x is held between 100 and 924.
        return std::max(margin, std::min(at, size - margin));
    };
    const double x = inView((to.x - from.x) / 2 + 100 + w / 2, w);
    double y = inView((to.y - from.y) / 2 + h / 2, h);
    // The HUD works with the top of her box, so reach is taken off to make the box and added back
    // to return to her centre.
    y = ui->clearTopBelowPieces(qorkit::geom::QORRect(x - reach, y - reach, 2 * reach, 2 * reach), SHOPKEEPER_HUD_GAP) + reach;
    // Undoes the shift to screen points. From (400, 300) to (700, -150), with nothing in the way,
    // she waits at (650, 75).
    return QORVector2D(from.x + x - w / 2, from.y + y - h / 2);
}

// More than a test: a hit starts the landing at once. Only the current planet can be hit, so
// completed and coming planets do not react.
bool GalaxyWorld::hitTestPlanets(const QORVector2D& point) {
    if (!_currentPlanet || !_currentPlanet->hitTest(point)) return false;
    planetActivated(*_currentPlanet);
    return true;
}

void GalaxyWorld::handleCollisions() {
    collideStars(*_stars);
    if (_onEnterStargate && !_enteredStargate && _stargate->hitTest(_ship->get_position())) {
        // Set before the call, so that a callback which arms the stargate again does not have its
        // reset overwritten.
        _enteredStargate = true;
        _onEnterStargate();
    }
}

void GalaxyWorld::updateLocationIndicator(QORObject& indicator) {
    if (!_currentPlanet) {
        indicator.set_alpha(0);
        return;
    }
    const double w = camera->viewportWidth, h = camera->viewportHeight;
    QORVector2D onScreen;
    QORVector2D at;
    _currentPlanet->getWorldPosition(at);
    camera->worldToViewport(at, onScreen);
    const double x = onScreen.x - w / 2, y = onScreen.y - h / 2;
    // Zero rotation fits a planet straight above: there atan2 gives minus a quarter turn, which
    // the added quarter turn cancels.
    indicator.set_rotation(std::atan2(y, x) + std::numbers::pi / 2);
    // The point where the line from the centre to the planet leaves the screen; a planet straight
    // above or below (x = 0) meets the top or bottom edge.
    double ey = y < 0 ? -h / 2 : h / 2;
    // First tries the top or bottom edge, then falls back to a side if that point lies too far
    // out. In a 1000 by 600 view with the planet at (800, -200) from the centre, the top edge
    // gives x 1200, so the right edge is used: (500, -125).
    double ex = y == 0 ? (x < 0 ? -w / 2 : w / 2) : ey * x / y;
    if (ex < -w / 2 || ex > w / 2) {
        ex = ex < 0 ? -w / 2 : w / 2;
        ey = x == 0 ? ey : y / x * ex;
    }
    const bool offScreen = std::abs(x) > w / 2 || std::abs(y) > h / 2;
    // The arrow fades in over the first 100 units beyond the edge: 25 units out gives 0.25, and
    // 100 or more is clamped to 1.
    const double alpha = offScreen ? std::hypot(x - ex, y - ey) / 100 : 0;
    indicator.set_alpha(std::clamp(alpha, 0.0, 1.0));
    indicator.setPosition(w / 2 + ex, h / 2 + ey);
}

// The landing runs as a cutscene, so update takes no steering or taps meanwhile. The counted
// references keep world and planet alive until landedOnPlanet reports the record.
void GalaxyWorld::planetActivated(Planet& planet) {
    Ref<GalaxyWorld> self(this);
    Ref<Planet> p(&planet);
    playCutscene(getLandShipScript(*_ship, planet), [self, p] { self->landedOnPlanet(*p); });
}

void GalaxyWorld::shopkeeperActivated() {
    if (_kqGame) _kqGame->segueToShop(_save);
}

void GalaxyWorld::landedOnPlanet(Planet& planet) {
    if (onLandOnPlanet) onLandOnPlanet(planet.data);
}

void GalaxyWorld::createStarTrail(GalaxyWorld& world, const QORVector2D& from, const QORVector2D& to, double spacing,
                                  double inset, bool animated) {
    QORVector2D a(from.x, from.y), b(to.x, to.y);
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    // Pulls both ends inwards so the stars keep clear of the planets; the length test avoids
    // dividing by zero when both points coincide.
    if (inset > 0 && length > 0) {
        const double ux = (b.x - a.x) / length, uy = (b.y - a.y) / length;
        a = QORVector2D(a.x + ux * inset, a.y + uy * inset);
        b = QORVector2D(b.x - ux * inset, b.y - uy * inset);
    }
    // Rounds down, and the stars then share the whole distance. From (400, 300) to (700, -150)
    // with an inset of 50 about 441 remains, giving 14 stars some 31.5 apart; the last stops one
    // step short of the end.
    const int n = static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) / spacing);
    if (n < 1) return;
    qorkit::Random& random = qorkit::Random::current();
    for (int i = 0; i < n; ++i) {
        SpaceStar* star = world._stars->getNext().get();
        star->setPosition(a.x + i * (b.x - a.x) / n, a.y + i * (b.y - a.y) / n);
        if (!animated) continue;
        // Values set before the animator starts apply at once and are the starting state; those
        // set between start and end are animated. The delay grows by 0.1 per star, so the trail
        // appears from its beginning onwards.
        star->set_alpha(0);
        star->set_rotation(random.next() * kTwoPi);
        qorkit::QORAnimator::start(0.5, 0.1 * i);
        star->set_alpha(1);
        star->set_rotation(random.next() * kTwoPi);
        qorkit::QORAnimator::end();
    }
}

// The first record with this GPC decides the group, and all records of that group are returned in
// their original order. Null entries are skipped, and an unknown GPC gives an empty list.
GalaxyWorld::PlanetList GalaxyWorld::getPlanetGroupForGPC(const PlanetList& planets, const GPC& gpc) {
    PlanetList group;
    auto found = std::find_if(planets.begin(), planets.end(), [&](const Ref<PlanetData>& p) { return p && p->gpc == gpc; });
    if (found == planets.end()) return group;
    for (const Ref<PlanetData>& p : planets)
        if (p && p->group == (*found)->group) group.push_back(p);
    return group;
}

}  // namespace kq3::world::galaxy
