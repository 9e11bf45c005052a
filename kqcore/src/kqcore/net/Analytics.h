// The game's analytics client: each log call becomes one event record (the client's context plus
// the event's name and data) posted as JSON to the first working endpoint of an ordered list.
// No queue and no local storage: an event no endpoint accepts at the transport level is lost.
#pragma once

#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace kqcore::net {

class Analytics : public qorkit::RefCounted {
public:
    Analytics();

    void log(const std::string& name, const std::optional<std::string>& dataId = std::nullopt,
             const qorkit::Dynamic& data = qorkit::Dynamic(), bool flag = true, bool verboseOnly = false);
    void dispatchData(const std::string& url, const std::string& data, bool flag);
    void handleEventError(const std::string& error, const std::string& url, const std::string& data, bool flag);
    void startSession();
    void startExecutionSession();
    // The current UTC date and time as "%Y-%m-%d %H:%M:%S".
    std::string getUTCDate() const;

    static std::string getAnalyticsUserTypeForId(int userType);
    static std::string generateUID();
    static int randomInt(int max);

    std::optional<std::string> buildTimestamp;
    std::optional<std::string> platform;
    std::string sessionId;
    double lastEventTimeStamp = 0;
    bool logEventsToConsole = false;
    std::vector<std::optional<std::string>> urls;
    int userId = 0;
    std::optional<std::string> userGuid;
    int playerId = 0;
    std::optional<std::string> playerGuid;
    std::optional<std::string> accountType;
    std::string gameId = "unknown";
    std::optional<std::string> location;
    std::optional<std::string> appId;
    std::optional<std::string> version;
    int splitGroup = 1;
    std::string executionSessionId;
    std::optional<std::string> datasetId;
    qorkit::Dynamic props;
    bool verbose = false;
    bool staging = false;

    int _urlIdx = 0;
    double _sessionStartTime = 0;
    int _sessionEventIndex = 0;
};

}  // namespace kqcore::net
