/*
 * Turns a player record into a live player with its saves and back again, and finds the save for
 * the edition being played. Reading unwraps the record, fills the plain fields, then builds one
 * Save per entry with this player as its owner; archiving walks the same list. Looking up a
 * missing save can add it to that list, so a new edition shows up in the next archive.
 */
#include "kqcore/session/PlayerData.h"

#include "kqcore/session/Save.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Clock.h"
#include "qorkit/support/QORDynamicData.h"

#include <cmath>

namespace kqcore::session {

using qorkit::Dynamic;
using qorkit::Ref;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<PlayerData>("kqcore.session.PlayerData", data::BaseData::kClassName)
                          .factory()
                          .dynamicFactory());

PlayerData::PlayerData() = default;

PlayerData::~PlayerData() = default;

void PlayerData::init(const Dynamic& data) {
    BaseData::init(data);
    if (!guid) guid = generateUID();
}

void PlayerData::unarchive(const Dynamic& data) {
    Dynamic source = data.has(PLAYER_KEY) ? data.get(PLAYER_KEY) : data;
    qorkit::support::QORDynamicData d(source);
    name = d.getString(NAME_KEY, false);
    // The name doubles as the record id, so both are empty when the record has no name.
    id = name;
    guid = d.getString(GUID_KEY, false);
    if (!guid) guid = generateUID();
    currentGameId = d.getString(CURRENT_GAME_ID_KEY, false);
    currentGameIdChangedAt = d.getTimestampSeconds(CURRENT_GAME_ID_CHANGED_AT_KEY, false, 0);
    linked = d.getBool(LINKED_KEY, false, false);
    Dynamic list;
    if (d.exists(SAVES_KEY)) {
        list = d.getDynamicArray(SAVES_KEY, false);
    } else if (source.has(SAVE_KEY) && !source.get(SAVE_KEY).isNullOrUndefined()) {
        // A record with one "save" instead of a "saves" list is read as a list of one, so the loop
        // below serves both shapes.
        list = Dynamic::array({source.get(SAVE_KEY)});
    } else {
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        Dynamic element = list.get(i);
        if (element.has(SAVE_KEY)) element = element.get(SAVE_KEY);
        // The save is made before it is read, because its init gives it the monster that
        // unarchive() then fills.
        Ref<Save> save = qorkit::make<Save>(this);
        save->unarchive(element);
        saves.push_back(save);
    }
}

Dynamic PlayerData::archive() const {
    Dynamic list = Dynamic::array();
    for (const Ref<Save>& save : saves) list.push(save->archive());
    return Dynamic::object({{NAME_KEY, Dynamic::orNull(name)},
                            {CURRENT_GAME_ID_KEY, Dynamic::orNull(currentGameId)},
                            {CURRENT_GAME_ID_CHANGED_AT_KEY, currentGameIdChangedAt},
                            {GUID_KEY, Dynamic::orNull(guid)},
                            {SAVES_KEY, list},
                            {LINKED_KEY, linked}});
}

std::optional<std::string> PlayerData::set_currentGameId(std::optional<std::string> gameId) {
    // The fraction is dropped: a wall time of 12.9 is stored as 12.
    currentGameIdChangedAt = static_cast<int64_t>(std::floor(qorkit::Clock::current().wallTime()));
    currentGameId = std::move(gameId);
    return currentGameId;
}

Ref<Save> PlayerData::getSaveForGameId(const std::optional<std::string>& gameId, bool create) {
    if (!gameId) return {};
    for (const Ref<Save>& save : saves)
        if (save->gameId == gameId) return save;
    if (!create) return {};
    Ref<Save> save = qorkit::make<Save>(this, gameId);
    saves.push_back(save);
    return save;
}

// Not a plain getter: it may append a new save, and it gives an empty reference while no edition
// is chosen.
Ref<Save> PlayerData::get_currentSave() { return getSaveForGameId(currentGameId, true); }

std::string PlayerData::toString() const { return "{ PlayerData:" + name.value_or("null") + " }"; }

}  // namespace kqcore::session
