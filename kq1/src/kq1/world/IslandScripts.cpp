/*
 * Builds the island scenes by joining small scripts and hands the result to the monster's world to
 * play. An entry function first asks _sceneWorld for a world that can play; on null it returns
 * before anything is built. The pieces then run between cutSceneStart, which sets the monster's
 * drone flag, and cutSceneEnd, which clears it. Pieces capture the king and monster as Refs, so
 * both outlive the call and are there when the steps run. The grapheme of the current letter sound
 * decides which tube signs are hidden and which game is announced.
 */
#include "kq1/world/IslandScripts.h"

#include "kq1/world/King.h"
#include "kqcore/Audio.h"
#include "kqcore/Log.h"
#include "kqcore/Narr.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/world/ExploringWorld.h"
#include "kqcore/world/TubeEntrance.h"
#include "kqcore/world/map/MapWorld.h"
#include "qorkit/QORScript.h"
#include "qorkit/display/QORVisual.h"

#include <map>

namespace kq1::world {

using kqcore::monster::Monster;
using qorkit::Ref;
using qorkit::geom::QORVector2D;

// Start of the drop in bounceIn, which ends at monsterResetPosition: 30 units across and 550 along
// y.
const QORVector2D IslandScripts::monsterOffscreenPosition(770, -100);
// Landing spot of the monster, and the origin from which other pieces place things: the letter
// bubble at y - 35, a food prize at y + 70, the hide-and-seek toy right on it. Moving it moves
// them too.
const QORVector2D IslandScripts::monsterResetPosition(800, 450);

// A monster without a world also gives null, since dynamic_cast passes null through. The raw
// pointer is fine within one step; a piece that needs the camera in later steps wraps it in a Ref,
// as newGame does.
kqcore::world::CameraController* IslandScripts::cameraOf(const Monster& monster) {
    auto* w = dynamic_cast<kqcore::world::ExploringWorld*>(monster.world);
    return w ? w->cameraController.get() : nullptr;
}

kqcore::world::GameWorldBase* IslandScripts::_sceneWorld(Monster& monster, bool mapWorld, const char* scene) {
    // With mapWorld set, only a MapWorld will do; otherwise any GameWorldBase is accepted, as
    // completeIsland asks. A null world fails either cast and ends in the error below.
    auto* w = mapWorld ? dynamic_cast<kqcore::world::map::MapWorld*>(monster.world)
                       : dynamic_cast<kqcore::world::GameWorldBase*>(monster.world);
    if (!w) {
        kqcore::Log::error(std::string("[ISLAND] The scene ") + scene + " needs the monster in an island world");
        return nullptr;
    }
    // This has to be asked before the pieces are built, because building already acts on the
    // world: thanksForLetters adds its bubble and picture, and manageEntranceTubeAppearance turns
    // signs off.
    if (w->_currentCutscene) {
        kqcore::Log::warn(std::string("[ISLAND] The scene ") + scene + " waits for none: another one is playing");
        return nullptr;
    }
    return w;
}

IslandScripts::Script IslandScripts::cutSceneStart(Monster& monster) {
    Ref<Monster> m(&monster);
    auto script = qorkit::make<qorkit::QORScript>();
    // The flag is set when the script reaches this step, not when the piece is built.
    script->exec([m] { m->set_drone(true); });
    return script;
}

IslandScripts::Script IslandScripts::cutSceneEnd(Monster& monster, const Entrances* entrances) {
    Ref<Monster> m(&monster);
    auto script = qorkit::make<qorkit::QORScript>();
    if (entrances && !entrances->empty()) {
        // The list is copied into the step, because the caller's vector may be gone when the scene
        // ends. Null or empty entrances skip the step, sound included.
        script->exec([list = *entrances] {
            kqcore::Audio::collect();
            // Just the first tube gets true; the others get false.
            for (std::size_t i = 0; i < list.size(); ++i) list[i]->getAttention(i == 0);
        });
    }
    // This step is added with or without tubes. After exitIsland the monster has already been
    // killed here; the captured Ref keeps the object alive for the call.
    script->exec([m] {
        kqcore::Audio::good();
        m->set_drone(false);
    });
    return script;
}

IslandScripts::Script IslandScripts::bounceIn(Monster& monster) {
    Ref<Monster> m(&monster);
    auto script = qorkit::make<qorkit::QORScript>();
    // Collision stays off from the jump to the start position until the one-second drop has ended,
    // so the monster hits nothing on its way in.
    script->exec([m] {
              m->set_facing(4);
              m->set_drone(true);
              m->set_collidable(false);
          })
        .targetObject(m)
        .position(monsterOffscreenPosition.x, monsterOffscreenPosition.y)
        .animate(1).easeIn().position(monsterResetPosition.x, monsterResetPosition.y).wait()
        .exec([m] {
            m->visual->play("bounce");
            m->set_collidable(true);
        })
        .playSound(std::string(SFX_BOUNCE))
        .wait();
    return script;
}

// The script goes on when the narration has ended. With closeAfter false the king keeps his
// talking face, for callers that let another sound follow at once.
IslandScripts::Script IslandScripts::kingTalk(King& king, Monster& monster, const std::string& narration,
                                              const std::string& expression, bool closeAfter, bool wave) {
    Ref<King> k(&king);
    Ref<Monster> m(&monster);
    auto script = qorkit::make<qorkit::QORScript>();
    script->exec([k, m, expression, wave] {
              // The monster's position is read when the step runs, so the king faces where it
              // stands by then, for example after bounceIn has moved it.
              k->talk(m->get_position(), expression, 3);
              if (wave) k->wave();
          })
        .playSound(narration)
        .wait();
    if (closeAfter)
        script->exec([k, m] {
            k->lookAt(m->get_position(), "sleepy", 0.5);
            k->mouthExpression("closed");
        });
    return script;
}

IslandScripts::Script IslandScripts::letterReminder(Monster& monster, King& king) {
    Ref<King> k(&king);
    auto script = qorkit::make<qorkit::QORScript>();
    // The defaults apply: happy face, mouth closed at the end, no wave while talking. The wave
    // comes as a step of its own after the narration.
    script->runScript(kingTalk(king, monster, kqcore::Narr::getPath(std::string(NARR_PATH) + "narr_findtherestofmyletters.mp3")).get())
        .exec([k] { k->wave(); });
    return script;
}

IslandScripts::Script IslandScripts::welcomeToIsland(Monster& monster, King& king) {
    static const std::map<std::string, std::string> kWelcome{
        {"cave", "cave/narr_intro_caveisland.mp3"},
        {"desert", "desert/narr_intro_desertisland.mp3"},
        {"jungle", "jungle/narr_intro_jungleisland.mp3"},
        {"meadow", "meadow/narr_yourlittlemonstercametotheking.mp3"},
        {"moon", "moon/narr_intro_spaceisland.mp3"},
        {"sea", "sea/narr_intro_underwaterisland.mp3"},
        {"snow", "snow/narr_intro_snowisland.mp3"},
        {"spaceship", "spaceship/narr_intro_spaceshipisland.mp3"},
    };
    // Looked up by the king's islandName: "snow" gives ISLANDS_PATH +
    // "snow/narr_intro_snowisland.mp3". A name outside the table takes the general line.
    auto found = kWelcome.find(king.islandName);
    const std::string file = found != kWelcome.end() ? found->second : "narr_yourlittlemonstercametotheking";
    const std::string narration = kqcore::Narr::getPath(std::string(ISLANDS_PATH) + file);
    auto script = qorkit::make<qorkit::QORScript>();
    // The meadow has an arrival of its own; on the other islands the monster drops in. Either way
    // the king speaks after the arrival has finished.
    script->runScript((king.islandName == "meadow" ? meadowStart(monster, king) : bounceIn(monster)).get())
        .runScript(kingTalk(king, monster, narration, "happy", true, true).get());
    return script;
}

// Works at once, not as a script step, and chooses by grapheme alone. A null sound, no tubes or a
// grapheme outside the table leaves the signs untouched and gives no game.
std::optional<std::string> IslandScripts::manageEntranceTubeAppearance(const Entrances& entrances, const GPC& gpc) {
    struct Opening {
        const char* grapheme;
        // Index of the tube about to be opened; its sign and those after it are hidden. With four
        // tubes, "t" hides indices 2 and 3 and returns "duck".
        std::size_t firstHidden;
        const char* game;
    };
    // The first island opens its games one letter sound at a time, in the order of its tubes.
    static const Opening kOpenings[] = {{"s", 0, "dash"}, {"a", 1, "build"}, {"t", 2, "duck"}, {"p", 3, "run"}};
    if (!gpc || entrances.empty()) return std::nullopt;
    for (const Opening& opening : kOpenings) {
        if (gpc->grapheme != opening.grapheme) continue;
        // Signs are turned off here but not on: tubes before firstHidden stay as they are. If
        // there are fewer tubes than firstHidden, the loop does nothing and the game is still
        // returned.
        for (std::size_t i = opening.firstHidden; i < entrances.size(); ++i) entrances[i]->icon->visual->set_enabled(false);
        return std::string(opening.game);
    }
    return std::nullopt;
}

IslandScripts::Script IslandScripts::mainSequence(Monster& monster, King& king, const Prizes& prizes,
                                                  const PrizeCallback& onPrize, const GPC& gpc, bool prizeIntro,
                                                  bool withSpecialPrize, const Entrances& entrances) {
    auto script = qorkit::make<qorkit::QORScript>();
    script->runScript(choosePrize(monster, king, prizes, onPrize, prizeIntro).get())
        .runScript(gpcIntro(monster, gpc).get());
    // Called while the script is being built, so the signs are already hidden when the scene
    // starts. The result is used twice: newGame shows that tube, and goPlayAndFindTheLetters picks
    // the king's line by it.
    const std::optional<std::string> game = manageEntranceTubeAppearance(entrances, gpc);
    if (game) script->runScript(newGame(monster, king, entrances, *game).get());
    script->runScript(goPlayAndFindTheLetters(monster, king, gpc, entrances, game).get());
    // The toy is left out for the letter sound "a"; a null sound does not hold it back.
    if (withSpecialPrize && !(gpc && gpc->grapheme == "a")) script->runScript(specialPrize(king, monster).get());
    return script;
}

void IslandScripts::islandStart(Monster& monster, King& king, const Prizes& prizes, const PrizeCallback& onPrize,
                                const GPC& gpc, const Entrances& entrances) {
    kqcore::world::GameWorldBase* w = _sceneWorld(monster, true, "island start");
    if (!w) return;
    auto script = qorkit::make<qorkit::QORScript>();
    // The first visit uses the prize introduction (true) and offers no special prize (false).
    script->runScript(cutSceneStart(monster).get())
        .runScript(welcomeToIsland(monster, king).get())
        .runScript(mainSequence(monster, king, prizes, onPrize, gpc, true, false, entrances).get())
        .runScript(cutSceneEnd(monster, &entrances).get());
    w->playCutscene(script);
}

void IslandScripts::completeGPC(Monster& monster, King& king, const GPC& completed, int index, const GPC& next,
                                const Prizes& prizes, const PrizeCallback& onPrize, bool withSpecialPrize,
                                const Item& prize, const Entrances& entrances) {
    kqcore::world::GameWorldBase* w = _sceneWorld(monster, true, "letter sound completed");
    if (!w) return;
    auto script = qorkit::make<qorkit::QORScript>();
    // The thanks are for the completed sound; everything after them, from the tube signs to the
    // new game, follows the next one.
    script->runScript(cutSceneStart(monster).get())
        .runScript(thanksForLetters(monster, king, completed, index, prize).get())
        .runScript(mainSequence(monster, king, prizes, onPrize, next, false, withSpecialPrize, entrances).get())
        .runScript(cutSceneEnd(monster, &entrances).get());
    w->playCutscene(script);
}

void IslandScripts::completeIsland(Monster& monster, King& king, const GPC& completed, int index, int shipPart,
                                   bool finalIsland, const Item& prize, const Callback& onComplete) {
    kqcore::world::GameWorldBase* w = _sceneWorld(monster, false, "island completed");
    // On this return onComplete is not called, since it is handed over with the script at the end.
    if (!w) return;
    auto script = qorkit::make<qorkit::QORScript>();
    script->runScript(cutSceneStart(monster).get()).runScript(thanksForLetters(monster, king, completed, index, prize).get());
    // The last island needs no shipFix here: exitIsland then goes to game1Complete, which shows
    // the ship view itself with part 7.
    if (!finalIsland) script->runScript(shipFix(monster, king, shipPart).get());
    script->runScript(exitIsland(monster, king, finalIsland).get()).runScript(cutSceneEnd(monster, nullptr).get());
    w->playCutscene(script, onComplete);
}

void IslandScripts::failedGPC(Monster& monster, King& king, const Entrances& entrances, const GPC& gpc) {
    kqcore::world::GameWorldBase* w = _sceneWorld(monster, true, "letter sound failed");
    if (!w) return;
    // Called for its effect on the signs; the returned game is dropped, because this scene reminds
    // the child of the letters and opens no tube.
    manageEntranceTubeAppearance(entrances, gpc);
    auto script = qorkit::make<qorkit::QORScript>();
    script->runScript(cutSceneStart(monster).get())
        .runScript(letterReminder(monster, king).get())
        .runScript(cutSceneEnd(monster, &entrances).get());
    w->playCutscene(script);
}

void IslandScripts::returnToGameAfterAbsence(Monster& monster, King& king, const Entrances& entrances, const GPC& gpc) {
    failedGPC(monster, king, entrances, gpc);
}

}  // namespace kq1::world
