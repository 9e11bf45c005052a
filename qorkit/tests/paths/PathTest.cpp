/*
 * Exercises a path kept as one flat list of numbers, in which a command code is followed by its
 * coordinates. Drawing calls, parsing, merging and transforming append to or rewrite that list,
 * and the iterator walks it node by node. Most checks compare the text form, which shows order and
 * coordinates at once. The measurement tests then derive bounds, length and polylines from the
 * same data, with curves small enough to work out by hand.
 */
#include "qorkit/geom/Path.h"
#include "qorkit/geom/QORRect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using qorkit::make;
using qorkit::Ref;
using qorkit::geom::Path;
using qorkit::geom::PathIterator;
using qorkit::geom::PathNode;
using qorkit::geom::QORRect;

namespace {

// The path's nodes as the iterator hands them out, in the toString form.
std::string nodes(const Path& p) { return p.toString(); }

// The path is made on the heap because one case wraps its address in a second Ref, which a path on
// the stack could not support.
Ref<Path> build(const std::function<void(Path&)>& f) {
    Ref<Path> p = make<Path>();
    f(*p);
    return p;
}

}  // namespace

TEST(Path, DrawingCallsBuildTheDocumentedNodes) {
    struct Case {
        const char* name;
        std::function<void(Path&)> draw;
        const char* expected;
        // nodeCount counts the commands, moves included; pathCount counts the moves.
        int nodeCount, pathCount;
    };
    // A quadratic curve is stored as a cubic whose controls lie two thirds of the way from each
    // end to the given control. From (0, 0) over (3, 3) to (6, 0) this gives (2, 2) and (4, 2).
    // Since the path is empty, a move to the first control is put in front, as with curveTo.
    const Case cases[] = {
        {"line on empty only moves", [](Path& p) { p.lineTo(5, 7); }, "M 5, 7", 1, 1},
        {"curve on empty moves to c1", [](Path& p) { p.curveTo(1, 2, 3, 4, 5, 6); }, "M 1, 2, C 1, 2, 3, 4, 5, 6", 2, 1},
        {"quad on empty from origin", [](Path& p) { p.curveToQuad(3, 3, 6, 0); }, "M 2, 2, C 2, 2, 4, 2, 6, 0", 2, 1},
        {"close needs three nodes", [](Path& p) { p.moveTo(0, 0).lineTo(1, 0).close(); }, "M 0, 0, L 1, 0", 2, 1},
        {"close after two lines", [](Path& p) { p.moveTo(0, 0).lineTo(1, 0).lineTo(1, 1).close(); },
         "M 0, 0, L 1, 0, L 1, 1, L 0, 0", 4, 1},
        {"fractions keep 15 digits", [](Path& p) { p.moveTo(0, 0).lineTo(10, 5.5).lineTo(1.0 / 3, 0); },
         "M 0, 0, L 10, 5.5, L 0.333333333333333, 0", 3, 1},
        {"square rect repeats the start", [](Path& p) { Path::rect(0, 0, 10, 5, 0, Ref<Path>(&p)); },
         "M 0, 0, L 10, 0, L 10, 5, L 0, 5, L 0, 0", 5, 1},
    };
    for (const Case& c : cases) {
        Ref<Path> p = build(c.draw);
        EXPECT_EQ(nodes(*p), c.expected) << c.name;
        EXPECT_EQ(p->nodeCount, c.nodeCount) << c.name;
        EXPECT_EQ(p->pathCount, c.pathCount) << c.name;
    }
}

TEST(Path, EndsAndClosedReadTheFlatData) {
    Path empty;
    EXPECT_EQ(empty.get_startX() + empty.get_startY() + empty.get_endX() + empty.get_endY(), 0);
    // Start and end both read as (0, 0) on an empty path, so it counts as closed.
    EXPECT_TRUE(empty.get_closed());
    Ref<Path> rounded = Path::rect(0, 0, 10, 10, 2);
    // One move, four sides and four corners make nine nodes; the outline starts and ends at (0,
    // 2), just past the corner of radius 2.
    EXPECT_EQ(rounded->nodeCount, 9);
    EXPECT_EQ(rounded->get_endX(), 0);
    EXPECT_EQ(rounded->get_endY(), 2);
    EXPECT_TRUE(rounded->get_closed());
    Ref<Path> circle = Path::circle(0, 0, 1);
    EXPECT_EQ(circle->nodeCount, 5);
    EXPECT_TRUE(circle->get_closed());
    Ref<Path> host = make<Path>();
    host->moveTo(5, 5).lineTo(6, 6);
    // Given a host, circle() appends to it with a move of its own, which makes the second
    // sub-path.
    Path::circle(0, 0, 1, host);
    EXPECT_EQ(host->pathCount, 2);
    EXPECT_FALSE(make<Path>()->moveTo(0, 0).lineTo(1, 0).get_closed());
}

TEST(Path, FromStringReadsOnlyCommaSeparatedCommands) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // A command takes as many values as it needs, whatever they look like. In "M,1,L,2,3" the L
    // fills the y slot as NaN, and 2 and 3 are then skipped as surplus.
    const Case cases[] = {
        {"", ""},
        {"M,10,20,L,30,40,C,1,2,3,4,5,6", "M 10, 20, L 30, 40, C 1, 2, 3, 4, 5, 6"},
        {"M10,20", ""},                          // the 10 stands before the first separator
        {"M,1,2,3,4,L,5,6", "M 1, 2, L 5, 6"},   // values after a complete command are skipped
        {"M,1,L,2,3", "M 1, NaN"},               // the letter L is read as a value
        {"M, 7px , -2.5e1", "M 7, -25"},         // leading blanks skipped, trailing text ignored
        {"m,1,2,L,3", ""},                       // lower case is no command; short command dropped
    };
    for (const Case& c : cases) EXPECT_EQ(Path::fromString(std::string_view(c.text))->toString(), c.expected) << c.text;
    // Absent text gives a null Ref, whereas empty text gives an empty path.
    EXPECT_FALSE(Path::fromString(std::optional<std::string>()));
}

TEST(Path, TransformCopyMergeAndReplay) {
    Ref<Path> p = make<Path>();
    p->moveTo(1, 0).curveTo(1, 1, 2, 2, 3, 3);
    Ref<Path> copy = p->copy();
    // With these factors x becomes -y + 10 and y becomes x + 20, so (1, 0) lands on (10, 21).
    copy->transform(0, 1, -1, 0, 10, 20);  // a quarter turn, then a shift
    EXPECT_EQ(copy->toString(), "M 10, 21, C 9, 21, 8, 22, 7, 23");
    EXPECT_EQ(p->toString(), "M 1, 0, C 1, 1, 2, 2, 3, 3");

    Ref<Path> target = make<Path>();
    p->applyToTransformed(target.get(), 2, 0, 0, 2, 1, 1);
    EXPECT_EQ(target->toString(), "M 3, 1, C 3, 3, 5, 5, 7, 7");

    p->applyTo(p.get());  // the length is read once: exactly one copy is appended
    EXPECT_EQ(p->nodeCount, 4);
    EXPECT_EQ(p->toString(), "M 1, 0, C 1, 1, 2, 2, 3, 3, M 1, 0, C 1, 1, 2, 2, 3, 3");

    Ref<Path> a = make<Path>();
    a->moveTo(0, 0);
    // merge() brings the copy's own move along, so the single move here grows to three nodes in
    // two sub-paths.
    a->merge(*copy);
    EXPECT_EQ(a->nodeCount, 3);
    EXPECT_EQ(a->pathCount, 2);

    Path* none = nullptr;
    EXPECT_THROW(p->applyTo(none), qorkit::Error);
}

TEST(Path, IteratorSkipsUnknownCodesAndStopsAtTruncatedNodes) {
    Path p;
    // Code 3 needs six coordinates and finds two. hasNext() still answers true for it, so next()
    // is called once more, returns the node as the move left it and ends the walk.
    p._data = {9, 1, 5, 6, 3, 1, 2};  // unknown code, a move, then a curve cut short
    PathIterator it;
    p.getIterator(it);
    std::vector<int> types;
    while (it.hasNext()) types.push_back(it.next().type);
    EXPECT_EQ(types, (std::vector<int>{1, 1}));  // the truncated curve hands back the node unchanged
    EXPECT_FALSE(it.hasNext());

    Ref<PathNode> own = make<PathNode>();
    // The iterator refills one node on each step, so a caller who wants to keep a node's values
    // must copy them before calling next() again.
    PathIterator kept(&p, own);
    Path other;
    other.moveTo(1, 1);
    other.getIterator(kept);
    EXPECT_EQ(&kept.next(), own.get());  // re-initialising keeps the iterator's node

    Path growing;
    growing.moveTo(0, 0);
    PathIterator early = growing.iterator();
    growing.lineTo(1, 1);
    early.next();
    EXPECT_FALSE(early.hasNext());  // entries appended after init are not visited
}

TEST(Path, SubPaths) {
    Ref<Path> single = make<Path>();
    single->moveTo(0, 0).lineTo(1, 1);
    // A path with a single move is returned itself and not as a copy, so changing the result
    // changes the original.
    EXPECT_EQ(single->getSubPaths().front().get(), single.get());
    Ref<Path> two = make<Path>();
    two->moveTo(0, 0).lineTo(1, 0).moveTo(5, 5).curveTo(6, 6, 7, 7, 8, 8);
    // The temporary copy is released at the end of this statement, so the parts have to live on
    // without it.
    std::vector<Ref<Path>> parts = two->copy()->getSubPaths();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0]->toString(), "M 0, 0, L 1, 0");
    EXPECT_EQ(parts[1]->toString(), "M 5, 5, C 6, 6, 7, 7, 8, 8");
}

TEST(PathMeasurement, BoundsFollowTheCurveNotItsControls) {
    struct Case {
        const char* name;
        std::function<void(Path&)> draw;
        QORRect expected;
    };
    // The arch peaks at t = 0.5, where y is 3/4 of the control height 10, that is 7.5. In "lines"
    // the closing move to (4, 0) draws nothing and still widens the box to x 4 and y 0.
    const Case cases[] = {
        {"lone move", [](Path& p) { p.moveTo(3, 4); }, {3, 4, 0, 0}},
        {"arch", [](Path& p) { p.moveTo(0, 0).curveTo(0, 10, 10, 10, 10, 0); }, {0, 0, 10, 7.5}},
        {"s-curve both axes", [](Path& p) { p.moveTo(0, 0).curveTo(10, 0, -10, 10, 0, 10); }, {-2.886751345948129, 0, 5.773502691896258, 10}},
        {"lines", [](Path& p) { p.moveTo(2, 2).lineTo(-1, 5).moveTo(4, 0); }, {-1, 0, 5, 5}},
    };
    for (const Case& c : cases) {
        Ref<Path> p = build(c.draw);
        // Odd starting values reveal a field that getBounds() fails to overwrite.
        QORRect r(99, 99, 99, 99);
        ASSERT_TRUE(p->getBounds(r)) << c.name;
        EXPECT_NEAR(r.x, c.expected.x, 1e-9) << c.name;
        EXPECT_NEAR(r.y, c.expected.y, 1e-9) << c.name;
        EXPECT_NEAR(r.width, c.expected.width, 1e-9) << c.name;
        EXPECT_NEAR(r.height, c.expected.height, 1e-9) << c.name;
    }
    // Without anything to measure, getBounds() returns false and leaves the caller's rectangle
    // alone.
    QORRect untouched(1, 2, 3, 4);
    Path empty;
    EXPECT_FALSE(empty.getBounds(untouched));
    EXPECT_TRUE(untouched.equal(QORRect(1, 2, 3, 4)));
    Path noMove;
    noMove._data = {2, 1, 1};
    EXPECT_FALSE(noMove.getBounds());
}

TEST(PathMeasurement, Lengths) {
    Path line;
    line.moveTo(0, 0).lineTo(3, 4);
    EXPECT_EQ(line.getLength(), 5);
    Path move;
    move.moveTo(1, 1);
    EXPECT_EQ(move.getLength(), 0);
    Path moves;
    // The jump from one move to the next is not drawn and adds no length.
    moves.moveTo(0, 0).moveTo(10, 0);
    EXPECT_EQ(moves.getLength(), 0);
    EXPECT_NEAR(line.curveLength(0, 0, 1, 0, 2, 0, 3, 0), 3, 1e-9);
    EXPECT_EQ(line.curveLength(0, 0, 1, 0, 2, 0, 3, 0, 0), 0);
    Path quarter;
    // The curve follows a quarter of the unit circle, whose arc is pi / 2; the tolerance covers
    // both the curve's deviation from the circle and the numeric length.
    quarter.moveTo(0, 0).lineTo(1, 0).curveTo(1, 0.5522847498, 0.5522847498, 1, 0, 1);
    EXPECT_NEAR(quarter.getLength(), 1 + M_PI / 2, 2e-3);
}

TEST(PathMeasurement, Flattening) {
    Path lines;
    lines.moveTo(0, 0).lineTo(10, 0).lineTo(0, 0);
    EXPECT_EQ(lines.getPolyLine(), (std::vector<double>{0, 0, 10, 0, 0, 0}));
    // The flag drops a last point that equals the first, for callers who close the outline
    // themselves.
    EXPECT_EQ(lines.getPolyLine(0.99, true), (std::vector<double>{0, 0, 10, 0}));

    Path curve;
    curve.moveTo(0, 0).curveTo(0, 8, 8, 8, 8, 0);
    const std::vector<double> fixed = curve.getPolyLineFixed(4);
    ASSERT_EQ(fixed.size(), 10u);  // start, three interior points, end
    EXPECT_EQ(fixed[4], 4);         // B(0.5) = (4, 6)
    EXPECT_EQ(fixed[5], 6);
    EXPECT_EQ(fixed[8], 8);

    Path twice;
    twice.moveTo(0, 0).curveTo(0, 8, 8, 8, 8, 0).curveTo(8, 8, 16, 8, 16, 0);
    // Two curves of four steps share their joint, which is written once: 9 points, 18 numbers.
    EXPECT_EQ(twice.getPolyLineFixed(4).size(), 18u);

    Path straight;
    straight.moveTo(0, 0).curveTo(1, 1, 2, 2, 3, 3);
    EXPECT_EQ(straight.getPolyLine(), (std::vector<double>{0, 0, 3, 3}));

    const std::vector<double> adaptive = curve.getPolyLine();
    ASSERT_GT(adaptive.size(), 6u);
    for (std::size_t i = 2; i < adaptive.size(); i += 2) EXPECT_GT(adaptive[i], adaptive[i - 2]);  // in parameter order
    // An argument nearer to 1 asks for a closer fit and so yields more points.
    EXPECT_GT(curve.getPolyLine(0.999).size(), adaptive.size());

    Path extreme;  // a cusp with a huge control point would otherwise split without end
    extreme.moveTo(5, 5).curveTo(1, 1.888888888888888e18, 2, 2, 3, 3);
    // Each level of splitting at most doubles the segments, so depth n gives up to 2^n segments,
    // one more point than that, and two numbers per point.
    EXPECT_LE(extreme.getPolyLine().size(), 2u * ((1u << Path::kMaxSubdivisionDepth) + 1));
}
