// The second edition's level data from outside bytes: world records with their goals (letter
// sounds, words, tricky words, the minigames a goal's tubes lead to), maps and mission property
// records, loaded as the chapter loads its data files; then every goal's id is read for the world
// it names, as a save's goal is placed.
#include "EditionDataForFuzzing.h"
#include "kq2/KQ2Chapter.h"
#include "kq2/world/Goal.h"
#include "kq2/world/WorldData.h"
#include "kqcore/data/DataLibrary.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = [] {
        kqcore::data::DataLibrary::registerType(kq2::KQ2Chapter::RECORD_TYPE, kq2::world::WorldData::kClassName, true);
        return true;
    }();
    (void)registered;
    kqfuzz::EditionData::load(data, size, "kq2/data", [](const kqfuzz::EditionData::Records& records) {
        for (const auto& record : records)
            if (auto* world = dynamic_cast<kq2::world::WorldData*>(record.get()); world && world->goals)
                for (const auto& goal : *world->goals)
                    if (goal->id) (void)kq2::KQ2Chapter::worldKeyOf(*goal->id);
    });
    return 0;
}
