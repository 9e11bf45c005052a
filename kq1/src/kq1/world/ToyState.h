// Where a hide-and-seek toy is in its game, in the order it passes through them.
#pragma once

namespace kq1::world {

enum class ToyState { Closed = 0, Ready = 1, Hidden = 2, Completed = 3 };

}  // namespace kq1::world
