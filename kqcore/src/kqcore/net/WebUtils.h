// Static helpers over the account records (user, player, save, configuration) kept as dynamic JSON
// objects of the account service's shape: creation, tests and lookups, the local merge of users,
// players and saves, and the computation of the updates sent to the service. None of them throws:
// a missing record or argument gives false, 0, -1, an empty list or an undefined result.
#pragma once

#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kqcore::net {

class Analytics;
class WebApi2;

class WebUtils {
public:
    using Dynamic = qorkit::Dynamic;
    // A message and its colour (0xAARRGGBB); every message of the account code uses DEFAULT_LOG_COL.
    using LogFunction = std::function<void(const std::string& message, uint32_t colour)>;
    // Decides between two saves of one game: 1 the first, 2 the second, 0 neither.
    using SaveComparator = std::function<int(const Dynamic& a, const Dynamic& b)>;
    using TimeMs = int64_t;

    static constexpr uint32_t DEFAULT_LOG_COL = 0xff00cccc;
    static constexpr const char* LEGACY_LOGGED_IN_KEY = "legacy_logged_in";
    static constexpr const char* LEGACY_ANON_KEY = "legacy_anon";
    // The account service's fixed domain for the e-mail addresses of anonymous users.
    static constexpr const char* ANONYMOUS_EMAIL_DOMAIN = "anon.kq123.app";

    // Identifiers, randomness and dates.
    static std::string generateUID();
    static int randomInt(int max);
    static std::string getNowTZ();
    static std::optional<std::string> dateToStringTZ(std::optional<TimeMs> time);
    static std::optional<TimeMs> dateParseTZ(const std::optional<std::string>& text);
    static int compareTZ(const std::optional<std::string>& a, const std::optional<std::string>& b,
                         double offsetMs = 0);
    static TimeMs getSaveTimeStamp(const Dynamic& save);

    // Creation.
    static Dynamic createUser();
    static Dynamic createPlayer(const std::string& name, const Dynamic& mainGuardianGuid);
    static Dynamic createSave(const Dynamic& gameId, std::optional<int> progress = std::nullopt,
                              const Dynamic& rawData = Dynamic());
    static Dynamic createUserFromExternalInterfaceData(const Dynamic& data);

    // Legacy markers.
    static bool getObjectIsLegacyLoggedIn(const Dynamic& record);
    static void setObjectIsLegacyLoggedIn(const Dynamic& record, bool flag);
    static bool getObjectIsLegacyAnon(const Dynamic& record);
    static void setObjectIsLegacyAnon(const Dynamic& record, bool flag);

    // Sign-in and guardianship tests.
    static bool userIsLoggedInOrAnon(const Dynamic& user);
    static bool userIsLoggedIn(const Dynamic& user);
    static bool userIsAnon(const Dynamic& user);
    static bool playerIsLoggedIn(const Dynamic& player);
    static bool userHasPlayersLoggedIn(const Dynamic& user);
    static bool userIsNotLoggedInAndHasPlayerLoggedIn(const Dynamic& user);
    static bool userOrAnyPlayerIsLoggedIn(const Dynamic& user);
    static bool userOrAnyPlayerIsLoggedInOrAnon(const Dynamic& user);
    static bool userIsPrimaryGuardianOfPlayer(const Dynamic& user, const Dynamic& player);
    static bool userIsSecondaryGuardianOfPlayerWithName(const Dynamic& user, const std::string& name);
    static bool userHasDatabaseId(const Dynamic& user);
    static bool playerHasDatabaseId(const Dynamic& player);
    static bool saveHasDatabaseId(const Dynamic& save);

    // Lookups (first match in list order; own players before each group's players).
    static Dynamic getPlayerWithGuid(const Dynamic& players, const Dynamic& guid);
    static Dynamic getPlayerFromUserWithGuid(const Dynamic& user, const Dynamic& guid);
    static Dynamic getPlayerWithDatabaseId(const Dynamic& players, double id);
    static Dynamic getPlayerFromUserWithDatabaseId(const Dynamic& user, double id);
    static Dynamic getPlayerWithIndex(const Dynamic& user, int index);
    static Dynamic getPlayersWithName(const Dynamic& user, const std::optional<std::string>& name);
    static int getPlayerCountForUser(const Dynamic& user);
    static Dynamic getAllPlayersFromUser(const Dynamic& user);
    static Dynamic getSaveWithGameId(const Dynamic& saves, const Dynamic& gameId);
    static Dynamic getSaveWithDatabaseId(const Dynamic& saves, double id);
    static int getIndexOfDeletedPlayerWithId(const Dynamic& entries, double id);

    // Tokens and anonymous credentials.
    static std::optional<std::string> getTokenForUserOrPlayer(const Dynamic& user, const Dynamic& player);
    static std::optional<std::string> getTokenForUpdatingPlayerWithGUID(const Dynamic& user, const Dynamic& guid);
    static std::string getEmailForAnonymousUserWithAppID(const std::string& id);
    static std::string getPasswordForAnonymousUserWithAppID(const std::string& id);

    // Player field setters.
    static void setPlayerName(const Dynamic& player, const Dynamic& name);
    static void setPlayerCurrentGameId(const Dynamic& player, const Dynamic& gameId);

    // Local merge.
    static int compareSaves(const Dynamic& a, const Dynamic& b, const SaveComparator& comparator = nullptr);
    static Dynamic getMostRecentlyPlayedSave(const Dynamic& saves);
    static Dynamic filterSavesForGameIds(const Dynamic& saves, const Dynamic& gameIds);
    // The saves of games outside gameIds are not the sync's to judge: it neither compares nor sends
    // them (a later version's edition, say). When the service's copy of a player is gone on with,
    // those the device's copy holds and the service's lacks go into it as they are.
    static void keepSavesOutsideGameIds(const Dynamic& local, const Dynamic& remote, const Dynamic& gameIds);
    // The same for each of the device's players (by database id, else guid) in the service's copy of the user.
    static void keepSavesOutsideGameIdsOfUser(const Dynamic& local, const Dynamic& remote, const Dynamic& gameIds);
    // The service's record of a player put in place of the device's without a sync (a player
    // login): each save of the device's is settled against it as a sync settles it. One the sync
    // would send (further on by compareSaves, or one the service lacks) goes into `remote`, in
    // place of the service's save and carrying its id, so that the next sync sends it as it would
    // have; the service's stays otherwise. Those outside gameIds are kept as by keepSavesOutsideGameIds.
    static void settleLocalSavesInRemote(const Dynamic& local, const Dynamic& remote, const Dynamic& gameIds,
                                         const SaveComparator& comparator);
    static void addPlayerToUser(const Dynamic& user, const Dynamic& player, const Dynamic& guardianGuid = Dynamic());
    static bool replacePlayer(const Dynamic& user, const Dynamic& oldPlayer, const Dynamic& newPlayer);
    static void removePlayerFromUser(const Dynamic& user, const Dynamic& player, bool recordDeleted = false);
    static void addSaveToPlayer(const Dynamic& player, const Dynamic& save);
    static void replaceSave(const Dynamic& player, const Dynamic& oldSave, const Dynamic& newSave);
    static bool removeSaveFromPlayer(const Dynamic& player, const Dynamic& save, bool recordDeleted = false);
    static Dynamic getUniquePlayerNameIfNeeded(const Dynamic& name, const Dynamic& user,
                                               const Dynamic& skipPlayer = Dynamic());
    static Dynamic copyAllSavesSafelyToPlayer(const Dynamic& source, const Dynamic& destination,
                                              const Dynamic& gameIds = Dynamic());
    static Dynamic syncSafeCopyLocalPlayersToRemoteUser(const Dynamic& local, const Dynamic& remote,
                                                        const Dynamic& gameIds = Dynamic(),
                                                        const LogFunction& log = nullptr);
    static void syncReplaceRemoteAnonUserPlayerNamesWithLocal(const Dynamic& remote, const Dynamic& local);
    static bool userUpdateContainsNewPlayersOrSaves(const Dynamic& update);

    // Update computation.
    static Dynamic getSyncUserUpdateParams(const Dynamic& remote, const Dynamic& local,
                                           const Dynamic& gameIds = Dynamic(),
                                           const SaveComparator& comparator = nullptr, double offsetMs = 0,
                                           bool anonymous = false);
    static Dynamic getSyncPlayerUpdateUpdate(const Dynamic& remote, const Dynamic& local,
                                             const Dynamic& gameIds = Dynamic(),
                                             const SaveComparator& comparator = nullptr, double offsetMs = 0,
                                             bool anonymous = false);
    static bool playerSaveWithIdWasDeleted(const Dynamic& player, double id);
    static Dynamic getSyncTransferPlayersUserUpdateParams(const Dynamic& giving, const Dynamic& receiving);
    static bool userUpdateCreatesResources(const Dynamic& update);
    static bool playerUpdateCreatesResources(const Dynamic& update);
    static void copyPlayerAndSaveIds(const Dynamic& remotePlayers, const Dynamic& localPlayers,
                                     const LogFunction& log = nullptr);
    static void copySaveIds(const Dynamic& remoteSaves, const Dynamic& localSaves, const LogFunction& log = nullptr);

    // Synchronisation flows: each ends in exactly one call of its completion, on the main thread.
    using SaveCompletion = std::function<void(const Dynamic& user, const Dynamic& player, const Dynamic& save, bool ok)>;
    using UserCompletion = std::function<void(const Dynamic& user, bool ok)>;
    using PlayerCompletion = std::function<void(const Dynamic& player, bool ok)>;
    using PlayersCompletion = std::function<void(const Dynamic& players, bool ok)>;
    using Client = qorkit::Ref<WebApi2>;
    static void updateSave(const Client& client, const Dynamic& user, const Dynamic& player, const Dynamic& save,
                           const Dynamic& gameIds, SaveCompletion onComplete, LogFunction log, Analytics* analytics);
    static void updateSaveCreateSave(const Client& client, const Dynamic& user, const Dynamic& player,
                                     const Dynamic& save, const std::optional<std::string>& token,
                                     const Dynamic& gameIds, SaveCompletion onComplete, LogFunction log,
                                     Analytics* analytics);
    // A failed request too ends in the completion, with the record to go on with.
    static void syncUser(const Client& client, const Dynamic& user, const Dynamic& gameIds, SaveComparator comparator,
                         double offsetMs, UserCompletion onComplete, LogFunction log, Analytics* analytics);
    static void syncPlayers(const Client& client, const Dynamic& user, const Dynamic& players, const Dynamic& gameIds,
                            SaveComparator comparator, double offsetMs, bool anonymous, PlayersCompletion onComplete,
                            LogFunction log, Analytics* analytics);
    static void syncPlayer(const Client& client, const Dynamic& user, const Dynamic& player, const Dynamic& gameIds,
                           SaveComparator comparator, double offsetMs, bool anonymous, PlayerCompletion onComplete,
                           LogFunction log, Analytics* analytics);

    // Configuration and version checks.
    static bool validateUrl(const std::optional<std::string>& url);
    static bool validateVersion(const std::optional<std::string>& version);
    static std::optional<std::vector<int>> parseVersionNumber(const std::optional<std::string>& version);
    static int compareVersionNumbers(const std::optional<std::string>& a, const std::optional<std::string>& b);
    static bool validateConfig(const Dynamic& config);
    static bool getIdIsPartOfSegment(const std::optional<std::string>& id, double proportion);

    // Anonymous users, users and players marked by the older program, and the use of the service's
    // configuration. Each flow ends in exactly one callback, on the main thread.
    using ResultCallback = std::function<void(const Dynamic& result)>;
    using ErrorCallback = std::function<void(int status, const Dynamic& error)>;
    // The account's address is made from the app id, its password from the installation's secret
    // (AnonSecret), in the form the service has always received (32 hex digits).
    static void createAnonUser(const Client& client, const std::string& appId, const std::string& secret,
                               const std::optional<std::string>& guid, ResultCallback onSuccess, ErrorCallback onError,
                               LogFunction log);
    // The account the older program made from its players file, whose password it derived from the app id.
    static void logInAnonUser(const Client& client, const std::optional<std::string>& guid, ResultCallback onSuccess,
                              ErrorCallback onError, LogFunction log, Analytics* analytics);
    static void tryMigrateLegacyLoggedInUser(const Client& client, const Dynamic& user, const Dynamic& gameIds,
                                             UserCompletion onComplete, LogFunction log);
    static void tryMigrateLegacyLoggedInPlayer(const Client& client, const Dynamic& user, const Dynamic& player,
                                               const Dynamic& gameIds, PlayerCompletion onComplete);
    static void updateAnalyticsForAppIdAndConfig(Analytics* analytics, const std::optional<std::string>& appId,
                                                 const Dynamic& config);
    static std::optional<std::string> getIdentifierForConfig(const std::optional<std::string>& appId,
                                                             const std::optional<std::string>& token,
                                                             std::optional<double> forcedTestGroup);
    // Registers the class by name ("kqcore.net.WebUtils") with its static operations; this also
    // happens once at start-up wherever the registering file is linked.
    static bool registerClass();

    // The built-in self-test of the merge and update rules; it writes one PASS or FAIL line per
    // check and a summary to the information log. Reached by name ("runTests").
    struct SelfTestResult {
        int passes = 0;
        std::vector<std::string> failures;
    };
    static void runTests();
    // The same checks with the lines handed to `log`; returns the counts.
    static SelfTestResult runTestCases(const LogFunction& log);
    static std::string getTestGuid(std::optional<int> length = std::nullopt, std::optional<int32_t> seed = std::nullopt);
    static Dynamic createTestUser(int playerCount, int savesPerPlayer, bool online, int32_t seed);
    static Dynamic createTestPlayer(bool online, int saveCount, int32_t seed);
    static Dynamic createTestSave(const std::string& gameId, bool online, int32_t seed);

private:
    // Calls f with every player of the user: own list first, then each group's list.
    static void _forEachPlayer(const Dynamic& user, const std::function<bool(const Dynamic& player)>& f);
    static Dynamic _deletionEntry(const Dynamic& id);
    static Dynamic _destroyEntry(const Dynamic& id);
    static bool _inGameIds(const Dynamic& gameIds, const Dynamic& gameId);
    // A sync's decision for one of the device's saves: its counterpart among the service's saves
    // (by database id, else game id; no object when none) and, when the save is sent, the entry
    // sent (a copy of it carrying the counterpart's id; undefined when it is not sent).
    struct SaveDecision {
        Dynamic counterpart;
        Dynamic sent;
    };
    static SaveDecision _decideSave(const Dynamic& save, const Dynamic& remoteSaves, const SaveComparator& comparator);
};

}  // namespace kqcore::net
