// The account service's calls: users, players, guardianships, saves, configuration, admin settings
// and the older player interface. Ids are percent-encoded into paths.
#include "kqcore/net/WebApi2.h"

#include "kqcore/net/Analytics.h"

#include "qorkit/runtime/Base64.h"

namespace kqcore::net {

using qorkit::Dynamic;
using Request = WebApi2::Request;
using Text = WebApi2::Text;

namespace {

// Builds the account service's HTTP calls in two layers and passes each of them to request, which
// is given the path, token, body, URL arguments, callbacks, method and answer flags. The plain
// methods fill in the object's own state, such as baseUrl, token, urlArgs and analytics, and shape
// the JSON body. The api-prefixed ones take all of that as arguments and fix the path, method and
// flags. userCreate, userLogin and playerLogin go to request directly, with the success callback
// wrapped by _storingToken. Calls that need the stored token therefore depend on it being set
// beforehand.
constexpr int RAW = WebApi2::FLAG_RAW_TEXT;
constexpr int BASIC = WebApi2::FLAG_BASIC_AUTH;
// The flags are bits of one int argument: apiUserGet and apiPlayerGet join this one to a record
// flag with |, while calls without special handling pass 0.
constexpr int JSON_ERROR = WebApi2::FLAG_JSON_ERROR;
constexpr int USER = WebApi2::FLAG_USER_ANSWER;
// Goes with apiUserUpdate alone; the other calls that are answered with a user pass USER. The two
// are not interchangeable, so a new user call has to pick the one that matches its answer.
constexpr int USER_IN_DATA = WebApi2::FLAG_USER_IN_DATA;
constexpr int PLAYER = WebApi2::FLAG_PLAYER_ANSWER;
// Goes with apiPlayerGet, while both forms of the player login pass PLAYER. The automatic player
// login and the player creation pass neither.
constexpr int PLAYER_RECORD = WebApi2::FLAG_PLAYER_RECORD;
constexpr int SAVE_RECORD = WebApi2::FLAG_SAVE_RECORD;
// NO_TOKEN and NO_METHOD are the same empty optional of the same type. The names only show which
// argument of request is left out, so the compiler would not notice if the two positions were
// swapped.
const Text NO_TOKEN = std::nullopt;
const Text NO_METHOD = std::nullopt;


// Ids are percent-encoded so that outside text cannot change the path.
std::string id(const std::string& value) { return session::Http::urlEncode(value); }

// Encodes the id itself, so callers pass it raw. The result has no trailing slash, which lets
// savePath and apiSaveCreate append "/saves".
std::string playerPath(const std::string& playerId) { return "/api/v2/app/players/" + id(playerId); }
// For player "7" and save "9" this gives "/api/v2/app/players/7/saves/9". Both ids are encoded
// separately, so the slashes between the segments remain.
std::string savePath(const std::string& playerId, const std::string& saveId) {
    return playerPath(playerId) + "/saves/" + id(saveId);
}

}  // namespace

// Users.

Request WebApi2::userCreate(const Text& email, const Text& password, const Text& firstName, const Text& lastName,
                            int userType, const Text& guid, bool marketingOptIn, const Dynamic& options,
                            OnSuccess onSuccess, OnError onError) {
    // These keys are in the body even when their value is missing, since orNull stands in for an
    // absent text. The optional keys below are left out altogether instead.
    Dynamic user = Dynamic::object({{"app_id", Dynamic::orNull(appId)},
                                    {"marketing_opt_in", marketingOptIn},
                                    {"first_name", Dynamic::orNull(firstName)},
                                    {"last_name", Dynamic::orNull(lastName)},
                                    {"user_type", userType},
                                    {"password", Dynamic::orNull(password)},
                                    {"email", Dynamic::orNull(email)}});
    if (guid) user.set("guid", *guid);
    // Options of any other kind than an object are ignored. Within an object, a null counts the
    // same as a missing key: {"platformId": "p", "appLanguage": null} adds platform_id "p" and no
    // app_language. Note the change from camel case to the service's underscore names.
    if (options.isObject()) {
        if (!options.get("platformId").isNullOrUndefined()) user.set("platform_id", options.get("platformId"));
        if (!options.get("appLanguage").isNullOrUndefined()) user.set("app_language", options.get("appLanguage"));
    }
    // The object is complete before it is wrapped under "user". No token is sent, as the account
    // does not exist yet.
    return request(baseUrl, "/api/v2/app/users", NO_TOKEN, Dynamic::object({{"user", user}}), urlArgs,
                   _storingToken("user_token", std::move(onSuccess)), std::move(onError), NO_METHOD, USER,
                   analytics.get());
}

// Sends the body exactly as given, so the caller must supply whatever outer object the service
// expects; no "user" wrapper is added here, unlike in userLogin or userDelete.
Request WebApi2::userUpdate(const Dynamic& body, OnSuccess onSuccess, OnError onError) {
    return apiUserUpdate(baseUrl, token, body, urlArgs, std::move(onSuccess), std::move(onError), analytics.get());
}

// Signs in with e-mail and password, so it sends no token even when the object holds one. A
// success goes through _storingToken under "user_token" before it concerns the caller's callback.
Request WebApi2::userLogin(const Text& email, const Text& password, OnSuccess onSuccess, OnError onError) {
    Dynamic body = Dynamic::object(
        {{"user", Dynamic::object({{"app_id", Dynamic::orNull(appId)}, {"password", Dynamic::orNull(password)}, {"email", Dynamic::orNull(email)}})}});
    return request(baseUrl, "/api/v2/app/users/login", NO_TOKEN, body, urlArgs,
                   _storingToken("user_token", std::move(onSuccess)), std::move(onError), NO_METHOD, USER,
                   analytics.get());
}

// Identifies the user by the stored token alone and sends no body. The success callback is passed
// on as it is, without the _storingToken wrapper that userLogin uses.
Request WebApi2::userAutoLogin(OnSuccess onSuccess, OnError onError) {
    return apiUserAutoLogin(baseUrl, token, urlArgs, std::move(onSuccess), std::move(onError), analytics.get());
}

Request WebApi2::userGet(const std::string& userId, OnSuccess onSuccess, OnError onError) {
    return apiUserGet(baseUrl, token, userId, urlArgs, std::move(onSuccess), std::move(onError), analytics.get());
}

// Needs no token, only the e-mail address, which travels inside a "user" object; userEmailCheck
// sends the address at the top level instead.
Request WebApi2::userResetPassword(const Text& email, OnSuccess onSuccess, OnError onError) {
    Dynamic body = Dynamic::object({{"user", Dynamic::object({{"email", Dynamic::orNull(email)}})}});
    return apiUserResetPassword(baseUrl, body, urlArgs, std::move(onSuccess), std::move(onError), analytics.get());
}

Request WebApi2::userEmailCheck(const Text& email, OnSuccess onSuccess, OnError onError) {
    return apiUserEmailCheck(baseUrl, email, urlArgs, std::move(onSuccess), std::move(onError), analytics.get());
}

// The password goes along with the stored token. The account to delete is not named by an id
// anywhere in the call, so whichever user the token belongs to is the one concerned.
Request WebApi2::userDelete(const Text& password, OnSuccess onSuccess, OnError onError) {
    Dynamic body = Dynamic::object({{"user", Dynamic::object({{"password", Dynamic::orNull(password)}})}});
    return apiUserDelete(baseUrl, token, body, urlArgs, std::move(onSuccess), std::move(onError), analytics.get());
}

Request WebApi2::apiUserCreate(const std::string& baseUrl, const Dynamic& body, const Dynamic& urlArgs,
                               OnSuccess onSuccess, OnError onError, Analytics* analytics) {
    return request(baseUrl, "/api/v2/app/users", NO_TOKEN, body, urlArgs, std::move(onSuccess), std::move(onError),
                   NO_METHOD, USER, analytics);
}

// The path carries no user id, so the token has to tell the service which user is meant.
Request WebApi2::apiUserUpdate(const std::string& baseUrl, const Text& token, const Dynamic& body,
                               const Dynamic& urlArgs, OnSuccess onSuccess, OnError onError, Analytics* analytics) {
    return request(baseUrl, "/api/v2/app/user_update", token, body, urlArgs, std::move(onSuccess), std::move(onError),
                   "PUT", USER_IN_DATA, analytics);
}

Request WebApi2::apiUserLogin(const std::string& baseUrl, const Dynamic& body, const Dynamic& urlArgs,
                              OnSuccess onSuccess, OnError onError, Analytics* analytics) {
    return request(baseUrl, "/api/v2/app/users/login", NO_TOKEN, body, urlArgs, std::move(onSuccess),
                   std::move(onError), NO_METHOD, USER, analytics);
}

Request WebApi2::apiUserAutoLogin(const std::string& baseUrl, const Text& token, const Dynamic& urlArgs,
                                  OnSuccess onSuccess, OnError onError, Analytics* analytics) {
    return request(baseUrl, "/api/v2/app/users/auto_login", token, Dynamic(), urlArgs, std::move(onSuccess),
                   std::move(onError), NO_METHOD, USER, analytics);
}

// Asks for a user by id, with the id encoded into the path. JSON_ERROR and USER are combined, so
// both the error and the answer get their own handling.
Request WebApi2::apiUserGet(const std::string& baseUrl, const Text& token, const std::string& userId,
                            const Dynamic& urlArgs, OnSuccess onSuccess, OnError onError, Analytics* analytics) {
    return request(baseUrl, "/api/v2/app/users/" + id(userId), token, Dynamic(), urlArgs, std::move(onSuccess),
                   std::move(onError), NO_METHOD, JSON_ERROR | USER, analytics);
}

Request WebApi2::apiUserResetPassword(const std::string& baseUrl, const Dynamic& body, const Dynamic& urlArgs,
                                      OnSuccess onSuccess, OnError onError, Analytics* analytics) {
    return request(baseUrl, "/api/v2/app/users/reset_password", NO_TOKEN, body, urlArgs, std::move(onSuccess),
                   std::move(onError), NO_METHOD, RAW, analytics);
}

// The method is given as GET although an object with the address is passed as the body argument.
// Leaving the method out would hand that choice to request.
Request WebApi2::apiUserEmailCheck(const std::string& baseUrl, const Text& email, const Dynamic& urlArgs,
                                   OnSuccess onSuccess, OnError onError, Analytics* analytics) {
    return request(baseUrl, "/api/v2/app/users/email_check", NO_TOKEN, Dynamic::object({{"email", Dynamic::orNull(email)}}),
                   urlArgs, std::move(onSuccess), std::move(onError), "GET", JSON_ERROR, analytics);
}

// Shares its path with apiUserCreate, so the explicit "DELETE" is all that separates removing an
// account from creating one.
Request WebApi2::apiUserDelete(const std::string& baseUrl, const Text& token, const Dynamic& body,
                               const Dynamic& urlArgs, OnSuccess onSuccess, OnError onError, Analytics* analytics) {
    return request(baseUrl, "/api/v2/app/users", token, body, urlArgs, std::move(onSuccess), std::move(onError),
                   "DELETE", RAW, analytics);
}

// Players, guardianships and saves.

Request WebApi2::playerLogin(const Text& name, const Text& password, int classCode, OnSuccess onSuccess,
                             OnError onError) {
    Dynamic player = Dynamic::object({{"player_password", Dynamic::orNull(password)}, {"player_name", Dynamic::orNull(name)}});
    // The code is sent as text, and only when positive: 42 adds class_code "42", while 0 or a
    // negative number leaves the key out and so means that no class is given.
    if (classCode > 0) player.set("class_code", std::to_string(classCode));
    return request(baseUrl, "/api/v2/app/players/login", NO_TOKEN, Dynamic::object({{"player", player}}), urlArgs,
                   _storingToken("player_token", std::move(onSuccess)), std::move(onError), NO_METHOD, PLAYER,
                   analytics.get());
}

// Uses the token passed in, not the object's stored one, so a player can be signed in while the
// object keeps another token.
Request WebApi2::playerAutoLogin(const Text& playerToken, OnSuccess onSuccess, OnError onError) {
    return apiPlayerAutoLogin(baseUrl, playerToken, urlArgs, std::move(onSuccess), std::move(onError), analytics.get());
}

Request WebApi2::playerGet(const std::string& playerId, OnSuccess onSuccess, OnError onError) {
    return apiPlayerGet(baseUrl, token, playerId, urlArgs, std::move(onSuccess), std::move(onError), analytics.get());
}

// Creates the player under the stored token. A missing name or guid still appears in the body
// through orNull, but current_game_id appears only when given.
Request WebApi2::playerCreate(const Text& name, const Text& guid, const Text& currentGameId, OnSuccess onSuccess,
                              OnError onError) {
    Dynamic player = Dynamic::object({{"guid", Dynamic::orNull(guid)}, {"name", Dynamic::orNull(name)}});
    if (currentGameId) player.set("current_game_id", *currentGameId);
    // Here app_id sits beside "player", not inside it; userCreate puts it inside "user".
    Dynamic body = Dynamic::object({{"app_id", Dynamic::orNull(appId)}, {"player", player}});
    return apiPlayerCreate(baseUrl, token, body, urlArgs, std::move(onSuccess), std::move(onError), analytics.get());
}

// Passes a ready-made body to the separate player_update path, as needed for computed updates.
// playerUpdate is the simpler form that changes only the name and the current game through the
// player's own path.
Request WebApi2::playerUpdateUpdate(const std::string& playerId, const Dynamic& body, OnSuccess onSuccess,
                                    OnError onError) {
    return apiPlayerUpdateUpdate(baseUrl, token, playerId, body, urlArgs, std::move(onSuccess), std::move(onError),
                                 analytics.get());
}

Request WebApi2::playerUpdate(const std::string& playerId, const Text& name, const Text& currentGameId,
                              OnSuccess onSuccess, OnError onError) {
    // Starts empty so that only the given fields are sent, which keeps an absent name from being
    // sent as null. With neither field given, the call still goes out with {"player": {}}.
    Dynamic player = Dynamic::object();
    if (name) player.set("name", *name);
    if (currentGameId) player.set("current_game_id", *currentGameId);
    return apiPlayerUpdate(baseUrl, token, playerId, Dynamic::object({{"player", player}}), urlArgs,
                           std::move(onSuccess), std::move(onError), analytics.get());
}

Request WebApi2::playerDelete(const std::string& playerId, OnSuccess onSuccess, OnError onError) {
    return apiPlayerDelete(baseUrl, token, playerId, urlArgs, std::move(onSuccess), std::move(onError), analytics.get());
}

// Links a player to the stored token's user by the player's own name, password and class code.
// Unlike playerLogin, it always sends the code, so 0 goes out as "0".
Request WebApi2::guardianshipCreate(const Text& name, const Text& password, int classCode, OnSuccess onSuccess,
                                    OnError onError) {
    Dynamic body = Dynamic::object({{"guardianship", Dynamic::object({{"class_code", std::to_string(classCode)},
                                                                      {"player_password", Dynamic::orNull(password)},
                                                                      {"player_name", Dynamic::orNull(name)}})}});
    return apiGuardianshipCreate(baseUrl, token, body, urlArgs, std::move(onSuccess), std::move(onError),
                                 analytics.get());
}

// Wraps the save under "save" before passing it on, so callers give the bare record. The api form
// expects the wrapped body.
Request WebApi2::saveCreate(const std::string& playerId, const Dynamic& save, OnSuccess onSuccess, OnError onError) {
    return apiSaveCreate(baseUrl, token, playerId, Dynamic::object({{"save", save}}), urlArgs, std::move(onSuccess),
                         std::move(onError), analytics.get());
}

// Both ids are needed for the path, and the save is wrapped here as in saveCreate. An id inside
// the save record plays no part in choosing the path.
Request WebApi2::saveUpdate(const std::string& playerId, const std::string& saveId, const Dynamic& save,
                            OnSuccess onSuccess, OnError onError) {
    return apiSaveUpdate(baseUrl, token, playerId, saveId, Dynamic::object({{"save", save}}), urlArgs,
                         std::move(onSuccess), std::move(onError), analytics.get());
}

Request WebApi2::saveGet(const std::string& playerId, const std::string& saveId, OnSuccess onSuccess, OnError onError) {
    return apiSaveGet(baseUrl, token, playerId, saveId, urlArgs, std::move(onSuccess), std::move(onError),
                      analytics.get());
}

Request WebApi2::apiPlayerLogin(const std::string& baseUrl, const Dynamic& body, const Dynamic& urlArgs,
                                OnSuccess onSuccess, OnError onError, Analytics* analytics) {
    return request(baseUrl, "/api/v2/app/players/login", NO_TOKEN, body, urlArgs, std::move(onSuccess),
                   std::move(onError), NO_METHOD, PLAYER, analytics);
}

// Passes no answer flag, unlike apiPlayerLogin with PLAYER, so the two answers are not handled
// alike.
Request WebApi2::apiPlayerAutoLogin(const std::string& baseUrl, const Text& token, const Dynamic& urlArgs,
                                    OnSuccess onSuccess, OnError onError, Analytics* analytics) {
    return request(baseUrl, "/api/v2/app/players/auto_login", token, Dynamic(), urlArgs, std::move(onSuccess),
                   std::move(onError), NO_METHOD, 0, analytics);
}

Request WebApi2::apiPlayerGet(const std::string& baseUrl, const Text& token, const std::string& playerId,
                              const Dynamic& urlArgs, OnSuccess onSuccess, OnError onError, Analytics* analytics) {
    return request(baseUrl, playerPath(playerId), token, Dynamic(), urlArgs, std::move(onSuccess), std::move(onError),
                   "GET", JSON_ERROR | PLAYER_RECORD, analytics);
}

Request WebApi2::apiPlayerCreate(const std::string& baseUrl, const Text& token, const Dynamic& body,
                                 const Dynamic& urlArgs, OnSuccess onSuccess, OnError onError, Analytics* analytics) {
    return request(baseUrl, "/api/v2/app/players", token, body, urlArgs, std::move(onSuccess), std::move(onError),
                   NO_METHOD, 0, analytics);
}

// Only this call uses the player_update path, so it encodes the id itself instead of going through
// playerPath.
Request WebApi2::apiPlayerUpdateUpdate(const std::string& baseUrl, const Text& token, const std::string& playerId,
                                       const Dynamic& body, const Dynamic& urlArgs, OnSuccess onSuccess,
                                       OnError onError, Analytics* analytics) {
    return request(baseUrl, "/api/v2/app/player_update/" + id(playerId), token, body, urlArgs, std::move(onSuccess),
                   std::move(onError), "PUT", JSON_ERROR, analytics);
}

// Shares its path with apiPlayerGet and apiPlayerDelete; the method tells the three apart. The
// answer is taken with RAW, while apiPlayerUpdateUpdate uses JSON_ERROR.
Request WebApi2::apiPlayerUpdate(const std::string& baseUrl, const Text& token, const std::string& playerId,
                                 const Dynamic& body, const Dynamic& urlArgs, OnSuccess onSuccess, OnError onError,
                                 Analytics* analytics) {
    return request(baseUrl, playerPath(playerId), token, body, urlArgs, std::move(onSuccess), std::move(onError), "PUT",
                   RAW, analytics);
}

Request WebApi2::apiPlayerDelete(const std::string& baseUrl, const Text& token, const std::string& playerId,
                                 const Dynamic& urlArgs, OnSuccess onSuccess, OnError onError, Analytics* analytics) {
    return request(baseUrl, playerPath(playerId), token, Dynamic(), urlArgs, std::move(onSuccess), std::move(onError),
                   "DELETE", RAW, analytics);
}

Request WebApi2::apiGuardianshipCreate(const std::string& baseUrl, const Text& token, const Dynamic& body,
                                       const Dynamic& urlArgs, OnSuccess onSuccess, OnError onError,
                                       Analytics* analytics) {
    return request(baseUrl, "/api/v2/app/guardianships", token, body, urlArgs, std::move(onSuccess),
                   std::move(onError), NO_METHOD, 0, analytics);
}

// Posts to the player's collection of saves, so there is no save id in the path yet; apiSaveUpdate
// and apiSaveGet need one.
Request WebApi2::apiSaveCreate(const std::string& baseUrl, const Text& token, const std::string& playerId,
                               const Dynamic& body, const Dynamic& urlArgs, OnSuccess onSuccess, OnError onError,
                               Analytics* analytics) {
    return request(baseUrl, playerPath(playerId) + "/saves", token, body, urlArgs, std::move(onSuccess),
                   std::move(onError), NO_METHOD, 0, analytics);
}

Request WebApi2::apiSaveUpdate(const std::string& baseUrl, const Text& token, const std::string& playerId,
                               const std::string& saveId, const Dynamic& body, const Dynamic& urlArgs,
                               OnSuccess onSuccess, OnError onError, Analytics* analytics) {
    return request(baseUrl, savePath(playerId, saveId), token, body, urlArgs, std::move(onSuccess), std::move(onError),
                   "PUT", 0, analytics);
}

// The same path as apiSaveUpdate, but with an empty body, no explicit method and SAVE_RECORD for
// the answer.
Request WebApi2::apiSaveGet(const std::string& baseUrl, const Text& token, const std::string& playerId,
                            const std::string& saveId, const Dynamic& urlArgs, OnSuccess onSuccess, OnError onError,
                            Analytics* analytics) {
    return request(baseUrl, savePath(playerId, saveId), token, Dynamic(), urlArgs, std::move(onSuccess),
                   std::move(onError), NO_METHOD, SAVE_RECORD, analytics);
}

// Configuration, admin settings and the older player calls.

Request WebApi2::configGet(const Text& productId, const Text& appVersion, const Text& identifier,
                           OnSuccess onSuccess, OnError onError) {
    // app_version and platform_id are present even without a value; product_id and identifier are
    // added only when given.
    Dynamic body = Dynamic::object({{"app_version", Dynamic::orNull(appVersion)}, {"platform_id", Dynamic::orNull(platformId)}});
    if (productId) body.set("product_id", *productId);
    if (identifier) body.set("identifier", *identifier);
    return apiConfigGet(baseUrl, body, urlArgs, std::move(onSuccess), std::move(onError), analytics.get());
}

// Signs in with the user and password given for this one call; the object's stored token is not
// used.
Request WebApi2::settingGet(const std::string& key, const Text& user, const Text& password, OnSuccess onSuccess,
                            OnError onError) {
    return apiSettingGet(baseUrl, key, user, password, urlArgs, std::move(onSuccess), std::move(onError),
                         analytics.get());
}

Request WebApi2::settingUpdate(const std::string& key, const Dynamic& value, const Text& user, const Text& password,
                               OnSuccess onSuccess, OnError onError) {
    return apiSettingUpdate(baseUrl, key, value, user, password, urlArgs, std::move(onSuccess), std::move(onError),
                            analytics.get());
}

Request WebApi2::playerGetV1(const std::string& playerId, OnSuccess onSuccess, OnError onError) {
    return apiPlayerGetV1(baseUrl, playerId, urlArgs, std::move(onSuccess), std::move(onError), analytics.get());
}

// Wraps the save as saveUpdate does, but sends no token and uses the older path.
Request WebApi2::saveUpdateV1(const std::string& playerId, const std::string& saveId, const Dynamic& save,
                              OnSuccess onSuccess, OnError onError) {
    return apiSaveUpdateV1(baseUrl, playerId, saveId, Dynamic::object({{"save", save}}), urlArgs, std::move(onSuccess),
                           std::move(onError), analytics.get());
}

Request WebApi2::apiConfigGet(const std::string& baseUrl, const Dynamic& body, const Dynamic& urlArgs,
                              OnSuccess onSuccess, OnError onError, Analytics* analytics) {
    return request(baseUrl, "/api/v2/app/config", NO_TOKEN, body, urlArgs, std::move(onSuccess), std::move(onError),
                   NO_METHOD, 0, analytics);
}

// The credentials take the token's place in the call to request, and BASIC marks them as such.
// Dropping the flag would leave nothing to tell them from an ordinary token.
Request WebApi2::apiSettingGet(const std::string& baseUrl, const std::string& key, const Text& user,
                               const Text& password, const Dynamic& urlArgs, OnSuccess onSuccess, OnError onError,
                               Analytics* analytics) {
    return request(baseUrl, "/api/admin/settings/" + id(key), getBasicAuthenticationToken(user, password), Dynamic(),
                   urlArgs, std::move(onSuccess), std::move(onError), NO_METHOD, BASIC, analytics);
}

Request WebApi2::apiSettingUpdate(const std::string& baseUrl, const std::string& key, const Dynamic& value,
                                  const Text& user, const Text& password, const Dynamic& urlArgs, OnSuccess onSuccess,
                                  OnError onError, Analytics* analytics) {
    // The value travels among the URL arguments; a copy keeps the caller's arguments unchanged.
    Dynamic args = urlArgs.isObject() ? urlArgs.shallowCopy() : Dynamic::object();
    // Replaces a "value" already among the arguments, for this call only. When urlArgs is not an
    // object, the new one holds just this key.
    args.set("value", value);
    return apiSettingGet(baseUrl, key, user, password, args, std::move(onSuccess), std::move(onError), analytics);
}

// The older interface has no "v2" in its path, so playerPath cannot be used here.
Request WebApi2::apiPlayerGetV1(const std::string& baseUrl, const std::string& playerId, const Dynamic& urlArgs,
                                OnSuccess onSuccess, OnError onError, Analytics* analytics) {
    return request(baseUrl, "/api/app/players/" + id(playerId), NO_TOKEN, Dynamic(), urlArgs, std::move(onSuccess),
                   std::move(onError), NO_METHOD, 0, analytics);
}

// The older path has no "saves" segment: player "7" and save "9" give "/api/app/players/7/9", so
// savePath does not fit either.
Request WebApi2::apiSaveUpdateV1(const std::string& baseUrl, const std::string& playerId, const std::string& saveId,
                                 const Dynamic& body, const Dynamic& urlArgs, OnSuccess onSuccess, OnError onError,
                                 Analytics* analytics) {
    return request(baseUrl, "/api/app/players/" + id(playerId) + "/" + id(saveId), NO_TOKEN, body, urlArgs,
                   std::move(onSuccess), std::move(onError), "PUT", 0, analytics);
}

// Joins the two with a colon and encodes the result as Base64, without the word "Basic" in front.
// An absent part becomes the text "null", so with neither given the encoded text is "null:null";
// an empty string stays empty.
std::string WebApi2::getBasicAuthenticationToken(const Text& user, const Text& password) {
    return qorkit::Base64::encode(user.value_or("null") + ":" + password.value_or("null"));
}

}  // namespace kqcore::net
