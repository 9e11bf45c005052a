// The rectangle's text form.
#include "qorkit/geom/QORRect.h"

#include <vector>

#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/NumberFormat.h"
#include "qorkit/runtime/PropertyTable.h"

namespace qorkit::geom {

namespace {

const PropertyTable& rectProperties() {
    static const PropertyTable table = [] {
        PropertyTable t;
        // These entries bind the fields directly. The edge properties such as left and right are
        // computed from them and are not in this table.
        t.field("x", &QORRect::x).field("y", &QORRect::y).field("height", &QORRect::height).field("width", &QORRect::width);
        return t;
    }();
    return table;
}

QORKIT_REGISTER_CLASS(ClassRegistry::define<QORRect>("qorkit.geom.QORRect")
                          .factory()
                          .argsFactory([](const std::vector<Dynamic>& a) {
                              constexpr auto n = &ClassRegistry::numberArg;
                              // Creation arguments come as x, y, width, height, although the class
                              // declares height before width; the constructor takes them in this
                              // same order.
                              return Ref<RefCounted>(new QORRect(n(a, 0), n(a, 1), n(a, 2), n(a, 3)));
                          })
                          .properties(rectProperties()));

}  // namespace

// Prints the stored sizes untouched, so a rectangle dragged inside out shows its negative width or
// height.
std::string QORRect::toString() const {
    return "(x=" + formatNumber(x) + ", y=" + formatNumber(y) + ", width=" + formatNumber(width) +
           ", height=" + formatNumber(height) + ")";
}

}  // namespace qorkit::geom
