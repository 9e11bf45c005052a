// A small resettable iterator over an array.
#pragma once

#include <cstddef>
#include <vector>

namespace qorkit::support {

// Steps an index through a vector it points to but does not own, so the vector must outlive it;
// call next() only while hasNext() holds.
template <class T>
class VectorIterator {
public:
    const std::vector<T>* _data;
    std::size_t _currentIndex = 0;

    explicit VectorIterator(const std::vector<T>& data) : _data(&data) {}
    bool hasNext() const { return _currentIndex < _data->size(); }
    const T& next() { return (*_data)[_currentIndex++]; }
    void reset() { _currentIndex = 0; }
};

}  // namespace qorkit::support
