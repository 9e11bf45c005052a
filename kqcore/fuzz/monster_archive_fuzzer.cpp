// A monster's stored form from outside text (part ids joined with ","): reading it always gives a
// whole monster, whose own archive reads back to the same monster.
#include "GameRecordsForFuzzing.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using kqcore::monster::MonsterData;
    kqfuzz::useGameRecords();
    auto monster = qorkit::make<MonsterData>(std::string(reinterpret_cast<const char*>(data), size));
    for (const std::string& slot : MonsterData::CORE_BODY_PARTS())
        if (!monster->getPart(slot)) std::abort();
    const std::string archive = monster->archive();
    if (qorkit::make<MonsterData>(archive)->archive() != archive) std::abort();
    (void)monster->copy();
    return 0;
}
