// The transport tube: drops from above onto a point and sucks an object up out of the world.
// Both moves are animation blocks of the world's tweens; outside a world nothing happens.
#pragma once

#include "qorkit/QORObject.h"
#include "qorkit/runtime/Func.h"

namespace kqcore::world {

class Tube : public qorkit::QORObject {
public:
    static constexpr const char* GRAPHIC = "kqcore/assets/objects/tubes/tube.png";

    using QORObject::init;
    void init(const qorkit::Ref<qorkit::RefCounted>& asset) override;

    void fallTo(double x, double y, qorkit::Func<void()> onComplete = nullptr);
    void suckUp(qorkit::QORObject* target, qorkit::Func<void()> onComplete = nullptr);
    void fallToAndSuckUp(qorkit::QORObject* target, double offset = 0, qorkit::Func<void()> onComplete = nullptr);
};

}  // namespace kqcore::world
