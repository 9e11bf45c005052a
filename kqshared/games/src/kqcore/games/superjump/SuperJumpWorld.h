// The super-jump word game's world: builds the game object from the learning goals and the level
// data's settings, records each catch in the save and presents the congratulations at the end.
#pragma once

#include "kqcore/games/AdventureWorldBase.h"

namespace kqcore::minigame {
class GameData;
}  // namespace kqcore::minigame

namespace kqcore::games::superjump {

class SuperJumpGame;

class SuperJumpWorld : public AdventureWorldBase {
public:
    static constexpr const char* kClassName = "kqcore.games.superjump.SuperJumpWorld";
    static constexpr const char* ICON = "kqgames/assets/superjump/icon.png";
    static constexpr const char* MUSIC = "kqgames/assets/superjump/audio/superjump.mp3";
    static constexpr int DEFAULT_BACKGROUND = 0x00BE85;
    // The game's registry record, made once.
    static const qorkit::Ref<minigame::GameData>& DATA();

    qorkit::Ref<SuperJumpGame> _game;

    using AdventureWorldBase::init;
    void init(const qorkit::Ref<session::Save>& save, const qorkit::Ref<minigame::AdventureLearningGoals>& goals,
              const qorkit::Ref<minigame::AdventureProperties>& properties) override;
    void ready() override;
    void dispose() override;
    void attemptedGPC(const qorkit::Ref<phonics::GPCData>& gpc, bool correct);
    void gameComplete();
};

}  // namespace kqcore::games::superjump
