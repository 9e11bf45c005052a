// The recent answers about one GPC as a bit field: bit 0 is the newest answer, 1 = right. Only the
// newest `maxAttempts` answers are kept. Its text form is "<attempts>:<bits>" in decimal.
#pragma once

#include <cstdint>
#include <string>

namespace kqcore::session {

class GPCAttemptsData {
public:
    GPCAttemptsData(int maxAttempts, int32_t maxMask);

    void storeAttempt(bool correct);
    // The index-th most recent answer (0 = newest); true when it was right.
    bool getAttempt(int index) const;
    // Share of right answers among the newest `count` (all of them when fewer were given); 0 without any.
    double getSuccessRatio(int count) const;

    std::string archive() const;
    // "<attempts>:<bits>"; anything without exactly two pieces changes nothing. Values are taken as read.
    void unarchive(const std::string& text);

    int attempts = 0;
    int _maxAttempts;
    int32_t _maxMask;
    int32_t _data = 0;
};

}  // namespace kqcore::session
