// Short feedback effects: a magic flash or puff over an object, a burst or a ring of stars, a spray of
// coloured particles, a volley of fireworks, and two entrance moves (rising away, falling in). All
// are plain engine objects with visuals cached under "level_cache", animated by the animator or a
// script; most play a sound from the effect registry. The only state is the particle pool.
#pragma once

#include "qorkit/runtime/Ref.h"

#include <cstdint>
#include <functional>
#include <string>

namespace qorkit {
class QORObject;
class QORWorld;
}  // namespace qorkit
namespace qorkit::sys::flash {
class Draw;
}

namespace kqcore {

class Effects {
public:
    static constexpr const char* MAGIC_EFFECT = "kqcore.objects.MagicEffect";
    static constexpr const char* MAGIC_PUFF = "kqcore.objects.MagicPuff";
    static constexpr const char* FIREWORK_PREFIX = "kq.objects.firework";
    static constexpr const char* FIREWORK_SOUND_PREFIX = "kqcore/assets/sfx/sfx_fireworks";
    static constexpr int PARTICLES = 50;

    static qorkit::Ref<qorkit::QORObject> magicFlashOnObject(qorkit::QORObject& target, bool playSound = true,
                                                             double dx = 0, double dy = 0);
    // The flag is not consulted: the puff's sound always plays.
    static qorkit::Ref<qorkit::QORObject> magicPuffOnObject(qorkit::QORObject& target, bool flag = true,
                                                            double dx = 0, double dy = 0);
    static void starBurst(qorkit::QORWorld& world, double x, double y);
    static void starRing(qorkit::QORWorld& world, double x, double y);
    static void emitter(qorkit::QORWorld& world, double x, double y, double dx, double dy, int count = 6,
                        uint32_t colour = 0x0FF222, double spread = 20, double duration = 1);
    static void launchFireworks(qorkit::QORWorld& world, double x, double y, int count = 3,
                                double angleRange = 6.28318530718, double scale = 1, double volume = 1,
                                int zIndex = 9999);
    static void riseFromPosition(qorkit::QORObject& object, std::function<void()> onComplete);
    static void fallToPosition(qorkit::QORObject& object, std::function<void()> onComplete);
    static qorkit::Ref<qorkit::sys::flash::Draw> star(double outerRadius = 100, double innerRadius = 50, int points = 5);
    // A new object showing the asset, in the world, placed on the target (z 10 above it) and moved.
    static qorkit::Ref<qorkit::QORObject> createIfNeeded(qorkit::QORWorld* world, const std::string& assetId,
                                                         qorkit::QORObject* target, double dx = 0, double dy = 0);
};

}  // namespace kqcore
