// Phase bookkeeping of numbered inputs.
#include "qorkit/input/QORInputSet.h"

namespace qorkit::input {

QORInputSet::QORInputSet(int count)
    : _inputs(count > 0 ? count : 0, 0),
      _phases(count > 0 ? count : 0, 0),
      _unseen(count > 0 ? count : 0, 0),
      _count(count > 0 ? count : 0) {}

bool QORInputSet::isDown(int index) const {
    int p = get(index);
    return p == 1 || p == 2;
}

int QORInputSet::get(int index) const {
    if (index < 0 || index >= static_cast<int>(_phases.size())) return 0;
    return _phases[index];
}

bool QORInputSet::getRaw(int index) const {
    if (index < 0 || index >= static_cast<int>(_inputs.size())) return false;
    return _inputs[index] == 2;
}

void QORInputSet::set(int index, int value) {
    if (index < 0) return;
    if (index >= _count) {
        _count = index + 1;
        _inputs.resize(_count, 0);
        _phases.resize(_count, 0);
        _unseen.resize(_count, 0);
    }
    const bool changed = (value != 0) != (_inputs[index] != 0);
    _inputs[index] = static_cast<std::uint8_t>(value);
    std::uint8_t& phase = _phases[index];
    std::uint8_t& unseen = _unseen[index];
    if (changed && value != 0 && phase == 0 && unseen == 0)
        phase = 1;  // a press is seen at once
    else if (changed)
        unseen = unseen < 255 ? unseen + 1 : 254;  // a backlog that long drops a press and release
    else if (!changed && value != 0 && phase == 1 && unseen == 0)
        phase = 2;  // a repeated press report
    _dirty = true;
}

bool QORInputSet::updateButtonPhase(int index) {
    if (index < 0 || index >= _count) return false;
    std::uint8_t& phase = _phases[index];
    std::uint8_t& unseen = _unseen[index];
    if (unseen == 0) {
        if (phase != 1 && phase != 3) return false;
        phase = phase == 1 ? 2 : 0;
        return true;
    }
    if (phase == 0 || phase == 3) {
        phase = 1;
        --unseen;
    } else if (phase == 2 || unseen > 1) {
        // Just down with a press already waiting behind its release: straight to just up, to catch up.
        phase = 3;
        --unseen;
    } else {
        phase = 2;  // just down, then held for a frame before the release, as a slow tap
    }
    return true;
}

void QORInputSet::update() {
    if (!_dirty) return;
    bool changed = false;
    for (int i = 0; i < _count; ++i) changed |= updateButtonPhase(i);
    _dirty = changed;
}

}  // namespace qorkit::input
