/*
 * Splits the time with Clock::utcFields and prints it zero-padded; the two public methods differ
 * only in their pattern.
 */
#include "qorkit/runtime/DateText.h"

#include "qorkit/runtime/Clock.h"

#include <cstdio>

namespace qorkit {

namespace {

std::string formatUtc(double epochSeconds, const char* pattern) {
    CalendarFields f = Clock::utcFields(epochSeconds);
    char buf[64];
    // A pattern must take these six ints in this order.
    std::snprintf(buf, sizeof buf, pattern, f.year, f.month, f.day, f.hours, f.minutes, f.seconds);
    return buf;
}

}  // namespace

std::string DateText::isoUtc(double epochSeconds) {
    return formatUtc(epochSeconds, "%04d-%02d-%02dT%02d:%02d:%02d.000Z");
}

std::string DateText::utc(double epochSeconds) { return formatUtc(epochSeconds, "%04d-%02d-%02d %02d:%02d:%02d"); }

}  // namespace qorkit
