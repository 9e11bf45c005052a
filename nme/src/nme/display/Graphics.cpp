/*
 * Turns drawing calls into a bottom-to-top list of fills, strokes and triangle batches. Lines and
 * curves go through _segment and closed shapes through _closedShape; both feed the open fill first
 * and the current stroke second, so one call can extend two items. An item is created when its
 * first path arrives and is then found by its index in _items, which must be reset whenever that
 * item is finished, replaced or covered. The run flags say whether the last subpath may still
 * grow. Bounds and hit tests read the same recorded items.
 */
#include "nme/display/Graphics.h"

#include "nme/display/BitmapData.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nme::display {

namespace {

constexpr double kHitTolerance = 0.25;

// Extends [lo, hi] by a quadratic's extreme on one axis when it lies inside the segment.
void quadExtent(double p0, double p1, double p2, double& lo, double& hi) {
    double den = p0 - 2 * p1 + p2;
    if (den == 0) return;
    double t = (p0 - p1) / den;
    if (t <= 0 || t >= 1) return;
    double u = 1 - t;
    double v = u * u * p0 + 2 * u * t * p1 + t * t * p2;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
}

// A growing box. While `any` is false the four edges mean nothing; the first point sets them
// instead of being merged with the zeros, which would otherwise pull the origin into the bounds.
struct Extent {
    bool any = false;
    double l = 0, t = 0, r = 0, b = 0;
    void add(double x, double y, double pad = 0) {
        if (!any) {
            l = x - pad; r = x + pad; t = y - pad; b = y + pad;
            any = true;
            return;
        }
        l = std::min(l, x - pad); r = std::max(r, x + pad);
        t = std::min(t, y - pad); b = std::max(b, y + pad);
    }
    void addSubpath(const Subpath& s, double pad) {
        add(s.start.x, s.start.y, pad);
        geom::Point from = s.start;
        for (const PathSegment& seg : s.segments) {
            add(seg.to.x, seg.to.y, pad);
            if (seg.curve) {
                // Each axis is solved on its own. The extreme found is paired with the end point's
                // other coordinate, which is already in the box, so these calls can widen only the
                // axis being solved.
                double lo = seg.to.x, hi = seg.to.x;
                quadExtent(from.x, seg.control.x, seg.to.x, lo, hi);
                add(lo, seg.to.y, pad);
                add(hi, seg.to.y, pad);
                lo = hi = seg.to.y;
                quadExtent(from.y, seg.control.y, seg.to.y, lo, hi);
                add(seg.to.x, lo, pad);
                add(seg.to.x, hi, pad);
            }
            from = seg.to;
        }
    }
};

// Projects p on the line through a and b and clamps to the segment, so beyond an end the distance
// is to that end. A zero-length segment takes t = 0 and measures to a, avoiding a division by
// zero.
double segmentDistance(const geom::Point& p, const geom::Point& a, const geom::Point& b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The sign tells on which side of the line a-b the point p lies; zero means on the line. hitTest
// compares the signs of a triangle's three edges.
double cross(double ax, double ay, double bx, double by, double px, double py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

// Appends `steps` quadratic arcs of an ellipse from `from` radians over `sweep` radians.
void appendArc(Subpath& s, double cx, double cy, double rx, double ry, double from, double sweep, int steps) {
    double step = sweep / steps;
    double reach = 1 / std::cos(step / 2);
    for (int i = 1; i <= steps; ++i) {
        double mid = from + step * (i - 0.5), end = from + step * i;
        s.segments.push_back({true, {cx + std::cos(mid) * rx * reach, cy + std::sin(mid) * ry * reach},
                              {cx + std::cos(end) * rx, cy + std::sin(end) * ry}});
    }
}

void appendLine(Subpath& s, double x, double y) { s.segments.push_back({false, {}, {x, y}}); }

// Texture coordinates of local points under a bitmap fill.
std::vector<double> fillUvs(const FillStyle& style, const std::vector<double>& vertices) {
    std::vector<double> uvs;
    if (style.kind != FillStyle::Kind::Bitmap) return uvs;
    geom::Matrix inv = style.matrix;
    inv.invert();
    double w = std::max(1, style.bitmap->get_width()), h = std::max(1, style.bitmap->get_height());
    uvs.reserve(vertices.size());
    for (size_t i = 0; i + 1 < vertices.size(); i += 2) {
        geom::Point p = inv.transformPoint({vertices[i], vertices[i + 1]});
        uvs.push_back(p.x / w);
        uvs.push_back(p.y / h);
    }
    return uvs;
}

}  // namespace

void Graphics::clear() {
    // Must come before _items.clear(), which would destroy the path storage along with the items.
    _recyclePaths();
    _items.clear();
    _pen = {};
    _fillOpen = false;
    _fillItem = -1;
    _lineOn = false;
    _strokeItem = -1;
    _fillRun = _strokeRun = false;
    _changed();
}

void Graphics::beginFill(uint32_t color, double alpha) {
    // The old fill is closed before _fill is overwritten, and the stroke is broken so that lines
    // drawn from here on are recorded above the new fill rather than in an item below it.
    _closeFill();
    _breakStroke();
    _fill = FillStyle{};
    _fill.color = color & 0xFFFFFF;
    _fill.alpha = alpha;
    _fillOpen = true;
}

void Graphics::beginBitmapFill(const qorkit::Ref<BitmapData>& bitmap, const geom::Matrix* matrix, bool repeat,
                               bool smooth) {
    _closeFill();
    _breakStroke();
    if (!bitmap) return;
    _fill = FillStyle{};
    _fill.kind = FillStyle::Kind::Bitmap;
    _fill.bitmap = bitmap;
    if (matrix) _fill.matrix = *matrix;
    _fill.repeat = repeat;
    _fill.smooth = smooth;
    _fillOpen = true;
}

void Graphics::endFill() { _closeFill(); }

void Graphics::lineStyle() {
    _lineOn = false;
    _breakStroke();
}

void Graphics::lineStyle(double thickness, uint32_t color, double alpha, bool pixelHinting, LineScaleMode scaleMode,
                         CapsStyle caps, JointStyle joints, double miterLimit) {
    if (std::isnan(thickness)) return lineStyle();
    // Negative thickness becomes 0, which still records a stroke. NaN has to be caught first, as
    // it means no line at all.
    _line = LineStyle{std::max(0.0, thickness), color & 0xFFFFFF, alpha, pixelHinting, scaleMode, caps, joints,
                      miterLimit};
    _lineOn = true;
    // A stroke item takes its copy of _line when it is created, so a new style needs a new item.
    _breakStroke();
}

void Graphics::moveTo(double x, double y) {
    _pen = {x, y};
    // Ends the subpaths but not the items: the next segment starts another subpath in the same
    // fill, which is what lets an inner outline cut a hole under the even-odd rule.
    _fillRun = _strokeRun = false;
}

void Graphics::lineTo(double x, double y) { _segment({false, {}, {x, y}}); }

void Graphics::curveTo(double controlX, double controlY, double anchorX, double anchorY) {
    _segment({true, {controlX, controlY}, {anchorX, anchorY}});
}

// _closeFill reads the corners back from segments 0 to 2, so this order of points must stay as it
// is.
void Graphics::drawRect(double x, double y, double width, double height) {
    Subpath& s = _shape(x, y);
    appendLine(s, x + width, y);
    appendLine(s, x + width, y + height);
    appendLine(s, x, y + height);
    appendLine(s, x, y);
    _closedShape(s, true);
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                             double ellipseHeight) {
    if (std::isnan(ellipseHeight)) ellipseHeight = ellipseWidth;
    // Radii are limited to half the side: at width 100, an ellipseWidth of 20 gives rx = 10 and
    // one of 300 gives 50, where the straight edges shrink to nothing.
    double rx = std::min(ellipseWidth / 2, std::abs(width) / 2);
    double ry = std::min(ellipseHeight / 2, std::abs(height) / 2);
    // Written as a negation so that a NaN radius, like a zero or negative one, falls back to the
    // plain rectangle.
    if (!(rx > 0 && ry > 0)) return drawRect(x, y, width, height);
    constexpr double q = std::numbers::pi / 2;
    double r = x + width, b = y + height;
    Subpath& s = _shape(x + rx, y);
    appendLine(s, r - rx, y);
    appendArc(s, r - rx, y + ry, rx, ry, -q, q, 2);
    appendLine(s, r, b - ry);
    appendArc(s, r - rx, b - ry, rx, ry, 0, q, 2);
    appendLine(s, x + rx, b);
    appendArc(s, x + rx, b - ry, rx, ry, q, q, 2);
    appendLine(s, x, y + ry);
    appendArc(s, x + rx, y + ry, rx, ry, 2 * q, q, 2);
    _closedShape(s, false);
}

void Graphics::drawCircle(double x, double y, double radius) {
    drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

void Graphics::drawEllipse(double x, double y, double width, double height) {
    double rx = width / 2, ry = height / 2, cx = x + rx, cy = y + ry;
    // Starts at the rightmost point, which is angle 0, where the arcs begin.
    Subpath& s = _shape(cx + rx, cy);
    appendArc(s, cx, cy, rx, ry, 0, 2 * std::numbers::pi, 8);
    _closedShape(s, false);
}

void Graphics::drawTriangles(const std::vector<double>& vertices, const std::vector<int>& indices,
                             const std::vector<double>& uvs) {
    if (!_fillOpen) return;
    // An odd trailing coordinate is dropped: 7 values make 3 vertices.
    int count = static_cast<int>(vertices.size() / 2);
    GraphicsTriangles tris{_fill, std::vector<double>(vertices.begin(), vertices.begin() + 2 * count), {}, {}};
    if (indices.empty()) {
        for (int i = 0; i + 2 < count; i += 3) tris.indices.insert(tris.indices.end(), {i, i + 1, i + 2});
    } else {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            // A triangle with an index outside the vertices is skipped whole, which keeps bounds()
            // and hitTest() from reading past the vertex list.
            bool valid = true;
            for (size_t k = 0; k < 3; ++k) valid = valid && indices[i + k] >= 0 && indices[i + k] < count;
            if (valid) tris.indices.insert(tris.indices.end(), indices.begin() + i, indices.begin() + i + 3);
        }
    }
    if (tris.indices.empty()) return;
    if (_fill.kind == FillStyle::Kind::Bitmap) {
        // Three values per vertex are assumed as soon as there are enough of them, and the third
        // is dropped: 4 vertices with 12 values use stride 3, with 8 values stride 2. With fewer
        // than two per vertex the coordinates come from the fill's matrix instead.
        size_t stride = uvs.size() >= size_t(count) * 3 ? 3 : 2;
        if (uvs.size() >= size_t(count) * 2) {
            tris.uvs.reserve(size_t(count) * 2);
            for (int i = 0; i < count; ++i) {
                tris.uvs.push_back(uvs[i * stride]);
                tris.uvs.push_back(uvs[i * stride + 1]);
            }
        } else {
            tris.uvs = fillUvs(_fill, tris.vertices);
        }
    }
    _addTriangles(std::move(tris));
    _changed();
}

const std::vector<GraphicsItem>& Graphics::items() const { return _items; }

bool Graphics::bounds(geom::Rectangle& out) const {
    Extent e;
    for (const GraphicsItem& item : _items) {
        if (auto* f = std::get_if<GraphicsFill>(&item)) {
            for (const Subpath& s : f->subpaths) e.addSubpath(s, 0);
        } else if (auto* s = std::get_if<GraphicsStroke>(&item)) {
            for (const Subpath& p : s->subpaths) e.addSubpath(p, s->style.thickness / 2);
        } else if (auto* t = std::get_if<GraphicsTriangles>(&item)) {
            // Goes by indices, so vertices that no triangle uses do not enlarge the bounds.
            for (int i : t->indices) e.add(t->vertices[2 * i], t->vertices[2 * i + 1]);
        }
    }
    if (!e.any) return false;
    out.setTo(e.l, e.t, e.r - e.l, e.b - e.t);
    return true;
}

bool Graphics::hitTest(double x, double y, bool shapeFlag) const {
    if (shapeFlag) return hitTest(x, y);
    geom::Rectangle r;
    return bounds(r) && x >= r.x && y >= r.y && x <= r.get_right() && y <= r.get_bottom();
}

bool Graphics::hitTest(double x, double y) const {
    geom::Point p{x, y};
    for (const GraphicsItem& item : _items) {
        if (auto* f = std::get_if<GraphicsFill>(&item)) {
            bool inside = false;
            for (const Subpath& s : f->subpaths) {
                std::vector<geom::Point> pts = s.flatten(kHitTolerance);
                // j trails i and starts at the last point, so an open subpath is tested as if
                // closed. Each edge crossed to the right of the point flips `inside`, across all
                // subpaths of the fill. Comparing with > on both ends counts a shared vertex once
                // and skips horizontal edges, which would divide by zero.
                for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                    if ((pts[i].y > y) != (pts[j].y > y) &&
                        x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                        inside = !inside;
                }
            }
            if (inside) return true;
        } else if (auto* st = std::get_if<GraphicsStroke>(&item)) {
            // At least half a unit, so that hairlines of thickness 0 can still be hit.
            double reach = std::max(st->style.thickness / 2, 0.5);
            for (const Subpath& s : st->subpaths) {
                std::vector<geom::Point> pts = s.flatten(kHitTolerance);
                for (size_t i = 1; i < pts.size(); ++i)
                    if (segmentDistance(p, pts[i - 1], pts[i]) <= reach) return true;
            }
        } else if (auto* t = std::get_if<GraphicsTriangles>(&item)) {
            const auto& v = t->vertices;
            for (size_t i = 0; i + 2 < t->indices.size(); i += 3) {
                int a = 2 * t->indices[i], b = 2 * t->indices[i + 1], c = 2 * t->indices[i + 2];
                double d1 = cross(v[a], v[a + 1], v[b], v[b + 1], x, y);
                double d2 = cross(v[b], v[b + 1], v[c], v[c + 1], x, y);
                double d3 = cross(v[c], v[c + 1], v[a], v[a + 1], x, y);
                // Inside when no two signs differ, whichever way the triangle winds; a zero, on an
                // edge, counts as inside.
                bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
                if (!(neg && pos)) return true;
            }
        }
    }
    return false;
}

// Ends the open fill, if any, and is harmless to repeat. The list may change here, so the revision
// grows even though nothing new was drawn.
void Graphics::_closeFill() {
    if (_fillOpen && _fillItem >= 0 && _onlyRect) {
        // A lone rectangle becomes two triangles, which batch with neighbouring quads.
        auto& fill = std::get<GraphicsFill>(_items[_fillItem]);
        const Subpath& s = fill.subpaths.front();
        // Vertices are start, next corner, fourth corner, third corner. For a rectangle from (0,
        // 0) to (10, 5) they are (0, 0), (10, 0), (0, 5), (10, 5), and the two triangles share the
        // diagonal between vertices 1 and 2.
        GraphicsTriangles tris{fill.style,
                               {s.start.x, s.start.y, s.segments[0].to.x, s.segments[0].to.y, s.segments[2].to.x,
                                s.segments[2].to.y, s.segments[1].to.x, s.segments[1].to.y},
                               {0, 1, 2, 1, 3, 2},
                               {}};
        tris.uvs = fillUvs(tris.style, tris.vertices);
        // On top of the list, the fill can be taken off and its triangles merged with the item
        // below. With something above it, such as its own outline, it is replaced in place so that
        // the order and the stroke's index hold. After the pop _fillItem is stale until it is
        // reset below.
        if (_fillItem == static_cast<int>(_items.size()) - 1) {
            _items.pop_back();
            _addTriangles(std::move(tris));
        } else {
            _items[_fillItem] = std::move(tris);
        }
        _changed();
    }
    _fillOpen = false;
    _fillItem = -1;
    _fillRun = false;
}

void Graphics::_breakStroke() {
    _strokeItem = -1;
    _strokeRun = false;
}

void Graphics::_recyclePaths() {
    // Last first, so that taking from the back hands each path its own storage when drawn again.
    for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
        std::vector<Subpath>* subpaths = nullptr;
        if (auto* f = std::get_if<GraphicsFill>(&*item)) subpaths = &f->subpaths;
        else if (auto* s = std::get_if<GraphicsStroke>(&*item)) subpaths = &s->subpaths;
        if (!subpaths) continue;
        for (auto path = subpaths->rbegin(); path != subpaths->rend(); ++path) {
            // clear() keeps the vector's capacity, and the move hands that on to the spare list.
            // Triangle items have no subpaths and are passed over.
            path->segments.clear();
            _spareSegmentLists.push_back(std::move(path->segments));
        }
        subpaths->clear();
        _spareSubpathLists.push_back(std::move(*subpaths));
    }
}

std::vector<Subpath> Graphics::_spareSubpathList() {
    if (_spareSubpathLists.empty()) return {};
    std::vector<Subpath> list = std::move(_spareSubpathLists.back());
    _spareSubpathLists.pop_back();
    return list;
}

Subpath Graphics::_spareSubpath(const geom::Point& start) {
    Subpath s{start, {}, false};
    if (!_spareSegmentLists.empty()) {
        s.segments = std::move(_spareSegmentLists.back());
        _spareSegmentLists.pop_back();
    }
    return s;
}

// Returns the shared scratch shape, which the next call overwrites; _closedShape copies it into
// the items.
Subpath& Graphics::_shape(double x, double y) {
    _shapeScratch.start = {x, y};
    _shapeScratch.segments.clear();
    _shapeScratch.closed = true;
    return _shapeScratch;
}

// Creates the item on first use, so a fill under which nothing is drawn leaves no trace. The
// pointer must be used at once: adding an item or subpath can move what it points to. Callers set
// _onlyRect afterwards.
Subpath* Graphics::_fillSubpath() {
    if (_fillItem < 0) {
        _items.emplace_back(GraphicsFill{_fill, _spareSubpathList()});
        _fillItem = static_cast<int>(_items.size()) - 1;
        _onlyRect = true;
    }
    auto& fill = std::get<GraphicsFill>(_items[_fillItem]);
    if (!_fillRun) {
        fill.subpaths.push_back(_spareSubpath(_pen));
        _fillRun = true;
    }
    return &fill.subpaths.back();
}

Subpath* Graphics::_strokeSubpath() {
    if (_strokeItem < 0) {
        _items.emplace_back(GraphicsStroke{_line, _spareSubpathList()});
        _strokeItem = static_cast<int>(_items.size()) - 1;
    }
    auto& stroke = std::get<GraphicsStroke>(_items[_strokeItem]);
    if (!_strokeRun) {
        stroke.subpaths.push_back(_spareSubpath(_pen));
        _strokeRun = true;
    }
    return &stroke.subpaths.back();
}

void Graphics::_segment(const PathSegment& seg) {
    if (_fillOpen) {
        _fillSubpath()->segments.push_back(seg);
        _onlyRect = false;
    }
    if (_lineOn) {
        Subpath* s = _strokeSubpath();
        s->segments.push_back(seg);
        // Worked out anew for each segment: from (0, 0) through (10, 0) and (10, 10) back to (0,
        // 0) the path closes on the third, and a fourth segment elsewhere reopens it. A single
        // segment does not count as closed.
        s->closed = s->segments.size() > 1 && seg.to.equals(s->start);
    }
    // Moved last, because a subpath started above takes the old pen as its start.
    _pen = seg.to;
    if (_fillOpen || _lineOn) _changed();
}

void Graphics::_closedShape(const Subpath& shape, bool isRect) {
    if (_fillOpen) {
        // Read before _fillSubpath(), which gives _fillItem an index. A second shape under the
        // same fill thus clears _onlyRect.
        bool first = _fillItem < 0;
        _fillRun = false;
        _fillSubpath();
        auto& fill = std::get<GraphicsFill>(_items[_fillItem]);
        fill.subpaths.back() = shape;
        _onlyRect = first && isRect;
        // Closed shapes take no more segments; a following lineTo opens a new subpath at the pen,
        // which is left at the shape's start.
        _fillRun = false;
    }
    if (_lineOn) {
        _strokeRun = false;
        *_strokeSubpath() = shape;
        _strokeRun = false;
    }
    _pen = shape.start;
    if (_fillOpen || _lineOn) _changed();
}

void Graphics::_addTriangles(GraphicsTriangles tris) {
    if (!_items.empty()) {
        if (auto* last = std::get_if<GraphicsTriangles>(&_items.back()); last && last->style.sameAs(tris.style)) {
            // Indices are shifted past the vertices already there: after 4 vertices, index 2
            // becomes 6. Nothing needs breaking on this path, since open items below were already
            // ended when the triangles on top were appended.
            int base = static_cast<int>(last->vertices.size() / 2);
            last->vertices.insert(last->vertices.end(), tris.vertices.begin(), tris.vertices.end());
            last->uvs.insert(last->uvs.end(), tris.uvs.begin(), tris.uvs.end());
            for (int i : tris.indices) last->indices.push_back(base + i);
            return;
        }
    }
    _items.emplace_back(std::move(tris));
    // Later drawing lands above the triangles.
    int top = static_cast<int>(_items.size()) - 1;
    if (_strokeItem >= 0 && _strokeItem < top) _breakStroke();
    if (_fillItem >= 0 && _fillItem < top) {
        // Only the item is let go. _fillOpen stays set, so further drawing records a new item with
        // the same fill.
        _fillItem = -1;
        _fillRun = false;
    }
}

}  // namespace nme::display
