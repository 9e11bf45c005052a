/*
 * Builds a row of passing planets and plays one narrated script over it. init makes the signalling
 * planet, the row and the ship; added starts the script on the first call, and the script moves
 * the camera, plays the sounds and finally calls completed. The script reads the planet and the
 * ship through the world, so init has to run before the world is added.
 */
#include "kq3/world/galaxy/KQ3IntroWorld.h"

#include "kq3/world/galaxy/Planet.h"
#include "kq3/world/galaxy/PlanetData.h"
#include "kqcore/session/Save.h"
#include "kqcore/world/CameraController.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Random.h"

namespace kq3::world::galaxy {

using qorkit::Dynamic;
using qorkit::QORObject;
using qorkit::Ref;

namespace {
const std::string kNarration = "kq3/assets/audio/narration/";
const std::string kSignal = "kq3/assets/audio/sfx/sfx_distresssignal.wav";
}  // namespace

// Made by name with the save and the planet group (a list of planet records).
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<KQ3IntroWorld>(KQ3IntroWorld::kClassName,
                                                                   kqcore::world::IntroWorldBase::kClassName)
                          .argsFactory([](const std::vector<Dynamic>& a) {
                              auto save = a.size() > 0 ? a[0].asRef<kqcore::session::Save>() : Ref<kqcore::session::Save>();
                              std::vector<Ref<PlanetData>> planets;
                              // Entries that are not planet records are skipped, and a missing or
                              // different second argument leaves the list empty.
                              if (a.size() > 1 && a[1].isArray())
                                  for (std::size_t i = 0; i < a[1].size(); ++i)
                                      if (auto p = a[1].get(i).asRef<PlanetData>()) planets.push_back(p);
                              return Ref<qorkit::RefCounted>(qorkit::make<KQ3IntroWorld>(save, planets));
                          }));

KQ3IntroWorld::KQ3IntroWorld() = default;
KQ3IntroWorld::~KQ3IntroWorld() = default;

void KQ3IntroWorld::init(const Ref<kqcore::session::Save>& save, const std::vector<Ref<PlanetData>>& planets) {
    IntroWorldBase::init(save);
    // The first record also heads the passing row below; with an empty list the planet gets a null
    // record and has no image.
    _planet = qorkit::make<Planet>(planets.empty() ? Ref<PlanetData>() : planets.front());
    add(_planet.get());
    _planet->setPosition(2500, 600);
    // Planet::init leaves a planet undiscovered, so this switches from the mystery graphic to its
    // own.
    _planet->set_discovered(true);
    auto signal = qorkit::make<QORObject>(qorkit::assets::QORAssets::getGraphic(std::string("kq3.objects.distresssignal"),
                                                                                 std::string("level_cache")));
    add(signal.get());
    if (signal->visual) signal->visual->play("loop");
    signal->setPosition(_planet->get_position().x, _planet->get_position().y);
    std::vector<Ref<QORObject>> passing;
    for (int i = 0; i < PASSING_PLANETS; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        // The row keeps its 15 planets however short the list is; places beyond its end get a null
        // record.
        passing.push_back(qorkit::make<Planet>(planets.size() > k ? planets[k] : Ref<PlanetData>()));
    }
    createPlanets(passing);
    qorkit::Random& random = qorkit::Random::current();
    for (const Ref<QORObject>& object : passing) {
        // The cast holds because the loop above fills the list with Planet objects; the list has
        // the base type for createPlanets.
        auto* planet = static_cast<Planet*>(object.get());
        planet->set_discovered(true);
        // Gives sizes from 0.3 to 1.2.
        const double s = 0.3 + 0.9 * random.next();
        planet->setScale(s, s);
    }
    createShip();
}

void KQ3IntroWorld::added() {
    IntroWorldBase::added();
    // Added again after a world stacked over it, the scene does not start a second time.
    if (_introStarted) return;
    _introStarted = true;
    playKQ3GameIntro();
}

void KQ3IntroWorld::playKQ3GameIntro() {
    // A counted reference: the steps below capture it, so the world stays alive as long as the
    // script holds them.
    Ref<KQ3IntroWorld> self(this);
    auto script = qorkit::make<qorkit::QORScript>();
    // The star layers are the script's one target, so both alpha steps act on them: the stars
    // vanish for the look at the planet and return with the ship. Each narration is followed by a
    // wait, but the signal is not, so it sounds on while the camera moves.
    script->targetObjects(_starLayers)
        .exec([self] {
            if (self->spaceshipSide && self->spaceshipSide->visual) self->spaceshipSide->visual->play("loop");
        })
        .wait(1)
        .playSound(kNarration + "narr_AfterDefeatingCaptainPirate.wav").wait()
        .playSound(kNarration + "narr_YOurMonsterIsZoomingThroughTheGalaxy.wav").wait()
        .playSound(kNarration + "narr_ThenTheComputerPicksUpASignal.wav").wait()
        .playSound(kSignal)
        .alpha(0)
        .exec([self] { self->cameraController->setPosition(self->_planet->get_position(), 1); })
        .wait()
        .playSound(kNarration + "narr_ItsADistressSignal.wav").wait()
        .alpha(1)
        .exec([self] {
            // The position is read when this step runs, not when the script is built, so the
            // camera goes to where the ship is by then.
            if (self->spaceshipSide) self->cameraController->setPosition(self->spaceshipSide->get_position(), 1);
        })
        .playSound(kNarration + "narr_LandOnThePlanetAndInvestigate.wav").wait()
        .exec([self] {
            // The dive gets two seconds on screen before the world completes.
            if (self->spaceshipSide && self->spaceshipSide->visual) self->spaceshipSide->visual->play("dive");
        })
        .wait(2)
        .exec([self] { self->completed(); });
    run(script);
}

}  // namespace kq3::world::galaxy
