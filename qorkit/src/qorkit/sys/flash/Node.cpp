// Drawing, placing and tinting operations of the engine display node.
#include "qorkit/sys/flash/Node.h"

#include "qorkit/display/VectorImage.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/sys/flash/Bitmap.h"

namespace qorkit::sys::flash {

namespace {

// Shared scratch of every quad; the graphics copy them during the call.
struct QuadScratch {
    // Corners are numbered top left, top right, bottom left, bottom right, so the two triangles
    // share the diagonal between 1 and 2. The vertex and UV lists must follow this order, with two
    // numbers per corner.
    std::vector<int> indices{0, 1, 2, 1, 3, 2};
    std::vector<double> verts = std::vector<double>(8, 0.0);
    std::vector<double> uvs = std::vector<double>(8, 0.0);
    nme::geom::Matrix matrix;
};

QuadScratch& scratch() {
    static QuadScratch s;
    return s;
}

}  // namespace

// Straight into the display object's own placement and tint: the context writes every node's each frame.
void Node::setTransform(const nme::geom::Matrix& matrix) { _setMatrix(matrix); }

void Node::setColorTransform(const nme::geom::ColorTransform& colorTransform) { _setColorTransform(colorTransform); }

// Mixes each channel as old * (1 - s) + s * colour. For 0x80FF0000, s is 128 / 255, about 0.502:
// the multipliers become 0.498 and the red offset 128, so white turns to about (255, 127, 127).
// Starting from the current transform keeps its alpha values, so tinting does not change a node's
// opacity.
void Node::setColor(uint32_t color) {
    nme::geom::ColorTransform ct = _colorTransform();
    const double s = (color >> 24) / 255.0;
    if (s != 0) {
        ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = 1 - s;
        ct.redOffset = s * ((color >> 16) & 0xFF);
        ct.greenOffset = s * ((color >> 8) & 0xFF);
        ct.blueOffset = s * (color & 0xFF);
    } else {
        ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = 1;
        ct.redOffset = ct.greenOffset = ct.blueOffset = 0;
    }
    _setColorTransform(ct);
}

void Node::addTexturedQuad(double x, double y, double width, double height, const Bitmap* bitmap,
                           const nme::geom::Matrix* matrix, double sx, double sy, double sw, double sh) {
    if (!bitmap) return;
    nme::display::Graphics& g = get_graphics();
    const double bw = bitmap->get_width(), bh = bitmap->get_height();
    QuadScratch& q = scratch();
    if (matrix) {
        // The source size counts only when both sides are positive; otherwise the whole bitmap's
        // size is used. The target width and height, x and y play no part here, since the matrix
        // does all the placing.
        const double w = sw > 0 && sh > 0 ? sw : bw;
        const double h = sw > 0 && sh > 0 ? sh : bh;
        writeTransformedPointVector(0, 0, *matrix, q.verts, 0);
        writeTransformedPointVector(w, 0, *matrix, q.verts, 2);
        writeTransformedPointVector(0, h, *matrix, q.verts, 4);
        writeTransformedPointVector(w, h, *matrix, q.verts, 6);
        // UVs are fractions of the bitmap, so a source at x = 32, 16 wide, in a bitmap 64 wide
        // runs from 0.5 to 0.75. An empty bitmap gives 0 instead of a division by zero.
        const double left = bw > 0 ? sx / bw : 0, top = bh > 0 ? sy / bh : 0;
        const double right = bw > 0 ? (sx + w) / bw : 0, bottom = bh > 0 ? (sy + h) / bh : 0;
        q.uvs = {left, top, right, top, left, bottom, right, bottom};
        g.beginBitmapFill(bitmap->data(), nullptr, false, true);
        g.drawTriangles(q.verts, q.indices, q.uvs);
        return;
    }
    // With no source size and a target that differs from the bitmap, the whole bitmap becomes the
    // source, so the last branch below stretches it. At equal size the source stays 0 and a plain
    // shift is enough.
    if ((sw == 0 || sh == 0) && (width != bw || height != bh)) {
        sw = bw;
        sh = bh;
    }
    const nme::geom::Matrix* fill = nullptr;
    if (sw == 0 || sh == 0) {
        // At the origin the fill needs no matrix, and null is passed.
        if (x != 0 || y != 0) {
            q.matrix.setTo(1, 0, 0, 1, x, y);
            fill = &q.matrix;
        }
    } else {
        // Scales the source to the target and shifts it so that its corner meets (x, y). A 16 by
        // 16 source at (32, 0) shown as 32 by 32 at (100, 50) gives scale 2 and shift (36, 50):
        // bitmap x 32 lands on 32 * 2 + 36 = 100.
        q.matrix.setTo(width / sw, 0, 0, height / sh, x - sx * width / sw, y - sy * height / sh);
        fill = &q.matrix;
    }
    g.beginBitmapFill(bitmap->data(), fill, false, true);
    g.drawRect(x, y, width, height);
    g.endFill();
}

void Node::addBatchedTexturedQuad(const Bitmap* bitmap, double sourceX, double sourceY, double width, double height,
                                  const nme::geom::Matrix& m) {
    // Rotation or skew needs the triangle path. Otherwise the result is an upright rectangle that
    // the cheaper call can draw: width 10 with a = 2 and tx = 5 covers x from 5 to 25.
    if (m.b != 0 || m.c != 0)
        addTexturedQuad(0, 0, width, height, bitmap, &m, sourceX, sourceY, width, height);
    else
        addTexturedQuad(m.tx, m.ty, width * m.a, height * m.d, bitmap, nullptr, sourceX, sourceY, width, height);
}

void Node::addTexturedTris(const std::vector<double>& vertices, const std::vector<int>& indices,
                           const std::vector<double>& uvs, const Bitmap* bitmap) {
    if (!bitmap) return;
    nme::display::Graphics& g = get_graphics();
    g.beginBitmapFill(bitmap->data(), nullptr, false, true);
    g.drawTriangles(vertices, indices, uvs);
    g.endFill();
}

void Node::addVectorImage(const display::VectorImage& image) {
    nme::display::Graphics& g = get_graphics();
    geom::PathIterator it;
    // The pen position is tracked here because a cubic node carries only its control points and
    // end, while the split into quadratics also needs the start.
    double px = 0, py = 0;
    for (const Ref<display::StyledPath>& sp : image.paths) {
        const bool filled = (sp->fillColor >> 24) != 0;
        if (filled) g.beginFill(sp->fillColor & 0xFFFFFF, (sp->fillColor >> 24) / 255.0);
        // A path without a stroke must reset the line style, or it would be drawn with the one
        // left by the path before it.
        if (sp->strokeWidth > 0) g.lineStyle(sp->strokeWidth, sp->strokeColor & 0xFFFFFF);
        else g.lineStyle();
        sp->path->getIterator(it);
        while (it.hasNext()) {
            const geom::PathNode& n = it.next();
            if (n.type == geom::PathNode::MOVE) {
                g.moveTo(n.x1, n.y1);
                px = n.x1, py = n.y1;
            } else if (n.type == geom::PathNode::LINE) {
                g.lineTo(n.x1, n.y1);
                px = n.x1, py = n.y1;
            } else if (n.type == geom::PathNode::CURVE_CUBIC) {
                drawCubicFromQuadCurves(px, py, n.x1, n.y1, n.x2, n.y2, n.x3, n.y3);
                px = n.x3, py = n.y3;
            }
        }
        if (filled) g.endFill();
    }
}

void Node::drawCubicFromQuadCurves(double x0, double y0, double x1, double y1, double x2, double y2, double x3,
                                   double y3) {
    struct P {
        double x, y;
    };
    auto lerp = [](P a, P b, double t) { return P{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}; };
    const P p0{x0, y0}, p1{x1, y1}, p2{x2, y2}, p3{x3, y3};
    // The control points come from fixed fractions along the curve's outer legs, and neighbouring
    // segments meet halfway between theirs, which keeps the joins smooth. For (0,0), (0,8),
    // (16,8), (16,0): a is (0,3), d is (5,6), f is (11,6) and g is (16,3), so the joins fall at
    // (2.5,4.5), (8,6) and (13.5,4.5), all on the cubic.
    const P a = lerp(p0, p1, 0.375), b = lerp(p3, p2, 0.75), c = lerp(p0, p1, 0.75);
    const P e16{(p3.x - p0.x) * 0.0625, (p3.y - p0.y) * 0.0625};
    const P d0 = lerp(c, b, 0.375), f0 = lerp(b, c, 0.375);
    const P d{d0.x - e16.x, d0.y - e16.y}, f{f0.x + e16.x, f0.y + e16.y}, g = lerp(p3, p2, 0.375);
    nme::display::Graphics& gr = get_graphics();
    gr.curveTo(a.x, a.y, (a.x + d.x) / 2, (a.y + d.y) / 2);
    gr.curveTo(d.x, d.y, (c.x + b.x) / 2, (c.y + b.y) / 2);
    gr.curveTo(f.x, f.y, (f.x + g.x) / 2, (f.y + g.y) / 2);
    // Ends on the given end point itself, so the next path node starts without a gap.
    gr.curveTo(g.x, g.y, p3.x, p3.y);
}

void Node::clearGeom() { get_graphics().clear(); }

// Measured in the node's own coordinates, so its position, scale and rotation in the parent do not
// affect the result.
geom::QORRect& Node::getGeomBounds(geom::QORRect& out) const {
    const nme::geom::Rectangle r = getBounds(this);
    return out.set(r.x, r.y, r.width, r.height);
}

// Writes x at index and y at index + 1, growing the vector with zeros when it is too short: index
// 6 in an empty vector makes it 8 long. Index -1 writes only y, into slot 0, and anything lower
// writes nothing.
void Node::writeTransformedPointVector(double x, double y, const nme::geom::Matrix& m, std::vector<double>& v,
                                       int index) {
    if (index + 1 < 0) return;
    if (static_cast<std::size_t>(index + 1) >= v.size()) v.resize(static_cast<std::size_t>(index + 2), 0.0);
    if (index >= 0) v[static_cast<std::size_t>(index)] = m.tx + x * m.a + y * m.c;
    v[static_cast<std::size_t>(index + 1)] = m.ty + x * m.b + y * m.d;
}

void Node::drawToBitmap(Bitmap& target, const nme::geom::Matrix* matrix, const nme::geom::ColorTransform* ct,
                        const geom::QORRect* clipRect) {
    if (!target.data()) return;
    nme::geom::Rectangle clip;
    // The copy lives on the stack until draw() returns; with no clip given, null is passed instead
    // of this empty rectangle.
    if (clipRect) clip.setTo(clipRect->x, clipRect->y, clipRect->width, clipRect->height);
    target.data()->draw(*this, matrix, ct, clipRect ? &clip : nullptr, true);
}

}  // namespace qorkit::sys::flash
