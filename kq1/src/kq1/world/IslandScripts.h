// The first edition's island cut-scenes, as static builders of engine scripts. A builder does part
// of its work when called (it reads positions, makes, hides or moves objects) and returns the steps
// that run later; builders include one another, so a cut-scene is one flat list. The five entry
// builders build a whole scene and start it as the island world's cut-scene.
// The welcome, tube opening and entry scenes are in IslandScripts.cpp, the meadow's crash in
// IslandScriptsMeadow.cpp, letters, prizes and new games in IslandScriptsLetters.cpp, and the
// departure and final journey in IslandScriptsDeparture.cpp.
#pragma once

#include "qorkit/geom/QORVector2D.h"
#include "qorkit/runtime/Func.h"
#include "qorkit/runtime/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace qorkit {
class QORScript;
}
namespace kqcore::data {
class BaseData;
}
namespace kqcore::monster {
class Monster;
}
namespace kqcore::phonics {
class GPCData;
}
namespace kqcore::world {
class CameraController;
class GameWorldBase;
class TubeEntrance;
}  // namespace kqcore::world

namespace kq1::world {

class King;

class IslandScripts {
public:
    using Script = qorkit::Ref<qorkit::QORScript>;
    using Monster = kqcore::monster::Monster;
    using GPC = qorkit::Ref<kqcore::phonics::GPCData>;
    using Item = qorkit::Ref<kqcore::data::BaseData>;
    using Prizes = std::vector<Item>;
    using PrizeCallback = qorkit::Func<void(const Item&)>;
    using Callback = qorkit::Func<void()>;
    using Entrances = std::vector<qorkit::Ref<kqcore::world::TubeEntrance>>;

    static const qorkit::geom::QORVector2D monsterOffscreenPosition;
    static const qorkit::geom::QORVector2D monsterResetPosition;
    static constexpr const char* NARR_PATH = "kq1/assets/audio/islands/narration/";
    static constexpr const char* ISLANDS_PATH = "kq1/assets/audio/islands/";
    static constexpr const char* SFX_BOUNCE = "kqcore/assets/sfx/sfx_bounce.mp3";
    static constexpr const char* SFX_COLLECT = "kqcore/assets/sfx/sfx_collect.mp3";
    static constexpr const char* SFX_CHIMES = "kqcore/assets/sfx/sfx_chimes.mp3";
    static constexpr const char* SFX_STAR = "kqcore/assets/sfx/sfx_star.mp3";
    static constexpr const char* SFX_LAUNCH = "kqcore/assets/sfx/sfx_launch.mp3";

    // The camera of the monster's world; null where that world does not explore.
    static kqcore::world::CameraController* cameraOf(const Monster& monster);

    // Entry builders: each starts its scene on the monster's island world.
    static void islandStart(Monster& monster, King& king, const Prizes& prizes, const PrizeCallback& onPrize,
                            const GPC& gpc, const Entrances& entrances);
    static void completeGPC(Monster& monster, King& king, const GPC& completed, int index, const GPC& next,
                            const Prizes& prizes, const PrizeCallback& onPrize, bool specialPrize, const Item& prize,
                            const Entrances& entrances);
    static void completeIsland(Monster& monster, King& king, const GPC& completed, int index, int shipPart,
                               bool finalIsland, const Item& prize, const Callback& onComplete);
    static void failedGPC(Monster& monster, King& king, const Entrances& entrances, const GPC& gpc);
    static void returnToGameAfterAbsence(Monster& monster, King& king, const Entrances& entrances, const GPC& gpc);

    // Pieces.
    static Script cutSceneStart(Monster& monster);
    static Script cutSceneEnd(Monster& monster, const Entrances* entrances);
    static Script welcomeToIsland(Monster& monster, King& king);
    static Script mainSequence(Monster& monster, King& king, const Prizes& prizes, const PrizeCallback& onPrize,
                               const GPC& gpc, bool prizeIntro, bool specialPrize, const Entrances& entrances);
    // Hides the signs of the tubes not yet open on the first island; the game the king opens for
    // the letter sound, if any.
    static std::optional<std::string> manageEntranceTubeAppearance(const Entrances& entrances, const GPC& gpc);
    static Script bounceIn(Monster& monster);
    static Script kingTalk(King& king, Monster& monster, const std::string& narration,
                           const std::string& expression = "happy", bool closeAfter = true, bool wave = false);
    static Script letterReminder(Monster& monster, King& king);
    static Script meadowStart(Monster& monster, King& king);
    static Script thanksForLetters(Monster& monster, King& king, const GPC& gpc, int index, const Item& prize);
    static Script choosePrize(Monster& monster, King& king, const Prizes& prizes, const PrizeCallback& onPrize,
                              bool prizeIntro = false);
    static Script gpcIntro(Monster& monster, const GPC& gpc);
    static Script newGame(Monster& monster, King& king, const Entrances& entrances, const std::string& game);
    static Script goPlayAndFindTheLetters(Monster& monster, King& king, const GPC& gpc, const Entrances& entrances,
                                          const std::optional<std::string>& game);
    static Script specialPrize(King& king, Monster& monster);
    static Script shipFix(Monster& monster, King& king, int shipPart);
    static Script exitIsland(Monster& monster, King& king, bool finalIsland = false);
    static Script game1Complete(Monster& monster, King& king);
    static Script game1Leave(Monster& monster, King& king);
    // The king's four animations one second apart, or the final scene; a look at the art only.
    static Script kingTest(Monster& monster, King& king, bool skipToEnd = false);

private:
    // The world that can play the scene now: of the kind asked for, with no other scene playing. A
    // scene that cannot play is not built, so none of its effects shows (logged).
    static kqcore::world::GameWorldBase* _sceneWorld(Monster& monster, bool mapWorld, const char* scene);
};

}  // namespace kq1::world
