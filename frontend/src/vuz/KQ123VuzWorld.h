// The front-end world of the three editions: each player has a save per edition and is finalised
// through edition choice and monster creation, and practice mode (the ten-minute adventure on
// chosen letter-sounds, or one minigame on one letter-sound) hands practice options to the
// application.
#pragma once

#include "vuz/VuzWorld.h"

#include <functional>
#include <vector>

namespace kqcore::minigame {
class GameData;
}  // namespace kqcore::minigame
namespace kqcore::monster {
class MonsterData;
}
namespace kqcore::phonics {
class GPCData;
}

namespace vuz {

class KQ123VuzWorld : public VuzWorld {
public:
    using Games = std::vector<qorkit::Ref<kqcore::minigame::GameData>>;
    using GPCs = std::vector<qorkit::Ref<kqcore::phonics::GPCData>>;
    using PlayerCallback = std::function<void(const Dynamic& player)>;
    using FinaliseCallback = std::function<void(const Dynamic& user, const Dynamic& player, const Dynamic& save)>;
    using GameChosen = std::function<void(const std::string& editionId)>;
    using MonsterCreated = std::function<void(const qorkit::Ref<kqcore::monster::MonsterData>& monster)>;

    static constexpr int PRACTICE_ADVENTURE = 1;
    static constexpr int PRACTICE_SINGLE_GAME = 2;
    static constexpr const char* NO_GPCS_MESSAGE = "Choose at least one letter-sound to practise.";

    Games practiceGPCGames;
    Games practiceWordGames;

    void init(const Dynamic& options) override;

    // The three editions (logo_path, id, title, info, more), made anew for each choose-game screen.
    static Dynamic createEditions();

    // The player's save for its current edition, made when missing. A player that has not chosen an
    // edition yet gets no save made: it is made for the edition the player chooses.
    static Dynamic getOrCreateCurrentKQ123SaveForPlayer(const Dynamic& player);
    void tryPresentPlayerFinalisationScreens(const Dynamic& user, const Dynamic& player, FinaliseCallback onDone);
    void tryFinalisePlayer(const Dynamic& user, const Dynamic& player) override;
    void setPlayerCurrentGame(const Dynamic& player, PlayerCallback onDone) override;
    void setPlayerMonsterAppearance(const Dynamic& player, PlayerCallback onDone);
    static void setMonsterDataForCurrentSave(const Dynamic& player,
                                             const qorkit::Ref<kqcore::monster::MonsterData>& monsterData);
    void transitionToChooseGame(GameChosen onGameChosen);
    void handleChooseGameButton(Event* event, const Dynamic& editions, const GameChosen& onGameChosen);
    void transitionToCreateMonster(const qorkit::Ref<kqcore::monster::MonsterData>& monsterData,
                                   MonsterCreated onCreated);
    void handleCreateMonsterButton(Event* event, const MonsterCreated& onCreated);

    // Practice.
    void transitionToPractice() override;
    bool transitionToScreenWithHint(const std::string& screenId, std::optional<int> styleIn = std::nullopt) override;
    void transitionToPracticeModeSelect(std::optional<int> styleIn = std::nullopt);
    void handlePracticeModeSelectButton(Event* event);
    void transitionToPracticeAdventureOptions();
    void handlePracticeAdventureOptionsButton(Event* event);
    void transitionToPracticeGPCSetSelect(std::function<void(const GPCs&)> onSelected);
    void transitionToPracticeGPCSelect(std::function<void(const GPCs&)> onSelected, bool single = false);
    // Null: quick play, the application chooses the letter-sounds.
    void handlePracticeAdventureGPCSelection(const std::optional<GPCs>& gpcs);
    void transitionToPracticeMinigameSelect();
    void handlePracticeMinigameSelectButton(const qorkit::Ref<kqcore::minigame::GameData>& game);
    void handlePracticeMinigameGPCSelection(const qorkit::Ref<kqcore::minigame::GameData>& game, const GPCs& gpcs);

private:
    static Dynamic _gpcArray(const GPCs& gpcs);
    // A screen listener that calls the handler while the world lives.
    std::function<void(Event*)> _onKQ(void (KQ123VuzWorld::*handler)(Event*));
};

}  // namespace vuz
