// A tinted balloon on a string carrying a word or picture capsule. Carried, it floats 100 points
// above its carrier, leaning towards it while it catches up and bobbing once it has; dropped, it
// flies home on its own (busy meanwhile, so it cannot be caught on the way).
// Its depth is the one of its string's end, where it is placed, which decides what a tap takes.
// Floating free it hangs over what stands among it, so its envelope and string are drawn at the
// depth of its top, behind all that stands below that; carried, they keep its own depth. Its
// capsule, which the child reads and taps, is drawn a balloon's height in front of it, over what
// stands by the balloon (the monster under it or just before its string).
#pragma once

#include "kqcore/world/WorldObject.h"

#include <array>

namespace kqcore::phonics {
class BaseLearningData;
class CapsuleView;
}
namespace qorkit::components {
class QORMotor;
}

namespace kq3::world::objects {

class IBalloonDelegate;

class Balloon : public kqcore::world::WorldObject {
public:
    static constexpr const char* kClassName = "kq3.world.objects.Balloon";
    static constexpr const char* IMAGE = "kq3/assets/images/world/cast/balloon-large.png";
    static constexpr int VIEW_OFFSET = -98;
    static constexpr std::array<int, 6> BALLOON_COLORS{0xFFFFFF, 0xFC00FF, 0xFF6C00, 0xFF0000, 0x00FF00, 0x0000FF};

    IBalloonDelegate* delegate = nullptr;
    qorkit::Ref<qorkit::components::QORMotor> motor;
    qorkit::Ref<kqcore::phonics::CapsuleView> view;
    qorkit::QORObject* attachedTo = nullptr;  // the carrier, which outlives its carrying
    qorkit::geom::QORVector2D _desiredPosition;
    qorkit::geom::QORVector2D _homePosition;

    Balloon();
    ~Balloon() override;
    using WorldObject::init;
    void init() override { init(nullptr, nullptr, 1); }
    virtual void init(const qorkit::Ref<kqcore::world::WorldObjectData>& data,
                      const qorkit::Ref<kqcore::phonics::BaseLearningData>& content, int contentType = 1);

    void say(bool pulse = false);
    void setBobOffset(double offset);
    void makeCurrentPositionHome();
    // The depth its envelope and string are drawn at: the hindmost of its parts.
    int envelopeDepth() const;

    void update(double dt) override;
    void setProperties(const qorkit::Dynamic& properties) override;
    void activate(kqcore::monster::Monster* monster) override;
    bool pickedUp(kqcore::monster::Monster* carrier) override;
    void dropped(kqcore::monster::Monster* carrier) override;

private:
    double _chase(const qorkit::geom::QORVector2D& target);
    void _layDepths();
};

}  // namespace kq3::world::objects
