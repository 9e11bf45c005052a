// Phase bookkeeping of numbered inputs.
#include "qorkit/input/QORInputSet.h"

namespace qorkit::input {

QORInputSet::QORInputSet(int count)
    : _inputs(count > 0 ? count : 0, 0), _phases(count > 0 ? count : 0, 0), _count(count > 0 ? count : 0) {}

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
    }
    _inputs[index] = static_cast<std::uint8_t>(value);
    if (value != 0 && _phases[index] != value) _phases[index] = (_phases[index] + 1) & 3;
    _dirty = true;
}

bool QORInputSet::updateButtonPhase(int index) {
    if (index < 0 || index >= _count) return false;
    if (_phases[index] == _inputs[index]) return false;
    _phases[index] = (_phases[index] + 1) & 3;
    return true;
}

void QORInputSet::update() {
    if (!_dirty) return;
    bool changed = false;
    for (int i = 0; i < _count; ++i) changed |= updateButtonPhase(i);
    _dirty = changed;
}

}  // namespace qorkit::input
