// Mesh lookup in a Graphics' cache by revision and, for width-keeping strokes, scale.
#include "nme/gl/MeshCache.h"

#include "nme/display/Graphics.h"

#include <cmath>
#include <cstdint>
#include <memory>

namespace nme::gl {

namespace {

struct CachedMesh final : display::GraphicsCache {
    std::uint64_t revision = 0;
    Mesh mesh;
};

// Within 5 % the old triangles still look the same.
bool closeEnough(const Mesh& mesh, double scale) {
    return !mesh.scaleDependent || std::abs(scale / mesh.scale - 1) < 0.05;
}

}  // namespace

void MeshCache::prefetch(const display::Graphics& graphics) { __builtin_prefetch(graphics.rendererCache()); }

void MeshCache::prefetchParts(const display::Graphics& graphics) {
    const auto* cached = static_cast<const CachedMesh*>(graphics.rendererCache());
    if (!cached || cached->mesh.parts.empty()) return;
    const MeshPart& part = cached->mesh.parts.front();
    __builtin_prefetch(&part);
    __builtin_prefetch(part.positions.data());
    __builtin_prefetch(part.uvs.data());
    __builtin_prefetch(part.indices.data());
}

Mesh& MeshCache::get(const display::Graphics& graphics, double scale, bool anew) {
    // Only this class sets a Graphics' renderer cache.
    auto* cached = static_cast<CachedMesh*>(graphics.rendererCache());
    if (cached && !anew && cached->revision == graphics.revision() && closeEnough(cached->mesh, scale)) {
        ++_reuses;
        return cached->mesh;
    }
    if (!cached) {
        auto made = std::make_unique<CachedMesh>();
        cached = made.get();
        graphics.setRendererCache(std::move(made));
    }
    cached->revision = graphics.revision();
    cached->mesh.rebuild(graphics, scale);
    ++_builds;
    return cached->mesh;
}

}  // namespace nme::gl
