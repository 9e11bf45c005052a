/*
 * Builds the galaxy's cut-scenes as scripts whose steps run later, when the world plays them. The
 * three endings of a planet share one opening, added by _appendCompletedPlanet, and two of them go
 * on to the goblin's escape through princeEscape. The steps hold counted references to the objects
 * they move, so these live as long as the script does. Code outside the exec steps runs while the
 * script is being built, so a builder should be called just before its scene is played.
 */
#include "kq3/world/galaxy/GalaxyScripts.h"

#include "kq3/world/critters/Prince.h"
#include "kq3/world/galaxy/Planet.h"
#include "kq3/world/galaxy/PlanetData.h"
#include "kq3/world/galaxy/Ship.h"
#include "kqcore/Audio.h"
#include "kqcore/Effects.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/world/CameraController.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORScriptAnim.h"
#include "qorkit/QORWorld.h"
#include "qorkit/components/QORMotor.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/Random.h"

#include <numbers>

namespace kq3::world::galaxy {

using kqcore::world::CameraController;
using qorkit::QORAnimator;
using qorkit::QORObject;
using qorkit::QORScript;
using qorkit::Ref;
using qorkit::geom::QORVector2D;

// Joined at program start, so another file's static initialiser must not rely on these two
// strings.
const std::string GalaxyScripts::NARR_PRINCE_ESCAPED =
    std::string(NARR_ASSETS) + "narr_ButTheGoblinPrinceHasEscapedAgain.wav";
const std::string GalaxyScripts::NARR_PRINCESS_ESCAPED =
    std::string(NARR_ASSETS) + "narr_ButTheGoblinPrincessHasEscapedAgain.wav";

namespace {
std::string narr(const char* file) { return std::string(GalaxyScripts::NARR_ASSETS) + file; }
}  // namespace

GalaxyScripts::Script GalaxyScripts::startOfGame(Planet*, CameraController*, Ship*) {
    auto script = qorkit::make<QORScript>();
    script->playSound(narr("narr_OrbitAroundFirstPlanet.wav")).wait()
        .playSound(narr("narr_TapOnItToLand.wav")).wait()
        .wait(1);
    return script;
}

// The move is relative, so the caller places the ship 200 units beyond its goal: a ship at y = 500
// ends at y = 300.
GalaxyScripts::Script GalaxyScripts::shipArrivesOnScreen(Planet*, Ship& ship) {
    Ref<Ship> s(&ship);
    auto script = qorkit::make<QORScript>();
    script->exec([s] { s->set_enginesOn(true); }).targetObject(s).animate(1).moveBy(0, -200).end();
    return script;
}

// Adds the celebration to a script that the caller owns, leaving it free to add more steps. The
// ship is put on the planet and stopped, since the scene may begin with it elsewhere.
void GalaxyScripts::_appendCompletedPlanet(QORScript& script, Planet& planet, Ship& ship, CameraController& camera) {
    Ref<Planet> p(&planet);
    Ref<Ship> s(&ship);
    Ref<CameraController> c(&camera);
    script.exec([p, s, c] {
              // Jumps to zoom 3 and then eases back to 1 over three seconds; without the jump
              // there would be no pull-back from the planet.
              c->set_zoom(3);
              c->setZoom(1, 3);
              s->setPosition(p->get_position().x, p->get_position().y);
              // The ship faces along x at rotation 0, as the map's atan2 turn shows, so this
              // points it toward smaller y.
              s->set_rotation(-std::numbers::pi / 2);
              s->stop();
          })
        .wait(1)
        .playSound(narr("narr_CompletedPlanet.wav")).wait();
    // Checked while the script is built, so the planet needs its data by then. Without a GPC the
    // narration goes on with no sound between its two parts.
    if (p->data && p->data->gpc) script.playSound(p->data->gpc->soundPath()).wait();
    script.playSound(narr("narr_Planet.wav")).wait()
        .exec([p] {
            // The planet changes only now, after the narration has named it, in the same step as
            // the collect sound.
            p->set_completed(true);
            kqcore::Audio::collect();
        })
        .wait(1)
        .exec([p] {
            // Checked when the step runs, because the planet may have left its world by then; the
            // fireworks are then left out.
            if (p->world)
                kqcore::Effects::launchFireworks(*p->world, p->get_position().x, p->get_position().y, 8,
                                                 qorkit::Random::current().next() * 2 * std::numbers::pi);
        })
        .wait(3)
        .exec([] { kqcore::Audio::good(); });
}

GalaxyScripts::Script GalaxyScripts::completedPlanet(Planet& planet, Ship& ship, CameraController& camera,
                                                     critters::Prince*) {
    auto script = qorkit::make<QORScript>();
    _appendCompletedPlanet(*script, planet, ship, camera);
    return script;
}

// Celebrates the planet, lets the goblin fly to the next one, and shows the player where to go.
// Building it already changes the scene: the signal leaves its old parent at once and waits
// invisible on the next planet until a later step fades it in.
GalaxyScripts::Script GalaxyScripts::completedPlanetAndGotoNext(Planet& planet, Planet& nextPlanet, Ship& ship,
                                                                CameraController& camera, critters::Prince& prince,
                                                                QORObject& distressSignal, bool isAdvancedPlayer) {
    Ref<Planet> p(&planet), next(&nextPlanet);
    Ref<Ship> s(&ship);
    Ref<CameraController> c(&camera);
    Ref<critters::Prince> goblin(&prince);
    // The signal waits on the next planet, unseen, from the moment the scene is built.
    if (distressSignal.parent) distressSignal.kill();
    nextPlanet.add(&distressSignal);
    distressSignal.set_alpha(0);
    auto script = qorkit::make<QORScript>();
    _appendCompletedPlanet(*script, planet, ship, camera);
    script->wait(1)
        .exec([goblin, p, next] {
            // Starts the flight and returns at once, so the waits and the narration that follow
            // run alongside it.
            if (p->world) princeEscape(*goblin, *p->world, p->get_position(), next->get_position(), true);
        })
        .wait(1)
        .playSound(isAdvancedPlayer ? NARR_PRINCESS_ESCAPED : NARR_PRINCE_ESCAPED).wait()
        .exec([c, next] { c->setPosition(next->get_position(), 1); })
        .wait(0.5)
        .exec([next] {
            kqcore::Audio::good();
            next->set_discovered(true);
        })
        .wait(0.25)
        .animate(0.5).targetObject(goblin).scale(0, 0).wait()
        .targetObject(Ref<QORObject>(&distressSignal)).animate(0.5).alpha(1).end()
        .playSound(narr("narr_FollowTheStarsAndRescueTheNextPlanet.wav")).wait(-1)
        .exec([c, s] { c->setTarget(s.get(), 1); })
        .wait(1);
    return script;
}

// Like the escape to a next planet, but toward the stargate, which the caller has already placed.
// The gate fades in fully before the goblin leaves for it.
GalaxyScripts::Script GalaxyScripts::completedPlanetAndLeaveGalaxy(Planet& planet, QORObject& stargate, Ship& ship,
                                                                   CameraController& camera, critters::Prince& prince,
                                                                   bool isAdvancedPlayer) {
    Ref<Planet> p(&planet);
    Ref<QORObject> gate(&stargate);
    Ref<critters::Prince> goblin(&prince);
    auto script = qorkit::make<QORScript>();
    _appendCompletedPlanet(*script, planet, ship, camera);
    script->targetObject(gate).animate(0.5).easeOut().alpha(1).end().wait(2.5)
        .exec([goblin, p, gate] {
            if (p->world) princeEscape(*goblin, *p->world, p->get_position(), gate->get_position(), true);
        })
        .wait(1.5)
        .targetObject(goblin).animate(0.3).alpha(0).scale(0, 0).wait()
        .playSound(isAdvancedPlayer ? NARR_PRINCESS_ESCAPED : NARR_PRINCE_ESCAPED).wait()
        .playSound(narr("narr_FollowTheStarsAndGetThatGoblin.wav")).wait();
    return script;
}

// Acts at once and needs no script. A prince who is already in a world stays in that one, so the
// positions must belong to it.
void GalaxyScripts::princeEscape(critters::Prince& prince, qorkit::QORWorld& world, const QORVector2D& from,
                                 const QORVector2D& to, bool laugh) {
    if (!prince.world) world.add(&prince);
    // Set before the animator starts, so he jumps to the start unseen; the same setters between
    // start and end are animated instead.
    prince.setScale(0, 0);
    prince.setPosition(from.x, from.y);
    QORAnimator::start(0.3);
    prince.setScale(1, 1);
    if (laugh) critters::Prince::laugh();
    QORAnimator::addPhase(1.5);
    prince.setPosition(to.x, to.y);
    QORAnimator::end();
}

// Lands in timed stages above the planet. For a planet at y = 300 the ship goes to 140, then 255,
// and settles at 260. Each wait equals the length of the animation before it, so a changed
// duration needs its wait changed too.
GalaxyScripts::Script GalaxyScripts::landShip(Ship& ship, Planet& planet, CameraController& camera) {
    Ref<Ship> s(&ship);
    Ref<Planet> p(&planet);
    Ref<CameraController> c(&camera);
    auto script = qorkit::make<QORScript>();
    script->exec([s, p] {
              // The motor and the automatic engines would act against the animation. The script
              // does not put them back, so a caller who wants to fly this ship again must do so.
              s->removeComponent(s->motor.get());
              s->autoEngines = false;
              s->set_enginesOn(true);
              QORAnimator::start(2, std::nullopt, QORAnimator::EASE_OUT);
              s->set_rotation(-std::numbers::pi / 2);
              s->setPosition(p->get_position().x, p->get_position().y - 160);
              QORAnimator::end();
          })
        .wait(2)
        .exec([s, p, c] {
            s->set_enginesOn(false);
            QORAnimator::start(1.7);
            s->setPosition(p->get_position().x, p->get_position().y - 45);
            QORAnimator::end();
            c->setZoom(2, 1);
        })
        .wait(1.7)
        .exec([s] { s->set_enginesOn(true); })
        .wait(0.3)
        .exec([s, p] {
            s->set_enginesOn(false);
            if (s->visual) s->visual->play("land");
            QORAnimator::start(1);
            s->setPosition(p->get_position().x, p->get_position().y - 40);
            QORAnimator::end();
        })
        .wait(1)
        .exec([c] { c->set_zoom(1); });
    return script;
}

// Only makes her visible and introduces her; the caller has already added her to the world and
// placed her.
GalaxyScripts::Script GalaxyScripts::shopkeeper(QORObject& shopkeeper) {
    Ref<QORObject> keeper(&shopkeeper);
    auto script = qorkit::make<QORScript>();
    script->exec([keeper] {
              keeper->set_alpha(1);
              kqcore::Effects::magicFlashOnObject(*keeper, true);
          })
        .wait(0.2)
        .playSound(narr("narr_TheresTheShopKeeper.wav")).wait()
        .playSound(narr("narr_TapOnHerToEnterHerShop.wav")).wait();
    return script;
}

}  // namespace kq3::world::galaxy
