// The minigames' property records from outside JSON (level data carries them): every record kind
// is made from the same object as a game instance makes it; wrong kinds of value keep defaults.
#include "kqcore/minigame/AdventureProperties.h"
#include "kqcore/games/dash/DashProperties.h"
#include "kqcore/games/race/RaceProperties.h"
#include "kqcore/games/superjump/SuperJumpProperties.h"
#include "kqcore/games/toyship/ToyShipProperties.h"
#include "kqcore/Log.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Error.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kqcore::games;
    static const bool quiet = [] {
        kqcore::Log::setSink([](const std::string&) {});
        return true;
    }();
    (void)quiet;
    qorkit::Dynamic json;
    try {
        json = qorkit::Dynamic::parseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const qorkit::Error&) {
        return 0;
    }
    for (const char* name : {race::RaceProperties::kClassName, dash::DashProperties::kClassName,
                             superjump::SuperJumpProperties::kClassName, toyship::ToyShipProperties::kClassName}) {
        try {
            (void)qorkit::ClassRegistry::instance().create(name, kqcore::minigame::AdventureProperties::kClassName, json);
        } catch (const qorkit::Error&) {
        }
    }
    return 0;
}
