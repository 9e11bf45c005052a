// Checks of the service's configuration record: URL and version forms, version order, and the
// stable share of installations picked by hashing an id.
#include "kqcore/data/BaseData.h"
#include "kqcore/net/RecordValue.h"
#include "kqcore/net/WebUtils.h"

#include "qorkit/runtime/NumberFormat.h"
#include "qorkit/runtime/Regex.h"
#include "qorkit/runtime/StringUtils.h"

#include <cstdlib>

namespace kqcore::net {

using qorkit::Dynamic;
using V = RecordValue;

bool WebUtils::validateUrl(const std::optional<std::string>& url) {
    static qorkit::Regex form("^\\s*[a-zA-Z0-9-]+://\\S+\\s*$");
    return url && form.match(*url);
}

bool WebUtils::validateVersion(const std::optional<std::string>& version) {
    static qorkit::Regex form("^\\s*[0-9]+(\\.[0-9]+)?(\\.[0-9]+)?\\s*$");
    return version && form.match(*version);
}

std::optional<std::vector<int>> WebUtils::parseVersionNumber(const std::optional<std::string>& version) {
    if (!version) return std::nullopt;
    std::vector<int> numbers;
    for (const std::string& part : qorkit::StringUtils::split(*version, ".")) {
        auto n = qorkit::parseInt(part);
        if (!n) return std::nullopt;
        numbers.push_back(*n);
    }
    numbers.resize(3, 0);
    return numbers;
}

int WebUtils::compareVersionNumbers(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    auto va = parseVersionNumber(a);
    auto vb = parseVersionNumber(b);
    if (!va) return vb ? -1 : 0;
    if (!vb) return 1;
    for (int i = 0; i < 3; ++i)
        if ((*va)[i] != (*vb)[i]) return (*va)[i] > (*vb)[i] ? 1 : -1;
    return 0;
}

bool WebUtils::validateConfig(const Dynamic& config) {
    if (!config.isObject()) return false;
    if (V::isSet(config, "versions")) {
        Dynamic versions = config.get("versions");
        if (!validateVersion(V::textOf(versions, "min_version"))) return false;
        if (!validateVersion(V::textOf(versions, "recommended_version"))) return false;
        if (!validateUrl(V::textOf(versions, "store_link"))) return false;
    }
    if (V::isSet(config, "analytics_url")) {
        Dynamic urls = config.get("analytics_url");
        if (!urls.isArray()) return false;
        for (std::size_t i = 0; i < urls.size(); ++i)
            if (!validateUrl(V::text(urls[i]))) return false;
    }
    return true;
}

bool WebUtils::getIdIsPartOfSegment(const std::optional<std::string>& id, double proportion) {
    // Widened before taking the magnitude: the lowest 32-bit value has no positive counterpart.
    int64_t magnitude = std::llabs(static_cast<int64_t>(data::BaseData::getHash(id)));
    double bucket = static_cast<double>(magnitude % 10000) / 10000.0;
    return bucket <= proportion;
}

}  // namespace kqcore::net
