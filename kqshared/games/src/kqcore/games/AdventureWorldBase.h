// The base of every minigame world: turns the learning goals into the world's GPC sets and HUD,
// reports the game's start, completion and cancellation to the game core, runs the tricky-word hunt
// after a completed game when the goals name a tricky word with a demo sentence, and decides whether
// the completion earns a bonus.
#pragma once

#include "kqcore/world/GameWorldBase.h"
#include "qorkit/runtime/Dynamic.h"

#include <optional>
#include <string>
#include <vector>

namespace kqcore::phonics {
class GPCData;
class WordData;
}  // namespace kqcore::phonics

namespace kqcore::minigame {
class AdventureLearningGoals;
class AdventureProperties;
}  // namespace kqcore::minigame

namespace kqcore::games {

class AdventureWorldBase : public world::GameWorldBase {
public:
    using GPCList = std::vector<qorkit::Ref<phonics::GPCData>>;
    static constexpr const char* kClassName = "kqcore.games.AdventureWorldBase";

    bool awardBonus = false;  // read by the chapter when it moves on
    bool complete = false;
    GPCList _targetGPCs;
    qorkit::Ref<phonics::WordData> trickyWord;  // cleared when its hunt starts
    GPCList _otherGPCsPriority;                 // the goals' other GPCs without the targets
    GPCList _combinedGPCs;                      // targets, then the others
    int _difficulty = 0;
    std::optional<std::string> _gameId;

    using GameWorldBase::init;
    // Made by the class registry with (save, goals, properties).
    void init(const std::vector<qorkit::Dynamic>& args);
    virtual void init(const qorkit::Ref<session::Save>& save, const qorkit::Ref<minigame::AdventureLearningGoals>& goals,
                      const qorkit::Ref<minigame::AdventureProperties>& properties);

    static std::vector<std::string> getGPCTokens(const GPCList* gpcs);
    // The payload of every minigame event: {gpcs: the tokens}.
    static qorkit::Dynamic getMinigameEvent(const GPCList* gpcs);
    GPCList createNonTargetGPCSet(int count, bool avoidTargetClashes, bool checkEachOther) const;

    void ready() override;
    void completed() override;
    void exitActivated() override;

protected:
    void sendEvent(const std::string& name);
};

}  // namespace kqcore::games
