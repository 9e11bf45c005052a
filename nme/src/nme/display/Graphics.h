// Vector drawing of a sprite or shape, recorded for the renderer (see GraphicsData.h), with the
// framework's semantics: a new fill ends the open one, subpaths drawn under one fill share it,
// `lineStyle()` without arguments turns lines off, the pen starts at (0, 0). A fill that is only
// one rectangle is recorded as two triangles, and consecutive triangle items with the same fill
// are merged, so textured quads batch. `revision()` grows on every change. `clear()` keeps the
// storage of the paths it drops, so drawing the same shapes again every frame allocates nothing.
#pragma once

#include "nme/display/GraphicsCache.h"
#include "nme/display/GraphicsData.h"
#include "nme/geom/Rectangle.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace nme::display {

class Graphics {
public:
    void clear();
    void beginFill(uint32_t color, double alpha = 1.0);
    // A null bitmap ends the open fill and begins none.
    void beginBitmapFill(const qorkit::Ref<BitmapData>& bitmap, const geom::Matrix* matrix = nullptr,
                         bool repeat = true, bool smooth = false);
    void endFill();
    // Lines off.
    void lineStyle();
    // A NaN thickness turns lines off, as no argument does.
    void lineStyle(double thickness, uint32_t color = 0, double alpha = 1.0, bool pixelHinting = false,
                   LineScaleMode scaleMode = LineScaleMode::Normal, CapsStyle caps = CapsStyle::Round,
                   JointStyle joints = JointStyle::Round, double miterLimit = 3);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    void drawRect(double x, double y, double width, double height);
    // Corners are quarter ellipses of ellipseWidth × ellipseHeight (ellipseWidth when NaN).
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       double ellipseHeight = std::numeric_limits<double>::quiet_NaN());
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);
    // vertices: x, y pairs; indices: three per triangle (vertices taken in order when empty);
    // uvs: u, v (or u, v, t) per vertex in 0..1 of the bitmap. Filled with the open fill; nothing is
    // drawn without one, and lines are not drawn around triangles.
    void drawTriangles(const std::vector<double>& vertices, const std::vector<int>& indices = {},
                       const std::vector<double>& uvs = {});

    // Recorded form, bottom to top.
    const std::vector<GraphicsItem>& items() const;
    uint64_t revision() const { return _revision; }
    // Local bounds of everything drawn, strokes widened by half their thickness; false when empty.
    bool bounds(geom::Rectangle& out) const;
    // Whether a local point is inside a fill (even-odd), on a stroke or in a triangle.
    bool hitTest(double x, double y) const;
    // As above with `shapeFlag`; without it, whether the point lies within bounds(), edges included.
    bool hitTest(double x, double y, bool shapeFlag) const;

    // The renderer's cache of this drawing; the renderer checks it against revision().
    GraphicsCache* rendererCache() const { return _rendererCache.get(); }
    void setRendererCache(std::unique_ptr<GraphicsCache> cache) const { _rendererCache = std::move(cache); }

private:
    void _changed() { ++_revision; }
    void _recyclePaths();
    std::vector<Subpath> _spareSubpathList();
    Subpath _spareSubpath(const geom::Point& start);
    Subpath& _shape(double x, double y);
    void _closeFill();
    void _breakStroke();
    Subpath* _fillSubpath();
    Subpath* _strokeSubpath();
    void _segment(const PathSegment& seg);
    void _closedShape(const Subpath& shape, bool isRect);
    void _addTriangles(GraphicsTriangles tris);

    std::vector<GraphicsItem> _items;
    uint64_t _revision = 0;
    geom::Point _pen;
    bool _fillOpen = false;
    int _fillItem = -1;      // index in _items of the open fill, -1 when none recorded yet
    FillStyle _fill;
    bool _lineOn = false;
    LineStyle _line;
    int _strokeItem = -1;    // index in _items of the stroke receiving segments
    bool _fillRun = false;   // the last fill subpath can take more segments
    bool _strokeRun = false;
    bool _onlyRect = true;   // the open fill holds a single drawRect so far
    mutable std::unique_ptr<GraphicsCache> _rendererCache;
    // Emptied path storage from cleared items, reused in the order it was drawn.
    std::vector<std::vector<Subpath>> _spareSubpathLists;
    std::vector<std::vector<PathSegment>> _spareSegmentLists;
    Subpath _shapeScratch;  // the closed shape being built by drawRect and its kin
};

}  // namespace nme::display
