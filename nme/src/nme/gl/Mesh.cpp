// Graphics items to mesh parts: convex fills direct, other fills and strokes through the stencil.
#include "nme/gl/Mesh.h"

#include "nme/display/BitmapData.h"
#include "nme/display/Graphics.h"

#include <bit>
#include <cmath>
#include <limits>

namespace nme::gl {

namespace {

// Chord error allowed when flattening curves, in local units: fine enough for shapes scaled up a few times.
constexpr double kTolerance = 0.1;
constexpr std::size_t kMaxVertices = 65535;

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// What a build works in, kept from one build to the next so that tessellating again allocates
// nothing once these have grown. Meshes are built on the render thread only.
struct Scratch {
    std::vector<geom::Point> flat;
    std::vector<Point2> points, line;
    std::vector<std::vector<Point2>> outlines;  // the first `outlineCount` hold this fill's outlines
    std::size_t outlineCount = 0;
    std::vector<bool> bad;
};

Scratch& scratch() {
    static Scratch s;
    return s;
}

// The mesh's part at `index`, emptied, keeping the storage the last build gave it.
MeshPart& emptyPart(Mesh& mesh, std::size_t index) {
    if (index == mesh.parts.size()) mesh.parts.emplace_back();
    MeshPart& part = mesh.parts[index];
    part.kind = MeshPart::Kind::Direct;
    part.paint = {};
    part.positions.clear();
    part.uvs.clear();
    part.indices.clear();
    part.min = part.max = {0, 0};
    return part;
}

// Copies into `to`, growing it by doublings, so that an outline that gains a point at a time (a
// sector that widens) seldom needs new storage.
void copyPoints(const std::vector<Point2>& from, std::vector<Point2>& to) {
    if (to.capacity() < from.size()) to.reserve(std::bit_ceil(from.size()));
    to.assign(from.begin(), from.end());
}

bool toPoints(const std::vector<geom::Point>& in, std::vector<Point2>& out) {
    out.clear();
    out.reserve(in.size());
    for (const auto& p : in) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        out.push_back({float(p.x), float(p.y)});
    }
    return true;
}

void setBounds(MeshPart& part) {
    const float inf = std::numeric_limits<float>::infinity();
    part.min = {inf, inf};
    part.max = {-inf, -inf};
    for (const auto& p : part.positions) {
        part.min = {std::min(part.min.x, p.x), std::min(part.min.y, p.y)};
        part.max = {std::max(part.max.x, p.x), std::max(part.max.y, p.y)};
    }
}

// Texture coordinates of local points under a bitmap fill: the fill matrix maps bitmap pixels
// to local space, so its inverse maps back.
void bitmapUVs(MeshPart& part) {
    const auto& bmp = part.paint.bitmap;
    if (!bmp || bmp->get_width() <= 0 || bmp->get_height() <= 0) return;
    geom::Matrix inv = part.paint.matrix;
    inv.invert();
    const double w = bmp->get_width(), h = bmp->get_height();
    part.uvs.clear();
    for (const auto& p : part.positions) {
        geom::Point q = inv.transformPoint({p.x, p.y});
        part.uvs.push_back({float(q.x / w), float(q.y / h)});
    }
}

// Each add function fills the part at `used` and counts it when it holds something.
void addFill(const display::GraphicsFill& fill, Mesh& mesh, std::size_t& used) {
    Scratch& sc = scratch();
    sc.outlineCount = 0;
    for (const auto& sp : fill.subpaths) {
        sp.flatten(kTolerance, sc.flat);
        if (!toPoints(sc.flat, sc.points)) continue;
        if (sc.outlineCount == sc.outlines.size()) sc.outlines.emplace_back();
        std::vector<Point2>& outline = sc.outlines[sc.outlineCount];
        Tessellator::cleaned(sc.points, outline);
        if (outline.size() >= 3) ++sc.outlineCount;
    }
    if (sc.outlineCount == 0) return;
    MeshPart& part = emptyPart(mesh, used);
    part.paint = fill.style;
    const std::vector<Point2>& first = sc.outlines[0];
    if (sc.outlineCount == 1 && first.size() <= kMaxVertices && Tessellator::isConvex(first)) {
        part.kind = MeshPart::Kind::Direct;
        copyPoints(first, part.positions);
        Tessellator::convexIndices(part.positions.size(), part.indices);
        if (part.paint.kind == display::FillStyle::Kind::Bitmap) bitmapUVs(part);
    } else {
        part.kind = MeshPart::Kind::StencilEvenOdd;
        for (std::size_t i = 0; i < sc.outlineCount; ++i) Tessellator::fanTriangles(sc.outlines[i], part.positions);
    }
    setBounds(part);
    ++used;
}

void addStroke(const display::GraphicsStroke& stroke, Mesh& mesh, std::size_t& used) {
    // Thickness 0 is a hairline: one screen unit whatever the scale, like a stroke that does not scale.
    const bool hairline = !(stroke.style.thickness > 0);
    const bool fixedWidth = hairline || stroke.style.scaleMode == display::LineScaleMode::None;
    float thickness = hairline ? 1.0f : float(stroke.style.thickness);
    if (fixedWidth) {
        mesh.scaleDependent = true;
        thickness = float(thickness / mesh.scale);
    }
    MeshPart& part = emptyPart(mesh, used);
    part.kind = MeshPart::Kind::StencilUnion;
    part.paint.kind = display::FillStyle::Kind::Solid;
    part.paint.color = stroke.style.color;
    part.paint.alpha = stroke.style.alpha;
    Scratch& sc = scratch();
    for (const auto& sp : stroke.subpaths) {
        if (sp.segments.empty()) continue;
        sp.flatten(kTolerance, sc.flat);
        if (!toPoints(sc.flat, sc.points)) continue;
        std::vector<Point2>& line = sc.line;
        line.clear();
        for (const auto& p : sc.points) {
            if (line.empty() || line.back().x != p.x || line.back().y != p.y) line.push_back(p);
        }
        bool closed = sp.closed;
        if (closed) {
            // Cleaned into the other buffer, which then becomes the line.
            Tessellator::cleaned(line, sc.points);
            line.swap(sc.points);
        }
        Tessellator::strokeTriangles(line, closed && line.size() > 2, thickness, part.positions, stroke.style.caps,
                                     stroke.style.joints, float(stroke.style.miterLimit));
    }
    if (part.positions.empty()) return;
    setBounds(part);
    ++used;
}

void addTriangles(const display::GraphicsTriangles& tris, Mesh& mesh, std::size_t& used) {
    const std::size_t n = tris.vertices.size() / 2;
    if (n == 0 || n > kMaxVertices) return;
    const bool textured = tris.style.kind == display::FillStyle::Kind::Bitmap;
    if (textured && tris.uvs.size() < 2 * n) return;
    MeshPart& part = emptyPart(mesh, used);
    part.kind = MeshPart::Kind::Direct;
    part.paint = tris.style;
    std::vector<bool>& bad = scratch().bad;
    bad.assign(n, false);
    for (std::size_t i = 0; i < n; ++i) {
        double x = tris.vertices[2 * i], y = tris.vertices[2 * i + 1];
        bad[i] = !std::isfinite(x) || !std::isfinite(y);
        part.positions.push_back({bad[i] ? 0.0f : float(x), bad[i] ? 0.0f : float(y)});
    }
    if (textured)
        for (std::size_t i = 0; i < n; ++i) part.uvs.push_back({float(tris.uvs[2 * i]), float(tris.uvs[2 * i + 1])});
    for (std::size_t t = 0; t + 2 < tris.indices.size(); t += 3) {
        bool ok = true;
        for (std::size_t k = 0; k < 3; ++k) {
            int i = tris.indices[t + k];
            ok = ok && i >= 0 && std::size_t(i) < n && !bad[std::size_t(i)];
        }
        if (!ok) continue;
        for (std::size_t k = 0; k < 3; ++k) part.indices.push_back(std::uint16_t(tris.indices[t + k]));
    }
    if (part.indices.empty()) return;
    const float inf = std::numeric_limits<float>::infinity();
    part.min = {inf, inf};
    part.max = {-inf, -inf};
    for (auto i : part.indices) {
        const Point2& p = part.positions[i];
        part.min = {std::min(part.min.x, p.x), std::min(part.min.y, p.y)};
        part.max = {std::max(part.max.x, p.x), std::max(part.max.y, p.y)};
    }
    ++used;
}

}  // namespace

Mesh Mesh::build(const display::Graphics& graphics, double scale) {
    Mesh mesh;
    mesh.rebuild(graphics, scale);
    return mesh;
}

void Mesh::rebuild(const display::Graphics& graphics, double scale_) {
    scale = scale_ > 0 && std::isfinite(scale_) ? scale_ : 1;
    scaleDependent = false;
    picture.invalidate();
    std::size_t used = 0;
    for (const auto& item : graphics.items()) {
        std::visit(Overloaded{[&](const display::GraphicsFill& f) { addFill(f, *this, used); },
                              [&](const display::GraphicsStroke& s) { addStroke(s, *this, used); },
                              [&](const display::GraphicsTriangles& t) { addTriangles(t, *this, used); }},
                   item);
    }
    parts.resize(used);
}

}  // namespace nme::gl
