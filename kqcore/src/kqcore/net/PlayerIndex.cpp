#include "kqcore/net/PlayerIndex.h"

#include "kqcore/net/RecordValue.h"

#include <utility>

namespace kqcore::net {

using qorkit::Dynamic;
using V = RecordValue;

PlayerIndex PlayerIndex::ofList(const Dynamic& players) {
    PlayerIndex index;
    if (!players.isArray()) return index;
    // Sized once: growing rehashes every node built so far, a pass over scattered memory.
    index._byGuid.reserve(players.size());
    index._byId.reserve(players.size());
    for (std::size_t i = 0; i < players.size(); ++i) index._add(players[i]);
    return index;
}

PlayerIndex PlayerIndex::ofUser(const Dynamic& user) {
    PlayerIndex index = ofList(V::list(user, "players"));
    Dynamic groups = V::list(user, "groups");
    for (std::size_t g = 0; g < groups.size(); ++g) {
        Dynamic players = V::list(groups[g], "players");
        for (std::size_t i = 0; i < players.size(); ++i) index._add(players[i]);
    }
    return index;
}

void PlayerIndex::_add(const Dynamic& player) {
    if (!player.isObject()) return;
    if (auto guid = V::textOf(player, "guid")) _byGuid.try_emplace(std::move(*guid), player);
    else if (_firstWithoutGuid.isUndefined()) _firstWithoutGuid = player;
    if (V::hasDatabaseId(player)) _byId.try_emplace(*V::number(player.get("id")), player);
}

Dynamic PlayerIndex::withGuid(const std::optional<std::string>& guid) const {
    if (!guid) return _firstWithoutGuid;
    auto it = _byGuid.find(*guid);
    return it == _byGuid.end() ? Dynamic::undefined() : it->second;
}

Dynamic PlayerIndex::withDatabaseId(double id) const {
    auto it = _byId.find(id);
    return it == _byId.end() ? Dynamic::undefined() : it->second;
}

DeletedIds::DeletedIds(const Dynamic& entries) {
    if (!entries.isArray()) return;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (V::isSet(entries[i], "id"))
            if (auto id = V::number(entries[i].get("id"))) _ids.insert(*id);
}

}  // namespace kqcore::net
