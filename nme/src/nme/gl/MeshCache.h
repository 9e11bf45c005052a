// Tessellated Graphics of display objects, rebuilt only when a Graphics' revision changes.
// Keyed by the owning display object, whose weak handle tells a recycled address from the old one.
#pragma once

#include "nme/gl/Mesh.h"
#include "qorkit/runtime/Ref.h"

#include <cstdint>
#include <unordered_map>

namespace nme::display {
class DisplayObject;
class Graphics;
}  // namespace nme::display

namespace nme::gl {

class MeshCache {
public:
    // `scale` is the shape's screen scale; it matters only to meshes whose strokes keep their width.
    const Mesh& get(const display::DisplayObject& owner, const display::Graphics& graphics, double scale = 1);
    // Drops the meshes of destroyed objects.
    void sweep();
    void clear() { _entries.clear(); }

    std::size_t size() const { return _entries.size(); }
    // Tessellations so far.
    long builds() const { return _builds; }

private:
    struct Entry {
        qorkit::Weak<display::DisplayObject> owner;
        std::uint64_t revision = 0;
        Mesh mesh;
    };
    std::unordered_map<const display::DisplayObject*, Entry> _entries;
    long _builds = 0;
};

}  // namespace nme::gl
