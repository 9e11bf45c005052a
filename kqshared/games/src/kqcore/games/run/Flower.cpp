/*
 * Runs the base reset first, then restores head alpha and position.
 */
#include "kqcore/games/run/Flower.h"

namespace kqcore::games::run {

void Flower::reset() {
    StemInstructor::reset();
    _head->set_alpha(1);
    setPosition(0, 0);
}

}  // namespace kqcore::games::run
