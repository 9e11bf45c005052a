#include "qorkit/geom/Path.h"

namespace qorkit::geom {

Path& Path::moveTo(double x, double y) {
    data.insert(data.end(), {double(PathNode::MOVE), x, y});
    ++commandCount;
    return *this;
}

Path& Path::lineTo(double x, double y) {
    data.insert(data.end(), {double(PathNode::LINE), x, y});
    ++commandCount;
    return *this;
}

Path& Path::curveToQuad(double cx, double cy, double x, double y) {
    double x0 = 0, y0 = 0;
    if (data.size() >= 3) {
        x0 = data[data.size() - 2];
        y0 = data[data.size() - 1];
    }
    constexpr double k = 2.0 / 3.0;
    return curveTo(x0 + k * (cx - x0), y0 + k * (cy - y0), x + k * (cx - x), y + k * (cy - y), x, y);
}

Path& Path::curveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    data.insert(data.end(), {double(PathNode::CURVE_CUBIC), c1x, c1y, c2x, c2y, x, y});
    ++commandCount;
    return *this;
}

PathIterator& Path::getIterator(PathIterator& iterator) const {
    iterator.reset(this);
    return iterator;
}

void PathIterator::reset(const Path* path) {
    _path = path;
    _pos = 0;
}

namespace {
std::size_t argumentCount(double type) { return type == PathNode::CURVE_CUBIC ? 6 : 2; }
}  // namespace

bool PathIterator::hasNext() const {
    if (!_path || _pos >= _path->data.size()) return false;
    return _pos + argumentCount(_path->data[_pos]) < _path->data.size();
}

PathNode& PathIterator::next() {
    const std::vector<double>& d = _path->data;
    const int type = static_cast<int>(d[_pos]);
    _node.type = type;
    _node.x1 = d[_pos + 1];
    _node.y1 = d[_pos + 2];
    if (type == PathNode::CURVE_CUBIC) {
        _node.x2 = d[_pos + 3];
        _node.y2 = d[_pos + 4];
        _node.x3 = d[_pos + 5];
        _node.y3 = d[_pos + 6];
    }
    _pos += 1 + argumentCount(type);
    return _node;
}

}  // namespace qorkit::geom
