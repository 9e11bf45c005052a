// A copy of a short list kept on the stack (a longer one goes to the heap), for walks that must not
// see changes their callbacks make and that run too often to allocate: event listeners, children.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace nme::utils {

template <class T, std::size_t N>
class InlineSnapshot {
public:
    explicit InlineSnapshot(const std::vector<T>& items) : _size(items.size()) {
        if (_size > N) _far.assign(items.begin(), items.end());
        else std::copy(items.begin(), items.end(), _near.begin());
    }
    const T* begin() const { return _size > N ? _far.data() : _near.data(); }
    const T* end() const { return begin() + _size; }

private:
    std::array<T, N> _near{};
    std::vector<T> _far;
    std::size_t _size;
};

}  // namespace nme::utils
