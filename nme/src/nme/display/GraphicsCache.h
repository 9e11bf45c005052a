// What a renderer keeps beside a Graphics (its triangles), so that drawing an object needs no
// table keyed by the object. Only the renderer makes and reads it; it dies with its Graphics.
#pragma once

namespace nme::display {

class GraphicsCache {
public:
    virtual ~GraphicsCache() = default;
};

}  // namespace nme::display
