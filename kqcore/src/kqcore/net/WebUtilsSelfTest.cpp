// The merge self-test: seeded fixture users, players and saves, and one check per rule case.
#include "kqcore/Log.h"
#include "kqcore/net/RecordValue.h"
#include "kqcore/net/WebUtils.h"

#include "qorkit/QORMath.h"
#include "qorkit/runtime/Clock.h"
#include "qorkit/runtime/Random.h"

#include <cmath>

namespace kqcore::net {

using qorkit::Dynamic;
using V = RecordValue;

namespace {

constexpr int32_t SEED_OFFSET = 1831565813;  // 0x6D2B79F5

int32_t wrapAdd(int32_t a, int64_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }

int32_t randomSeed() { return static_cast<int32_t>(std::floor(999999999.0 * qorkit::Random::current().next())); }

int databaseId(int32_t seed) { return static_cast<int>(999999998.0 * qorkit::QORMath::srand(seed) + 1); }

// Field access that reads an absent record as absent fields.
Dynamic at(const Dynamic& list, std::size_t i) { return list.isArray() && i < list.size() ? list[i] : Dynamic::undefined(); }
Dynamic field(const Dynamic& record, const char* key) { return V::get(record, key); }
Dynamic players(const Dynamic& user) { return field(user, "players"); }
Dynamic saves(const Dynamic& player) { return field(player, "saves"); }
Dynamic updatePlayers(const Dynamic& update) { return field(field(update, "user"), "players"); }
bool same(const Dynamic& a, const Dynamic& b) { return V::valuesEqual(a, b); }
bool isText(const Dynamic& v, const char* text) { return v.isString() && v.asString() == text; }
std::size_t count(const Dynamic& list) { return list.isArray() ? list.size() : 0; }

std::string nowPlusSecond() {
    return *WebUtils::dateToStringTZ(static_cast<WebUtils::TimeMs>(std::floor(qorkit::Clock::current().wallTime())) * 1000 + 1000);
}

class Runner {
public:
    explicit Runner(const WebUtils::LogFunction& log) : _log(log) {}

    void check(const std::string& text, bool passed) {
        if (passed) {
            ++result.passes;
            _emit("PASS: " + text, 0xFF00FF00);
        } else {
            result.failures.push_back(text);
            _emit("FAIL: " + text, 0xFFFF0000);
        }
    }
    void header(const std::string& name) { _emit("==== " + name + " ====", 0); }
    void summary() {
        if (result.failures.empty()) {
            _emit("ALL TESTS PASSED!", 0xFF00FF00);
            return;
        }
        int total = result.passes + static_cast<int>(result.failures.size());
        _emit(std::to_string(result.passes) + "/" + std::to_string(total) + " PASSED :(\n", 0xFFFF0000);
        std::string errors = "Errors:\n";
        for (std::size_t i = 0; i < result.failures.size(); ++i) errors += (i ? "\n" : "") + result.failures[i];
        _emit(errors, 0xFF999999);
    }

    WebUtils::SelfTestResult result;

private:
    void _emit(const std::string& line, uint32_t colour) {
        if (_log) _log(line, colour);
    }
    const WebUtils::LogFunction& _log;
};

using W = WebUtils;

Dynamic user(int p, int k, bool online, int32_t seed) { return W::createTestUser(p, k, online, seed); }
Dynamic player(int k, bool online, int32_t seed) { return W::createTestPlayer(online, k, seed); }
Dynamic save(const std::string& game, bool online, int32_t seed) { return W::createTestSave(game, online, seed); }
Dynamic update(const Dynamic& remote, const Dynamic& local) { return W::getSyncUserUpdateParams(remote, local); }

void userSync(Runner& r) {
    r.header("User Sync");
    {
        Dynamic u = update(user(2, 1, true, 99), user(2, 1, false, 99));
        r.check("0. Syncing two identical users will result in no update", u.isUndefined());
    }
    {
        Dynamic local = user(4, 0, false, 55);
        Dynamic u = update(user(0, 0, true, 44), local);
        r.check("1. Update to empty remote creates 4 players maintaining names and guids",
                count(updatePlayers(u)) == 4 && same(field(at(updatePlayers(u), 0), "guid"), field(at(players(local), 0), "guid")) &&
                    same(field(at(updatePlayers(u), 0), "name"), field(at(players(local), 0), "name")));
        r.check("1. The update is judged to create resources", W::userUpdateCreatesResources(u));
    }
    {
        Dynamic remote = user(1, 0, true, 44), local = user(4, 0, false, 44);
        players(local)[0].set("id", players(remote)[0].get("id"));
        Dynamic u = update(remote, local);
        r.check("2. Update to remote with 1 shared player and 3 new players creates 3 players",
                count(updatePlayers(u)) == 3 && same(field(at(updatePlayers(u), 0), "guid"), field(at(players(local), 1), "guid")) &&
                    same(field(at(updatePlayers(u), 0), "name"), field(at(players(local), 1), "name")));
    }
    {
        Dynamic remote = user(1, 0, true, 44), local = user(4, 0, false, 44);
        players(local)[0].set("id", players(remote)[0].get("id"));
        players(local)[1].set("id", 999);
        remote.get("deleted_players").push(Dynamic::object({{"deleted_at", nullptr}, {"id", 999}}));
        Dynamic u = update(remote, local);
        r.check("3. The deleted player won't be updated on the remote, the unchanged player will not be included",
                count(updatePlayers(u)) == 2 && same(field(at(updatePlayers(u), 0), "id"), field(at(players(local), 2), "id")) &&
                    same(field(at(updatePlayers(u), 1), "id"), field(at(players(local), 3), "id")));
    }
    {
        Dynamic remote = user(1, 0, true, 44), local = user(1, 0, true, 44);
        players(local)[0].set("name", "dave-a");
        players(local)[0].set("updated_at", nowPlusSecond());
        Dynamic u = update(remote, local);
        r.check("4. Update with local player that's been updated more recently than the remote will change name",
                count(updatePlayers(u)) == 1 && isText(field(at(updatePlayers(u), 0), "name"), "dave-a"));
        r.check("4. The update is judged to not create resources", !W::userUpdateCreatesResources(u));
    }
    {
        Dynamic remote = user(1, 0, true, 44), local = user(1, 0, true, 44);
        players(local)[0].set("name", "dave-a");
        players(remote)[0].set("updated_at", nowPlusSecond());
        Dynamic u = update(remote, local);
        r.check("5. Update with remote player that's been updated more recently than the local not change name", u.isUndefined());
        r.check("5. The update is judged to not create resources", !W::userUpdateCreatesResources(u));
    }
    {
        Dynamic remote = user(1, 0, true, 44), local = user(1, 0, true, 44);
        players(local)[0].set("saves", Dynamic::array({Dynamic::object(
                                           {{"progress", 1}, {"game_id", "something"}, {"data_type_version", 1}, {"raw_data", "blah"}})}));
        Dynamic u = update(remote, local);
        r.check("6. Update with save in local that isn't present in remote results in creation",
                isText(field(at(saves(at(updatePlayers(u), 0)), 0), "game_id"), "something"));
        r.check("6. The update is judged to create resources", W::userUpdateCreatesResources(u));
    }
    {
        Dynamic local = user(2, 0, false, 120);
        Dynamic u = update(user(2, 0, true, 44), local);
        r.check("7. Merging 2 players from a local to 2 different players from remote results in 2 updates",
                count(updatePlayers(u)) == 2 && same(field(at(updatePlayers(u), 0), "guid"), field(at(players(local), 0), "guid")) &&
                    same(field(at(updatePlayers(u), 1), "guid"), field(at(players(local), 1), "guid")));
    }
    {
        Dynamic remote = user(2, 0, true, 33);
        Dynamic u = update(remote, user(2, 0, false, 33));
        r.check("8. Merging local players that don't have a id, but do share a guid with those in the remote results in no changes",
                u.isUndefined() && count(players(remote)) == 2);
    }
    {
        Dynamic remote = user(1, 0, true, 22), local = user(1, 0, true, 22);
        players(local)[0].set("current_game_id", "emm");
        players(local)[0].set("current_game_id_changed_at", W::getNowTZ());
        Dynamic u = update(remote, local);
        r.check("9. Locally changed current game id gets copied onto the remote",
                count(updatePlayers(u)) == 1 && isText(field(at(updatePlayers(u), 0), "current_game_id"), "emm"));
    }
    {
        Dynamic remote = user(1, 0, true, 11), local = user(1, 0, true, 11);
        players(remote)[0].set("saves", Dynamic::array({Dynamic::object(
                                            {{"progress", 1}, {"game_id", "other"}, {"data_type_version", 1}, {"raw_data", "blah_other"}})}));
        players(local)[0].set("saves", Dynamic::array({Dynamic::object(
                                           {{"progress", 1}, {"game_id", "something"}, {"data_type_version", 1}, {"raw_data", "blah_something"}})}));
        Dynamic u = update(remote, local);
        Dynamic sent = saves(at(updatePlayers(u), 0));
        r.check("10. Merging the same player with 1 save for different games in local and remote will result in the creation of 1 save",
                count(updatePlayers(u)) == 1 && count(sent) == 1 && isText(field(at(sent, 0), "game_id"), "something") &&
                    isText(field(at(sent, 0), "raw_data"), "blah_something"));
    }
    {
        Dynamic remote = user(1, 0, true, 3), local = user(1, 0, true, 3);
        players(remote)[0].set("saves", Dynamic::array({save("aaa", true, 3)}));
        Dynamic remoteSaveId = saves(players(remote)[0])[0].get("id");
        players(local)[0].set("saves", Dynamic::array({save("aaa", true, 5)}));
        saves(players(local)[0])[0].set("progress", 99999999);
        Dynamic u = update(remote, local);
        Dynamic sent = saves(at(updatePlayers(u), 0));
        r.check("11. Even with mismatched id's, the local save will overwrite the remote since its progress is greater",
                count(sent) == 1 && V::isSet(at(sent, 0), "id") && same(field(at(sent, 0), "id"), remoteSaveId) &&
                    same(field(at(sent, 0), "raw_data"), saves(players(local)[0])[0].get("raw_data")));
    }
    {
        auto grouped = [] {
            Dynamic u = user(0, 0, true, 3);
            u.set("groups", Dynamic::array({Dynamic::object({{"players", Dynamic::array({player(0, true, 3)})}, {"name", "group_1"}})}));
            return u;
        };
        Dynamic remote = grouped(), local = grouped();
        Dynamic groupPlayer = local.get("groups")[0].get("players")[0];
        groupPlayer.set("name", "bubble");
        groupPlayer.set("updated_at", nowPlusSecond());
        Dynamic u = update(remote, local);
        r.check("12. Matched players in groups are detected and synced as expected.",
                count(updatePlayers(u)) == 1 && isText(field(at(updatePlayers(u), 0), "name"), "bubble"));
    }
    {
        Dynamic remote = user(3, 0, true, 3), local = user(2, 0, true, 3);
        local.set("deleted_players", Dynamic::array({Dynamic::object({{"deleted_at", "blahblah"}, {"id", players(remote)[2].get("id")}})}));
        Dynamic u = update(remote, local);
        r.check("13. A player that's been deleted locally produces an update to delete from the remote",
                count(updatePlayers(u)) == 1 && same(field(at(updatePlayers(u), 0), "id"), players(remote)[2].get("id")) &&
                    same(field(at(updatePlayers(u), 0), "_destroy"), true));
    }
    {
        Dynamic remote = user(2, 0, true, 3), local = user(3, 0, true, 3);
        remote.set("deleted_players", Dynamic::array({Dynamic::object({{"deleted_at", "blahblah"}, {"id", players(local)[2].get("id")}})}));
        Dynamic u = update(remote, local);
        r.check("14. A player that's been deleted remotely but not locally will not produce any update and will not be added to the remote object",
                count(players(remote)) == 2 && u.isUndefined());
    }
    {
        Dynamic remote = user(2, 1, true, 99), local = user(2, 1, false, 99);
        players(remote)[0].set("name", "DaveDave");
        Dynamic u = W::getSyncUserUpdateParams(remote, local, Dynamic(), nullptr, 0, true);
        r.check("15. Syncing players with mismatched names in anon mode will return no updates", u.isUndefined());
    }
    {
        Dynamic remote = user(2, 0, true, 44), local = user(2, 2, false, 44);
        saves(players(local)[0])[1].set("game_id", "kq1");
        Dynamic u = W::getSyncUserUpdateParams(remote, local, Dynamic::array({"kq1"}));
        Dynamic sent = saves(at(updatePlayers(u), 0));
        r.check("16. Merging two new saves with a game id filter will result in only the right save syncing",
                count(updatePlayers(u)) == 1 && count(sent) == 1 && isText(field(at(sent, 0), "game_id"), "kq1"));
    }
    {
        Dynamic remote = user(2, 0, true, 44), local = user(2, 1, false, 44);
        saves(players(local)[0])[0].set("raw_data", nullptr);
        Dynamic u = update(remote, local);
        r.check("17. A save will null raw_data will be synced with dummy data",
                isText(field(at(saves(at(updatePlayers(u), 0)), 0), "raw_data"), "{}"));
    }
    {
        Dynamic remote = user(1, 1, true, 44), local = user(1, 1, true, 44);
        players(local)[0].set("id", 55);
        players(local)[0].set("name", "dave");
        Dynamic u = update(remote, local);
        r.check("18. Even with mismatched ids, players can be updated based on their guid",
                V::isSet(at(updatePlayers(u), 0), "id") && same(field(at(updatePlayers(u), 0), "id"), players(remote)[0].get("id")));
    }
}

void uniqueNames(Runner& r) {
    r.header("Unique Names");
    {
        Dynamic u = user(4, 0, true, 0);
        const char* names[] = {"dave", "dave-1", "dave-4", "davette"};
        for (int i = 0; i < 4; ++i) players(u)[i].set("name", names[i]);
        Dynamic groupPlayer = player(1, true, 0);
        groupPlayer.set("name", "dave-2");
        u.set("groups", Dynamic::array({Dynamic::object({{"players", Dynamic::array({groupPlayer})}, {"name", "test"}})}));
        r.check("1. A user riddled with daves will decided that dave-3 is a lovely name for player",
                isText(W::getUniquePlayerNameIfNeeded("dave", u), "dave-3"));
    }
    {
        Dynamic local = user(2, 1, true, 10), remote = user(2, 1, true, 11);
        W::syncSafeCopyLocalPlayersToRemoteUser(local, remote);
        Dynamic rp = players(remote), lp = players(local);
        bool namesKept = same(field(at(rp, 2), "name"), field(at(lp, 0), "name")) && same(field(at(rp, 3), "name"), field(at(lp, 1), "name"));
        r.check("1. Merging two users, each with 4 unique players results in all players present", count(rp) == 4 && namesKept);
        r.check("1. The players copied into the new user have new guid's assigned",
                count(rp) == 4 && !same(field(at(rp, 2), "guid"), field(at(lp, 0), "guid")) &&
                    !same(field(at(rp, 3), "guid"), field(at(lp, 1), "guid")));
        r.check("1. The second two players (and their saves) don't have id's because they've been moved to a new user",
                count(rp) == 4 && !V::isSet(at(rp, 2), "id") && !V::isSet(at(rp, 3), "id"));
        r.check("1. Names haven't been changed because there's no clash", count(rp) == 4 && namesKept);
    }
    {
        Dynamic a = user(2, 1, true, 10), b = user(2, 1, true, 10);
        W::syncSafeCopyLocalPlayersToRemoteUser(a, b);
        r.check("2. Merging two users with each with an identical pair of results in no extra players or saves added",
                count(players(b)) == 2 && count(saves(at(players(b), 0))) == 1);
    }
    {
        Dynamic local = user(1, 2, true, 10), remote = user(1, 1, true, 10);
        Dynamic oldId = saves(players(remote)[0])[0].get("id");
        saves(players(local)[0])[0].set("id", 999);
        saves(players(local)[0])[0].set("raw_data", "blah_blah");
        W::syncSafeCopyLocalPlayersToRemoteUser(local, remote);
        Dynamic rs = saves(at(players(remote), 0));
        r.check("3. Copying the same player into itself, but with an extra saves results in the save being added, but no additional players",
                count(players(remote)) == 1 && count(rs) == 2);
        r.check("3. The copied save takes on the id of the save it replaced", same(field(at(rs, 0), "id"), oldId));
        r.check("3. The raw_data from the local player is preserved in the remote", isText(field(at(rs, 0), "raw_data"), "blah_blah"));
    }
    {
        Dynamic local = user(2, 2, true, 10), remote = user(2, 2, true, 10);
        Dynamic removed = players(local)[1];
        W::removePlayerFromUser(local, removed, true);
        W::syncSafeCopyLocalPlayersToRemoteUser(local, remote);
        Dynamic deleted = field(remote, "deleted_players");
        r.check("4. Copying a user wherein a player has been deleted onto one where it hasn't will result in the destination user also deleting",
                count(players(remote)) == 1 && count(deleted) == 1 && same(field(at(deleted, 0), "id"), removed.get("id")));
    }
}

void transferringPlayers(Runner& r) {
    r.header("Transferring Players");
    {
        Dynamic giving = user(2, 1, true, 50), receiving = user(2, 1, true, 51);
        Dynamic t = updatePlayers(W::getSyncTransferPlayersUserUpdateParams(giving, receiving));
        auto guardianship = [&](std::size_t entry, std::size_t n) { return at(field(at(t, entry), "guardianships"), n); };
        r.check("1. A transfer sync will generate two players with one action to delete the guardianship and another to create it",
                count(t) == 2 && same(field(guardianship(0, 0), "_destroy"), true) && !same(field(guardianship(0, 1), "_destroy"), true) &&
                    guardianship(0, 1).isObject() && !V::isSet(guardianship(0, 1), "id"));
        r.check("1. Transfer sync destroys guardianships using the main_guardianship_id of the user we're transfering from",
                count(t) == 2 && same(field(guardianship(0, 0), "id"), players(giving)[0].get("main_guardianship_id")) &&
                    same(field(guardianship(1, 0), "id"), players(giving)[1].get("main_guardianship_id")));
        r.check("1. Transfer sync creates guardianships using the user_token of the player to transfer to",
                count(t) == 2 && same(field(guardianship(0, 1), "user_token"), receiving.get("user_token")) &&
                    same(field(guardianship(1, 1), "user_token"), receiving.get("user_token")));
    }
    {
        Dynamic giving = user(2, 1, true, 50), receiving = user(2, 1, true, 51);
        giving.set("guid", "testesttest");
        r.check("2. When the player is transfering from not-the-main-guardian, then no updates are performed",
                W::getSyncTransferPlayersUserUpdateParams(giving, receiving).isUndefined());
    }
}

void anonRenaming(Runner& r) {
    r.header("Anon User renaming");
    for (int variant = 1; variant <= 2; ++variant) {
        Dynamic local = user(2, 1, true, 50), remote = user(2, 1, true, 50);
        players(remote)[0].set("name", "Player1");
        players(remote)[1].set("name", "Player2");
        if (variant == 2) players(remote)[1].set("guid", "aaaaa");
        W::syncReplaceRemoteAnonUserPlayerNamesWithLocal(remote, local);
        bool renamed = same(players(remote)[0].get("name"), players(local)[0].get("name")) &&
                       same(players(remote)[1].get("name"), players(local)[1].get("name"));
        r.check(variant == 1 ? "1. The auto generated name is replaced when guids match"
                             : "2. The auto generated name is replaced when guids don't match",
                renamed);
    }
}

void playerUpdate(Runner& r) {
    r.header("Player update");
    {
        Dynamic remote = player(2, true, 100), local = player(3, false, 100);
        Dynamic sent = field(W::getSyncPlayerUpdateUpdate(remote, local), "saves");
        r.check("1. Syncing a player with a new save will result in an update to create that save", count(sent) == 1);
        r.check("1. That save will have the correct properties to create",
                count(sent) == 1 && !V::isSet(at(sent, 0), "_destroy") && !V::isSet(at(sent, 0), "id"));
        r.check("1. That save will have all the right properties for the save itself",
                same(field(at(sent, 0), "game_id"), saves(local)[2].get("game_id")) &&
                    same(field(at(sent, 0), "gpc_data"), saves(local)[2].get("gpc_data")));
    }
    {
        Dynamic remote = player(2, true, 100), local = player(2, true, 100);
        W::removeSaveFromPlayer(local, saves(local)[1], true);
        Dynamic u = W::getSyncPlayerUpdateUpdate(remote, local);
        Dynamic sent = field(u, "saves");
        r.check("2. Syncing a player with a deleted save will result in an update to destroy that save",
                u.isObject() && count(sent) == 1 && same(field(at(sent, 0), "_destroy"), true) && V::isSet(at(sent, 0), "id"));
    }
    {
        const char* future = "2099-02-01T01:01:01.000Z";
        Dynamic remote = player(2, true, 100), local = player(2, true, 100);
        local.set("name", "dave");
        local.set("updated_at", future);
        local.set("current_game_id_changed_at", future);
        local.set("current_game_id", "dave_game");
        Dynamic u = W::getSyncPlayerUpdateUpdate(remote, local);
        r.check("3. Syncing one player with an updated player name and an updated current_game_id results in a player with both",
                isText(field(u, "current_game_id"), "dave_game") && isText(field(u, "name"), "dave"));
    }
}

void idSyncing(Runner& r) {
    r.header("ID syncing");
    auto idsCopied = [](const Dynamic& online, const Dynamic& local) {
        return same(online.get("id"), local.get("id"));
    };
    auto saveIdsCopied = [](const Dynamic& online, const Dynamic& local) {
        return same(field(at(saves(online), 0), "id"), field(at(saves(local), 0), "id")) &&
               same(field(at(saves(online), 1), "id"), field(at(saves(local), 1), "id"));
    };
    for (int variant = 1; variant <= 2; ++variant) {
        Dynamic online1 = player(2, true, 100), online2 = player(2, true, 101);
        online1.set("name", "Player1");
        online2.set("name", "Player2");
        if (variant == 2) online2.set("guid", "blahblah");
        Dynamic local1 = player(2, false, 100), local2 = player(2, false, 101);
        W::copyPlayerAndSaveIds(Dynamic::array({online1, online2}), Dynamic::array({local1, local2}));
        bool ids = idsCopied(online1, local1) && idsCopied(online2, local2);
        if (variant == 1) {
            r.check("1. Copying ids from offline to online player results in the ids from online being copied into offline", ids);
            r.check("1. Copying ids from offline to online player results in the ids from saves being copied",
                    saveIdsCopied(online1, local1) && saveIdsCopied(online2, local2));
        } else {
            r.check("2. Copying ids from offline to online player with mismatched guids results in the ids still being copied over", ids);
            r.check("2. Copying ids from offline to online player with mismatched guids results in the guid being copied over",
                    isText(local2.get("guid"), "blahblah"));
        }
    }
    {
        Dynamic online = player(2, true, 100), local = player(2, false, 100);
        local.set("id", online.get("id"));
        W::copyPlayerAndSaveIds(Dynamic::array({online}), Dynamic::array({local}));
        r.check("3. Copying ids from online to online player which, but with unknown saves results in the saves getting ids",
                saveIdsCopied(online, local));
    }
}

void addSaveToPlayer(Runner& r) {
    r.header("Add Save to Player");
    {
        Dynamic p = player(2, true, 100);
        W::addSaveToPlayer(p, save("dave", true, 300));
        r.check("1. Adding a save with a new game id results in the save being appended to the save array",
                count(saves(p)) == 3 && isText(field(at(saves(p), 2), "game_id"), "dave"));
    }
    {
        Dynamic p = player(2, true, 100);
        Dynamic old = saves(p)[1];
        Dynamic fresh = save(V::textOf(old, "game_id").value_or(""), false, 300);
        W::addSaveToPlayer(p, fresh);
        r.check("2. Adding a save with an existing game id results in the save being replaced in the save array",
                count(saves(p)) == 2 && same(field(at(saves(p), 1), "progress"), fresh.get("progress")));
        r.check("2. The replaced save will copy the id of the old save", V::isSet(old, "id") && same(fresh.get("id"), old.get("id")));
    }
}

void playerSync(Runner& r) {
    r.header("Player Sync");
    Dynamic u = W::getSyncPlayerUpdateUpdate(player(0, true, 44), player(2, false, 44));
    r.check("1. Syncing a player with 2 saves with one with 0 results in 2 new saves created", count(field(u, "saves")) == 2);
}

}  // namespace

std::string WebUtils::getTestGuid(std::optional<int> length, std::optional<int32_t> seed) {
    int n = length.value_or(20);
    int32_t s = seed.value_or(0) == 0 ? randomSeed() : *seed;
    std::string out;
    for (int i = 0; i < n; ++i)
        out += static_cast<char>(static_cast<int>(26.0 * qorkit::QORMath::srand(wrapAdd(s, i)) + 97));
    return out;
}

Dynamic WebUtils::createTestUser(int playerCount, int savesPerPlayer, bool online, int32_t seed) {
    if (seed == 0) seed = randomSeed();
    int32_t s = wrapAdd(seed, SEED_OFFSET);
    Dynamic user = createUser();
    user.set("deleted_players", Dynamic::array());
    std::string token = getTestGuid(10, s);
    int id = databaseId(wrapAdd(s, 1));
    user.set("guid", getTestGuid(20, wrapAdd(s, 2)));
    if (online) {
        user.set("user_token", token);
        user.set("id", id);
    }
    for (int i = 0; i < playerCount; ++i)
        addPlayerToUser(user, createTestPlayer(online, savesPerPlayer, wrapAdd(s, 23 + 20 * static_cast<int64_t>(i))));
    return user;
}

Dynamic WebUtils::createTestPlayer(bool online, int saveCount, int32_t seed) {
    int32_t s = wrapAdd(seed, SEED_OFFSET);
    Dynamic player = createPlayer(getTestGuid(7, s), Dynamic());
    player.set("guid", getTestGuid(20, wrapAdd(s, 1)));
    int id = databaseId(wrapAdd(s, 2));
    int guardianshipId = databaseId(wrapAdd(s, 3));
    if (online) {
        player.set("id", id);
        player.set("main_guardianship_id", guardianshipId);
    }
    if (saveCount >= 1) {
        Dynamic saves = Dynamic::array();
        for (int j = 0; j < saveCount; ++j)
            saves.push(createTestSave(getTestGuid(3, wrapAdd(s, 4 + 2 * j)), online, wrapAdd(s, 5 + 2 * j)));
        player.set("saves", saves);
    }
    return player;
}

Dynamic WebUtils::createTestSave(const std::string& gameId, bool online, int32_t seed) {
    int32_t s = wrapAdd(seed, SEED_OFFSET);
    Dynamic save = Dynamic::object({{"progress", static_cast<int>(99.0 * qorkit::QORMath::srand(wrapAdd(s, 1)))},
                                    {"game_id", gameId},
                                    {"data_type_version", 1},
                                    {"gpc_data", getTestGuid(20, wrapAdd(s, 2))},
                                    {"raw_data", getTestGuid(20, s)}});
    if (online) save.set("id", databaseId(wrapAdd(s, 3)));
    return save;
}

WebUtils::SelfTestResult WebUtils::runTestCases(const LogFunction& log) {
    Runner r(log);
    userSync(r);
    uniqueNames(r);
    transferringPlayers(r);
    anonRenaming(r);
    playerUpdate(r);
    idSyncing(r);
    ::kqcore::net::addSaveToPlayer(r);
    playerSync(r);
    r.summary();
    return r.result;
}

void WebUtils::runTests() {
    runTestCases([](const std::string& line, uint32_t colour) { Log::info(line, colour); });
}

}  // namespace kqcore::net
