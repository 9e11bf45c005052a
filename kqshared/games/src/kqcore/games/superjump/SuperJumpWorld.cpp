/*
 * Hosts one super-jump game inside an adventure world. init picks the words, builds the game
 * object at the size of the fitted viewport and hooks its two callbacks, so catches go to the save
 * and the end goes to gameComplete. ready starts the music and leaves at once if there is nothing
 * to play. dispose cuts the callbacks before it lets the game go.
 */
#include "kqcore/games/superjump/SuperJumpWorld.h"

#include "kqcore/Log.h"
#include "kqcore/Phonics.h"
#include "kqcore/minigame/AdventureLearningGoals.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/games/superjump/SuperJumpGame.h"
#include "kqcore/games/superjump/SuperJumpProperties.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/session/Save.h"
#include "kqcore/world/UIController.h"
#include "qorkit/QORCamera.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kqcore::games::superjump {

using qorkit::Ref;

namespace {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<SuperJumpWorld>(SuperJumpWorld::kClassName,
                                                                    AdventureWorldBase::kClassName)
                          .argsFactory()
                          .staticMethod("DATA", [](const std::vector<qorkit::Dynamic>&) {
                              return qorkit::Dynamic(SuperJumpWorld::DATA());
                          }));

}  // namespace

const Ref<minigame::GameData>& SuperJumpWorld::DATA() {
    static const Ref<minigame::GameData> data =
        qorkit::make<minigame::GameData>("superjump", kClassName, std::optional<std::string>(SuperJumpProperties::kClassName),
                               std::optional<std::string>(ICON));
    return data;
}

void SuperJumpWorld::init(const Ref<session::Save>& save, const Ref<minigame::AdventureLearningGoals>& goals,
                          const Ref<minigame::AdventureProperties>& properties) {
    AdventureWorldBase::init(save, goals, properties);
    setViewportToFitScreen();
    const Ref<SuperJumpProperties> settings = qorkit::cast<SuperJumpProperties>(properties);
    set_backgroundColor(settings ? settings->backgroundColor : DEFAULT_BACKGROUND);
    SuperJumpGame::WordList words = goals && goals->words ? *goals->words : SuperJumpGame::WordList{};
    // Goal words win; this choice runs only when there are none, and it reads GPC lists held by
    // the base class, so it must come after the base init. The result may still be empty, which
    // ready() handles.
    if (words.empty()) words = Phonics::getPriorityWordsForGPCs(_targetGPCs, &_otherGPCsPriority, 5, 3, 2, 4);
    _game = qorkit::make<SuperJumpGame>(save ? save->monster : Ref<monster::MonsterData>(), words, _combinedGPCs,
                                        settings ? settings->objectCount : 3, settings && settings->longIntro, ui,
                                        camera->viewportWidth, camera->viewportHeight);
    add(_game.get());
    // Both callbacks hold a bare this, so they must not outlive the world; dispose() clears them
    // for that reason.
    _game->onComplete = [this] { gameComplete(); };
    _game->onGPCAttempt = [this](const Ref<phonics::GPCData>& gpc, bool correct) { attemptedGPC(gpc, correct); };
}

void SuperJumpWorld::ready() {
    AdventureWorldBase::ready();
    playMusic(MUSIC);
    if (_game->_words.empty()) {
        Log::warn("no words to play: the game ends");
        exitActivated();
    }
}

void SuperJumpWorld::dispose() {
    // The game is reference counted and may live on after the reset below if something else still
    // holds it, so its callbacks are emptied first.
    if (_game) {
        _game->onComplete = nullptr;
        _game->onGPCAttempt = nullptr;
    }
    _game.reset();
    AdventureWorldBase::dispose();
}

void SuperJumpWorld::attemptedGPC(const Ref<phonics::GPCData>& gpc, bool correct) {
    if (_save && gpc) _save->attemptedGPC(gpc, correct);
}

void SuperJumpWorld::gameComplete() {
    // The congratulations need both the running game and a save; without either the world
    // completes directly, so the ending is reached in both cases.
    if (_kqGame && _save) presentCongratulations([this] { completed(); });
    else completed();
}

}  // namespace kqcore::games::superjump
