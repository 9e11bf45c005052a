// The second edition's cut-scenes, built as scripts: the monster's first arrival on a journey, the
// walk into a village and the meeting with its villager, the minigame introductions, the tricky words
// popping up, the hungry beast's entrance and departure, the village's farewell with the shopkeeper.
// A builder does its build-time work when called (reads positions, hides or moves objects, points the
// camera) and returns the steps that run later. The shared steps come first; the edition's finale
// (the pirate king's riddle and the flight home) comes last.
#pragma once

#include "qorkit/runtime/Ref.h"

#include <string>
#include <vector>

namespace qorkit {
class QORObject;
class QORScript;
}
namespace qorkit::geom {
class QORVector2D;
}
namespace kqcore::monster {
class Monster;
}
namespace kqcore::phonics {
class GPCData;
class WordData;
}  // namespace kqcore::phonics
namespace kqcore::session {
class Save;
}
namespace kqcore::trickys {
class Tricky;
}
namespace kqcore::world {
class CameraController;
class TubeEntrance;
class WorldObject;
}  // namespace kqcore::world

namespace kq2::world {

class KQ2Scripts {
public:
    using Script = qorkit::Ref<qorkit::QORScript>;
    using Monster = kqcore::monster::Monster;
    using WorldObject = kqcore::world::WorldObject;
    using Tubes = std::vector<qorkit::Ref<kqcore::world::TubeEntrance>>;
    using Words = std::vector<qorkit::Ref<kqcore::phonics::WordData>>;
    using GPC = kqcore::phonics::GPCData;

    static constexpr const char* NARR_FOLDER = "kq2/assets/audio/";
    static constexpr const char* SFX_BOUNCE = "kqcore/assets/sfx/sfx_bounce.mp3";
    // Seconds a scripted walk may take before the monster stops where it is: a target it cannot
    // reach never holds a scene (and the child) up.
    static constexpr double WALK_LIMIT = 8;
    static const std::string NARR_GET_THE_SHIP_BACK;
    static const std::string NARR_VILLAGE_INTRO;
    static const std::string NARR_WHOS_THIS;

    // The full path of a narration or sound named relative to the narration folder.
    static std::string narr(const std::string& name);

    // The camera of the monster's world, which must be an exploring one (std::bad_cast otherwise).
    static qorkit::Ref<kqcore::world::CameraController> cameraOf(Monster& monster);

    // Shared steps.
    static Script cutSceneStart(Monster& monster);
    static Script cutSceneEnd(Monster& monster, bool playGood = true);
    static Script bounceIn(Monster& monster, const qorkit::geom::QORVector2D* landing = nullptr,
                           const qorkit::geom::QORVector2D* start = nullptr);
    static Script walkMonsterTo(Monster& monster, const qorkit::geom::QORVector2D& target);
    static Script walkMonsterToVillager(Monster& monster, WorldObject& villager);
    static void faceDirectionAndStand(Monster& monster, int facing);
    static Script winonaChirp(WorldObject& villager);
    static Script gpcIntro(const qorkit::Ref<GPC>& gpc, Monster& monster);
    static Script hideTubeIcons(const Tubes& tubes);
    static void showTubeIcons(const Tubes& tubes);
    static Script addGPCToInventory(Monster& monster, const qorkit::Ref<GPC>& gpc);
    static void failGPC(Monster& monster, WorldObject* villager);
    static void returnToGameAfterAbsence(Monster& monster, WorldObject* villager);

    // Arrival on a journey and in a village.
    static Script introJourney(Monster& monster, const qorkit::geom::QORVector2D& landing,
                               const qorkit::geom::QORVector2D* start = nullptr);
    static Script introJourneyScript(Monster& monster);
    static Script monsterVillageEnter(Monster& monster, WorldObject& villager, WorldObject& entranceGates,
                                      const std::string* theme);
    static Script monsterVillageEnterScript(Monster& monster, WorldObject& villager, WorldObject& entranceGates,
                                            const std::string& theme);
    static Script meetTheVillager(Monster& monster, WorldObject& villager, WorldObject& entranceGates);
    // The number of a theme's gate narration ("village/narr_Village_OpenGates0" + number).
    static int gateNarrationNumber(const std::string& theme);

    // Minigame goals.
    static Script introduceGames(Monster& monster, WorldObject& villager, const Tubes& tubes,
                                 const qorkit::Ref<GPC>& gpc, const Words& words, bool singular, bool introduceGPC);
    static Script playGames(Monster& monster, WorldObject& villager, const qorkit::Ref<GPC>& gpc, const Tubes& tubes,
                            bool duck = false);
    static Script playAfterBlending(Monster& monster, WorldObject& villager, const qorkit::Ref<GPC>& gpc,
                                    const Tubes& tubes, bool skip = false);
    static Script playBlendingGame(Monster& monster, WorldObject& villager, const Words& words, const Tubes& tubes,
                                   bool singular = false);
    static Script completedGames(Monster& monster, WorldObject* villager, const qorkit::Ref<GPC>& gpc);

    // Tricky words.
    static Script trickyAppear(Monster& monster, WorldObject& villager, kqcore::trickys::Tricky& tricky, int count,
                               bool first = false);
    static Script trickyIntro(Monster& monster, WorldObject& villager, kqcore::trickys::Tricky& tricky, int count,
                              bool first);
    static void firstTrickyIntro(Monster& monster, kqcore::trickys::Tricky& tricky);
    static Script firstTrickyIntroScript(Monster& monster, kqcore::trickys::Tricky& tricky);

    // The hungry beast.
    static Script hungryBeastEnter(Monster& monster, WorldObject& beast, WorldObject& exitGates);
    static Script hungryBeastEnterScript(Monster& monster, WorldObject& beast, WorldObject& exitGates);
    static void hungryBeastCompleted(Monster& monster, WorldObject& beast, WorldObject& exitGates);
    static Script hungryBeastCompletedScript(Monster& monster, WorldObject& beast, WorldObject& exitGates);

    // A village's farewell.
    static Script completedVillage(Monster& monster, WorldObject& villager, WorldObject& shopkeeper,
                                   WorldObject& exitGates);
    static Script completedVillageScript(Monster& monster, WorldObject& villager, WorldObject& exitGates);
    static Script shopkeeperEnter(Monster& monster, WorldObject& shopkeeper);

    // The edition's finale in the last village; a null save leaves the inventory alone.
    static Script completedGame(Monster& monster, WorldObject& villager, WorldObject* exitGates,
                                const qorkit::Ref<kqcore::session::Save>& save);
    static Script completedGameScript(Monster& monster, WorldObject& villager, WorldObject* exitGates,
                                      const qorkit::Ref<kqcore::session::Save>& save);

    // Opens (not collidable) or closes (collidable) a village's gates.
    static void setGatesOpen(WorldObject& gates, bool open);
};

}  // namespace kq2::world
