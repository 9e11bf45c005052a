// The monster's first arrival in the game on a journey, and its entry into a village.
#include "kq2/world/KQ2Scripts.h"

#include "kqcore/Audio.h"
#include "kqcore/Effects.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/ExploringWorld.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORScriptAnim.h"
#include "qorkit/QORWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORVector2D.h"

#include <map>

namespace kq2::world {

using kqcore::monster::Monster;
using kqcore::world::CameraController;
using qorkit::QORObject;
using qorkit::QORScript;
using qorkit::Ref;
using qorkit::geom::QORVector2D;

// These are built during static initialisation. That works in whatever order the source files are
// initialised, because narr reads only a constexpr folder name.
const std::string KQ2Scripts::NARR_GET_THE_SHIP_BACK = narr("intro/narr_GetTheShipBack.mp3");
const std::string KQ2Scripts::NARR_VILLAGE_INTRO = narr("village/narr_Village_Intro.mp3");
const std::string KQ2Scripts::NARR_WHOS_THIS = narr("village/narr_WhosThis.mp3");

KQ2Scripts::Script KQ2Scripts::introJourney(Monster& monster, const QORVector2D& landing, const QORVector2D*) {
    auto script = cutSceneStart(monster);
    // The nested scripts are all built during this call, so the map of introJourneyScript joins
    // the world before the monster has dropped; its zero alpha keeps it out of sight until then.
    script->runScript(bounceIn(monster, &landing).get())
        .runScript(introJourneyScript(monster).get())
        .runScript(cutSceneEnd(monster).get());
    return script;
}

KQ2Scripts::Script KQ2Scripts::introJourneyScript(Monster& monster) {
    Ref<Monster> m(&monster);
    Ref<CameraController> camera = cameraOf(monster);
    auto map = qorkit::make<QORObject>(qorkit::assets::QORAssets::getGraphic(std::string("kq2/assets/images/objects/world-map.png")));
    map->visual->set_anchor(5);
    map->set_zIndex(9999);
    map->set_scrollRatio(0);
    monster.world->add(map.get());
    map->set_alpha(0);
    const double height = map->visual->get_height();
    // The map waits just above the top edge, and the script moves it down by its own height and up
    // again. With a height of 500 it goes from y -500 to 0 and back to -500, so both moves must
    // use the same height.
    map->setPosition(monster.world->camera->viewportWidth / 2, -height);
    auto script = qorkit::make<QORScript>();
    script->exec([camera, m, map] {
              camera->set_target(m.get());
              map->set_alpha(1);
          })
        .playSound(NARR_GET_THE_SHIP_BACK)
        .wait(1)
        .exec([m] {
            faceDirectionAndStand(*m, 2);
            kqcore::Audio::bounce();
        })
        .wait(0.4)
        .exec([m] {
            faceDirectionAndStand(*m, 6);
            kqcore::Audio::bounce();
        })
        .wait(1.3)
        .exec([m] {
            faceDirectionAndStand(*m, 0);
            kqcore::Audio::bounce();
        })
        .wait(2.3)
        .playSound(narr("intro/narr_GetTheShipBack2.mp3"))
        .targetObject(map)
        .animate(3).moveBy(0, height).wait(0)
        .wait(4.5)
        .animate(2).moveBy(0, -height).wait(0)
        .wait(1.5)
        .alpha(0)
        .playSound(narr("intro/narr_ShowUpToTop.mp3"))
        .wait(-2);
    return script;
}

int KQ2Scripts::gateNarrationNumber(const std::string& theme) {
    static const std::map<std::string, int> numbers{{"hills", 1}, {"shroom", 2}, {"crystal", 3}, {"cloud", 4},
                                                    {"snow", 5},  {"creepy", 6}, {"lava", 7}};
    // An unknown theme falls back to 1, the narration of "hills". The file name has a fixed 0
    // before the number, as in OpenGates07 for "lava", so the numbers must stay below 10.
    auto found = numbers.find(theme);
    return found == numbers.end() ? 1 : found->second;
}

KQ2Scripts::Script KQ2Scripts::monsterVillageEnter(Monster& monster, WorldObject& villager, WorldObject& entranceGates,
                                                   const std::string* theme) {
    // This must be built before meetTheVillager, which moves the villager as soon as it is called.
    // In the other order the walk target read here would lie 20 too high.
    auto script = monsterVillageEnterScript(monster, villager, entranceGates, theme ? *theme : std::string("hills"));
    script->runScript(meetTheVillager(monster, villager, entranceGates).get());
    return script;
}

KQ2Scripts::Script KQ2Scripts::monsterVillageEnterScript(Monster& monster, WorldObject& villager,
                                                         WorldObject& entranceGates, const std::string& theme) {
    Ref<Monster> m(&monster);
    Ref<WorldObject> gates(&entranceGates);
    villager.set_alpha(0);
    // The monster walks to the gates' x at the villager's height, both read before the script
    // starts.
    const QORVector2D walkTarget(entranceGates.get_position().x, villager.get_position().y);
    const std::string gateNarration =
        narr("village/narr_Village_OpenGates0" + std::to_string(gateNarrationNumber(theme)) + ".mp3");
    auto script = qorkit::make<QORScript>();
    // The monster is first shifted by (-20, 100) and then walks the same distance back within a
    // second, so it ends where it stood when the script began.
    script->targetObject(m)
        .moveBy(-20, 100)
        .playAnim("walking")
        .animate(1).moveBy(20, -100).wait(1)
        .playAnim("standing")
        .playSound(gateNarration).wait(0)
        .exec([gates] {
            // The gates have to open before the walk below, because closed gates are collidable
            // and stand at the x the monster walks to.
            setGatesOpen(*gates, true);
            kqcore::Audio::ascend();
        })
        .wait(1)
        .playSound(narr("village/narr_Village_OpenedWithSpell.mp3")).wait(0)
        .runScript(walkMonsterTo(monster, walkTarget).get());
    return script;
}

KQ2Scripts::Script KQ2Scripts::meetTheVillager(Monster& monster, WorldObject& villager, WorldObject& entranceGates) {
    Ref<Monster> m(&monster);
    Ref<WorldObject> v(&villager), gates(&entranceGates);
    Ref<CameraController> camera = cameraOf(monster);
    // Read before the villager is moved aside, so the monster lands 200 to the left of the
    // villager's final place.
    const double px = villager.get_position().x - 200, py = villager.get_position().y;
    // The script undoes this shift in two moves. A villager at (900, 400) goes to (1050, 380) now,
    // drops by 20 to (1050, 400) when it appears, and then comes 150 to the left to (900, 400).
    // Changing one of the three moves leaves it in the wrong place.
    villager.move(150, -20);
    // A villager that is in no world yet joins the monster's; one that already has a world stays
    // there.
    if (!villager.world) monster.world->add(&villager);
    villager.set_alpha(0);
    auto script = qorkit::make<QORScript>();
    script->exec([m, gates, px, py] {
              m->set_drone(true);
              faceDirectionAndStand(*m, 4);
              m->visual->play("flip");
              // The monster is carried to its place by an animation of half a second, not by
              // walkTo, so there is no waypoint to wait for. The gates close behind it in the same
              // step.
              qorkit::QORObjectAnim(m->animate(0.5)).position(px, py).end();
              setGatesOpen(*gates, false);
              kqcore::Audio::boom();
          })
        .wait(1.3)
        .exec([v] { kqcore::Effects::magicFlashOnObject(*v); })
        .targetObject(v)
        .animate(0.2).alpha(1).moveBy(0, 20).wait(0.3)
        .runScript(winonaChirp(villager).get())
        .exec([m] { faceDirectionAndStand(*m, 6); })
        .playSound(NARR_WHOS_THIS).wait(-0.2)
        .exec([v] { v->visual->play("close"); })
        .targetObject(v)
        .animate(1.1).moveBy(-150, 0).wait(0)
        .runScript(winonaChirp(villager).get())
        .exec([camera] { camera->setZoom(1.3, 1); })
        .playSound(NARR_VILLAGE_INTRO).wait(-4)
        .exec([m] { faceDirectionAndStand(*m, 4); })
        .wait(4);
    // The zoom of 1.3 is still on when these steps end, so what follows starts from the closer
    // view.
    return script;
}

}  // namespace kq2::world
