// The account service's REST client. Every call sends one request with a JSON body (through the
// HTTP request object) and reports once, to its success or its error callback. Each call exists as
// an instance operation (base URL, token, URL arguments and analytics from the instance) and as a
// static `api...` form taking them explicitly; the static forms never store a token.
#pragma once

#include "kqcore/session/Http.h"
#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

#include <functional>
#include <optional>
#include <string>

namespace kqcore::net {

class Analytics;

class WebApi2 : public qorkit::RefCounted {
public:
    using Dynamic = qorkit::Dynamic;
    using Request = qorkit::Ref<session::Http>;
    using OnSuccess = std::function<void(const Dynamic& result)>;
    // The HTTP status (0: no answer arrived; 600: a successful answer that was not the record the
    // call expects, or a redirect away from the service, which is not followed) and
    // the error, a text or (with FLAG_JSON_ERROR) a parsed record.
    using OnError = std::function<void(int status, const Dynamic& error)>;
    using Text = std::optional<std::string>;

    // Request flags.
    static constexpr int FLAG_RAW_TEXT = 1;    // hand a successful answer over as text, unparsed
    static constexpr int FLAG_BASIC_AUTH = 2;  // "Basic " instead of "Bearer " in Authorization
    static constexpr int FLAG_JSON_ERROR = 4;  // parse a failed answer's body as JSON when it parses
    // What a successful answer must hold (beyond being a well-formed record), else it is error 600.
    static constexpr int FLAG_USER_ANSWER = 8;     // a user with its "user_token"
    static constexpr int FLAG_USER_IN_DATA = 16;   // a user with its "user_token" under "data"
    static constexpr int FLAG_PLAYER_ANSWER = 32;  // a player with its "player_token"
    static constexpr int FLAG_PLAYER_RECORD = 64;  // a player record: its "guid", a text "name"
    static constexpr int FLAG_SAVE_RECORD = 128;   // a save record: its "game_id", fields of their kinds

    static constexpr const char* PRODUCTION_URL = "https://accounts.kq123.app";
    static constexpr const char* STAGING_URL = "https://staging.accounts.kq123.app";
    static constexpr const char* DEVELOPMENT_URL = "http://localhost:3000";

    // The configuration record: "baseURL", "appId", "token", "platformId", "urlArgs". A base address
    // over plain HTTP is taken only for this machine (a local development server); any other plain
    // HTTP address (schemes read without case, an address without a scheme counting as plain HTTP)
    // is replaced by the production address, so tokens never travel unencrypted.
    explicit WebApi2(const Dynamic& config);
    static bool isAllowedBaseUrl(const std::string& url);

    bool get_loggedIn() const { return token.has_value(); }
    static std::string getPlatformId() { return "ios"; }

    static Request request(const std::string& baseUrl, const std::string& path, const Text& token, const Dynamic& body,
                           const Dynamic& urlArgs, OnSuccess onSuccess, OnError onError, const Text& method,
                           int flags, Analytics* analytics);
    static void tryCompleteRequest(const std::string& path, int status, const Text& stored, const Text& received,
                                   const OnSuccess& onSuccess, const OnError& onError, int flags, Analytics* analytics);

    // Users.
    Request userCreate(const Text& email, const Text& password, const Text& firstName, const Text& lastName,
                       int userType, const Text& guid, bool marketingOptIn, const Dynamic& options, OnSuccess onSuccess,
                       OnError onError);
    Request userUpdate(const Dynamic& body, OnSuccess onSuccess, OnError onError);
    Request userLogin(const Text& email, const Text& password, OnSuccess onSuccess, OnError onError);
    Request userAutoLogin(OnSuccess onSuccess, OnError onError);
    Request userGet(const std::string& userId, OnSuccess onSuccess, OnError onError);
    Request userResetPassword(const Text& email, OnSuccess onSuccess, OnError onError);
    Request userEmailCheck(const Text& email, OnSuccess onSuccess, OnError onError);
    Request userDelete(const Text& password, OnSuccess onSuccess, OnError onError);
    static Request apiUserCreate(const std::string& baseUrl, const Dynamic& body, const Dynamic& urlArgs,
                                 OnSuccess onSuccess, OnError onError, Analytics* analytics);
    static Request apiUserUpdate(const std::string& baseUrl, const Text& token, const Dynamic& body,
                                 const Dynamic& urlArgs, OnSuccess onSuccess, OnError onError, Analytics* analytics);
    static Request apiUserLogin(const std::string& baseUrl, const Dynamic& body, const Dynamic& urlArgs,
                                OnSuccess onSuccess, OnError onError, Analytics* analytics);
    static Request apiUserAutoLogin(const std::string& baseUrl, const Text& token, const Dynamic& urlArgs,
                                    OnSuccess onSuccess, OnError onError, Analytics* analytics);
    static Request apiUserGet(const std::string& baseUrl, const Text& token, const std::string& userId,
                              const Dynamic& urlArgs, OnSuccess onSuccess, OnError onError, Analytics* analytics);
    static Request apiUserResetPassword(const std::string& baseUrl, const Dynamic& body, const Dynamic& urlArgs,
                                        OnSuccess onSuccess, OnError onError, Analytics* analytics);
    static Request apiUserEmailCheck(const std::string& baseUrl, const Text& email, const Dynamic& urlArgs,
                                     OnSuccess onSuccess, OnError onError, Analytics* analytics);
    static Request apiUserDelete(const std::string& baseUrl, const Text& token, const Dynamic& body,
                                 const Dynamic& urlArgs, OnSuccess onSuccess, OnError onError, Analytics* analytics);

    // Players, guardianships and saves.
    Request playerLogin(const Text& name, const Text& password, int classCode, OnSuccess onSuccess, OnError onError);
    Request playerAutoLogin(const Text& playerToken, OnSuccess onSuccess, OnError onError);
    Request playerGet(const std::string& playerId, OnSuccess onSuccess, OnError onError);
    Request playerCreate(const Text& name, const Text& guid, const Text& currentGameId, OnSuccess onSuccess,
                         OnError onError);
    Request playerUpdateUpdate(const std::string& playerId, const Dynamic& body, OnSuccess onSuccess, OnError onError);
    Request playerUpdate(const std::string& playerId, const Text& name, const Text& currentGameId, OnSuccess onSuccess,
                         OnError onError);
    Request playerDelete(const std::string& playerId, OnSuccess onSuccess, OnError onError);
    Request guardianshipCreate(const Text& name, const Text& password, int classCode, OnSuccess onSuccess,
                               OnError onError);
    Request saveCreate(const std::string& playerId, const Dynamic& save, OnSuccess onSuccess, OnError onError);
    Request saveUpdate(const std::string& playerId, const std::string& saveId, const Dynamic& save,
                       OnSuccess onSuccess, OnError onError);
    Request saveGet(const std::string& playerId, const std::string& saveId, OnSuccess onSuccess, OnError onError);
    static Request apiPlayerLogin(const std::string& baseUrl, const Dynamic& body, const Dynamic& urlArgs,
                                  OnSuccess onSuccess, OnError onError, Analytics* analytics);
    static Request apiPlayerAutoLogin(const std::string& baseUrl, const Text& token, const Dynamic& urlArgs,
                                      OnSuccess onSuccess, OnError onError, Analytics* analytics);
    static Request apiPlayerGet(const std::string& baseUrl, const Text& token, const std::string& playerId,
                                const Dynamic& urlArgs, OnSuccess onSuccess, OnError onError, Analytics* analytics);
    static Request apiPlayerCreate(const std::string& baseUrl, const Text& token, const Dynamic& body,
                                   const Dynamic& urlArgs, OnSuccess onSuccess, OnError onError, Analytics* analytics);
    static Request apiPlayerUpdateUpdate(const std::string& baseUrl, const Text& token, const std::string& playerId,
                                         const Dynamic& body, const Dynamic& urlArgs, OnSuccess onSuccess,
                                         OnError onError, Analytics* analytics);
    static Request apiPlayerUpdate(const std::string& baseUrl, const Text& token, const std::string& playerId,
                                   const Dynamic& body, const Dynamic& urlArgs, OnSuccess onSuccess, OnError onError,
                                   Analytics* analytics);
    static Request apiPlayerDelete(const std::string& baseUrl, const Text& token, const std::string& playerId,
                                   const Dynamic& urlArgs, OnSuccess onSuccess, OnError onError, Analytics* analytics);
    static Request apiGuardianshipCreate(const std::string& baseUrl, const Text& token, const Dynamic& body,
                                         const Dynamic& urlArgs, OnSuccess onSuccess, OnError onError,
                                         Analytics* analytics);
    static Request apiSaveCreate(const std::string& baseUrl, const Text& token, const std::string& playerId,
                                 const Dynamic& body, const Dynamic& urlArgs, OnSuccess onSuccess, OnError onError,
                                 Analytics* analytics);
    static Request apiSaveUpdate(const std::string& baseUrl, const Text& token, const std::string& playerId,
                                 const std::string& saveId, const Dynamic& body, const Dynamic& urlArgs,
                                 OnSuccess onSuccess, OnError onError, Analytics* analytics);
    static Request apiSaveGet(const std::string& baseUrl, const Text& token, const std::string& playerId,
                              const std::string& saveId, const Dynamic& urlArgs, OnSuccess onSuccess, OnError onError,
                              Analytics* analytics);

    // Configuration, admin settings and the older player calls.
    Request configGet(const Text& productId, const Text& appVersion, const Text& identifier, OnSuccess onSuccess,
                      OnError onError);
    Request settingGet(const std::string& key, const Text& user, const Text& password, OnSuccess onSuccess,
                       OnError onError);
    Request settingUpdate(const std::string& key, const Dynamic& value, const Text& user, const Text& password,
                          OnSuccess onSuccess, OnError onError);
    Request playerGetV1(const std::string& playerId, OnSuccess onSuccess, OnError onError);
    Request saveUpdateV1(const std::string& playerId, const std::string& saveId, const Dynamic& save,
                         OnSuccess onSuccess, OnError onError);
    static Request apiConfigGet(const std::string& baseUrl, const Dynamic& body, const Dynamic& urlArgs,
                                OnSuccess onSuccess, OnError onError, Analytics* analytics);
    static Request apiSettingGet(const std::string& baseUrl, const std::string& key, const Text& user,
                                 const Text& password, const Dynamic& urlArgs, OnSuccess onSuccess, OnError onError,
                                 Analytics* analytics);
    static Request apiSettingUpdate(const std::string& baseUrl, const std::string& key, const Dynamic& value,
                                    const Text& user, const Text& password, const Dynamic& urlArgs,
                                    OnSuccess onSuccess, OnError onError, Analytics* analytics);
    static Request apiPlayerGetV1(const std::string& baseUrl, const std::string& playerId, const Dynamic& urlArgs,
                                  OnSuccess onSuccess, OnError onError, Analytics* analytics);
    static Request apiSaveUpdateV1(const std::string& baseUrl, const std::string& playerId, const std::string& saveId,
                                   const Dynamic& body, const Dynamic& urlArgs, OnSuccess onSuccess, OnError onError,
                                   Analytics* analytics);
    static Text getConfigIdentifierForSplitTestGroup(int group);
    static std::string getBasicAuthenticationToken(const Text& user, const Text& password);

    std::string baseUrl;
    Text appId;
    Text token;
    Text platformId;
    Dynamic urlArgs;
    qorkit::Ref<Analytics> analytics;

private:
    // Wraps a success callback so that the instance keeps the answer's token field first.
    OnSuccess _storingToken(const char* key, OnSuccess onSuccess);
};

}  // namespace kqcore::net
