// An object waiting on a running track for the end of a section, with where to put it there.
#pragma once

#include "qorkit/QORObject.h"

namespace kqcore::games::run {

struct TrackObject {
    qorkit::Ref<qorkit::QORObject> object;
    double xOffset = 0;
    double yOffset = 0;
    bool align = false;
};

}  // namespace kqcore::games::run
