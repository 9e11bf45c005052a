// The introductions of a village's minigame goals and the return from the minigames.
#include "kq2/world/KQ2Scripts.h"

#include "kqcore/monster/Monster.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/TubeEntrance.h"
#include "kqcore/world/ExploringWorld.h"
#include "qorkit/QORScript.h"

namespace kq2::world {

using kqcore::monster::Monster;
using kqcore::world::CameraController;
using qorkit::QORScript;
using qorkit::Ref;

// The middle part depends on the goal. A null gpc gives the blending game, a gpc with introduceGPC
// set gives gpcIntro followed by playGames, and any other gpc gives playAfterBlending, which
// appends gpcIntro itself. words, tubes and gpc are read while the script is being built, so they
// must be ready before this call.
KQ2Scripts::Script KQ2Scripts::introduceGames(Monster& monster, WorldObject& villager, const Tubes& tubes,
                                              const Ref<GPC>& gpc, const Words& words, bool singular, bool introduceGPC) {
    auto script = hideTubeIcons(tubes);
    script->runScript(walkMonsterToVillager(monster, villager).get());
    if (!gpc) {
        script->runScript(playBlendingGame(monster, villager, words, tubes, singular).get());
    } else if (introduceGPC) {
        // The grapheme "ch" passes duck as true and so picks the PlayWithDuck narration; any other
        // grapheme gets PlayAdventures.
        script->runScript(gpcIntro(gpc, monster).get())
            .runScript(playGames(monster, villager, gpc, tubes, gpc->grapheme == "ch").get());
    } else {
        script->runScript(playAfterBlending(monster, villager, gpc, tubes).get());
    }
    // The parts above add no ending of their own, so it is appended once here, after whichever
    // branch was taken.
    script->runScript(cutSceneEnd(monster).get());
    return script;
}

// gpc must not be null, because its sound is fetched while the script is built. The steps run
// after this call has returned, so the lambdas hold the monster and camera through Refs and keep
// their own copy of tubes.
KQ2Scripts::Script KQ2Scripts::playGames(Monster& monster, WorldObject& villager, const Ref<GPC>& gpc,
                                         const Tubes& tubes, bool duck) {
    Ref<Monster> m(&monster);
    Ref<CameraController> camera = cameraOf(monster);
    auto script = qorkit::make<QORScript>();
    script->exec([m, camera] {
              faceDirectionAndStand(*m, 4);
              camera->setZoom(1.0, 1);
          })
        .wait(1)
        .exec([tubes] { showTubeIcons(tubes); })
        .wait(1)
        .runScript(winonaChirp(villager).get())
        .exec([m] { faceDirectionAndStand(*m, 6); })
        .playSound(narr(duck ? "village/narr_Village_PlayWithDuck.mp3" : "village/narr_Village_PlayAdventures.mp3"))
        .wait(0)
        .exec([m] { faceDirectionAndStand(*m, 4); })
        .playSound(gpc->get_sound())
        .wait(0);
    return script;
}

// With skip set the script stops after the narration and the second chirp, and gpc is not touched.
// Otherwise the icons are hidden again for gpcIntro and come back before the sound of gpc is
// played.
KQ2Scripts::Script KQ2Scripts::playAfterBlending(Monster& monster, WorldObject& villager, const Ref<GPC>& gpc,
                                                 const Tubes& tubes, bool skip) {
    Ref<Monster> m(&monster);
    Ref<CameraController> camera = cameraOf(monster);
    auto script = qorkit::make<QORScript>();
    script->wait(0.5)
        .exec([m, camera] {
            faceDirectionAndStand(*m, 4);
            camera->setZoom(1.0, 1);
        })
        .runScript(winonaChirp(villager).get())
        .exec([m] { faceDirectionAndStand(*m, 6); })
        .playSound(narr("village/narr_Village_NextGPC.mp3"))
        .wait(-3)
        .runScript(winonaChirp(villager).get())
        .wait(3);
    if (skip) return script;
    script->runScript(hideTubeIcons(tubes).get())
        .runScript(gpcIntro(gpc, monster).get())
        .exec([tubes] { showTubeIcons(tubes); })
        .playSound(narr("village/narr_Village_PlayAdventures.mp3"))
        .wait(0)
        .exec([m] { faceDirectionAndStand(*m, 4); })
        .playSound(gpc->get_sound())
        .wait(1);
    return script;
}

// The icons appear after the first narration, and the words are then read out in list order
// between the two closing narrations. singular changes just the last sound file.
KQ2Scripts::Script KQ2Scripts::playBlendingGame(Monster& monster, WorldObject& villager, const Words& words,
                                                const Tubes& tubes, bool singular) {
    Ref<Monster> m(&monster);
    Ref<CameraController> camera = cameraOf(monster);
    auto script = qorkit::make<QORScript>();
    script->exec([m, camera] {
              faceDirectionAndStand(*m, 4);
              camera->setZoom(1.0, 1);
          })
        .runScript(winonaChirp(villager).get())
        .exec([m] { faceDirectionAndStand(*m, 6); })
        .playSound(narr("village/narr_Village_BlendingGameIntro.mp3"))
        .wait(0)
        .exec([tubes] { showTubeIcons(tubes); })
        .runScript(winonaChirp(villager).get())
        .playSound(narr("village/narr_Village_BlendingGameFindTheWords.mp3"))
        .exec([m] { faceDirectionAndStand(*m, 4); })
        .wait(0);
    // An empty list adds no steps, so the closing line follows directly; a null entry is not
    // allowed, as each word is dereferenced here.
    for (const auto& word : words) script->playSound(word->get_sound()).wait(0);
    script->playSound(narr(singular ? "village/narr_Village_BlendingGameLetsPlay.mp3"
                                    : "village/narr_Village_BlendingGamesLetsPlay.mp3"))
        .wait(0);
    return script;
}

KQ2Scripts::Script KQ2Scripts::completedGames(Monster& monster, WorldObject*, const Ref<GPC>& gpc) {
    auto script = cutSceneStart(monster);
    script->runScript(bounceIn(monster).get());
    // A goal without a gpc, such as a blending game, has nothing to put into the inventory, so
    // bounceIn leads straight to the end of the cutscene.
    if (gpc) script->runScript(addGPCToInventory(monster, gpc).get());
    script->runScript(cutSceneEnd(monster).get());
    return script;
}

}  // namespace kq2::world
