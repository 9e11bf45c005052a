// Walks a path's commands in order, writing each into one node object that it reuses (valid until
// the following next()). Commands whose numbers run past the end of the array are not produced.
#pragma once

#include "qorkit/geom/PathNode.h"

#include <cstddef>

namespace qorkit::geom {

class Path;

class PathIterator {
public:
    explicit PathIterator(const Path* path = nullptr) { reset(path); }
    void reset(const Path* path);
    bool hasNext() const;
    PathNode& next();

private:
    const Path* _path = nullptr;
    std::size_t _pos = 0;
    PathNode _node;
};

}  // namespace qorkit::geom
