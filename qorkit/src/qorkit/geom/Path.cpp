/*
 * Keeps an outline as one flat list of numbers: a code, 1 or 2 for a move or line and 3 for a
 * cubic curve, followed by two or six coordinates. Drawing methods append such records and count
 * them, and quadratic curves, rectangles and ellipses are reduced to them. The iterator decodes
 * one record at a time into a reused node, which splitting and text output build on. Parsing text
 * goes the other way, through the drawing methods.
 */
#include "qorkit/geom/Path.h"

#include "qorkit/runtime/NumberFormat.h"

namespace qorkit::geom {

namespace {
// 4(sqrt(2) - 1): the control distance of a quarter circle is r times this over 3.
constexpr double kKappa3 = 1.65685424949;
}  // namespace

Path& Path::moveTo(double x, double y) {
    _data.insert(_data.end(), {double(PathNode::MOVE), x, y});
    ++nodeCount;
    ++pathCount;
    return *this;
}

Path& Path::lineTo(double x, double y) {
    // A line needs a starting point, so on an empty path its end point becomes the start instead.
    if (nodeCount == 0) return moveTo(x, y);
    _data.insert(_data.end(), {double(PathNode::LINE), x, y});
    ++nodeCount;
    return *this;
}

Path& Path::curveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    // An empty path starts at the first control point, which makes two nodes out of this one call.
    if (nodeCount == 0) moveTo(c1x, c1y);
    _data.insert(_data.end(), {double(PathNode::CURVE_CUBIC), c1x, c1y, c2x, c2y, x, y});
    ++nodeCount;
    return *this;
}

Path& Path::curveToQuad(double cx, double cy, double x, double y) {
    const double x0 = get_endX(), y0 = get_endY();
    // The same curve as a cubic: the control points lie two thirds of the way from either end to
    // the quadratic one. From (0, 0) by way of (30, 60) to (60, 0) they are (20, 40) and (40, 40).
    return curveTo(x0 + TWO_THIRDS * (cx - x0), y0 + TWO_THIRDS * (cy - y0), x + TWO_THIRDS * (cx - x),
                   y + TWO_THIRDS * (cy - y), x, y);
}

Path& Path::close() {
    // Closing is stored as an ordinary line back to the start. With fewer than three nodes there
    // is no area to enclose, so nothing is added.
    if (nodeCount >= 3) lineTo(get_startX(), get_startY());
    return *this;
}

Path& Path::merge(const Path& other) {
    // Joined in a separate vector because other may be this same path, and a vector must not
    // insert a range of itself.
    std::vector<double> joined;
    joined.reserve(_data.size() + other._data.size());
    joined.insert(joined.end(), _data.begin(), _data.end());
    joined.insert(joined.end(), other._data.begin(), other._data.end());
    _data = std::move(joined);
    nodeCount += other.nodeCount;
    pathCount += other.pathCount;
    return *this;
}

Ref<Path> Path::copy() const {
    Ref<Path> p = make<Path>();
    p->_data = _data;
    p->nodeCount = nodeCount;
    p->pathCount = pathCount;
    return p;
}

Path& Path::transform(double a, double b, double c, double d, double tx, double ty) {
    const std::size_t l = _data.size();
    auto map = [&](std::size_t at) {
        // Both are read before either is written, as the new y also needs the old x.
        const double x = _data[at], y = _data[at + 1];
        _data[at] = a * x + c * y + tx;
        _data[at + 1] = b * x + d * y + ty;
    };
    std::size_t i = 0;
    while (i < l) {
        const double code = _data[i];
        if (code == 1 || code == 2) {
            // A record cut short at the end of the data is left untouched.
            if (i + 3 > l) break;
            map(i + 1);
            i += 3;
        } else if (code == 3) {
            if (i + 7 > l) break;
            map(i + 1), map(i + 3), map(i + 5);
            i += 7;
        } else {
            // An unknown code is stepped over one number at a time until a known one turns up.
            ++i;
        }
    }
    return *this;
}

PathIterator& Path::getIterator(PathIterator& iterator) const {
    iterator.init(this);
    return iterator;
}

void PathIterator::init(const Path* path, Ref<PathNode> node) {
    _path = path;
    _i = 0;
    if (!path) {
        _l = 0;
        return;
    }
    // A node the iterator already has is kept across restarts; the one passed in is used only when
    // there is none.
    if (!_node) _node = node ? std::move(node) : make<PathNode>();
    // The length is taken once, so records appended after this are not visited.
    _l = static_cast<int>(path->_data.size());
}

PathNode& PathIterator::next() {
    if (!_node) _node = make<PathNode>();
    if (!_path) {
        _i = _l;
        return *_node;
    }
    const std::vector<double>& d = _path->_data;
    while (_i < _l) {
        const double code = d[_i];
        if (code == 1 || code == 2) {
            if (_i + 3 > _l) break;
            // The same node is refilled on each step, so a caller must use its values before
            // asking for the next.
            _node->set(code, d[_i + 1], d[_i + 2]);
            _i += 3;
            return *_node;
        }
        if (code == 3) {
            if (_i + 7 > _l) break;
            _node->set(3, d[_i + 1], d[_i + 2], d[_i + 3], d[_i + 4], d[_i + 5], d[_i + 6]);
            _i += 7;
            return *_node;
        }
        ++_i;
    }
    _i = _l;
    return *_node;
}

std::vector<Ref<Path>> Path::getSubPaths() {
    // With fewer than two moves the result is this path itself, not a copy, so changing it changes
    // the original.
    if (pathCount < 2) return {Ref<Path>(this)};
    std::vector<Ref<Path>> out;
    PathIterator it(this);
    while (it.hasNext()) {
        const PathNode& n = it.next();
        if (n.type == PathNode::MOVE) {
            out.push_back(make<Path>());
            out.back()->moveTo(n.x1, n.y1);
        } else if (out.empty()) {
            continue;  // a line or curve before any move has no sub-path to join
        } else if (n.type == PathNode::LINE) {
            out.back()->lineTo(n.x1, n.y1);
        } else if (n.type == PathNode::CURVE_CUBIC) {
            out.back()->curveTo(n.x1, n.y1, n.x2, n.y2, n.x3, n.y3);
        }
    }
    return out;
}

std::string Path::toString() const {
    std::string out;
    PathIterator it(this);
    auto num = [&](double v, bool last = false) {
        out += formatNumber(v);
        if (!last) out += ", ";
    };
    bool first = true;
    while (it.hasNext()) {
        const PathNode& n = it.next();
        if (!first) out += ", ";
        first = false;
        if (n.type == PathNode::CURVE_CUBIC) {
            out += "C ";
            num(n.x1), num(n.y1), num(n.x2), num(n.y2), num(n.x3), num(n.y3, true);
        } else {
            out += n.type == PathNode::MOVE ? "M " : "L ";
            num(n.x1), num(n.y1, true);
        }
    }
    return out;
}

Ref<Path> Path::fromString(const std::optional<std::string>& text) {
    // Absent text gives null, whereas text without any command gives an empty path.
    if (!text) return nullptr;
    return fromString(std::string_view(*text));
}

Ref<Path> Path::fromString(std::string_view text) {
    Ref<Path> path = make<Path>();
    int command = 0;
    std::size_t needed = 0;
    double values[6] = {};
    std::size_t count = 0;
    std::optional<std::size_t> valueStart;
    auto endValue = [&](std::size_t at) {
        // The first separator after a command letter only opens the first value; each later one
        // ends a value and opens the next. A move therefore takes effect at its third separator,
        // or at the end of the text after its second.
        if (!valueStart) {
            valueStart = at + 1;
            return;
        }
        values[count++] = parseFloat(text.substr(*valueStart, at - *valueStart));
        valueStart = at + 1;
        // Nothing is drawn until the command has its full set of values, so one cut off by the end
        // of the text adds nothing.
        if (count < needed) return;
        if (command == CHAR_MOVE) path->moveTo(values[0], values[1]);
        else if (command == CHAR_LINE) path->lineTo(values[0], values[1]);
        else path->curveTo(values[0], values[1], values[2], values[3], values[4], values[5]);
        command = 0;
    };
    // Runs one step past the last character, since the final value has no separator behind it to
    // end it.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size()) {
            if (command) endValue(i);
            break;
        }
        const int ch = static_cast<unsigned char>(text[i]);
        if (!command) {
            if (ch == CHAR_CURVE || ch == CHAR_LINE || ch == CHAR_MOVE) {
                command = ch;
                needed = ch == CHAR_CURVE ? 6 : 2;
                count = 0;
                valueStart.reset();
            }
            continue;
        }
        if (ch == CHAR_SEP) endValue(i);
    }
    return path;
}

Ref<Path> Path::rect(double x, double y, double width, double height, double radius, Ref<Path> path) {
    if (!path) path = make<Path>();
    const double right = x + width, bottom = y + height;
    // Written as a negation so that a NaN radius also gives square corners.
    if (!(radius > 0)) {
        path->moveTo(x, y).lineTo(right, y).lineTo(right, bottom).lineTo(x, bottom).lineTo(x, y);
        return path;
    }
    // For a radius of 30, k is about 16.57, so the first corner of a rectangle at (0, 0) runs from
    // (0, 30) to (30, 0) with control points (0, 13.43) and (13.43, 0).
    const double r = radius, k = r * kKappa3 / 3;
    path->moveTo(x, y + r)
        .curveTo(x, y + r - k, x + r - k, y, x + r, y)
        .lineTo(right - r, y)
        .curveTo(right - r + k, y, right, y + r - k, right, y + r)
        .lineTo(right, bottom - r)
        .curveTo(right, bottom - r + k, right - r + k, bottom, right - r, bottom)
        .lineTo(x + r, bottom)
        .curveTo(x + r - k, bottom, x, bottom - r + k, x, bottom - r)
        .lineTo(x, y + r);
    return path;
}

Ref<Path> Path::circle(double cx, double cy, double r, Ref<Path> path) { return ellipse(cx, cy, r, r, std::move(path)); }

Ref<Path> Path::ellipse(double cx, double cy, double rx, double ry, Ref<Path> path) {
    // A path passed in is extended and returned, which lets several shapes share one outline.
    if (!path) path = make<Path>();
    // Each axis has its own control distance. Radii 60 and 30 give about 33.14 and 16.57, so
    // around (0, 0) the first quarter goes from (0, -30) to (60, 0) with control points (33.14,
    // -30) and (60, -16.57).
    const double kx = rx * kKappa3 / 3, ky = ry * kKappa3 / 3;
    path->moveTo(cx, cy - ry)
        .curveTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy)
        .curveTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry)
        .curveTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy)
        .curveTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
    return path;
}

}  // namespace qorkit::geom
