// Use of the service's configuration: what it changes in the analytics client (verbose logging,
// event addresses, split-test group) and which identifier the configuration is asked for with.
// Only the valid parts of a configuration are applied; the rest is ignored without an error.
#include "kqcore/Log.h"
#include "kqcore/net/Analytics.h"
#include "kqcore/net/RecordValue.h"
#include "kqcore/net/WebApi2.h"
#include "kqcore/net/WebUtils.h"

#include <cmath>
#include <limits>

namespace kqcore::net {

using qorkit::Dynamic;
using V = RecordValue;

namespace {

// A whole number within the 32-bit range, whether the JSON reader kept it as an integer or not.
std::optional<int> integerValue(const Dynamic& value) {
    auto n = V::number(value);
    if (!n || std::trunc(*n) != *n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*n);
}

}  // namespace

void WebUtils::updateAnalyticsForAppIdAndConfig(Analytics* analytics, const std::optional<std::string>& appId,
                                                const Dynamic& config) {
    if (!analytics) return;
    bool hasConfig = config.isObject();
    auto proportion = hasConfig ? V::number(config.get("verbose_log_proportion")) : std::nullopt;
    analytics->verbose = appId && proportion ? getIdIsPartOfSegment(appId, *proportion) : false;
    if (appId) analytics->appId = appId;
    if (!hasConfig) return;

    std::vector<std::optional<std::string>> urls;
    std::string joined;
    Dynamic listed = config.get("analytics_url");
    for (std::size_t i = 0; listed.isArray() && i < listed.size(); ++i) {
        Dynamic entry = listed[i];
        if (!entry.isString() || !validateUrl(entry.asString())) continue;
        joined += (urls.empty() ? "" : ",") + entry.asString();
        urls.push_back(entry.asString());
    }
    if (!urls.empty()) {
        Log::info("Analytics urls updated " + joined);
        analytics->urls = urls;
    }

    auto group = integerValue(config.get("split_test_group"));
    if (!group || *group == analytics->splitGroup) return;
    Log::info("Split test group is " + std::to_string(*group));
    analytics->splitGroup = *group;
}

std::optional<std::string> WebUtils::getIdentifierForConfig(const std::optional<std::string>& appId,
                                                            const std::optional<std::string>& token,
                                                            std::optional<double> forcedTestGroup) {
    if (forcedTestGroup) {
        double group = std::trunc(*forcedTestGroup);
        bool inRange = std::isfinite(group) && group >= std::numeric_limits<int>::min() &&
                       group <= std::numeric_limits<int>::max();
        return WebApi2::getConfigIdentifierForSplitTestGroup(inRange ? static_cast<int>(group) : 0);
    }
    if (token) return std::nullopt;
    return appId;
}

}  // namespace kqcore::net
