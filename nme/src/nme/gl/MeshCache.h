// Tessellated Graphics, rebuilt only when a Graphics' revision changes. Each mesh is kept with its
// Graphics (as its renderer cache), so drawing an object finds it without a lookup and it goes
// when the Graphics goes.
#pragma once

#include "nme/gl/Mesh.h"

namespace nme::display {
class Graphics;
}

namespace nme::gl {

class MeshCache {
public:
    // `scale` is the shape's screen scale; it matters only to meshes whose strokes keep their width.
    // The mesh stays the renderer's to change: it keeps the shape's picture there. `anew` tessellates
    // it even when unchanged.
    Mesh& get(const display::Graphics& graphics, double scale = 1, bool anew = false);

    // Ask for what a get() soon will read to be brought into the CPU cache: the cached mesh, then
    // (once it is in) its first part's data.
    static void prefetch(const display::Graphics& graphics);
    static void prefetchParts(const display::Graphics& graphics);

    // Tessellations so far, and meshes handed out as they were.
    long builds() const { return _builds; }
    long reuses() const { return _reuses; }

private:
    long _builds = 0;
    long _reuses = 0;
};

}  // namespace nme::gl
