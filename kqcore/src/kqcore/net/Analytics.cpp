/*
 * Turns each logged event into JSON with the session, player and build details, and posts it to
 * the current address in a list of addresses. When a post fails, the error handler moves on to the
 * next address and sends the same text again, so the address index is shared by new events and by
 * retries. Call startSession before logging, as it sets the time that session times are measured
 * from and returns to the first address.
 */
#include "kqcore/net/Analytics.h"

#include "kqcore/Log.h"
#include "kqcore/net/WebUtils.h"
#include "kqcore/session/Http.h"

#include "qorkit/runtime/Clock.h"
#include "qorkit/runtime/DateText.h"
#include "qorkit/runtime/Error.h"

#include <cmath>
#include <cstdio>

namespace kqcore::net {

using qorkit::Dynamic;

namespace {

// Numbers are padded with zeros, so month 3 is written "03" and the text sorts by time. A leap
// second, 60, is written as 59 to keep the seconds within the usual range.
std::string dateText(const qorkit::CalendarFields& f) {
    char out[32];
    std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d:%02d:%02d", f.year, f.month, f.day, f.hours, f.minutes,
                  std::min(f.seconds, 59));
    return out;
}

}  // namespace

Analytics::Analytics() : sessionId(generateUID()), executionSessionId(generateUID().substr(0, 33)) {}

std::string Analytics::generateUID() { return WebUtils::generateUID(); }

int Analytics::randomInt(int max) { return WebUtils::randomInt(max); }

// Type 3 has no name of its own and becomes "other", as does any number not listed.
std::string Analytics::getAnalyticsUserTypeForId(int userType) {
    switch (userType) {
        case 1: return "teacher";
        case 2: return "parent";
        case 4: return "home_educator";
        case 5: return "not_signed_in";
        default: return "other";
    }
}

std::string Analytics::getUTCDate() const { return dateText(qorkit::Clock::current().utcNow()); }

void Analytics::startSession() {
    _sessionStartTime = qorkit::Clock::current().gameTime();
    _urlIdx = 0;
    sessionId = generateUID();
    Log::info("[ANALYTICS] Session id is now " + sessionId);
}

void Analytics::startExecutionSession() { executionSessionId = generateUID().substr(0, 33); }

void Analytics::log(const std::string& name, const std::optional<std::string>& dataId, const Dynamic& data, bool flag,
                    bool verboseOnly) {
    // Leaving before the index is raised means that skipped verbose events make no gap in the
    // event numbers.
    if (verboseOnly && !verbose) return;
    const qorkit::Clock& clock = qorkit::Clock::current();
    lastEventTimeStamp = clock.timerStamp();
    int index = _sessionEventIndex++;
    // Rounds to the nearest whole number: a difference of 30.2 gives 30 and 30.5 gives 31.
    int sessionTime = static_cast<int>(std::floor(clock.gameTime() - _sessionStartTime + 0.5));
    Dynamic event = Dynamic::object({
        {"execution_session_id", executionSessionId},
        {"game_id", gameId},
        {"local_time", dateText(clock.localNow())},
        {"build_timestamp", Dynamic::orNull(buildTimestamp)},
        {"event_index", index},
        {"location", Dynamic::orNull(location)},
        {"split_group", splitGroup},
        {"account_type", Dynamic::orNull(accountType)},
        {"session_time", sessionTime},
        {"player_id", playerId},
        {"user_guid", Dynamic::orNull(userGuid)},
        {"data_id", Dynamic::orNull(dataId)},
        {"session_id", sessionId},
        {"data", nullptr},
        {"name", name},
        {"platform", Dynamic::orNull(platform)},
        {"player_guid", Dynamic::orNull(playerGuid)},
        {"user_id", userId},
        {"version", Dynamic::orNull(version)},
    });
    if (datasetId) event.set("dataset_id", *datasetId);
    // The order decides who wins on equal keys: props replace the fields set above, while app_id,
    // created_at and a payload set below replace props.
    if (props.isObject())
        for (const auto& [key, value] : props.asObject()) event.set(key, value);
    if (appId) event.set("app_id", *appId);
    event.set("created_at", getUTCDate());
    if (!data.isNullOrUndefined()) {
        try {
            // The payload is stored as JSON text inside the event, not as a nested object. If it
            // can't be converted, the event is still sent without it.
            event.set("data", data.toJson());
        } catch (const qorkit::Error&) {
            Log::warn("Failed to stringify data for event " + name);
        }
    }
    std::string json = event.toJson();
    if (logEventsToConsole) Log::info("Analytics: " + json, 0xff777777u);  // grey
    // With no usable address at the index, the event has been numbered and perhaps written to the
    // console but is not posted.
    if (_urlIdx >= 0 && static_cast<std::size_t>(_urlIdx) < urls.size() && urls[_urlIdx])
        dispatchData(*urls[_urlIdx], json, flag);
}

void Analytics::dispatchData(const std::string& url, const std::string& data, bool flag) {
    auto request = qorkit::make<session::Http>(url);
    request->addHeader("Content-Type", "application/json");
    if (staging) request->addHeader("x-staging", "1");
    request->setPostData(data);
    // The handler may run long after this call, so it holds its own copies of the address and
    // text. The weak link keeps a waiting request from holding the client alive; once the client
    // is gone, a failure is ignored.
    qorkit::Weak<Analytics> self(this);
    request->onError = [self, url, data, flag](const std::string& error) {
        if (auto client = self.lock()) client->handleEventError(error, url, data, flag);
    };
    request->request(true);
}

void Analytics::handleEventError(const std::string&, const std::string& url, const std::string& data, bool flag) {
    std::size_t i = 0;
    while (i < urls.size() && urls[i] != url) ++i;
    // A failure at the last address, or at one no longer in the list, drops the event, which ends
    // the chain of retries.
    if (i >= urls.size() || i + 1 >= urls.size()) return;
    // Moves on only if the failed address is still the current one. If two events sent to address
    // 0 both fail, the first moves the index to 1 and the second leaves it there, so both are sent
    // again to address 1 and none is skipped.
    if (static_cast<int>(i) == _urlIdx) _urlIdx = static_cast<int>(i) + 1;
    if (static_cast<std::size_t>(_urlIdx) < urls.size() && urls[_urlIdx]) dispatchData(*urls[_urlIdx], data, flag);
}

}  // namespace kqcore::net
