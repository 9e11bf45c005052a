// One save's answer history: recent answers per GPC, and the order in which already-passed GPCs are
// reviewed (weakest first, ties at random). Its text form joins "<token>=<attempts>:<bits>" entries
// with ","; entries keep the order in which their GPCs first got a history.
#pragma once

#include "kqcore/session/GPCAttemptsData.h"
#include "qorkit/runtime/Ref.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kqcore::phonics {
class GPCData;
}

namespace kqcore::session {

class GPCPerformanceData {
public:
    using GPCRef = qorkit::Ref<phonics::GPCData>;

    explicit GPCPerformanceData(int maxAttempts);

    // The GPC's entry, made (empty) when it has none.
    GPCAttemptsData& getAttemptsDataForGPC(const GPCRef& gpc);
    void storeAttempt(const GPCRef& gpc, bool correct);
    int getAttemptsForGPC(const GPCRef& gpc);
    bool getResultForAttempt(const GPCRef& gpc, int index);
    // 0 for a GPC without history; makes no entry.
    double getSuccessRatio(const GPCRef& gpc, int count = 5) const;
    // A new list, ascending by success ratio over `count` answers; makes no entry.
    std::vector<GPCRef> getGPCsSortedByPriority(const std::vector<GPCRef>& gpcs, int count = 5) const;

    std::string archive() const;
    // Unknown tokens and malformed entries are skipped; entries read again are overwritten.
    void unarchive(const std::optional<std::string>& text);

    std::size_t size() const { return _dataByGPC.size(); }

    int32_t _maxAttemptsMask;
    int _maxAttempts;

private:
    const GPCAttemptsData* _find(const GPCRef& gpc) const;

    // Keyed by the record's identity; the records stay alive while their history is kept.
    std::vector<std::pair<GPCRef, GPCAttemptsData>> _dataByGPC;
};

}  // namespace kqcore::session
