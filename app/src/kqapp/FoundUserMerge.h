// A user record found in the user file, changed there by another hand (a backup put back, another
// game), taken into the game's own so that none of its players or progress is lost: a player the
// game lacks (by guid) joins as she is, and for a player both hold each save is settled as the
// account sync settles the device's save against the service's (the further on wins, the game's
// stays on a tie, one the game lacks joins).
#pragma once

#include "kqcore/net/WebUtils.h"
#include "qorkit/runtime/Dynamic.h"

namespace kqapp {

class FoundUserMerge {
public:
    // Into `own`, from `found`; saves of games outside `gameIds` are kept where `own` lacks them.
    // Answers whether `own` took anything.
    static bool takeIn(const qorkit::Dynamic& own, const qorkit::Dynamic& found, const qorkit::Dynamic& gameIds,
                       const kqcore::net::WebUtils::SaveComparator& comparator);
};

}  // namespace kqapp
