// The player list screen: up to eight players as a grid of monster buttons (with an optional
// add-player button and message), or, for a class, a name-entry panel with suggestions.
#pragma once

#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

#include <functional>
#include <vector>

namespace qorkit::ui {
class QORUIEvent;
}
namespace kqui {
class Panel;
}

namespace vuz {

class ScreenPlayerList {
public:
    using Listener = std::function<void(qorkit::ui::QORUIEvent*)>;

    static constexpr int MAX_PLAYERS = 8;
    static constexpr const char* ID = "player_list";
    static constexpr int BTN_ID_ADD_PLAYER = 1000;
    static constexpr int BTN_ID_ENTER_NAME_OK = 1001;
    static constexpr const char* TXT_ID_PLAYER_NAME = "player_list_player_name";
    static constexpr const char* TXT_ID_PLAYER_GUID = "player_list_player_guid";
    static constexpr const char* OBJ_ID_PLAYER_LIST = "player_list_obj";

    static qorkit::Ref<kqui::Panel> _new(const qorkit::Dynamic& style, const Listener& listener,
                                         const qorkit::Dynamic& user, const qorkit::Dynamic& group,
                                         const qorkit::Dynamic& options);
    // One grid entry per player: name, guid, monsters (the monster of its save for the editions
    // listed) and badge (the class-code icon when another adult is the player's main guardian).
    static std::vector<qorkit::Dynamic> getPlayerListMonsters(const qorkit::Dynamic& user, const qorkit::Dynamic& players,
                                                              const qorkit::Dynamic& gameIds,
                                                              const qorkit::Dynamic& getMonsterForSaveFunc);
    static qorkit::Ref<kqui::Panel> createPlayerList(const qorkit::Dynamic& style, const Listener& listener,
                                                     const qorkit::Dynamic& user, const qorkit::Dynamic& group,
                                                     const qorkit::Dynamic& players, const qorkit::Dynamic& options);
    static qorkit::Ref<kqui::Panel> createEnterPlayerName(const qorkit::Dynamic& style, const Listener& listener,
                                                          const qorkit::Dynamic& user, const qorkit::Dynamic& group,
                                                          const qorkit::Dynamic& players,
                                                          const qorkit::Dynamic& options);
};

}  // namespace vuz
