// Mesh lookup by owner, revision and, for width-keeping strokes, scale.
#include "nme/gl/MeshCache.h"

#include "nme/display/DisplayObject.h"
#include "nme/display/Graphics.h"

#include <cmath>

namespace nme::gl {

namespace {

// Within 5 % the old triangles still look the same.
bool closeEnough(const Mesh& mesh, double scale) {
    return !mesh.scaleDependent || std::abs(scale / mesh.scale - 1) < 0.05;
}

}  // namespace

const Mesh& MeshCache::get(const display::DisplayObject& owner, const display::Graphics& graphics, double scale) {
    auto it = _entries.find(&owner);
    if (it != _entries.end() && it->second.owner.get() == &owner && it->second.revision == graphics.revision() &&
        closeEnough(it->second.mesh, scale)) {
        return it->second.mesh;
    }
    Entry& e = _entries[&owner];
    e.owner = qorkit::Weak<display::DisplayObject>(&owner);
    e.revision = graphics.revision();
    e.mesh = Mesh::build(graphics, scale);
    ++_builds;
    return e.mesh;
}

void MeshCache::sweep() {
    std::erase_if(_entries, [](const auto& kv) { return kv.second.owner.expired(); });
}

}  // namespace nme::gl
