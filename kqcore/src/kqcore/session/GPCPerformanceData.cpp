/*
 * Keeps a list of GPCs with their answer histories, found by a linear search, and ranks GPCs by
 * success ratio. Storing an answer or reading a single result goes through getAttemptsDataForGPC,
 * which adds missing entries, while ratios and sorting use _find and leave the list alone.
 */
#include "kqcore/session/GPCPerformanceData.h"

#include "kqcore/Phonics.h"
#include "kqcore/phonics/GPCData.h"
#include "qorkit/helpers/QORArrayUtils.h"
#include "qorkit/runtime/StringUtils.h"

namespace kqcore::session {

namespace {
int32_t maskOf(int maxAttempts) {
    uint32_t mask = 0;
    // Sets one bit per kept answer: 5 gives 11111, or 31. From 32 answers on, the whole field is
    // set.
    for (int i = 0; i < maxAttempts; ++i) mask |= 1u << (i % 32);
    return static_cast<int32_t>(mask);
}
}  // namespace

// The mask is declared first and so initialised first; it has to come from the parameter, not from
// _maxAttempts.
GPCPerformanceData::GPCPerformanceData(int maxAttempts) : _maxAttemptsMask(maskOf(maxAttempts)), _maxAttempts(maxAttempts) {}

const GPCAttemptsData* GPCPerformanceData::_find(const GPCRef& gpc) const {
    for (const auto& [key, entry] : _dataByGPC)
        if (key == gpc) return &entry;
    return nullptr;
}

GPCAttemptsData& GPCPerformanceData::getAttemptsDataForGPC(const GPCRef& gpc) {
    if (const GPCAttemptsData* found = _find(gpc)) return const_cast<GPCAttemptsData&>(*found);
    // Adding an entry may move the others in memory, so a reference returned earlier must not be
    // kept across a call with a new GPC.
    _dataByGPC.emplace_back(gpc, GPCAttemptsData(_maxAttempts, _maxAttemptsMask));
    return _dataByGPC.back().second;
}

void GPCPerformanceData::storeAttempt(const GPCRef& gpc, bool correct) { getAttemptsDataForGPC(gpc).storeAttempt(correct); }

int GPCPerformanceData::getAttemptsForGPC(const GPCRef& gpc) { return getAttemptsDataForGPC(gpc).attempts; }

bool GPCPerformanceData::getResultForAttempt(const GPCRef& gpc, int index) {
    return getAttemptsDataForGPC(gpc).getAttempt(index);
}

double GPCPerformanceData::getSuccessRatio(const GPCRef& gpc, int count) const {
    const GPCAttemptsData* entry = _find(gpc);
    return entry ? entry->getSuccessRatio(count) : 0;
}

std::vector<GPCPerformanceData::GPCRef> GPCPerformanceData::getGPCsSortedByPriority(const std::vector<GPCRef>& gpcs,
                                                                                     int count) const {
    std::vector<GPCRef> shuffled = gpcs;
    qorkit::helpers::QORArrayUtils::shuffle(shuffled);
    std::vector<GPCRef> result;
    std::vector<double> ratios;
    for (const GPCRef& gpc : shuffled) {
        double ratio = getSuccessRatio(gpc, count);
        // Inserts after equal ratios, so ties keep their shuffled order. With 0 and 0.5 placed,
        // another 0.5 goes last and 0.2 goes between them. A GPC without history counts as 0 and
        // comes among the first.
        std::size_t at = 0;
        while (at < ratios.size() && ratios[at] <= ratio) ++at;
        result.insert(result.begin() + static_cast<std::ptrdiff_t>(at), gpc);
        ratios.insert(ratios.begin() + static_cast<std::ptrdiff_t>(at), ratio);
    }
    return result;
}

std::string GPCPerformanceData::archive() const {
    std::string text;
    for (const auto& [gpc, entry] : _dataByGPC) {
        if (!text.empty()) text += ",";
        text += gpc->token + "=" + entry.archive();
    }
    return text;
}

void GPCPerformanceData::unarchive(const std::optional<std::string>& text) {
    if (!text) return;
    for (const std::string& item : qorkit::StringUtils::split(*text, ",")) {
        std::vector<std::string> pieces = qorkit::StringUtils::split(item, "=");
        if (pieces.size() != 2) continue;
        GPCRef gpc = Phonics::getGPC(pieces[0]);
        if (!gpc) continue;
        // The entry is made before its value is parsed, so a known token with a malformed value
        // still gets an empty history. GPCs the text does not name keep theirs.
        getAttemptsDataForGPC(gpc).unarchive(pieces[1]);
    }
}

}  // namespace kqcore::session
