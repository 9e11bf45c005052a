/*
 * Answers HTTP calls on a loopback port from in-memory users and players, so a client can be
 * tested against predictable replies. The server's own threads enter through _route, or through
 * _accountPage for the web form, while the test thread uses the public methods; both sides take
 * _mutex, and the underscore helpers expect it to be held already. Dynamic is used as a shared
 * handle: one player record sits both in its user's players list and in _players, so a change
 * through either is seen in both. Adding or deleting a player must therefore touch both places.
 * Records handed to a test go through copyOf first.
 */
#include "FakeAccountService.h"

#include "qorkit/runtime/Base64.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/StringUtils.h"

#include <regex>
#include <stdexcept>

namespace kqtest {

using qorkit::Dynamic;

namespace {

// The round trip through JSON text builds a separate tree, so a test can read or change its result
// without sharing nodes with the server threads. Null and undefined are returned as they are.
Dynamic copyOf(const Dynamic& d) { return d.isNullOrUndefined() ? d : Dynamic::parseJson(d.toJson()); }

// Missing keys, null values and records that are not objects all read as "", and a number reads as
// its text. Callers can compare without checking types, but must rule out "" themselves where an
// absent value may not count as a match.
std::string field(const Dynamic& record, const char* key) {
    Dynamic v = record.isObject() ? record.get(key) : Dynamic();
    return v.isNullOrUndefined() ? "" : v.isString() ? v.asString() : v.toString();
}

// Both sides must be numbers, so two records that lack an id do not count as the same.
bool sameNumber(const Dynamic& a, const Dynamic& b) { return a.isNumber() && b.isNumber() && a.asFloat() == b.asFloat(); }

bool sameId(const Dynamic& record, const Dynamic& id) { return record.isObject() && sameNumber(record.get("id"), id); }

// Gives the position of the first record with this id, or -1, which callers must test before
// casting to an unsigned index.
int indexWithId(const Dynamic& list, const Dynamic& id) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (sameId(list[i], id)) return static_cast<int>(i);
    return -1;
}

// A fixed time keeps the answers identical from run to run.
const char* NOW = "2030-01-01T00:00:00.000Z";

// Only plain values are echoed into the account page and its redirect: nothing a page could run.
bool plain(const std::string& value, const char* pattern) { return std::regex_match(value, std::regex(pattern)); }

// Builds the form for both intents; only sign-up asks for names. Values go into the HTML
// unescaped, so _accountPage matches them against its patterns before calling this.
std::string accountPage(const httplib::Request& req, const std::string& notice) {
    const bool signUp = req.get_param_value("intent") == "signup";
    std::string hidden;
    // The form posts to /account without a query, so the parameters of the first request travel on
    // as hidden inputs and come back with the POST.
    for (const char* key : {"intent", "protocol", "user_type", "user_guid"})
        if (req.has_param(key)) hidden += std::string("<input type=hidden name=") + key + " value=\"" + req.get_param_value(key) + "\">";
    const std::string names = signUp ? "<label>First name <input name=first_name></label><label>Last name <input name=last_name></label>" : "";
    return std::string("<!doctype html><html><head><meta charset=utf-8><title>kq123 account</title><style>") +
           "body{font-family:sans-serif;background:#7E64AB;margin:0;padding:40px}"
           "form{background:#fff;border-radius:24px;padding:32px;max-width:520px;margin:auto}"
           "h1{color:#EF6596;margin-top:0}label{display:block;margin:14px 0;font-size:18px}"
           "input{display:block;width:100%;font-size:20px;padding:8px;box-sizing:border-box}"
           "button{background:#1A8DC8;color:#fff;border:0;border-radius:12px;font-size:22px;padding:12px 28px}"
           ".notice{color:#c00}</style></head><body><form method=post action=/account>" +
           "<h1>" + (signUp ? "Create your account" : "Log in to kq123") + "</h1>" +
           (notice.empty() ? "" : "<p class=notice>" + notice + "</p>") + hidden + names +
           "<label>E-mail <input name=email type=email></label><label>Password <input name=password type=password></label>"
           "<button type=submit>" + (signUp ? "Sign up" : "Log in") + "</button></form></body></html>";
}

}  // namespace

FakeAccountService::FakeAccountService() {
    // A handler is not told under which verb it was registered, so each one captures the verb and
    // passes it to _route.
    auto handler = [this](const std::string& method) {
        return [this, method](const httplib::Request& req, httplib::Response& res) {
            Reply r = _route(req, method);
            res.status = r.status;
            res.set_content(r.body, "application/json");
        };
    };
    auto page = [this](const httplib::Request& req, httplib::Response& res) { _accountPage(req, res); };
    // httplib tries handlers in the order they were registered, so /account has to come before the
    // catch-all ".*" patterns.
    _server.Get("/account", page);
    _server.Post("/account", page);
    _server.Get(".*", handler("GET"));
    _server.Post(".*", handler("POST"));
    _server.Put(".*", handler("PUT"));
    _server.Delete(".*", handler("DELETE"));
    // One request per connection: no idle keep-alive connection occupies a worker thread or delays
    // stop().
    _server.set_keep_alive_max_count(1);
    // Binding happens here rather than on the thread, so the port is known, and a failure can be
    // thrown, before any thread exists that would need joining.
    _port = _server.bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw std::runtime_error("FakeAccountService: cannot bind 127.0.0.1");
    // The constructor returns only once the server is running, so a test can call baseUrl() and
    // connect at once.
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The order matters. A request held by Failure::Stalled waits on _failureChanged, and the server
// thread cannot finish before its workers do; setting _stopping and waking them first lets join()
// return.
FakeAccountService::~FakeAccountService() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _failureChanged.notify_all();
    _server.stop();
    _thread.join();
}

std::string FakeAccountService::baseUrl() const { return "http://127.0.0.1:" + std::to_string(_port); }

// Tokens draw on the same counter as ids, so no two are alike within one service.
std::string FakeAccountService::_newToken() { return "token-" + std::to_string(_nextId()); }

// Braced initialisers run left to right, so the guid sees the _lastId that the id has just set. On
// a new service, where _lastId is 100, the first user gets id 107, guid "user-guid-107" and token
// "token-114". The caller may supply its own guid instead.
Dynamic FakeAccountService::_newUser(const Dynamic& email, const Dynamic& password, const Dynamic& userType, const Dynamic& guid) {
    Dynamic user = Dynamic::object({{"id", _nextId()},
                                    {"guid", guid.isNullOrUndefined() ? Dynamic("user-guid-" + std::to_string(_lastId)) : guid},
                                    {"email", email},
                                    {"password", password},
                                    {"user_token", _newToken()},
                                    {"user_type", userType},
                                    {"players", Dynamic::array()},
                                    {"groups", Dynamic::array()},
                                    {"deleted_players", Dynamic::array()}});
    _users.push(user);
    return user;
}

Dynamic FakeAccountService::addUser(const std::string& email, const std::string& password, int userType) {
    std::lock_guard lock(_mutex);
    return copyOf(_userView(_newUser(email, password, userType, Dynamic())));
}

// Throws for an unknown user, so a mistake in a test's set-up shows at once. After a first user
// has used 107 and 114, the player gets id 121, guid "player-guid-121" and guardianship id 128.
Dynamic FakeAccountService::addPlayer(const std::string& userGuid, const std::string& name) {
    std::lock_guard lock(_mutex);
    for (std::size_t i = 0; i < _users.size(); ++i) {
        Dynamic user = _users[i];
        if (field(user, "guid") != userGuid) continue;
        Dynamic player = Dynamic::object({{"id", _nextId()},
                                          {"guid", "player-guid-" + std::to_string(_lastId)},
                                          {"name", name},
                                          {"main_guardian_guid", userGuid},
                                          {"main_guardianship_id", _nextId()},
                                          {"player_token", nullptr},
                                          {"updated_at", NOW},
                                          {"last_played_at", nullptr},
                                          {"saves", Dynamic::array()}});
        // The same record is put in both places, not a copy; later updates found by guid thus
        // appear in the user's list too.
        user.get("players").push(player);
        _players[field(player, "guid")] = player;
        return copyOf(player);
    }
    throw std::runtime_error("FakeAccountService: no user " + userGuid);
}

// Works on a copy, so the request body kept for lastBody stays as it arrived. The id and time are
// set after copying and replace any the client sent; fields that are not an object give a save
// with just those two.
Dynamic FakeAccountService::_newSave(const Dynamic& fields) {
    Dynamic save = fields.isObject() ? fields.shallowCopy() : Dynamic::object();
    save.set("id", _nextId());
    save.set("last_played_at", NOW);
    return save;
}

Dynamic FakeAccountService::addSave(const std::string& playerGuid, const std::string& gameId, int progress,
                                    const std::string& rawData) {
    std::lock_guard lock(_mutex);
    Dynamic save = _newSave(Dynamic::object(
        {{"game_id", gameId}, {"progress", progress}, {"raw_data", rawData}, {"data_type_version", 1}}));
    // map::at throws std::out_of_range when the player is unknown.
    _players.at(playerGuid).get("saves").push(save);
    return copyOf(save);
}

// Plays a deletion made elsewhere, without a request: the player leaves the user's list and the
// guid map, and its id joins deleted_players. An unknown user or player changes nothing.
void FakeAccountService::deletePlayer(const std::string& userGuid, const std::string& playerGuid) {
    std::lock_guard lock(_mutex);
    for (std::size_t i = 0; i < _users.size(); ++i) {
        Dynamic user = _users[i];
        if (field(user, "guid") != userGuid) continue;
        Dynamic players = user.get("players");
        for (std::size_t p = 0; p < players.size(); ++p) {
            if (field(players[p], "guid") != playerGuid) continue;
            // The id is read from the list entry, so this must come before removeAt.
            user.get("deleted_players").push(Dynamic::object({{"deleted_at", NOW}, {"id", players[p].get("id")}}));
            players.removeAt(p);
            _players.erase(playerGuid);
            return;
        }
    }
}

// Gives the view without the password, or an empty Dynamic for an unknown guid.
Dynamic FakeAccountService::user(const std::string& guid) const {
    std::lock_guard lock(_mutex);
    for (std::size_t i = 0; i < _users.size(); ++i)
        if (field(_users[i], "guid") == guid) return copyOf(_userView(_users[i]));
    return Dynamic();
}

Dynamic FakeAccountService::player(const std::string& guid) const {
    std::lock_guard lock(_mutex);
    auto it = _players.find(guid);
    return it == _players.end() ? Dynamic() : copyOf(it->second);
}

// The path is compared with the request's path without its query. Waking the waiters lets a
// stalled request look again at its entry; this happens after the lock is released, since they
// need the mutex to go on.
void FakeAccountService::setFailure(const std::string& path, Failure failure) {
    {
        std::lock_guard lock(_mutex);
        _failures[path] = failure;
    }
    _failureChanged.notify_all();
}

void FakeAccountService::setAdminCredentials(const std::string& user, const std::string& password) {
    std::lock_guard lock(_mutex);
    _adminUser = user;
    _adminPassword = password;
}

std::vector<std::string> FakeAccountService::requestLog() const {
    std::lock_guard lock(_mutex);
    return _log;
}

std::vector<std::string> FakeAccountService::rawRequests() const {
    std::lock_guard lock(_mutex);
    return _raw;
}

Dynamic FakeAccountService::lastBody(const std::string& path) const {
    std::lock_guard lock(_mutex);
    auto it = _bodies.find(path);
    return it == _bodies.end() ? Dynamic() : copyOf(it->second);
}

void FakeAccountService::setConfig(const Dynamic& config) {
    std::lock_guard lock(_mutex);
    // Kept as text, so the configuration call returns exactly this and later changes to the
    // caller's object have no effect.
    _config = config.toJson();
}

std::vector<Dynamic> FakeAccountService::analyticsEvents() const {
    std::lock_guard lock(_mutex);
    return _events;
}

// What the service shows of a user: everything but the password.
Dynamic FakeAccountService::_userView(const Dynamic& user) const {
    // The copy is shallow: removing the password leaves the stored user intact, but nested lists
    // are still shared. Callers turn the view into JSON or pass it through copyOf while they hold
    // the lock.
    Dynamic view = user.shallowCopy();
    view.remove("password");
    return view;
}

// An empty token matches nobody, so a request without a Bearer header has no caller.
Dynamic FakeAccountService::_userForToken(const std::string& token) const {
    for (std::size_t i = 0; i < _users.size(); ++i)
        if (!token.empty() && field(_users[i], "user_token") == token) return _users[i];
    return Dynamic();
}

// A player that has not logged in has a null player_token, which field() reads as "". Without the
// check for an empty token, a request with no token would pass as that player.
Dynamic FakeAccountService::_playerForToken(const std::string& token) const {
    for (const auto& [guid, player] : _players)
        if (!token.empty() && field(player, "player_token") == token) return player;
    return Dynamic();
}

// Changes the stored record in place through the handle. Keys absent from the change are left
// alone, and updated_at moves only when a name is given.
void FakeAccountService::_applyPlayerUpdate(const Dynamic& player, const Dynamic& change) {
    for (const char* key : {"name", "current_game_id"})
        if (change.has(key)) player.set(key, change.get(key));
    if (change.has("name")) player.set("updated_at", NOW);
    Dynamic entries = change.get("saves");
    Dynamic saves = player.get("saves");
    // The array test sits in the loop condition, so a change without saves skips the loop.
    for (std::size_t i = 0; entries.isArray() && i < entries.size(); ++i) {
        Dynamic entry = entries[i];
        // Without a numeric id the entry is a new save: {"game_id":"a","progress":3} is added with
        // a fresh id. With a known id, {"id":142,"progress":5} overwrites just those keys, and
        // adding "_destroy":true removes the save. An unknown id is skipped.
        if (!entry.get("id").isNumber()) {
            saves.push(_newSave(entry));
            continue;
        }
        int at = indexWithId(saves, entry.get("id"));
        if (at < 0) continue;
        if (entry.get("_destroy").isBool() && entry.get("_destroy").asBool()) {
            saves.removeAt(static_cast<std::size_t>(at));
            continue;
        }
        for (const auto& [key, value] : entry.asObject()) saves[at].set(key, value);
    }
}

// An empty address finds nobody, so accounts without an e-mail are not mistaken for one another.
Dynamic FakeAccountService::_userWithEmail(const std::string& email) const {
    for (std::size_t i = 0; i < _users.size(); ++i)
        if (!email.empty() && field(_users[i], "email") == email) return _users[i];
    return Dynamic();
}

FakeAccountService::Reply FakeAccountService::_applyUserUpdate(const Dynamic& user, const Dynamic& body) {
    Dynamic entries = body.get("user").get("players");
    // Checked before anything is written, so a body without a players list is refused with the
    // user unchanged.
    if (!entries.isArray()) return {422, R"({"errors":[{"detail":"no players"}]})"};
    // An anonymous account becomes a real one by giving it an address and a password.
    for (const char* key : {"email", "password", "user_type", "marketing_opt_in"})
        if (body.get("user").has(key)) user.set(key, body.get("user").get(key));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Dynamic entry = entries[i];
        Dynamic players = user.get("players");
        // As with saves, an entry without a numeric id creates a player, here under the guid and
        // name the client chose.
        if (!entry.get("id").isNumber()) {
            Dynamic player = Dynamic::object({{"id", _nextId()},
                                              {"guid", entry.get("guid")},
                                              {"name", entry.get("name")},
                                              {"main_guardian_guid", user.get("guid")},
                                              {"main_guardianship_id", _nextId()},
                                              {"player_token", nullptr},
                                              {"updated_at", NOW},
                                              {"saves", Dynamic::array()}});
            if (entry.has("current_game_id")) player.set("current_game_id", entry.get("current_game_id"));
            // Only the saves are passed on, since the name is already set; each one without an id
            // gets its own through _newSave.
            _applyPlayerUpdate(player, Dynamic::object({{"saves", entry.get("saves")}}));
            players.push(player);
            _players[field(player, "guid")] = player;
            continue;
        }
        // Looks only among this user's own players, so an id belonging to someone else is ignored.
        if (entry.get("_destroy").isBool() && entry.get("_destroy").asBool()) {
            int at = indexWithId(players, entry.get("id"));
            if (at < 0) continue;
            // The guid is read from the list entry, so the map entry has to go before removeAt.
            _players.erase(field(players[at], "guid"));
            user.get("deleted_players").push(Dynamic::object({{"deleted_at", NOW}, {"id", entry.get("id")}}));
            players.removeAt(static_cast<std::size_t>(at));
            continue;
        }
        if (entry.has("guardianships")) {
            // Searched among all players, not just this user's, because a player handed over
            // earlier may be in another list by now.
            Dynamic moving;
            for (const auto& [guid, p] : _players)
                if (sameId(p, entry.get("id"))) moving = p;
            if (!moving.isObject()) continue;
            Dynamic guardianships = entry.get("guardianships");
            // Applied in order, so the entry ending the old guardianship must come first. For a
            // player whose main guardianship is 128, {"id":128,"_destroy":true} takes it out of
            // the lists, then {"user_token":...} adds it to the receiver under a new id. The other
            // way round, 128 would no longer match and the player would stay in both lists.
            for (std::size_t g = 0; g < guardianships.size(); ++g) {
                Dynamic gs = guardianships[g];
                if (gs.get("_destroy").isBool()) {
                    // Ending the main guardianship takes the player away from its guardian.
                    if (!sameNumber(gs.get("id"), moving.get("main_guardianship_id"))) continue;
                    for (std::size_t u = 0; u < _users.size(); ++u) {
                        Dynamic list = _users[u].get("players");
                        int index = indexWithId(list, entry.get("id"));
                        if (index >= 0) list.removeAt(static_cast<std::size_t>(index));
                    }
                } else {
                    // The new guardian is named by its user_token, not by guid or e-mail.
                    Dynamic receiver = _userForToken(field(gs, "user_token"));
                    if (!receiver.isObject()) return {422, R"({"errors":[{"detail":"unknown guardian"}]})"};
                    receiver.get("players").push(moving);
                    moving.set("main_guardian_guid", receiver.get("guid"));
                    moving.set("main_guardianship_id", _nextId());
                }
            }
            continue;
        }
        // A plain update reaches only players in this user's list; other ids are skipped.
        int at = indexWithId(players, entry.get("id"));
        if (at >= 0) _applyPlayerUpdate(players[at], entry);
    }
    return {200, Dynamic::object({{"data", _userView(user)}}).toJson()};
}

FakeAccountService::Reply FakeAccountService::_route(const httplib::Request& req, const std::string& httpMethod) {
    // Held for the whole request, so requests run one at a time. It is a unique_lock because the
    // Slow and Stalled cases must let go of it while they wait.
    std::unique_lock lock(_mutex);
    // A client may tunnel a verb through another one: a POST with this header set to PUT is logged
    // and handled as PUT.
    std::string override = req.get_header_value("X-Http-Method-Override");
    std::string method = override.empty() ? httpMethod : override;
    // Logged before the failure switch, so a test also sees the requests that were answered badly.
    _log.push_back(method + " " + req.path);
    // The raw record uses the target, which includes the query; the log above has the path alone.
    std::string raw = method + " " + req.target + "\n";
    for (const auto& [name, value] : req.headers) raw += name + ": " + value + "\n";
    _raw.push_back(raw + "\n" + req.body);

    auto failure = _failures.find(req.path);
    if (failure != _failures.end()) {
        switch (failure->second) {
            case Failure::None: break;
            case Failure::EmptyBody: return {200, ""};
            case Failure::NotJson: return {200, "<html>oops</html>"};
            case Failure::JsonNull: return {200, "null"};
            case Failure::ErrorWithPath:
                return {422, Dynamic::object({{"request_path", req.path},
                                              {"errors", Dynamic::array({Dynamic::object({{"detail", "refused"}})})}})
                                 .toJson()};
            case Failure::ErrorWithoutPath: return {422, R"({"errors":[{"detail":"refused"}]})"};
            case Failure::Status500: return {500, "server error"};
            case Failure::Slow:
                // Released during the sleep so other requests and the test thread can go on;
                // afterwards the request is answered as usual.
                lock.unlock();
                std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                lock.lock();
                break;
            case Failure::Stalled:
                // The wait frees the mutex, which lets setFailure and the destructor in. The
                // predicate reads the map afresh each time, so any other value for this path ends
                // the stall.
                _failureChanged.wait(lock, [&] { return _stopping || _failures[req.path] != Failure::Stalled; });
                break;
        }
    }

    Dynamic body;
    if (!req.body.empty()) {
        try {
            body = Dynamic::parseJson(req.body);
        } catch (const qorkit::Error&) {
            // Returned before _bodies is written, so lastBody keeps the previous body that could
            // be parsed.
            return {400, R"({"errors":[{"detail":"body is not JSON"}]})"};
        }
    }
    std::string auth = req.get_header_value("Authorization");
    // Another scheme, such as Basic, leaves the token empty, which matches no user and no player.
    std::string bearer = qorkit::StringUtils::startsWith(auth, "Bearer ") ? auth.substr(7) : "";
    Dynamic caller = _userForToken(bearer);
    Dynamic callingPlayer = _playerForToken(bearer);
    // Either kind of token counts here; calls that need a user or a player in particular test
    // caller or callingPlayer instead.
    bool authorised = caller.isObject() || callingPlayer.isObject();
    const Reply unauthorised{401, R"({"errors":[{"detail":"Token invalid"}]})"};
    std::vector<std::string> parts = qorkit::StringUtils::split(req.path, "/");  // "", "api", ...
    // Gives "" past the end, so at(5).empty() means the path stops at the resource. For
    // /api/v2/app/users/login, at(3) is "app", at(4) "users" and at(5) "login".
    auto at = [&](std::size_t i) { return i < parts.size() ? parts[i] : std::string(); };

    // Handled before _bodies is written: event bodies are collected in order for analyticsEvents
    // and do not show in lastBody.
    if (req.path == "/events-log-v2") {
        _events.push_back(body);
        return {200, "{}"};
    }
    _bodies[req.path] = body;
    if (req.path == "/api/v2/app/config") return {200, _config};
    if (at(1) == "api" && at(2) == "admin") {
        // The whole header is compared with the one these credentials would produce, so there is
        // no decoding step.
        std::string expected = "Basic " + qorkit::Base64::encode(_adminUser + ":" + _adminPassword);
        if (auth != expected) return unauthorised;
        return {200, Dynamic::object({{"key", at(4)}, {"value", req.get_param_value("value")}}).toJson()};
    }
    // These paths have no version part, so "app" is the second segment here and the third in the
    // calls below.
    if (at(1) == "api" && at(2) == "app" && at(3) == "players") {  // the older interface: no authorisation
        auto player = _players.find(at(4));
        if (player == _players.end()) return {404, R"({"errors":[{"detail":"no such player"}]})"};
        // The older interface hands out the player's token, making one for a player that has none.
        if (field(player->second, "player_token").empty()) player->second.set("player_token", _newToken());
        return {200, Dynamic::object({{"player", player->second}}).toJson()};
    }
    if (at(3) != "app") return {404, "{}"};
    std::string resource = at(4);

    if (resource == "users") {
        if (at(5) == "login") {
            for (std::size_t i = 0; i < _users.size(); ++i) {
                Dynamic u = _users[i];
                if (field(u, "email") == field(body.get("user"), "email") &&
                    field(u, "password") == field(body.get("user"), "password"))
                    return {200, _userView(u).toJson()};
            }
            return {401, R"({"errors":[{"detail":"Invalid email or password"}]})"};
        }
        // Finds the user by token alone, so a player's token is refused here.
        if (at(5) == "auto_login") return caller.isObject() ? Reply{200, _userView(caller).toJson()} : unauthorised;
        if (at(5) == "email_check") {
            const std::string email = field(body, "email");
            const std::size_t atSign = email.find('@');
            const bool wellFormed = atSign != std::string::npos && atSign > 0 && email.find('.', atSign) != std::string::npos;
            return {200, Dynamic::object({{"data", Dynamic::object({{"is_email_taken", _userWithEmail(email).isObject()},
                                                                    {"is_email_format_valid", wellFormed}})}})
                             .toJson()};
        }
        if (at(5) == "reset_password") {
            if (_userWithEmail(field(body.get("user"), "email")).isObject()) return {200, ""};
            return {404, R"({"errors":[{"detail":"no such email"}]})"};
        }
        // Needs no token, since the reply is where a new user first receives one.
        if (at(5).empty() && method == "POST") {
            Dynamic fields = body.get("user");
            Dynamic u = _newUser(fields.get("email"), fields.get("password"), fields.get("user_type"), fields.get("guid"));
            return {200, _userView(u).toJson()};
        }
        if (at(5).empty() && method == "DELETE") return caller.isObject() ? Reply{200, ""} : unauthorised;
        // Placed after sign-up, login and the e-mail calls, which must work without a token. A
        // missing or unknown token gives 401, another user's guid 403.
        if (!caller.isObject()) return unauthorised;
        if (field(caller, "guid") != at(5)) return {403, R"({"errors":[{"detail":"not your user"}]})"};
        return {200, _userView(caller).toJson()};
    }
    if (resource == "user_update") {
        if (!caller.isObject()) return unauthorised;
        return _applyUserUpdate(caller, body);
    }
    if (resource == "guardianships") return authorised ? Reply{200, R"({"player":{}})"} : unauthorised;
    // Stands before the general token check because this call hands the token out. Players are
    // tried in guid order and the first with the name wins; each login replaces the player's
    // earlier token.
    if (resource == "players" && at(5) == "login") {
        for (auto& [guid, p] : _players) {
            if (field(p, "name") == field(body.get("player"), "player_name")) {
                p.set("player_token", _newToken());
                return {200, p.toJson()};
            }
        }
        return {401, R"({"errors":[{"detail":"Invalid player"}]})"};
    }
    if (resource == "players" && at(5) == "auto_login")
        return callingPlayer.isObject() ? Reply{200, callingPlayer.toJson()} : unauthorised;
    // The calls below accept a user's or a player's token.
    if (!authorised) return unauthorised;
    if (resource == "players" && at(5).empty()) {
        Dynamic fields = body.get("player");
        Dynamic p = Dynamic::object({{"id", _nextId()}, {"guid", fields.get("guid")}, {"name", fields.get("name")},
                                     {"saves", Dynamic::array()}});
        // With a player's token there is no user list to join, so the new player is then found
        // only by guid.
        if (caller.isObject()) caller.get("players").push(p);
        _players[field(p, "guid")] = p;
        return {200, p.toJson()};
    }
    // The iterator is kept for the erase in the DELETE branch, while p is a handle to the same
    // record.
    auto player = _players.find(at(5));
    if (player == _players.end()) return {404, R"({"errors":[{"detail":"no such player"}]})"};
    Dynamic p = player->second;
    // Makes the same change as PUT on the player, but answers with the record under "data", where
    // PUT answers with an empty body.
    if (resource == "player_update") {
        _applyPlayerUpdate(p, body.get("player"));
        return {200, Dynamic::object({{"data", p}}).toJson()};
    }
    if (at(6) == "saves") {
        Dynamic saves = p.get("saves");
        if (method == "POST" && at(7).empty()) {
            Dynamic save = _newSave(body.get("save"));
            saves.push(save);
            return {200, save.toJson()};
        }
        for (std::size_t i = 0; i < saves.size(); ++i) {
            // An existing save is addressed by its game, not its id, as in
            // .../players/<guid>/saves/<game_id>; the first match answers. PUT merges the sent
            // keys but keeps the stored id, and other methods return the save as it is.
            if (field(saves[i], "game_id") != at(7)) continue;
            if (method == "PUT")
                for (const auto& [key, value] : body.get("save").asObject())
                    if (key != "id") saves[i].set(key, value);
            return {200, saves[i].toJson()};
        }
        return {404, R"({"errors":[{"detail":"no such save"}]})"};
    }
    if (method == "GET") return {200, p.toJson()};
    if (method == "PUT") {
        _applyPlayerUpdate(p, body.get("player"));
        return {200, ""};
    }
    if (method == "DELETE") {
        // The record does not say which lists hold it, so every user is searched, and those that
        // had the player get a deletion entry.
        for (std::size_t u = 0; u < _users.size(); ++u) {
            Dynamic list = _users[u].get("players");
            int index = indexWithId(list, p.get("id"));
            if (index < 0) continue;
            list.removeAt(static_cast<std::size_t>(index));
            _users[u].get("deleted_players").push(Dynamic::object({{"deleted_at", NOW}, {"id", p.get("id")}}));
        }
        _players.erase(player);
        return {200, ""};
    }
    return {404, "{}"};
}

// Does not pass through _route, so it takes the lock itself; setFailure and rawRequests do not
// cover this page, only the request log does.
void FakeAccountService::_accountPage(const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(_mutex);
    _log.push_back(req.method + " " + req.path);
    const std::string intent = req.get_param_value("intent"), protocol = req.get_param_value("protocol");
    const std::string userType = req.get_param_value("user_type"), guid = req.get_param_value("user_guid");
    // Runs for GET and POST alike, as the hidden inputs come back from the browser. The protocol
    // is required, while an empty user_type or guid matches its pattern. At most two digits means
    // std::stoi below gets a number it can convert.
    if ((intent != "login" && intent != "signup") || !plain(protocol, "kwq[a-z0-9]{0,16}") || !plain(userType, "[0-9]{0,2}") ||
        !plain(guid, "[A-Za-z0-9-]{0,64}")) {
        res.status = 400;
        res.set_content("unknown account page", "text/plain");
        return;
    }
    if (req.method == "GET") {
        res.set_content(accountPage(req, ""), "text/html");
        return;
    }
    const std::string email = req.get_param_value("email"), password = req.get_param_value("password");
    Dynamic user = _userWithEmail(email);
    std::string outcome = "logged_in_user";
    // A failed login shows the form again with the notice and the same hidden inputs, so the user
    // can retry without starting over.
    if (intent == "login" && (!user.isObject() || field(user, "password") != password)) {
        res.set_content(accountPage(req, "Wrong e-mail or password."), "text/html");
        return;
    }
    if (intent == "signup") {
        if (user.isObject() || email.empty() || password.empty()) {
            res.set_content(accountPage(req, user.isObject() ? "That e-mail has an account." : "Fill in every field."), "text/html");
            return;
        }
        // Without a user_type the new account gets type 2; an empty guid is passed as an empty
        // Dynamic so that _newUser makes one.
        user = _newUser(email, password, userType.empty() ? 2 : std::stoi(userType), guid.empty() ? Dynamic() : Dynamic(guid));
        outcome = "confirmed_email";
    }
    // 303 tells the browser to follow with a GET instead of repeating the form's POST.
    res.status = 303;
    res.set_header("Location", protocol + "://auth?intent=" + outcome + "&user_token=" + field(user, "user_token"));
}

}  // namespace kqtest
