/*
 * Checks how DrawBase turns shapes into primitive calls, and how Draw puts such calls on the
 * framework's graphics. The first test draws into a recorder that overrides the primitives and
 * appends a word for each call, then compares the whole log, so the order and number of calls
 * matter as well as their kind. The second test uses the real backend and looks at the stored path
 * and its measured bounds.
 */
#include "qorkit/display/DrawBase.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/sys/flash/Draw.h"

#include <gtest/gtest.h>

#include <numbers>
#include <sstream>

using namespace qorkit;
using qorkit::display::DrawBase;
using qorkit::sys::flash::Draw;

namespace {

// Records the primitives the shapes are built from, one short word each.
class Recorder : public DrawBase {
public:
    std::string log;
    // The colour is logged in decimal and just when one is set, so "line(0)" means no line colour,
    // and 0xFF00FF00 reads 4278255360.
    void _setLineStyle(double t, std::optional<uint32_t> c) override {
        std::ostringstream s;
        s << "line(" << t << (c ? "," + std::to_string(*c) : "") << ") ";
        log += s.str();
    }
    // A stream prints 1 and 0.5 in their short form, where std::to_string would write 1.000000 and
    // break the expected logs.
    void _beginFill(uint32_t c, double a) override {
        std::ostringstream s;
        s << "fill(" << c << "," << a << ") ";
        log += s.str();
    }
    void _endFill() override { log += "end "; }
    void _moveTo(double, double) override { log += "M "; }
    void _lineTo(double, double) override { log += "L "; }
    void _curveToQuad(double, double, double, double) override { log += "Q "; }
    void _curveToCubic(double, double, double, double, double, double) override { log += "C "; }
    // Logs x and width but leaves out y and height, so a case that passes says nothing about those
    // two.
    void _drawRect(double x, double, double w, double) override {
        std::ostringstream s;
        s << "rect(" << x << "," << w << ") ";
        log += s.str();
    }
    void _drawRoundRect(double, double, double, double, double r) override { log += "round(" + std::to_string(int(r)) + ") "; }
    void _drawCircle(double x, double, double r) override {
        std::ostringstream s;
        s << "circle(" << x << "," << r << ") ";
        log += s.str();
    }
};

}  // namespace

TEST(DrawBase, ShapesAreBuiltFromThePrimitives) {
    const double pi = std::numbers::pi;
    struct Case {
        const char* what;
        std::function<void(DrawBase&)> draw;
        const char* log;
    };
    // Arcs are cut by angle: half a circle takes four quadratics and one radian two, as steps of
    // up to π/4 give (1 / 0.785 = 1.27, rounded up). A 100 × 40 capsule has end radius 20, so its
    // middle starts at 20 and is 100 - 2 × 20 = 60 wide. At width 30 that would be -10, and it is
    // held at 0. The end caps and the middle each begin a path of their own, hence the repeated
    // line and fill words.
    const Case cases[] = {
        {"defaults fill black, no lines", [](DrawBase& d) { d.rectangle(0, 0, 5, 5); }, "line(0) fill(0,1) rect(0,5) "},
        {"no fill", [](DrawBase& d) { d.fillColor(DrawBase::NO_FILL).rectangle(0, 0, 5, 5).endPath(); },
         "line(0) rect(0,5) "},
        {"opacity resets", [](DrawBase& d) { d.fillColor(9, 0.5).fillColor(9).beginPath(); }, "line(0) fill(9,1) "},
        {"line style", [](DrawBase& d) { d.lineWidth(2).lineColor(0xFF00FF00).beginPath(1, 2); },
         "line(2,4278255360) fill(0,1) M "},
        {"rounded", [](DrawBase& d) { d.rectangle(0, 0, 5, 5, 8); }, "line(0) fill(0,1) round(8) "},
        {"half circle", [pi](DrawBase& d) { d.circle(0, 0, 10, 0, pi); }, "line(0) fill(0,1) M Q Q Q Q L L "},
        {"one radian", [](DrawBase& d) { d.circle(0, 0, 10, 0, 1); }, "line(0) fill(0,1) M Q Q L L "},
        {"equal angles", [](DrawBase& d) { d.circle(0, 0, 10, 1, 1); }, "line(0) fill(0,1) M L L "},
        {"whole circle", [](DrawBase& d) { d.circle(3, 0, 10); }, "line(0) fill(0,1) circle(3,10) "},
        {"square corners close", [](DrawBase& d) { d.rectVariableCornerRadius(0, 0, 10, 10); },
         "line(0) fill(0,1) M L L L L end "},
        {"two rounded corners", [](DrawBase& d) { d.rectVariableCornerRadius(0, 0, 10, 10, 2, 0, 3); },
         "line(0) fill(0,1) M C L L C L L end "},
        {"capsule", [](DrawBase& d) { d.capsule(0, 0, 100, 40); },
         "line(0) fill(0,1) line(0) fill(0,1) M Q Q Q Q L L line(0) fill(0,1) M Q Q Q Q L L line(0) fill(0,1) "
         "rect(20,60) "},
        {"short capsule is a circle", [](DrawBase& d) { d.capsule(30, 40); },
         "line(0) fill(0,1) line(0) fill(0,1) M Q Q Q Q L L line(0) fill(0,1) M Q Q Q Q L L line(0) fill(0,1) "
         "rect(20,0) "},
    };
    for (const Case& c : cases) {
        // A new recorder for each case keeps colours, line width and log from leaking into the
        // next one.
        Ref<Recorder> r = make<Recorder>();
        c.draw(*r);
        EXPECT_EQ(r->log, c.log) << c.what;
    }
}

TEST(Draw, BackendOnTheFrameworkGraphics) {
    Ref<Draw> d = make<Draw>(0x00FF00u, 0.0, 0u);
    // The first cubic starts at the pen's initial (−1, −1).
    d->beginPath().curveTo(10, -1, 20, -1, 30, -1).endPath();
    const auto& fill = std::get<nme::display::GraphicsFill>(d->get_graphics().items().at(0));
    const nme::display::PathSegment& first = fill.subpaths.at(0).segments.at(0);
    EXPECT_TRUE(first.curve);
    // The cubic is stored as quadratics. The first one's control point lies 3/8 of the way from
    // the start to the cubic's first control point: from -1 towards 10 that is -1 + 0.375 × 11 =
    // 3.125.
    EXPECT_DOUBLE_EQ(first.control.x, -1 + 0.375 * 11);
    EXPECT_DOUBLE_EQ(first.control.y, -1);
    geom::QORRect r;
    // Without the clear, the curve drawn above would still count in the bounds, and its top at -1
    // would make the height more than 40.
    d->clear();
    d->capsule(0, 0, 100, 40);
    d->getGeomBounds(r);
    EXPECT_NEAR(r.x, 0, 1e-6);
    EXPECT_NEAR(r.width, 100, 1e-6);
    EXPECT_NEAR(r.height, 40, 1e-6);
}
