/*
 * Merges one user record into another in place, matching players by guid, and reports a change by
 * comparing the JSON text from before and after.
 */
#include "kqapp/FoundUserMerge.h"

namespace kqapp {

using kqcore::net::WebUtils;
using qorkit::Dynamic;

bool FoundUserMerge::takeIn(const Dynamic& own, const Dynamic& found, const Dynamic& gameIds,
                            const WebUtils::SaveComparator& comparator) {
    // Merging a record with itself would push onto the list being walked, so the same object is
    // turned away along with non-objects.
    if (!own.isObject() || !found.isObject() || own.sameAs(found)) return false;
    const std::string before = own.toJson();
    Dynamic players = found.get("players");
    for (std::size_t i = 0; players.isArray() && i < players.size(); ++i) {
        Dynamic player = players.get(i);
        if (!player.isObject()) continue;
        Dynamic here = WebUtils::getPlayerFromUserWithGuid(own, player.get("guid"));
        if (here.isObject()) {
            WebUtils::settleLocalSavesInRemote(player, here, gameIds, comparator);
            continue;
        }
        // Made only when first needed, so a record without a players array stays unchanged if
        // nothing joins.
        if (!own.get("players").isArray()) own.set("players", Dynamic::array());
        own.get("players").push(player);
    }
    return own.toJson() != before;
}

}  // namespace kqapp
