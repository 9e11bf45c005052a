// Migration of users and players converted from the older program's data: each marked player takes
// over its token and save ids from the service's older player call, and the markers are cleared
// only once that has worked, so that a failed migration is tried again at the next start.
#include "kqcore/net/RecordValue.h"
#include "kqcore/net/WebApi2.h"
#include "kqcore/net/WebUtils.h"
#include "kqcore/net/WebUtilsLog.h"

#include <memory>

namespace kqcore::net {

using qorkit::Dynamic;
using V = RecordValue;

namespace {

using detail::say;

}  // namespace

void WebUtils::tryMigrateLegacyLoggedInUser(const Client& client, const Dynamic& user, const Dynamic&,
                                            UserCompletion onComplete, LogFunction log) {
    auto finish = [onComplete, user](bool ok) {
        if (onComplete) onComplete(user, ok);
    };
    std::vector<Dynamic> marked;
    Dynamic players = V::list(user, "players");
    for (std::size_t i = 0; i < players.size(); ++i)
        if (getObjectIsLegacyLoggedIn(players[i])) marked.push_back(players[i]);
    if (marked.empty()) {
        if (user.isObject()) user.remove(LEGACY_LOGGED_IN_KEY);
        finish(true);
        return;
    }
    say(log, "[USER/MIGRATE] Migrating " + std::to_string(marked.size()) + " players");
    struct Progress {
        std::size_t running;
        std::size_t succeeded = 0;
    };
    auto progress = std::make_shared<Progress>(Progress{marked.size()});
    const std::size_t total = marked.size();
    for (const Dynamic& player : marked) {
        tryMigrateLegacyLoggedInPlayer(client, Dynamic(), player, Dynamic(),
                                       [progress, total, user, log, finish](const Dynamic&, bool ok) {
                                           if (ok) ++progress->succeeded;
                                           if (--progress->running > 0) return;
                                           if (progress->succeeded == total) {
                                               user.remove(LEGACY_LOGGED_IN_KEY);
                                               say(log, "[USER/MIGRATE] All migrations complete");
                                               finish(true);
                                           } else {
                                               say(log, "[USER/MIGRATE] Some migrations didn't complete");
                                               finish(false);
                                           }
                                       });
    }
}

void WebUtils::tryMigrateLegacyLoggedInPlayer(const Client& client, const Dynamic&, const Dynamic& player,
                                              const Dynamic&, PlayerCompletion onComplete) {
    auto finish = [onComplete, player](bool ok) {
        if (onComplete) onComplete(player, ok);
    };
    if (!getObjectIsLegacyLoggedIn(player)) {
        finish(true);
        return;
    }
    client->playerGetV1(
        V::textOf(player, "guid").value_or("null"),
        [player, finish](const Dynamic& result) {
            Dynamic remote = V::get(result, "player");
            if (!V::isSet(remote, "player_token")) {
                finish(false);
                return;
            }
            player.remove(LEGACY_LOGGED_IN_KEY);
            player.set("player_token", remote.get("player_token"));
            copySaveIds(V::list(remote, "saves"), V::list(player, "saves"));
            finish(true);
        },
        [player, finish](int status, const Dynamic&) {
            // Unknown to the older interface: the player stays on the device, not logged in.
            if (status == 404) {
                player.remove(LEGACY_LOGGED_IN_KEY);
                player.set("player_token", nullptr);
                finish(true);
                return;
            }
            finish(false);
        });
}

}  // namespace kqcore::net
