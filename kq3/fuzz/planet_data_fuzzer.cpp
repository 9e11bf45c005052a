// The third edition's level data from outside bytes: planet records with their satellites, planet
// maps with their rooms (gates, placed objects, the room's mission and the property records of
// each), loaded as the chapter loads its data files; a planet names a map loaded before it.
#include "EditionDataForFuzzing.h"
#include "kq3/world/galaxy/PlanetData.h"
#include "kqcore/data/DataLibrary.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = [] {
        // As the chapter registers it.
        kqcore::data::DataLibrary::registerType<kq3::world::galaxy::PlanetData>("galaxy", true);
        return true;
    }();
    (void)registered;
    kqfuzz::EditionData::load(data, size, "kq3/data");
    return 0;
}
