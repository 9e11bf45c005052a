#include "nme/gl/MeshCache.h"

#include "nme/display/DisplayObject.h"
#include "nme/display/Graphics.h"

namespace nme::gl {

const Mesh& MeshCache::get(const display::DisplayObject& owner, const display::Graphics& graphics) {
    auto it = _entries.find(&owner);
    if (it != _entries.end() && it->second.owner.get() == &owner && it->second.revision == graphics.revision()) {
        return it->second.mesh;
    }
    Entry& e = _entries[&owner];
    e.owner = qorkit::Weak<display::DisplayObject>(&owner);
    e.revision = graphics.revision();
    e.mesh = Mesh::build(graphics);
    ++_builds;
    return e.mesh;
}

void MeshCache::sweep() {
    std::erase_if(_entries, [](const auto& kv) { return kv.second.owner.expired(); });
}

}  // namespace nme::gl
