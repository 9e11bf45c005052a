// One child using the app: name, unique id, the edition played now (with the time it was chosen), a
// flag carried for the account side, and one save per edition. Read from and written to the user
// file's and the account service's player records (a player or a save may come wrapped as
// {"player": ...} or {"save": ...}).
#pragma once

#include "kqcore/data/BaseData.h"
#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kqcore::session {

class Save;

class PlayerData : public data::BaseData {
public:
    static constexpr const char* PLAYER_KEY = "player";
    static constexpr const char* NAME_KEY = "name";
    static constexpr const char* SAVE_KEY = "save";
    static constexpr const char* SAVES_KEY = "saves";
    static constexpr const char* CURRENT_GAME_ID_KEY = "current_game_id";
    static constexpr const char* CURRENT_GAME_ID_CHANGED_AT_KEY = "current_game_id_changed_at";
    static constexpr const char* GUID_KEY = "guid";
    static constexpr const char* LINKED_KEY = "linked";

    PlayerData();
    ~PlayerData() override;
    // Reads the record when one is given; a player without a guid gets a new one.
    void init(const qorkit::Dynamic& data = qorkit::Dynamic::undefined()) override;

    void unarchive(const qorkit::Dynamic& data) override;
    qorkit::Dynamic archive() const;

    // Stamps the change time (every call, also for the same id).
    std::optional<std::string> set_currentGameId(std::optional<std::string> gameId);
    // The save of that edition; made and appended when missing and `create` is set.
    qorkit::Ref<Save> getSaveForGameId(const std::optional<std::string>& gameId, bool create = true);
    qorkit::Ref<Save> get_currentSave();
    std::string toString() const override;

    std::optional<std::string> name;
    std::optional<std::string> currentGameId;
    int64_t currentGameIdChangedAt = 0;
    std::optional<std::string> guid;
    std::vector<qorkit::Ref<Save>> saves;
    bool linked = false;
};

}  // namespace kqcore::session
