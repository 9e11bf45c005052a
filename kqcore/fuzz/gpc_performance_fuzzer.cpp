// A save's answer history from outside text ("<token>=<attempts>:<bits>,..."): read it, read its
// own archive back to the same text, and rank the GPCs by it.
#include "GameRecordsForFuzzing.h"
#include "kqcore/session/GPCPerformanceData.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kqfuzz::useGameRecords();
    kqcore::session::GPCPerformanceData history(25);
    history.unarchive(std::string(reinterpret_cast<const char*>(data), size));
    const std::string text = history.archive();
    kqcore::session::GPCPerformanceData again(25);
    again.unarchive(text);
    if (again.archive() != text) std::abort();
    (void)history.getGPCsSortedByPriority(kqcore::Phonics::gpcs());
    return 0;
}
