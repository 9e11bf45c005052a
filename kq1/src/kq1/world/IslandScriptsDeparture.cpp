// Leaving an island: a ship part is fixed, the king takes the monster aboard his flying chair and
// takes off; on the last island the monster reads a sentence and flies away in its mended spaceship.
#include "kq1/world/IslandScripts.h"

#include "kq1/world/King.h"
#include "kq1/world/ShipAssemblyView.h"
#include "kqcore/Audio.h"
#include "kqcore/Effects.h"
#include "kqcore/Narr.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/monster/MonsterVisual.h"
#include "kqcore/phonics/BaseLearningData.h"
#include "kqcore/phonics/BubbleView.h"
#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/ExploringWorld.h"
#include "kqcore/world/MonsterController.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/display/QORVisual.h"

#include <memory>

namespace kq1::world {

using kqcore::monster::Monster;
using kqcore::monster::MonsterVisual;
using kqcore::world::CameraController;
using qorkit::QORAnimator;
using qorkit::QORObject;
using qorkit::QORScript;
using qorkit::Ref;
using qorkit::display::QORClip;

namespace {

constexpr const char* kMoonPath = "kq1/assets/audio/islands/moon/";

std::string narr(const char* folder, const char* file) { return kqcore::Narr::getPath(std::string(folder) + file); }

// Null if the object has no visual or its asset is not a QORClip, so callers test the result
// before looking for child clips.
QORClip* clipOf(const QORObject& object) {
    return object.visual ? dynamic_cast<QORClip*>(object.visual->asset.get()) : nullptr;
}

// The letter slots fade out while the scene goes on.
void fadeLetters(const King& king) {
    // Property changes between start and end become one transition, here of one second without
    // delay. Outside the pair, set_alpha(0) would make the letters vanish at once.
    QORAnimator::start(1, 0);
    for (const auto& view : king.gpcViews) view->set_alpha(0);
    QORAnimator::end();
}

// Replaces the content of the container's first layer with the rig. Without a container or a layer
// 0 it does nothing: the scene still runs, but no monster is seen inside.
void seat(QORClip* container, const Ref<MonsterVisual>& rig) {
    if (!container) return;
    if (qorkit::display::QORClipLayer* layer = container->getLayer(0)) layer->setContent(rig);
}

}  // namespace

namespace {
// The blueprint view of the ship, fixing that part; the script waits for it to finish.
void appendShipView(QORScript& script, const Ref<Monster>& m, int part) {
    // The flag is shared by the view's callback and the wait condition. Both outlive this
    // function, so a local bool would not do.
    auto done = std::make_shared<bool>(false);
    script.exec([m, part, done] {
              // The view is made when the step runs, so it does not appear while earlier lines are
              // still being spoken.
              auto view = qorkit::make<ShipAssemblyView>(part);
              view->onComplete = [done] { *done = true; };
              // Without a world the view cannot be shown and would not report back; setting the
              // flag here keeps the script from waiting for ever.
              if (m->world) m->world->add(view.get());
              else *done = true;
          })
        .waitUntil([done](qorkit::QORGroup&) { return *done; });
}
}  // namespace

// The two spoken lines are played in full before the ship view opens, and the script ends when the
// view reports that it is done.
IslandScripts::Script IslandScripts::shipFix(Monster& monster, King& king, int shipPart) {
    auto script = qorkit::make<QORScript>();
    script->runScript(kingTalk(king, monster, narr(NARR_PATH, "narr_ipromisedyousomethingelsetoo.mp3")).get())
        .runScript(kingTalk(king, monster, narr(NARR_PATH, "narr_thankyouforyourhelplittlemonster.mp3"), "sleepy").get());
    appendShipView(*script, Ref<Monster>(&monster), shipPart);
    return script;
}

IslandScripts::Script IslandScripts::exitIsland(Monster& monster, King& king, bool finalIsland) {
    // The last island has a different ending altogether; none of the steps below is used for it.
    if (finalIsland) return game1Complete(monster, king);
    Ref<Monster> m(&monster);
    Ref<King> k(&king);
    // Holds the king's container clip. It is null while the script is being built, is filled by
    // the step that looks the clip up, and is read again by the step that swaps the rigs.
    auto cell = std::make_shared<QORClip*>(nullptr);
    const std::string happy = narr(NARR_PATH, "narr_thekingwasveryhappy.mp3");
    const std::string goodbye = narr(NARR_PATH, "narr_wavegoodbyetotheisland.mp3");
    // Two rigs take the monster's place inside the king's clip: this one, with facing 0, for
    // walking in, and the next, with facing 4, for the farewell. They are made now, from the data
    // of a monster that is killed later on.
    auto walking = qorkit::make<MonsterVisual>(monster.monsterData, 0);
    walking->play(std::string("walking"));
    auto facing = qorkit::make<MonsterVisual>(monster.monsterData, 4);
    auto script = qorkit::make<QORScript>();
    script->playSound(happy)
        .exec([k, m] { k->talk(m->get_position(), "happy", 10); })
        .exec([m] {
            // Control is taken from the player just in an exploring world; in any other the cast
            // gives null and the monster is simply turned and animated.
            if (auto* w = dynamic_cast<kqcore::world::ExploringWorld*>(m->world)) w->monsterController->setUserControlled(false);
            m->set_drone(true);
            m->set_facing(4);
            m->visual->play("flip2");
        })
        .wait(-3.5)
        .exec([k] {
            // The container is looked up in the next step, 0.01 seconds later, and not here, so
            // that "opening" is already playing by then.
            k->hideFeatures();
            k->visual->play("opening");
            fadeLetters(*k);
        })
        .wait(0.01)
        .exec([k, m, cell, walking] {
            QORClip* clip = clipOf(*k);
            *cell = clip ? clip->getChildClip("world." + k->islandName + ".MonsterContainer") : nullptr;
            seat(*cell, walking);
            walking->play(std::string("walking"));
            // The fireworks need the monster's world and position, so they come before the kill.
            // From then on the rig in the container is the monster the child sees.
            if (m->world) kqcore::Effects::launchFireworks(*m->world, m->get_position().x, m->get_position().y, 12, 2.513274122872);
            m->kill();
        })
        .wait(3)
        .exec([k, cell, facing] {
            // Three seconds after boarding, the walking rig is exchanged for the one facing front,
            // which plays "victory" with the goodbye narration.
            seat(*cell, facing);
            fadeLetters(*k);
        })
        .wait(1)
        .playSound(goodbye)
        .exec([facing] { facing->play(std::string("victory")); })
        .wait(-1)
        .exec([k] {
            // The take-off is the last thing shown; the script stays open four more seconds so
            // that it can be seen before the scene ends.
            kqcore::Audio::ascend();
            k->visual->play("takeoff");
        })
        .wait(4);
    return script;
}

// The order is king's thanks, book, sentence, ship view, departure. The capsules, and the ship
// from game1Leave, are made during this call, long before their steps run, and have to stay out of
// sight until then.
IslandScripts::Script IslandScripts::game1Complete(Monster& monster, King& king) {
    Ref<Monster> m(&monster);
    Ref<King> k(&king);
    // Static, so the steps can read the words by index after this function has returned. The first
    // four make the upper row, the last three the lower one.
    static const char* const kWords[] = {"I", "can", "fix", "it.", "Off", "we", "go!"};
    const auto& reset = monsterResetPosition;
    std::vector<Ref<kqcore::phonics::CapsuleView>> capsules;
    for (const char* word : kWords) {
        // The capsule gets no learning data; its text is set when it is shown. The width passed
        // here is the number of characters plus 60, so 61 for "I" and 63 for "can".
        auto capsule = qorkit::make<kqcore::phonics::CapsuleView>(Ref<kqcore::phonics::BaseLearningData>(), 0,
                                                                  static_cast<double>(std::string(word).size()) + 60, 80,
                                                                  0x5EA6C8);
        capsule->set_zIndex(9990);
        if (monster.world) monster.world->add(capsule.get());
        // The words start out 60 units from the monster's spot, at (800, 390), and fly from there
        // to their places in the sentence. The visual is disabled so that nothing shows before
        // that.
        capsule->setPosition(reset.x, reset.y - 60);
        capsule->visual->set_enabled(false);
        capsules.push_back(capsule);
    }
    auto script = qorkit::make<QORScript>();
    script->runScript(kingTalk(king, monster, narr(kMoonPath, "narr_yourmonsterhadrecoveredalltheletters.mp3")).get())
        .playSound(narr(kMoonPath, "narr_LetsSeeWhatYourMonsterCanRead.mp3"))
        .exec([m] {
            m->set_facing(4);
            m->visual->play("bookappears");
            kqcore::Audio::magic();
        })
        .wait()
        .playSound(narr(kMoonPath, "narr_CanYouReadItToo.mp3"))
        .exec([capsules, k] {
            // Left end of the upper row; x and y move on as the words are placed.
            double x = 680, y = 150;
            for (std::size_t i = 0; i < capsules.size(); ++i) {
                const auto& capsule = capsules[i];
                capsule->visual->set_enabled(true);
                // Set before the animator starts, so the capsule is transparent at once and the
                // fade runs from 0 to 1.
                capsule->set_alpha(0);
                capsule->set_text(std::string(kWords[i]));
                // Each word starts half a second after the one before it: "I" at 0, "it." at 1.5
                // and "go!" at 3 seconds, so the whole sentence stands after 3.5 seconds.
                QORAnimator::start(0.5, 0.5 * static_cast<double>(i));
                capsule->set_alpha(1);
                capsule->setPosition(x, y);
                QORAnimator::end();
                // Index 3 is "it.", the end of the upper row: the next word, "Off", goes to (720,
                // 250).
                if (i == 3) {
                    x = 720;
                    y = 250;
                } else {
                    // The next word is placed one capsule width further on. The width is read
                    // after set_text, so it is that of the capsule with its word in it.
                    x += capsule->visual->get_width();
                }
            }
            fadeLetters(*k);
        })
        .wait()
        .playSound(narr(kMoonPath, "narr_ICanFixItOffWeGo.mp3"));
    // The words pulse one after another while the sentence is read aloud, 0.6 seconds each, which
    // makes 4.2 seconds for the seven.
    for (const auto& capsule : capsules) script->animate(0.6).exec([capsule] { capsule->pulse(); }).wait();
    script->wait(1)
        .exec([m] {
            m->set_facing(4);
            m->visual->play("bookdisappears");
        })
        .exec([] { kqcore::Audio::magic(); })
        .exec([m] {
            if (m->world) kqcore::Effects::launchFireworks(*m->world, 800, 400, 2, 3.14159265359);
            m->visual->play("flip2");
        })
        .wait(2)
        .exec([capsules] {
            for (const auto& capsule : capsules) capsule->set_alpha(0);
        });
    // The whole journey home has this one ship view, since completeIsland skips shipFix on the
    // last island.
    appendShipView(*script, m, 7);
    // The runScript argument below is evaluated now, so game1Leave has put its ship into the world
    // before the first step of this scene plays.
    script->exec([m] {
            if (m->world) kqcore::Effects::launchFireworks(*m->world, 800, 400, 20, 3.14159265359);
            m->visual->play("flip2");
        })
        .wait(1)
        .runScript(game1Leave(monster, king).get());
    return script;
}

IslandScripts::Script IslandScripts::game1Leave(Monster& monster, King& king) {
    Ref<Monster> m(&monster);
    Ref<King> k(&king);
    const std::string thanks = narr(kMoonPath, "narr_thankyouforhelpinguswithourletters.mp3");
    const std::string launch(SFX_LAUNCH);
    auto ship = qorkit::make<QORObject>(
        qorkit::assets::QORAssets::getGraphic(std::string("kq.world.objects.spaceship"), std::string("level_cache")));
    if (monster.world) monster.world->add(ship.get());
    // The ship waits at this spot, well to the right of the monster's place at x = 800, until its
    // first flight.
    ship->setPosition(1800, 100);
    ship->visual->set_flipHorizontal(true);
    ship->visual->play("engineson");
    ship->setScale(0.25);
    ship->set_zIndex(0);
    auto rig = qorkit::make<MonsterVisual>(monster.monsterData, 6);
    // The rig sits in the ship from the beginning but is transparent, so the ship looks empty
    // until the monster goes aboard. Without a clip or container no rig is shown.
    if (QORClip* clip = clipOf(*ship)) seat(clip->getChildClip("kq.world.objects.MonsterContainer"), rig);
    rig->set_alpha(0);
    // May be null where the world does not explore, so each step that uses the camera tests it.
    // The Ref keeps it alive until those steps run.
    Ref<CameraController> camera(IslandScripts::cameraOf(monster));
    auto script = qorkit::make<QORScript>();
    // The camera turns to the ship as the first pass begins. That pass takes the ship from x =
    // 1800 by -2200 to x = -400.
    script->exec([m, camera, ship] {
              m->set_drone(true);
              m->set_facing(4);
              m->visual->play("flip2");
              if (camera) camera->setTarget(ship.get(), 1);
              kqcore::Audio::cheer();
          })
        .playSound(launch)
        .targetObject(ship)
        .animate(3).easeOut().moveBy(-2200, 0).end()
        .wait(3)
        .exec([ship] {
            // Between the two passes, when the ship is far to the left, it is turned round and
            // doubled in scale from 0.25 to 0.5 before it comes back.
            ship->visual->set_flipHorizontal(false);
            ship->setScale(0.5);
            ship->move(0, 300);
        })
        .playSound(launch)
        .targetObject(ship)
        .animate(3).easeOut().moveBy(1150, 100).end()
        .wait(3)
        .exec([ship, camera, k] {
            // The ship has landed; the camera goes to the king for his thanks and returns to the
            // ship after the monster has boarded.
            ship->visual->play("enginesoff");
            if (camera) camera->setTarget(k.get(), 1);
        })
        .playSound(thanks)
        .wait()
        .exec([m, rig, ship] {
            // The monster disappears and its rig appears in the same step, under two flashes, so
            // the change reads as one jump. The monster is hidden and not killed, because a later
            // step still launches fireworks through its world.
            m->visual->set_enabled(false);
            rig->set_alpha(1);
            kqcore::Effects::magicFlashOnObject(*m, false);
            kqcore::Effects::magicFlashOnObject(*ship, true, 100, -50);
        })
        .exec([camera, ship] {
            if (camera) camera->setTarget(ship.get(), 1);
        })
        .wait(1)
        .targetObject(ship)
        .playSound(launch)
        .exec([m, ship] {
            // Runs just before the final climb, whose 1.5-second flight moves the ship by (1200,
            // -200) and tilts it; the script then holds for three seconds.
            kqcore::Audio::cheer();
            if (m->world) kqcore::Effects::launchFireworks(*m->world, 800, 400, 10, 3.14159265359);
            ship->visual->play("engineson");
        })
        .animate(1.5).easeIn().moveBy(1200, -200).rotateBy(-0.196349540849375).end()
        .wait(3);
    return script;
}

IslandScripts::Script IslandScripts::kingTest(Monster& monster, King& king, bool skipToEnd) {
    if (skipToEnd) return game1Complete(monster, king);
    Ref<King> k(&king);
    auto script = qorkit::make<QORScript>();
    // The waits add up: idle after 1 second, opening after 2, closing after 3, takeoff after 4.
    // The script ends as the last one starts; the monster is needed just for the final scene.
    script->wait(1).exec([k] { k->visual->play("idle"); })
        .wait(1).exec([k] { k->visual->play("opening"); })
        .wait(1).exec([k] { k->visual->play("closing"); })
        .wait(1).exec([k] { k->visual->play("takeoff"); });
    return script;
}

}  // namespace kq1::world
