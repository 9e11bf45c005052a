// The flower game's instructor: a bloom on a stalk; a reset also brings the head's own alpha back
// and moves the flower to the origin until the world places it again.
#pragma once

#include "kqcore/games/run/StemInstructor.h"

namespace kqcore::games::run {

class Flower : public StemInstructor {
public:
    void reset() override;
};

}  // namespace kqcore::games::run
