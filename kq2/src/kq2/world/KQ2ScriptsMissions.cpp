// The tricky words popping up, the hungry beast arriving and leaving, and a village's farewell with
// the shopkeeper.
#include "kq2/world/KQ2Scripts.h"

#include "kqcore/Audio.h"
#include "kqcore/Effects.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/trickys/Tricky.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/ExploringWorld.h"
#include "kqcore/world/map/MapWorld.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORScriptAnim.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORVector2D.h"

#include <cmath>

namespace kq2::world {

using kqcore::monster::Monster;
using kqcore::trickys::Tricky;
using kqcore::world::CameraController;
using qorkit::QORScript;
using qorkit::Ref;

namespace {
// Puts body between the start and end of a cutscene and plays it at once, unlike the functions
// that return a script for the caller to play. The monster must already be in a world, and that
// world must be a MapWorld: the cast to a reference throws std::bad_cast otherwise.
void playAsCutscene(Monster& monster, const KQ2Scripts::Script& body) {
    auto script = KQ2Scripts::cutSceneStart(monster);
    script->runScript(body.get()).runScript(KQ2Scripts::cutSceneEnd(monster).get());
    dynamic_cast<kqcore::world::map::MapWorld&>(*monster.world).playCutscene(script);
}
}  // namespace

// The tricky is made transparent as the first step, so it stays unseen during the walk to the
// villager until trickyIntro reveals it. trickyIntro does not close the cutscene, so that is done
// here.
KQ2Scripts::Script KQ2Scripts::trickyAppear(Monster& monster, WorldObject& villager, Tricky& tricky, int count,
                                            bool first) {
    Ref<Tricky> t(&tricky);
    auto script = qorkit::make<QORScript>();
    script->exec([t] { t->set_alpha(0); })
        .runScript(walkMonsterToVillager(monster, villager).get())
        .runScript(trickyIntro(monster, villager, tricky, count, first).get())
        .runScript(cutSceneEnd(monster).get());
    return script;
}

// The caller passes as count the number of tricky goals before this one. With first set the
// TrickyIntro sound is used; with first unset, a count of 2 gives OtherTricky and a count of 0
// gives TheresATricky. In the last case the villager does not chirp, and the narration comes after
// the tricky has appeared instead of before it.
KQ2Scripts::Script KQ2Scripts::trickyIntro(Monster& monster, WorldObject& villager, Tricky& tricky, int count,
                                           bool first) {
    Ref<Monster> m(&monster);
    Ref<Tricky> t(&tricky);
    Ref<CameraController> camera = cameraOf(monster);
    const bool villagerSpeaks = first || count != 0;
    const std::string narration = narr(first        ? "village/narr_Village_TrickyIntro.mp3"
                                       : count != 0 ? "village/narr_Village_OtherTricky.mp3"
                                                    : "village/narr_Village_TheresATricky.mp3");
    // The tricky's place is read while the script is built, because the script later moves it
    // beside the monster and then animates it back here. It must therefore stand at its final
    // position before this function is called.
    const double homeX = tricky.get_position().x, homeY = tricky.get_position().y;
    auto script = qorkit::make<QORScript>();
    script->exec([m, camera] {
        faceDirectionAndStand(*m, 4);
        camera->setZoom(1.0, 1);
    });
    if (villagerSpeaks)
        script->runScript(winonaChirp(villager).get())
            .exec([m] { faceDirectionAndStand(*m, 6); })
            .playSound(narration)
            .wait(0);
    script->exec([m, t] {
              // The monster's position is read when this step runs, not when the script is built,
              // since the walk in trickyAppear moves the monster in between. The move comes before
              // the alpha change so that the tricky is not shown at its old place.
              t->setPosition(m->get_position().x - 100, m->get_position().y);
              t->set_alpha(1);
              kqcore::Effects::magicFlashOnObject(*t);
              t->giggle();
          })
        .targetObject(t)
        .animate(1).easeIn().position(homeX, homeY).end()
        .exec([m] { faceDirectionAndStand(*m, 4); });
    if (!villagerSpeaks) script->wait(0).playSound(narration).wait(0);
    script->wait(1);
    return script;
}

void KQ2Scripts::firstTrickyIntro(Monster& monster, Tricky& tricky) {
    playAsCutscene(monster, firstTrickyIntroScript(monster, tricky));
}

// Building this script already hides the tricky, so the call has an effect before anything is
// played. The tricky then shows up after 1.5 seconds where it stands, moves 200 points left and
// 1000 up, giggles and is hidden again; it is not brought back to its first position.
KQ2Scripts::Script KQ2Scripts::firstTrickyIntroScript(Monster& monster, Tricky& tricky) {
    Ref<Monster> m(&monster);
    Ref<Tricky> t(&tricky);
    Ref<CameraController> camera = cameraOf(monster);
    tricky.set_alpha(0);
    auto script = qorkit::make<QORScript>();
    script->wait(1.5)
        .exec([m, t, camera] {
            faceDirectionAndStand(*m, 4);
            m->visual->play("flip");
            camera->setZoom(1.0, 1);
            kqcore::Effects::magicFlashOnObject(*t);
            t->set_alpha(1);
        })
        .playSound(narr("trickies/narr_FirstTricky.mp3"))
        .wait(-1)
        .exec([m, camera] {
            faceDirectionAndStand(*m, 6);
            camera->setZoom(1.0, 1);
        })
        .targetObject(t)
        .animate(1).moveBy(-200, -1000).wait(0.5)
        .exec([m, t] {
            t->giggle();
            faceDirectionAndStand(*m, 0);
        })
        .alpha(0)
        .wait(1);
    return script;
}

// Returns the script unplayed so that the caller can attach what follows, such as activating the
// mission. The beast and camera are nevertheless moved during this call, by
// hungryBeastEnterScript.
KQ2Scripts::Script KQ2Scripts::hungryBeastEnter(Monster& monster, WorldObject& beast, WorldObject& exitGates) {
    auto script = cutSceneStart(monster);
    script->runScript(hungryBeastEnterScript(monster, beast, exitGates).get()).runScript(cutSceneEnd(monster).get());
    return script;
}

// The beast must stand at its destination when this is called: that position is remembered as
// home, and the beast is then put 100 points above the gates straight away. The monster hops
// towards the gates in three groups, after which the beast appears, kicks the gates open and
// travels home.
KQ2Scripts::Script KQ2Scripts::hungryBeastEnterScript(Monster& monster, WorldObject& beast, WorldObject& exitGates) {
    Ref<Monster> m(&monster);
    Ref<WorldObject> b(&beast), gates(&exitGates);
    Ref<CameraController> camera = cameraOf(monster);
    const double homeX = beast.get_position().x, homeY = beast.get_position().y;
    const double gx = exitGates.get_position().x, gy = exitGates.get_position().y;
    beast.setPosition(gx, gy - 100);
    camera->setTarget(&monster, 1);
    // The time grows with the distance, at 0.88 for each 100 points, so the beast moves at the
    // same speed wherever its home is: 500 points give 5 * 0.88 = 4.4.
    const double returnTime = std::hypot(homeX - gx, homeY - (gy - 100)) / 100 * 0.88;
    // Nine hops take the monster to 200 points below the gates, each a ninth of the way from here.
    const double hopX = (gx - monster.get_position().x) / 9, hopY = (gy + 200 - monster.get_position().y) / 9;
    // hop is called only while this function runs, so it may capture by reference. The step inside
    // it runs later, and therefore copies m and camera.
    auto hop = [&](QORScript& s) {
        s.exec([m, camera] {
             camera->shake(0.01, 0.3);
             m->visual->play("bounce");
         })
            .targetObject(m)
            .animate(0.4).moveBy(hopX, hopY).wait(0.5);
    };
    auto script = qorkit::make<QORScript>();
    script->exec([m, b] {
              faceDirectionAndStand(*m, 4);
              b->visual->set_enabled(false);
          })
        .wait(1)
        .playSound(narr("village/narr_HungryBeastb.mp3"));
    // One pause for each group of hops; the loop below must not run past the end of this array.
    const double pauses[] = {3.5, 2.8, 4};
    // Each group plays its hop once and repeats it twice, so three groups make the nine hops that
    // hopX and hopY are divided for. Changing either number means changing the divisor too. The
    // labels shake1 to shake3 differ so that a repeat returns to its own group.
    for (int group = 0; group < 3; ++group) {
        const std::string label = "shake" + std::to_string(group + 1);
        script->label(label);
        hop(*script);
        script->repeat(2, label).wait(pauses[group]);
    }
    script->exec([b, gates, camera] {
              // The visual was switched off in the first step, so the beast waiting at the gates
              // stays unseen until this moment. The camera follows it from here and returns to the
              // monster in the last step.
              b->visual->set_enabled(true);
              camera->setTarget(b.get(), 1);
              b->visual->play("kick");
              setGatesOpen(*gates, true);
              kqcore::Audio::boom();
          })
        .wait(0.9)
        .targetObject(b)
        .animate(returnTime).easeLinear().position(homeX, homeY).wait(0)
        .exec([b] { b->visual->play("stop"); })
        .wait(1)
        .exec([camera, m] { camera->setTarget(m.get(), 1); });
    return script;
}

// The argument is evaluated first, so the beast and the camera have already been moved when
// cutSceneStart is called.
void KQ2Scripts::hungryBeastCompleted(Monster& monster, WorldObject& beast, WorldObject& exitGates) {
    playAsCutscene(monster, hungryBeastCompletedScript(monster, beast, exitGates));
}

// Building the script puts the beast 200 points below the gates and aims the camera at it at once;
// the last step gives the camera back to the monster. Start and end of the cutscene are left to
// the caller.
KQ2Scripts::Script KQ2Scripts::hungryBeastCompletedScript(Monster& monster, WorldObject& beast, WorldObject& exitGates) {
    Ref<Monster> m(&monster);
    Ref<WorldObject> b(&beast);
    Ref<CameraController> camera = cameraOf(monster);
    beast.setPosition(exitGates.get_position().x, exitGates.get_position().y + 200);
    camera->setTarget(&beast, 1);
    auto script = qorkit::make<QORScript>();
    script->exec([m] { faceDirectionAndStand(*m, 4); })
        .wait(1)
        .playSound(narr("village/narr_HungryBeastHappy.mp3"))
        .wait(0.1)
        .exec([b] { b->visual->play("bleugh1"); })
        .wait(5.2)
        .exec([b] { b->visual->play("bleugh1"); })
        .wait(4)
        .exec([b] { b->visual->play("exit"); })
        .wait(0.2)
        .exec([] { kqcore::Audio::boom(); })
        .wait(1)
        .exec([camera, m] { camera->setTarget(m.get(), 1); });
    return script;
}

// The farewell and the shopkeeper's entrance are built without an ending, so that cutSceneEnd can
// follow both. The shopkeeper should be transparent beforehand, as playVillageEnd makes it, or it
// is visible before its entrance.
KQ2Scripts::Script KQ2Scripts::completedVillage(Monster& monster, WorldObject& villager, WorldObject& shopkeeper,
                                                WorldObject& exitGates) {
    auto script = walkMonsterToVillager(monster, villager);
    script->runScript(completedVillageScript(monster, villager, exitGates).get())
        .runScript(shopkeeperEnter(monster, shopkeeper).get())
        .runScript(cutSceneEnd(monster).get());
    return script;
}

KQ2Scripts::Script KQ2Scripts::completedVillageScript(Monster& monster, WorldObject& villager, WorldObject& exitGates) {
    Ref<Monster> m(&monster);
    Ref<WorldObject> v(&villager), gates(&exitGates);
    auto script = qorkit::make<QORScript>();
    // The state of the gates is checked when the step runs, after the walk. Gates or a villager
    // without a visual are allowed: the gates are then not opened, and the villager's alpha is not
    // set.
    script->exec([m, v, gates] {
              // Gates the beast has already kicked open are left as they are.
              if (gates->visual && gates->visual->get_currentAnimation() != std::string("open")) setGatesOpen(*gates, true);
              faceDirectionAndStand(*m, 4);
              if (v->visual) v->visual->set_alpha(1);
              kqcore::Effects::magicFlashOnObject(*v);
          })
        .wait(1)
        .runScript(winonaChirp(villager).get())
        .playSound(narr("village/narr_Village_Ending.mp3"))
        .wait(0);
    return script;
}

KQ2Scripts::Script KQ2Scripts::shopkeeperEnter(Monster& monster, WorldObject& shopkeeper) {
    Ref<Monster> m(&monster);
    Ref<WorldObject> shop(&shopkeeper);
    auto script = qorkit::make<QORScript>();
    script->exec([m, shop] {
              // Half size is set before the shopkeeper becomes visible, so that it grows from 0.5
              // to full size over 0.2 seconds as it appears.
              shop->setScale(0.5);
              faceDirectionAndStand(*m, 4);
              shop->set_alpha(1);
              kqcore::Effects::magicFlashOnObject(*shop);
          })
        .targetObject(shop)
        .alpha(1)
        .animate(0.2).easeIn().scale(1, 1).wait(1)
        .playSound(NARR_WHOS_THIS)
        .wait(0)
        .playSound(narr("shopkeeper/narr_ShopkepperIntro3.mp3"))
        .wait(0);
    return script;
}

}  // namespace kq2::world
