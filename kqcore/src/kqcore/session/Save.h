// One player's progress in one edition: the monster, the current GPC and goal, stars and inventory,
// play statistics and the per-GPC answer history. archive() gives the JSON object that the user
// file and the account service keep; unarchive() reads it back leniently (every key has a default).
#pragma once

#include "kqcore/session/GPCPerformanceData.h"
#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kqcore::data {
class BaseData;
}
namespace kqcore::monster {
class MonsterData;
}
namespace kqcore::phonics {
class GPCData;
}

namespace kqcore::session {

class PlayerData;

class Save : public qorkit::RefCounted {
public:
    static constexpr const char* ID_KEY = "id";
    static constexpr const char* GPC_DATA_KEY = "gpc_data";
    static constexpr const char* MONSTER_APPEARANCE_KEY = "monster_appearance";
    static constexpr const char* COMPLETION_COUNT_KEY = "completion_count";
    static constexpr const char* CURRENT_GPC_KEY = "current_gpc";
    static constexpr const char* GAME_ID_KEY = "game_id";
    static constexpr const char* CURRENT_GOAL_KEY = "current_goal";
    static constexpr const char* INVENTORY_KEY = "inventory";
    static constexpr const char* APP_PLAY_COUNT_KEY = "app_play_count";
    static constexpr const char* APP_PLAY_TIME_KEY = "app_play_time";
    static constexpr const char* APP_HOME_PLAY_COUNT_KEY = "app_home_play_count";
    static constexpr const char* STAR_ITEM = "star";
    // Raw inventory entries of unknown items kept for writing back, at most.
    static constexpr std::size_t MAX_UNKNOWN_INVENTORY = 30;

    Save();
    ~Save() override;
    // The owning player (may be null) and the edition; gives the save a random monster.
    virtual void init(PlayerData* player = nullptr, std::optional<std::string> gameId = std::nullopt);

    qorkit::Dynamic archive(bool partial = false) const;
    void unarchive(const qorkit::Dynamic& json);
    // Same player, game id and id; filled from this save's archive.
    qorkit::Ref<Save> copy() const;
    // Clears the edition's progress; completion count, statistics, history and monster stay.
    void reset();
    // Counts a load (and a home load outside school hours) and stamps the game clock.
    void loaded();
    // Stamps the game clock; returns the save.
    Save& saved();

    int set_stars(int n);
    const qorkit::Ref<monster::MonsterData>& get_monster() const { return monster; }
    qorkit::Ref<monster::MonsterData> set_monster(const qorkit::Ref<monster::MonsterData>& m);
    qorkit::Ref<phonics::GPCData> set_currentGPC(const qorkit::Ref<phonics::GPCData>& gpc);
    int set_completionCount(int n);

    // Without `accumulate` the inventory is a set: a present item stays at its number.
    void addToInventory(const qorkit::Ref<data::BaseData>& item, bool accumulate = false, int count = 1);
    void removeFromInventory(const qorkit::Ref<data::BaseData>& item, int count = 1);
    int getNumberInInventory(const qorkit::Ref<data::BaseData>& item) const;
    // The content records of the inventory's known items, in key order.
    std::vector<qorkit::Ref<data::BaseData>> getInventoryContents() const;
    const std::map<std::string, int>& inventory() const { return _inventory; }

    void attemptedGPC(const qorkit::Ref<phonics::GPCData>& gpc, bool correct);
    // The GPCs already passed, most recent first; `sequence` (the global order when null) ends the
    // walk after a completion.
    std::vector<qorkit::Ref<phonics::GPCData>> getMasteredGPCs(
        const std::vector<qorkit::Ref<phonics::GPCData>>* sequence = nullptr) const;
    // The `count` most recently passed, then the rest of them weakest first.
    std::vector<qorkit::Ref<phonics::GPCData>> getMasteredGPCsSortedByPriority(
        int count = 4, const std::vector<qorkit::Ref<phonics::GPCData>>* sequence = nullptr) const;

    static int sortAlphabetical(const std::string& a, const std::string& b);

    int id = 0;
    qorkit::Ref<monster::MonsterData> monster;
    std::optional<std::string> gameId;
    int completionCount = 0;
    bool monsterImageNeedsGenerating = false;
    bool monsterNeedsCustomising = true;
    int hoursSinceLastPlay = 0;
    std::optional<std::string> currentGoal;
    double playTime = 0;
    int playCount = 0;
    int homePlayCount = 0;
    std::map<std::string, int> _inventory;
    int stars = 0;
    qorkit::Ref<phonics::GPCData> currentGPC;
    GPCPerformanceData gpcPerformance{25};
    // Up-link to the owning player; empty once the player is gone.
    qorkit::Weak<PlayerData> player;
    double lastSavedAt = 0;
    std::vector<std::string> _unknownInventory;

private:
    void _addToInventoryId(const std::string& key, bool accumulate, int count);
    void _readInventory(const std::string& text);
};

}  // namespace kqcore::session
