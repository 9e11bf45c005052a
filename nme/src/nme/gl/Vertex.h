// One vertex of the renderer's single vertex format: screen position, texture coordinate and the
// colour transform (multipliers, and offsets already scaled to 0..1) that the shader applies.
#pragma once

namespace nme::gl {

struct Vertex {
    float x, y;
    float u, v;
    float mul[4];  // r, g, b, a multipliers
    float add[4];  // r, g, b, a offsets divided by 255
};

}  // namespace nme::gl
