// Graphics items to mesh parts: convex fills direct, other fills and strokes through the stencil.
#include "nme/gl/Mesh.h"

#include "nme/display/BitmapData.h"
#include "nme/display/Graphics.h"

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

void addFill(const display::GraphicsFill& fill, Mesh& mesh) {
    std::vector<std::vector<Point2>> outlines;
    std::vector<Point2> points;
    for (const auto& sp : fill.subpaths) {
        if (!toPoints(sp.flatten(kTolerance), points)) continue;
        auto outline = Tessellator::cleaned(points);
        if (outline.size() >= 3) outlines.push_back(std::move(outline));
    }
    if (outlines.empty()) return;
    MeshPart part;
    part.paint = fill.style;
    if (outlines.size() == 1 && outlines[0].size() <= kMaxVertices && Tessellator::isConvex(outlines[0])) {
        part.kind = MeshPart::Kind::Direct;
        part.positions = std::move(outlines[0]);
        Tessellator::convexIndices(part.positions.size(), part.indices);
        if (part.paint.kind == display::FillStyle::Kind::Bitmap) bitmapUVs(part);
    } else {
        part.kind = MeshPart::Kind::StencilEvenOdd;
        for (const auto& o : outlines) Tessellator::fanTriangles(o, part.positions);
    }
    setBounds(part);
    mesh.parts.push_back(std::move(part));
}

void addStroke(const display::GraphicsStroke& stroke, Mesh& mesh) {
    // Thickness 0 is a hairline: one screen unit whatever the scale, like a stroke that does not scale.
    const bool hairline = !(stroke.style.thickness > 0);
    const bool fixedWidth = hairline || stroke.style.scaleMode == display::LineScaleMode::None;
    float thickness = hairline ? 1.0f : float(stroke.style.thickness);
    if (fixedWidth) {
        mesh.scaleDependent = true;
        thickness = float(thickness / mesh.scale);
    }
    MeshPart part;
    part.kind = MeshPart::Kind::StencilUnion;
    part.paint.kind = display::FillStyle::Kind::Solid;
    part.paint.color = stroke.style.color;
    part.paint.alpha = stroke.style.alpha;
    std::vector<Point2> points;
    for (const auto& sp : stroke.subpaths) {
        if (sp.segments.empty() || !toPoints(sp.flatten(kTolerance), points)) continue;
        std::vector<Point2> line;
        for (const auto& p : points) {
            if (line.empty() || line.back().x != p.x || line.back().y != p.y) line.push_back(p);
        }
        bool closed = sp.closed;
        if (closed) line = Tessellator::cleaned(line);
        Tessellator::strokeTriangles(line, closed && line.size() > 2, thickness, part.positions, stroke.style.caps,
                                     stroke.style.joints, float(stroke.style.miterLimit));
    }
    if (part.positions.empty()) return;
    setBounds(part);
    mesh.parts.push_back(std::move(part));
}

void addTriangles(const display::GraphicsTriangles& tris, Mesh& mesh) {
    const std::size_t n = tris.vertices.size() / 2;
    if (n == 0 || n > kMaxVertices) return;
    MeshPart part;
    part.kind = MeshPart::Kind::Direct;
    part.paint = tris.style;
    std::vector<bool> bad(n, false);
    for (std::size_t i = 0; i < n; ++i) {
        double x = tris.vertices[2 * i], y = tris.vertices[2 * i + 1];
        bad[i] = !std::isfinite(x) || !std::isfinite(y);
        part.positions.push_back({bad[i] ? 0.0f : float(x), bad[i] ? 0.0f : float(y)});
    }
    const bool textured = part.paint.kind == display::FillStyle::Kind::Bitmap;
    if (textured) {
        if (tris.uvs.size() < 2 * n) return;
        for (std::size_t i = 0; i < n; ++i) part.uvs.push_back({float(tris.uvs[2 * i]), float(tris.uvs[2 * i + 1])});
    }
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
    mesh.parts.push_back(std::move(part));
}

}  // namespace

Mesh Mesh::build(const display::Graphics& graphics, double scale) {
    Mesh mesh;
    mesh.scale = scale > 0 && std::isfinite(scale) ? scale : 1;
    for (const auto& item : graphics.items()) {
        std::visit(Overloaded{[&](const display::GraphicsFill& f) { addFill(f, mesh); },
                              [&](const display::GraphicsStroke& s) { addStroke(s, mesh); },
                              [&](const display::GraphicsTriangles& t) { addTriangles(t, mesh); }},
                   item);
    }
    return mesh;
}

}  // namespace nme::gl
