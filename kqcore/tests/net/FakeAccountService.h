// A fake of the account service for integration tests: an HTTP server on 127.0.0.1 (ephemeral port)
// that keeps users, players, saves, guardianships and deletion lists in memory, checks Bearer and
// Basic authorisation, applies the nested create/update/_destroy entries of the update calls and
// guardianship transfers, answers e-mail checks, password resets and player logins (by name, or by
// a player's token) from the accounts it holds,
// deletes players, serves the web login's account page (a sign-up or login form whose answer sends the
// browser to the game's callback scheme with the outcome and the token), and can be switched to
// answer a path badly.
#pragma once

#include "qorkit/runtime/Dynamic.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kqtest {

class FakeAccountService {
public:
    // Ways to answer one path badly. Stalled holds the answer until the path's failure is changed
    // or the service stops, then answers as usual.
    enum class Failure { None, EmptyBody, NotJson, JsonNull, ErrorWithPath, ErrorWithoutPath, Status500, Slow, Stalled };

    FakeAccountService();
    ~FakeAccountService();
    FakeAccountService(const FakeAccountService&) = delete;
    FakeAccountService& operator=(const FakeAccountService&) = delete;

    std::string baseUrl() const;

    // State set-up and inspection (any thread; the server runs on its own).
    qorkit::Dynamic addUser(const std::string& email, const std::string& password, int userType = 2);
    qorkit::Dynamic addPlayer(const std::string& userGuid, const std::string& name);
    qorkit::Dynamic addSave(const std::string& playerGuid, const std::string& gameId, int progress,
                            const std::string& rawData);
    void deletePlayer(const std::string& userGuid, const std::string& playerGuid);
    qorkit::Dynamic user(const std::string& guid) const;
    qorkit::Dynamic player(const std::string& guid) const;
    void setFailure(const std::string& path, Failure failure);
    void setAdminCredentials(const std::string& user, const std::string& password);
    std::vector<std::string> requestLog() const;
    // Every request as it arrived: method and target, headers, then the body.
    std::vector<std::string> rawRequests() const;
    // The body of the latest request to `path` (null when none came).
    qorkit::Dynamic lastBody(const std::string& path) const;
    // The answer of the configuration call.
    void setConfig(const qorkit::Dynamic& config);
    std::vector<qorkit::Dynamic> analyticsEvents() const;

private:
    struct Reply {
        int status;
        std::string body;
    };
    Reply _route(const httplib::Request& req, const std::string& method);
    void _accountPage(const httplib::Request& req, httplib::Response& res);
    qorkit::Dynamic _newUser(const qorkit::Dynamic& email, const qorkit::Dynamic& password, const qorkit::Dynamic& userType,
                             const qorkit::Dynamic& guid);
    Reply _applyUserUpdate(const qorkit::Dynamic& user, const qorkit::Dynamic& body);
    void _applyPlayerUpdate(const qorkit::Dynamic& player, const qorkit::Dynamic& change);
    qorkit::Dynamic _userForToken(const std::string& token) const;
    qorkit::Dynamic _userWithEmail(const std::string& email) const;
    qorkit::Dynamic _playerForToken(const std::string& token) const;
    qorkit::Dynamic _userView(const qorkit::Dynamic& user) const;
    qorkit::Dynamic _newSave(const qorkit::Dynamic& fields);
    int _nextId() { return _lastId += 7; }
    std::string _newToken();

    mutable std::mutex _mutex;
    std::condition_variable _failureChanged;
    bool _stopping = false;
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    int _lastId = 100;
    qorkit::Dynamic _users = qorkit::Dynamic::array();
    std::map<std::string, qorkit::Dynamic> _players;  // by guid
    std::map<std::string, Failure> _failures;
    std::string _adminUser = "admin", _adminPassword = "admin-password";
    std::vector<std::string> _log;
    std::vector<std::string> _raw;
    std::vector<qorkit::Dynamic> _events;
    std::map<std::string, qorkit::Dynamic> _bodies;  // by path
    std::string _config = R"({"versions":{"min_version":"1.0.0","recommended_version":"5.3.4",)"
                          R"("store_link":"https://store.example/kq123"},"analytics_url":[],"split_test_group":2,)"
                          R"("verbose_log_proportion":0})";
};

}  // namespace kqtest
