/*
 * Runs one practice minigame as a chapter of its own. It starts once the game, the properties and
 * the save are all present, so set_gameProperties and loadGameForSave may come in either order and
 * each tries to start it.
 */
#include "kqapp/SingleGameChapter.h"

#include "kqcore/Game.h"
#include "kqcore/Log.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/minigame/GameInstanceProperties.h"
#include "kqcore/session/Save.h"
#include "kqcore/world/GameWorldBase.h"
#include "qorkit/QORWorld.h"

using namespace qorkit;

namespace kqapp {

SingleGameChapter::SingleGameChapter() {
    id = CHAPTER_ID;
    name = "Practice Single Game";
}

const Ref<kqcore::minigame::GameInstanceProperties>& SingleGameChapter::set_gameProperties(
    const Ref<kqcore::minigame::GameInstanceProperties>& properties) {
    _gameProperties = properties;
    tryStart();
    return _gameProperties;
}

void SingleGameChapter::tryStart() {
    if (!game || !_gameProperties || !save) return;
    Ref<QORWorld> world = game->transitionToAdventure(_gameProperties, save, true, true);
    auto* gameWorld = dynamic_cast<kqcore::world::GameWorldBase*>(world.get());
    // By now the transition has been asked for; a world of another type just goes without the fade
    // setting and the log line.
    if (!gameWorld) return;
    gameWorld->fadeOutOnComplete = true;
    const auto& played = _gameProperties->game;
    kqcore::Log::info("[CHAPTER] Practice minigame " + (played && played->id ? *played->id : std::string("?")) + " started");
}

void SingleGameChapter::loadGameForSave(const Ref<kqcore::session::Save>& s) {
    kqcore::Chapter::loadGameForSave(s);
    tryStart();
}

void SingleGameChapter::debugStart() { loadGameForSave(save); }

void SingleGameChapter::transitionToNextWorld() {
    kqcore::Chapter::transitionToNextWorld();
    completedChapter();
    // With the properties gone, a later loadGameForSave starts nothing until new ones are set.
    _gameProperties.reset();
}

}  // namespace kqapp
