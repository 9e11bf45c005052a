/*
 * Copies the settings and turns the duration into a usable limit.
 */
#include "kqcore/vuvevidov/VuvevidovSettings.h"

#include "kqcore/minigame/GameData.h"
#include "kqcore/phonics/GPCData.h"
#include "qorkit/runtime/ClassRegistry.h"

#include <cmath>

namespace kqcore::vuvevidov {

namespace {
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<VuvevidovSettings>(VuvevidovSettings::kClassName).factory());
}

VuvevidovSettings::VuvevidovSettings() = default;
VuvevidovSettings::VuvevidovSettings(const VuvevidovSettings& other) : qorkit::RefCounted() { *this = other; }

// The base class is left out of the assignment, so the target keeps its own reference count. The
// lists are copied, but their Refs still point to the same game and letter-sound objects.
VuvevidovSettings& VuvevidovSettings::operator=(const VuvevidovSettings& other) {
    gpcs = other.gpcs;
    games = other.games;
    duration = other.duration;
    rounds = other.rounds;
    offerPlayMore = other.offerPlayMore;
    showExitButton = other.showExitButton;
    return *this;
}

VuvevidovSettings::~VuvevidovSettings() = default;

// NaN, infinity, zero and negative durations all become 0.
double VuvevidovSettings::get_timeLimit() const { return std::isfinite(duration) && duration > 0 ? duration : 0; }

}  // namespace kqcore::vuvevidov
