// Walks a path's nodes in order, filling and returning its one node object (valid until the next
// call). It sees only the entries present when it was initialised; truncated nodes are not produced.
#pragma once

#include "qorkit/geom/PathNode.h"

namespace qorkit::geom {

class Path;

class PathIterator {
public:
    explicit PathIterator(const Path* path = nullptr, Ref<PathNode> node = {}) { init(path, std::move(node)); }

    // Rewinds onto `path`; an iterator that already has a node keeps it.
    void init(const Path* path, Ref<PathNode> node = {});
    bool hasNext() const { return _i < _l; }
    PathNode& next();

    const Path* _path = nullptr;
    int _i = 0;
    int _l = 0;
    Ref<PathNode> _node;
};

}  // namespace qorkit::geom
