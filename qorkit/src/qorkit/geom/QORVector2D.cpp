// The vector's text form and its process-wide temporary pool.
#include "qorkit/geom/QORVector2D.h"

#include <vector>

#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/NumberFormat.h"
#include "qorkit/runtime/PropertyTable.h"

namespace qorkit::geom {

namespace {

// Formats vectors as text, registers the class under its name with its x and y properties, and
// keeps a process-wide stack of spare vectors. Both get and temp work on the back of that stack:
// get takes the vector away, while temp only lends it, so a reference from temp can be the same
// object the next get hands out. Returned vectors are pushed on the same end.
constexpr std::size_t kStartCount = 200;

// The back of the stack is the head of the pool.
std::vector<Ref<QORVector2D>>& pool() {
    static std::vector<Ref<QORVector2D>> p = [] {
        std::vector<Ref<QORVector2D>> v;
        // Room for 400 lets 200 vectors beyond the starting ones come back before the storage has
        // to grow.
        v.reserve(kStartCount * 2);
        for (std::size_t i = 0; i < kStartCount; ++i) v.emplace_back(new QORVector2D());
        return v;
    }();
    return p;
}

const PropertyTable& vectorProperties() {
    static const PropertyTable table = [] {
        PropertyTable t;
        t.field("x", &QORVector2D::x).field("y", &QORVector2D::y);
        return t;
    }();
    return table;
}

QORKIT_REGISTER_CLASS(ClassRegistry::define<QORVector2D>("qorkit.geom.QORVector2D")
                          .factory()
                          .argsFactory([](const std::vector<Dynamic>& a) {
                              constexpr auto n = &ClassRegistry::numberArg;
                              return Ref<RefCounted>(new QORVector2D(n(a, 0), n(a, 1)));
                          })
                          .properties(vectorProperties()));

}  // namespace

std::string QORVector2D::toString() const {
    // Appended piece by piece: one long chain of + trips a false -Wrestrict in optimised builds.
    std::string s = "[";
    s += formatNumber(x);
    s += ", ";
    s += formatNumber(y);
    s += "]";
    return s;
}

Ref<QORVector2D> QORVector2D::get() {
    auto& p = pool();
    if (p.empty()) return Ref<QORVector2D>(new QORVector2D());
    // The reference is taken out before pop_back destroys the slot, so the vector outlives its
    // place in the pool.
    Ref<QORVector2D> v = std::move(p.back());
    p.pop_back();
    return v;
}

QORVector2D& QORVector2D::temp() {
    auto& p = pool();
    // The new vector stays in the pool, which gives the returned reference an owner.
    if (p.empty()) p.emplace_back(new QORVector2D());
    return *p.back();
}

void QORVector2D::_dispose(QORVector2D* v) {
    // Clearing on return is what makes get hand out (0, 0); temp clears nothing and shows whatever
    // was last written.
    v->x = v->y = 0;
    pool().emplace_back(v);
}

std::size_t QORVector2D::_poolCount() { return pool().size(); }

void QORVector2D::_resetPool() {
    auto& p = pool();
    p.clear();
    for (std::size_t i = 0; i < kStartCount; ++i) p.emplace_back(new QORVector2D());
}

}  // namespace qorkit::geom
