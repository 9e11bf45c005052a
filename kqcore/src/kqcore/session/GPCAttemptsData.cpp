/*
 * Shifts each answer into a masked integer, from which success ratios and the saved text are read.
 */
#include "kqcore/session/GPCAttemptsData.h"

#include "qorkit/runtime/NumberFormat.h"
#include "qorkit/runtime/StringUtils.h"

#include <algorithm>

namespace kqcore::session {

GPCAttemptsData::GPCAttemptsData(int maxAttempts, int32_t maxMask) : _maxAttempts(maxAttempts), _maxMask(maxMask) {}

void GPCAttemptsData::storeAttempt(bool correct) {
    if (attempts < _maxAttempts) ++attempts;
    // With a mask of 7, bits 101 shift to 1010, the mask drops the oldest answer to leave 010, and
    // a right answer makes 011.
    uint32_t shifted = (static_cast<uint32_t>(_data) << 1) & static_cast<uint32_t>(_maxMask);
    _data = static_cast<int32_t>((correct ? 1u : 0u) | shifted);
}

bool GPCAttemptsData::getAttempt(int index) const {
    return ((static_cast<uint32_t>(_data) >> (static_cast<unsigned>(index) % 32u)) & 1u) != 0;
}

double GPCAttemptsData::getSuccessRatio(int count) const {
    int n = attempts;
    // Four stored answers with bits 1011 and a count of 3 read bits 0 to 2: two right, so 2/3.
    if (n >= count) n = std::min(_maxAttempts, count);
    // No answers, or a count below 1: nothing to divide by.
    if (n <= 0) return 0;
    int right = 0;
    for (int i = 0; i < n; ++i) right += getAttempt(i) ? 1 : 0;
    return static_cast<double>(right) / n;
}

std::string GPCAttemptsData::archive() const { return std::to_string(attempts) + ":" + std::to_string(_data); }

void GPCAttemptsData::unarchive(const std::string& text) {
    std::vector<std::string> pieces = qorkit::StringUtils::split(text, ":");
    if (pieces.size() != 2) return;
    // A piece that yields no number counts as 0.
    attempts = qorkit::parseInt(pieces[0]).value_or(0);
    _data = qorkit::parseInt(pieces[1]).value_or(0);
}

}  // namespace kqcore::session
