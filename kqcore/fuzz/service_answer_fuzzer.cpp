// Account service answers from outside bytes (first byte: status, second: request flags, the
// expected answer shape among them), taken through the client's answer handling and, when it
// succeeds, through the record code that merges an answered user or player with the local ones.
#include "kqcore/net/WebApi2.h"
#include "kqcore/net/WebUtils.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {
using kqcore::net::WebApi2;
using kqcore::net::WebUtils;
using qorkit::Dynamic;

Dynamic localUser() {
    Dynamic user = WebUtils::createUser();
    Dynamic player = WebUtils::createPlayer("Ann", user.get("guid"));
    WebUtils::addSaveToPlayer(player, WebUtils::createSave(Dynamic("kq1"), 3));
    WebUtils::addPlayerToUser(user, player);
    return user;
}

void useAnswer(const Dynamic& remote) {
    const Dynamic gameIds = Dynamic::array({"kq1", "kq2", "kq3"});
    Dynamic local = localUser();
    Dynamic localPlayer = WebUtils::getPlayerWithIndex(local, 0);
    (void)WebUtils::userOrAnyPlayerIsLoggedInOrAnon(remote);
    (void)WebUtils::getTokenForUserOrPlayer(remote, WebUtils::getPlayerWithIndex(remote, 0));
    (void)WebUtils::getAllPlayersFromUser(remote);
    (void)WebUtils::getMostRecentlyPlayedSave(remote.isObject() ? remote.get("saves") : Dynamic());
    (void)WebUtils::getSyncPlayerUpdateUpdate(remote, localPlayer, gameIds);
    (void)WebUtils::getSyncUserUpdateParams(remote, local, gameIds);
    (void)WebUtils::getSyncTransferPlayersUserUpdateParams(local, remote);
    WebUtils::syncReplaceRemoteAnonUserPlayerNamesWithLocal(remote, local);
    (void)WebUtils::syncSafeCopyLocalPlayersToRemoteUser(local, remote, gameIds);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const int statuses[] = {200, 201, 204, 302, 0, 400, 401, 500};
    if (size < 2) return 0;
    const int status = statuses[data[0] % 8];
    const int flags = data[1] & (WebApi2::FLAG_RAW_TEXT | WebApi2::FLAG_JSON_ERROR | WebApi2::FLAG_USER_ANSWER |
                                 WebApi2::FLAG_USER_IN_DATA | WebApi2::FLAG_PLAYER_ANSWER);
    const std::string body(reinterpret_cast<const char*>(data) + 2, size - 2);
    WebApi2::tryCompleteRequest(
        "/v1/users/login", status, std::nullopt, body, [](const Dynamic& result) { useAnswer(result); },
        [](int, const Dynamic& error) { (void)error.isObject(); }, flags, nullptr);
    return 0;
}
