// The edition's finale in the last village: the monster is hailed as a word wizard, the pirate king
// sails in and sets his riddle, and the monster wins his hat and its spaceship and flies away.
#include "kq2/world/KQ2Scripts.h"

#include "kq2/world/PirateGame.h"
#include "kqcore/Audio.h"
#include "kqcore/Content.h"
#include "kqcore/Effects.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterPartData.h"
#include "kqcore/monster/MonsterVisual.h"
#include "kqcore/session/Save.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/ExploringWorld.h"
#include "kqcore/world/WorldObject.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORScriptAnim.h"
#include "qorkit/QORWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/display/QORClipLayer.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/Random.h"

#include <memory>

namespace kq2::world {

using kqcore::monster::Monster;
using kqcore::world::CameraController;
using kqcore::world::WorldObject;
using qorkit::QORAnimator;
using qorkit::QORScript;
using qorkit::Ref;
using qorkit::assets::QORAssets;

namespace {

constexpr const char* VILLAGER = "kq2.characters.ImgVillagerWinona";
constexpr const char* PIRATE_SHIP = "kq2.world.objects.pirateship";
constexpr const char* PIRATE_CAPTAIN = "kq2.world.objects.piratecaptain";
constexpr const char* SPACESHIP = "kq.world.objects.spaceshipside";
constexpr const char* SPACESHIP_SEAT = "kq.world.objects.monstercontainerside";
constexpr const char* HAT = "pirate_hat";
constexpr int CROWD_SIZE = 5;
constexpr double CENTRE_X = 300, CENTRE_Y = 600;
// A third of a full turn: the fireworks rise in a fan over the monster.
constexpr double FIREWORK_SPREAD = 2.0943951023933334;
// randomDance draws an index with a literal 3, so that number has to change together with this
// list.
const char* const DANCES[] = {"prance", "flip", "dance"};

using Crowd = std::vector<Ref<WorldObject>>;

// Adds the object to the world at once, while the script is still being built. Callers hide it or
// place it out of view until its part comes.
Ref<WorldObject> showing(const char* graphic, qorkit::QORWorld& world) {
    auto object = qorkit::make<WorldObject>(QORAssets::getGraphic(std::string(graphic)));
    world.add(object.get());
    return object;
}

// The crowd pops up one villager after another. The flashes are made after the block closes, so the
// animator does not tween them into place.
void crowdAppears(const Crowd& crowd) {
    // Changes made between start and end are tweened. The phases are offset by 0.3 for each
    // villager, so five villagers give offsets of 0, 0.3, 0.6, 0.9 and 1.2.
    QORAnimator::start(0.2);
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        crowd[i]->set_alpha(1);
        QORAnimator::addPhase(0.3, 0.3 * static_cast<double>(i));
    }
    QORAnimator::end();
    for (const Ref<WorldObject>& villager : crowd) kqcore::Effects::magicFlashOnObject(*villager);
}

void randomDance(const Crowd& crowd) {
    qorkit::Random& random = qorkit::Random::current();
    // The crowd must not be empty, since the index is drawn from its size. The same villager may
    // be drawn several times in a row.
    const Ref<WorldObject>& villager = crowd[static_cast<std::size_t>(random.nextInt(static_cast<int>(crowd.size())))];
    const char* dance = DANCES[random.nextInt(3)];
    if (villager->visual) villager->visual->play(std::string(dance));
}

void fireworksOver(const Monster& monster) {
    // A monster that is in no world gets no fireworks.
    if (monster.world)
        kqcore::Effects::launchFireworks(*monster.world, monster.get_position().x, monster.get_position().y, 12,
                                         FIREWORK_SPREAD);
}

void flashOnMonsterAt(Monster& monster, double x, double y) {
    // The move comes first so that the flash appears at the new place and not at the old one.
    monster.setPosition(x, y);
    kqcore::Effects::magicFlashOnObject(monster, true, 0, -60);
}

}  // namespace

KQ2Scripts::Script KQ2Scripts::completedGame(Monster& monster, WorldObject& villager, WorldObject* exitGates,
                                             const Ref<kqcore::session::Save>& save) {
    // The walk's target is taken from the villager, so it is not affected by completedGameScript
    // placing the monster at the centre while it is being built. That placing happens during this
    // call, before the first step of the walk runs.
    auto script = walkMonsterToVillager(monster, villager);
    script->runScript(completedGameScript(monster, villager, exitGates, save).get())
        .runScript(cutSceneEnd(monster).get());
    return script;
}

KQ2Scripts::Script KQ2Scripts::completedGameScript(Monster& monster, WorldObject& villager, WorldObject*,
                                                   const Ref<kqcore::session::Save>& save) {
    Ref<Monster> m(&monster);
    Ref<WorldObject> v(&villager);
    // The monster must already be in a world, and the cast below throws std::bad_cast if that
    // world is not an exploring one.
    qorkit::QORWorld& world = *monster.world;
    monster.setPosition(CENTRE_X, CENTRE_Y);
    Ref<CameraController> camera = dynamic_cast<kqcore::world::ExploringWorld&>(world).cameraController;

    Crowd crowd;
    qorkit::Random& random = qorkit::Random::current();
    // Three villagers stand in the front row and the rest in a second one. Before the random shift
    // the five places are (200, 700), (300, 700), (400, 700), (200, 800) and (300, 800).
    for (int i = 0; i < CROWD_SIZE; ++i) {
        Ref<WorldObject> extra = showing(VILLAGER, world);
        crowd.push_back(extra);
        extra->setScale(0.5);
        extra->set_alpha(0);
        extra->setPosition(CENTRE_X + (i % 3) * 100 - 100, CENTRE_Y + (i < 3 ? 100 : 200));
        // Drawn into variables because C++ does not fix the order in which arguments are
        // evaluated; two draws inside the call could swap x and y. A draw of 0 shifts by -30, one
        // of 0.5 not at all.
        const double r1 = random.next(), r2 = random.next();
        extra->move(r1 * 60 - 30, r2 * 60 - 30);
    }

    Ref<WorldObject> ship = showing(PIRATE_SHIP, world);
    Ref<WorldObject> captain = showing(PIRATE_CAPTAIN, world);
    // The ship waits at (-500, 100) and the captain at (-485, -25). The arrival moves both by
    // (800, 240), to (300, 340) and (315, 215), and the captain then jumps by (-15, 250) to (300,
    // 465). These starting points and the moves in the script depend on each other.
    ship->setPosition(CENTRE_X - 800, CENTRE_Y - 500);
    captain->setPosition(ship->get_position().x + 15, ship->get_position().y - 125);
    captain->set_zIndex(ship->get_zIndex() + 10);

    // Both values are shared because the lambdas are copies: a plain captured variable would give
    // each step its own counter or flag.
    auto fleeIndex = std::make_shared<std::size_t>(0);
    auto solved = std::make_shared<bool>(false);

    auto spaceship = qorkit::make<qorkit::QORObject>(QORAssets::getGraphic(std::string(SPACESHIP)));
    world.add(spaceship.get());
    auto* spaceshipClip = spaceship->visual ? dynamic_cast<qorkit::display::QORClip*>(spaceship->visual->asset.get())
                                            : nullptr;
    // Stays null when the spaceship's graphic is not a clip or has no such child. The flight then
    // still plays, but without the monster in its seat.
    qorkit::display::QORClip* seat = spaceshipClip ? spaceshipClip->getChildClip(SPACESHIP_SEAT) : nullptr;
    if (spaceship->visual) spaceship->visual->play("stop");
    spaceship->setScale(0.7);
    spaceship->set_zIndex(10);

    // A second likeness of the monster, seated in the spaceship and transparent until the flight.
    auto figure = qorkit::make<kqcore::monster::MonsterVisual>(monster.monsterData, 6);
    auto hat = kqcore::Content::get<kqcore::monster::MonsterPartData>(HAT);
    // The hat is put on the figure here because the figure is made now, while the monster's own
    // data receives the hat only after the riddle.
    if (hat) figure->addPart(hat.get());
    figure->set_alpha(0);
    if (seat)
        if (qorkit::display::QORClipLayer* layer = seat->getLayer(0)) layer->setContent(figure);
    spaceship->setPosition(CENTRE_X - 50, CENTRE_Y + 150);
    // The place set above, (250, 750), is where the spaceship will land. This shift takes it to
    // (-550, 450), and the script later moves it back by (800, 300).
    spaceship->move(-800, -300);

    auto script = qorkit::make<QORScript>();
    // The word wizard and the village's celebration.
    script->exec([m, camera] {
              faceDirectionAndStand(*m, 4);
              camera->set_target(m.get());
          })
        .wait(1)
        .runScript(winonaChirp(villager).get())
        .exec([m] {
            if (m->visual) m->visual->play("flip");
            // Set between start and end, the new position is tweened over a second, so the monster
            // glides to the centre from wherever its walk ended.
            QORAnimator::start(1);
            m->setPosition(CENTRE_X, CENTRE_Y);
            QORAnimator::end();
        })
        .playSound(narr("ending/narr_wordWizard.mp3"))
        .wait(0)
        .exec([m] { flashOnMonsterAt(*m, 200, 700); })
        .wait(0.2)
        .exec([m] { flashOnMonsterAt(*m, 300, 500); })
        .wait(0.2)
        .exec([m] { flashOnMonsterAt(*m, CENTRE_X, CENTRE_Y); })
        .wait(0.5)
        .playSound(narr("ending/narr_OnTheWholeMountain.mp3"))
        .wait(0)
        .exec([crowd] { crowdAppears(crowd); })
        .wait(1)
        .playSound(narr("ending/narr_Celebrate.mp3"))
        .wait(0)
        .exec([m] { fireworksOver(*m); })
        .label("celebrate")
        .wait(0.3)
        .exec([crowd] { randomDance(crowd); })
        .repeat(12, std::string("celebrate"));

    // The pirates arrive.
    script->playSound(NARR_WHOS_THIS)
        .exec([m, camera, ship, captain] {
            faceDirectionAndStand(*m, 4);
            camera->setTarget(captain.get(), 1);
            // Takes the ship's z-index as it is at this moment, so the captain is drawn 10 above
            // it even if it has changed since the scene was built.
            captain->set_zIndex(ship->get_zIndex() + 10);
        })
        .wait(1)
        .playSound(narr("sfx/sfx_winddown.mp3"))
        .targetObject(ship)
        .playAnim("power_down")
        .animate(2).moveBy(800, 240).targetObject(captain).moveBy(800, 240).end()
        .wait(0)
        .exec([m, camera] {
            kqcore::Audio::jump();
            camera->setTarget(m.get(), 1);
        })
        .animate(0.5).moveBy(-15, 250).end()
        .wait(0)
        .exec([captain] {
            if (captain->visual) captain->visual->play("idle");
        })
        .playSound(narr("ending/narr_StoleYourShip.mp3"))
        .wait(0)
        .playSound(narr("ending/narr_FrighteningPirate.mp3"))
        .wait(0);

    // The villagers flee, the one who guided the monster first.
    script->targetObject(v)
        .animate(0.5).moveBy(-200, 0).exec([v] {
            if (v->visual) v->visual->play("drop");
        })
        .wait(0.3)
        .exec([v] {
            v->set_alpha(0);
            kqcore::Effects::magicFlashOnObject(*v);
        })
        .label("flee")
        .exec([crowd, fleeIndex] {
            // The index moves on only at the end of the second step, so both steps work on the
            // same villager. The block plays once and then repeats one time less than the crowd's
            // size: five villagers need four repeats and use the indexes 0 to 4. One more pass
            // would read beyond the end of the crowd.
            const Ref<WorldObject>& villager = crowd[*fleeIndex];
            QORAnimator::start(0.5);
            if (villager->visual) villager->visual->play("drop");
            villager->move(-150, 0);
            QORAnimator::end();
        })
        .wait(0.5)
        .exec([crowd, fleeIndex] {
            const Ref<WorldObject>& villager = crowd[*fleeIndex];
            // Done after the animator's block has ended, so the villager vanishes at once under
            // the flash and does not fade.
            villager->set_alpha(0);
            kqcore::Effects::magicFlashOnObject(*villager);
            ++*fleeIndex;
        })
        .repeat(static_cast<int>(crowd.size()) - 1, std::string("flee"));

    // The pirate king's riddle.
    script->exec([camera, captain] {
              kqcore::Audio::jump();
              camera->setTarget(captain.get(), 1);
          })
        .playSound(narr("intro/pirate_yarr01.mp3"))
        .wait(0)
        .playSound(narr("ending/narr_HeIsThePirateKing.mp3"))
        .wait(0)
        .playSound(narr("ending/narr_WhatShallWeDo.mp3"))
        .wait(0)
        .playSound(narr("intro/pirate_yarr02.mp3"))
        .wait(0)
        .playSound(narr("ending/narr_RiddleRewards.mp3"))
        .wait(0)
        .playSound(narr("ending/narr_WhatIsTheRiddle.mp3"))
        .wait(0)
        .exec([m, solved] {
            auto riddle = qorkit::make<PirateGame>();
            // Set before the riddle joins the world: a riddle that cannot be shown ends as it starts,
            // and the scene must hear of it.
            riddle->onComplete = [solved] { *solved = true; };
            // Without a world there is no riddle to report back, so the flag is set directly and
            // the wait below ends.
            if (m->world) m->world->add(riddle.get());
            else *solved = true;
        })
        .waitUntil([solved](qorkit::QORGroup&) { return *solved; })
        .wait(0)
        .playSound(narr("ending/narr_SolvedRiddle.mp3"))
        .wait(0)
        .playSound(narr("ending/narr_HereIsHisHat.mp3"))
        .wait(0)
        .exec([m, captain, hat, save] {
            kqcore::Audio::collect();
            if (captain->visual) captain->visual->play("no hat");
            // If the hat part is not found, the captain still loses his hat on screen, but the
            // monster and the save get nothing.
            if (!hat) return;
            if (m->monsterData) {
                m->monsterData->addPart(hat);
                // The same data object is set again after the part was added, which hands the
                // changed data to the monster.
                m->set_monsterData(m->monsterData);
            }
            if (save) save->addToInventory(hat);
        })
        .wait(0.5)
        .playSound(narr("ending/narr_AndYourSpaceship.mp3"))
        .wait(0);

    // The spaceship comes back and the pirates sail off.
    script->exec([camera, spaceship] {
              if (spaceship->visual) spaceship->visual->play("loop");
              camera->setTarget(spaceship.get(), 1);
              kqcore::Audio::boom();
          })
        .targetObject(spaceship)
        .animate(1).moveBy(800, 300).end()
        .wait(1)
        .exec([camera, spaceship, captain] {
            // The spaceship has landed at (250, 750) and stands still while the camera turns to
            // the pirates' farewell.
            if (spaceship->visual) spaceship->visual->play("stop");
            camera->setTarget(captain.get(), 1);
        })
        .playSound(narr("intro/pirate_yarr01.mp3"))
        .wait(0)
        .playSound(narr("ending/narr_SorryPirate.mp3"))
        .wait(0)
        .playSound(narr("ending/narr_PiratesLeave.mp3"))
        .wait(0)
        .targetObject(captain)
        .exec([camera, captain] {
            kqcore::Audio::jump();
            // The captain goes back up by (30, -250), from (300, 465) to (330, 215), before ship
            // and captain leave together by (800, -240).
            camera->setTarget(captain.get(), 1);
        })
        .animate(0.5).moveBy(30, -250).end()
        .wait(0)
        .playSound(narr("sfx/sfx_windup.mp3"))
        .exec([captain] {
            if (captain->visual) captain->visual->play("idle");
        })
        .targetObject(ship)
        .playAnim("power_up")
        .animate(2).moveBy(800, -240).targetObject(captain).moveBy(800, -240).end()
        .wait(0);

    // The villagers come back and the monster flies home.
    script->exec([camera, m] { camera->setTarget(m.get(), 1); })
        .exec([crowd] {
            // The villagers are still transparent here, so this jump is not seen. Together with
            // the 150 to the left from their flight it puts them 50 to the right of and 300 above
            // their first places: one that began at (200, 700) fled to (50, 700) and reappears at
            // (250, 400).
            for (const Ref<WorldObject>& villager : crowd) villager->move(200, -300);
            crowdAppears(crowd);
        })
        .wait(1)
        .playSound(narr("ending/narr_AmazingAdventure.mp3"))
        .wait(0)
        .playSound(narr("ending/narr_AmazingAdventure2.mp3"))
        .wait(0)
        .playSound(narr("ending/narr_FlyAnywhereYouLike.mp3"))
        .wait(0)
        .exec([camera, spaceship, figure, m] {
            camera->setTarget(spaceship.get(), 1);
            // The seated figure appears in the same step in which the monster disappears, so the
            // monster is never seen twice or not at all.
            figure->set_alpha(1);
            m->set_alpha(0);
            // The hidden monster stays where it is, so the later fireworks still rise from its
            // place. The flag stays on when these steps end; completedGame adds cutSceneEnd, which
            // turns it off.
            m->set_drone(true);
            kqcore::Effects::magicFlashOnObject(*spaceship, true, 0, 0);
        })
        .wait(1)
        .playSound(narr("ending/narr_SearchForMoreTreasure.mp3"))
        .targetObject(spaceship)
        .animate(4.2).moveBy(0, -100).end()
        .wait(0)
        .exec([m] { fireworksOver(*m); })
        .label("celebrate2")
        .exec([crowd] { randomDance(crowd); })
        .wait(0.3)
        .repeat(4, std::string("celebrate2"))
        .runScript(winonaChirp(villager).get())
        .targetObject(spaceship)
        .animate(0.3).moveBy(-20, 0).end()
        .wait(0.3)
        .exec([spaceship] {
            // By now the spaceship has risen from (250, 750) to (250, 650) and drawn back to (230,
            // 650). The last move takes it by (1600, -300) to (1830, 350).
            kqcore::Audio::boom();
            if (spaceship->visual) spaceship->visual->play("loop");
        })
        .animate(1).moveBy(1600, -300).end()
        .wait(1);
    // At the end the monster's alpha is still 0 and the camera still has the spaceship as its
    // target, so a caller that goes on in this world must set both again.
    return script;
}

}  // namespace kq2::world
