// The balloon game's instructor: a balloon on a string; it stays where it was collected.
#pragma once

#include "kqcore/games/run/StemInstructor.h"

namespace kqcore::games::run {

class Balloon : public StemInstructor {};

}  // namespace kqcore::games::run
