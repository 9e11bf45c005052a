/*
 * Lays out the opening scene as layered graphics and then plays it as one timed script. init
 * places the planets, the ship and the pirates' clip, with the parts that come later switched off
 * or transparent. added starts the script, which slides the planet in, swaps the ship for the
 * pirates' clip and then shows the hidden containers. The script works on objects that init stored
 * in the members, so init has to come first. Its last step calls completed, which ends the scene.
 */
#include "kq2/world/KQ2IntroWorld.h"

#include "kqcore/monster/MonsterVisual.h"
#include "kqcore/session/Save.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORScriptAnim.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/display/QORClipLayer.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq2::world {

using qorkit::QORObject;
using qorkit::QORScript;
using qorkit::Ref;
using qorkit::assets::QORAssets;
using qorkit::display::QORClip;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<KQ2IntroWorld>(KQ2IntroWorld::kClassName,
                                                                   kqcore::world::IntroWorldBase::kClassName)
                          .argsFactory([](const std::vector<qorkit::Dynamic>& a) {
                              // The save is an optional first argument; without it the scene is
                              // made with a null Ref and its containers get no monster.
                              auto save = a.empty() ? Ref<kqcore::session::Save>() : a[0].asRef<kqcore::session::Save>();
                              return Ref<qorkit::RefCounted>(qorkit::make<KQ2IntroWorld>(save));
                          }));

namespace {
const std::string AUDIO = "kq2/assets/audio/";
}

KQ2IntroWorld::KQ2IntroWorld() = default;
KQ2IntroWorld::~KQ2IntroWorld() = default;

void KQ2IntroWorld::init(const Ref<kqcore::session::Save>& save) {
    // Used twice: the planet starts this far right of the centre, and the script moves it back by
    // the same amount. In a viewport 1000 wide it starts at x 1100 and stops at 500.
    planetMoveBy = 600;
    IntroWorldBase::init(save);
    const double w = camera->viewportWidth, h = camera->viewportHeight;

    shinyPlanet = qorkit::make<QORObject>(QORAssets::getGraphic(std::string(SHINY_PLANET)));
    add(shinyPlanet.get());
    shinyPlanet->setPosition(w / 2 + planetMoveBy, h / 2);

    Ref<QORObject> backgroundPlanets = qorkit::make<QORObject>(QORAssets::getGraphic(std::string(BACKGROUND_PLANETS)));
    add(backgroundPlanets.get());
    if (backgroundPlanets->visual) backgroundPlanets->visual->set_anchor(1);
    backgroundPlanets->setPosition(0.4 * w, 0);

    createShip();

    pirateIntroRig = qorkit::cast<QORClip>(QORAssets::getGraphic(std::string(PIRATES)));
    pirateIntro = qorkit::make<QORObject>(pirateIntroRig);
    add(pirateIntro.get());
    QORClip** containers[3] = {&container1, &container2, &container3};
    for (int i = 0; i < 3; ++i) {
        // The containers are raw pointers into the rig, so they are valid only while
        // pirateIntroRig holds it. Without a rig they stay null, which the script checks before it
        // shows them.
        QORClip* container = pirateIntroRig ? pirateIntroRig->getChildClip(CONTAINERS[i]) : nullptr;
        *containers[i] = container;
        if (!container) continue;
        if (save && save->monster)
            if (qorkit::display::QORClipLayer* seat = container->getLayer(0))
                seat->setContent(qorkit::make<kqcore::monster::MonsterVisual>(save->monster, 6));
        // The first container stays visible at full size. The other two wait, half size and
        // transparent, until the script shows the third and then the second.
        if (i > 0) {
            container->set_scaleX(0.5);
            container->set_scaleY(0.5);
            container->set_alpha(0);
        }
    }
    if (pirateIntro->visual) {
        pirateIntro->visual->stop();
        pirateIntro->visual->set_anchor(9);
        // Stays off until the script enables it and plays "start", so the pirates are not seen
        // during the flight.
        pirateIntro->visual->set_enabled(false);
    }
    pirateIntro->setPosition(0.3 * w, 0.35 * h);
}

void KQ2IntroWorld::added() {
    IntroWorldBase::added();
    playKQ2GameIntro();
}

void KQ2IntroWorld::playKQ2GameIntro() {
    // The lambdas keep both visuals as raw pointers, so spaceshipSide and pirateIntro must hold on
    // to them while the script runs.
    qorkit::display::QORVisual* ship = spaceshipSide ? spaceshipSide->visual : nullptr;
    qorkit::display::QORVisual* pirates = pirateIntro->visual;
    auto shipAnim = [ship](const char* name) {
        return [ship, name] {
            if (ship) ship->play(name);
        };
    };
    Ref<QORScript> script = qorkit::make<QORScript>();
    script->playSound(AUDIO + "intro/narr_SparklingPlanet.mp3")
        .exec(shipAnim("loop"))
        .wait(0)
        .playSound(AUDIO + "intro/narr_CloserLookOfPlanet.mp3")
        .wait(-5)
        .targetObject(shinyPlanet)
        .animate(3)
        .moveBy(-planetMoveBy, 0)
        .wait()
        .exec(shipAnim("spiral"))
        .wait(2.5)
        .targetObject(spaceshipSide)
        .animate(1)
        .alpha(0)
        .wait()
        .exec([pirates, ship] {
            if (pirates) {
                pirates->set_enabled(true);
                pirates->play("start");
            }
            if (ship) ship->set_enabled(false);
        })
        .wait(1)
        .playSound(AUDIO + "intro/narr_PiratesOhNo.mp3")
        .wait(0)
        .wait(0.3)
        .playSound(AUDIO + "intro/narr_StolenShip.mp3")
        .exec([this] {
            if (container3) container3->set_alpha(1);
        })
        .wait(3.25)
        .exec([this] {
            if (container2) container2->set_alpha(1);
        })
        .wait(1)
        .playSound(AUDIO + "intro/pirate_yarr01.mp3")
        .wait(3)
        .exec([this] { completed(); });
    run(script);
}

}  // namespace kq2::world
