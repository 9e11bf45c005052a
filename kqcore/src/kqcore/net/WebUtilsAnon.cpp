// Anonymous users: the account an installation gets when nobody has signed in, so that its progress
// is kept on the service too. A new account's password is derived from the installation's secret;
// the accounts the older program made keep the password it derived from the app id. Passwords are
// never stored or logged.
#include "kqcore/net/Analytics.h"
#include "kqcore/net/RecordValue.h"
#include "kqcore/net/WebApi2.h"
#include "kqcore/net/WebUtils.h"
#include "kqcore/net/WebUtilsLog.h"

namespace kqcore::net {

using qorkit::Dynamic;
using V = RecordValue;

namespace {

constexpr int ANONYMOUS_USER_TYPE = 5;

using detail::say;

}  // namespace

void WebUtils::createAnonUser(const Client& client, const std::string& appId, const std::string& secret,
                              const std::optional<std::string>& guid, ResultCallback onSuccess, ErrorCallback onError,
                              LogFunction log) {
    std::string email = getEmailForAnonymousUserWithAppID(appId);
    say(log, "[ANON] Creating user: " + email);
    client->userCreate(
        email, getPasswordForAnonymousUserWithAppID(secret), std::nullopt, std::nullopt, ANONYMOUS_USER_TYPE, guid,
        false, Dynamic(),
        [log, onSuccess](const Dynamic& result) {
            say(log, "[ANON] Create success");
            if (onSuccess) onSuccess(result);
        },
        [log, onError](int status, const Dynamic& error) {
            say(log, "[ANON] Create fail");
            if (onError) onError(status, error);
        });
}

void WebUtils::logInAnonUser(const Client& client, const std::optional<std::string>& guid, ResultCallback onSuccess,
                             ErrorCallback onError, LogFunction log, Analytics* analytics) {
    say(log, "[USER/ANON] Log in legacy user " + guid.value_or("null"));
    std::string appId = client->appId.value_or("null");
    Dynamic body = Dynamic::object({{"user", Dynamic::object({{"app_id", client->appId ? Dynamic(appId) : Dynamic()},
                                                              {"password", getPasswordForAnonymousUserWithAppID(appId)},
                                                              {"email", getEmailForAnonymousUserWithAppID(appId)}})}});
    // The static call keeps no token: the client takes the one the answer carries.
    qorkit::Weak<WebApi2> weakClient(client.get());
    WebApi2::apiUserLogin(
        client->baseUrl, body, client->urlArgs,
        [weakClient, log, onSuccess](const Dynamic& result) {
            if (auto c = weakClient.lock()) c->token = V::textOf(result, "user_token");
            say(log, "[USER/ANON] Successfully logged in user " + V::textOf(result, "id").value_or("null"));
            if (onSuccess) onSuccess(result);
        },
        [log, onError](int status, const Dynamic& error) {
            say(log, "[USER/ANON] Failed to log in user with code " + std::to_string(status));
            if (onError) onError(status, error);
        },
        analytics);
}

}  // namespace kqcore::net
