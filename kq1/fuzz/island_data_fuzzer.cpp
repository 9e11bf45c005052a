// The first edition's level data from outside bytes: island map files loaded as the chapter loads
// them (the maps' objects and their property records made and linked), then the island table
// built on what loaded, each island looking up its map, letter sounds and words.
#include "EditionDataForFuzzing.h"
#include "kq1/KQ1Chapter.h"
#include "kq1/world/IslandData.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kqfuzz::EditionData::load(data, size, "kq1/data/islands",
                              [](const kqfuzz::EditionData::Records&) { (void)kq1::KQ1Chapter::buildIslands(); });
    return 0;
}
