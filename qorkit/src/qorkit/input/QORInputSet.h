// A fixed set of numbered buttons (keys, mouse buttons, touch slots) whose phases advance once per
// frame: 0 up, 1 just down, 2 down, 3 just up. Platform reports only set the raw state; update()
// moves each phase one step towards it, so game code can poll edges without handling events.
#pragma once

#include <cstdint>
#include <vector>

#include "qorkit/runtime/Ref.h"

namespace qorkit::input {

class QORInputSet : public RefCounted {
public:
    explicit QORInputSet(int count);

    bool isDown(int index) const;
    int get(int index) const;
    bool getRaw(int index) const;
    // Records a report: 2 when the input went down, 0 when it went up. An index past the end widens
    // the set, so every reported input keeps advancing. Reports quicker than the frames wait their
    // turn: each press is seen just down and each release just up for a frame, in order.
    void set(int index, int value);
    virtual void update();
    bool updateButtonPhase(int index);

    int count() const { return _count; }

protected:
    std::vector<std::uint8_t> _inputs;
    std::vector<std::uint8_t> _phases;
    std::vector<std::uint8_t> _unseen;  // presses and releases reported and not yet shown by the phase
    int _count;
    bool _dirty = true;
};

}  // namespace qorkit::input
