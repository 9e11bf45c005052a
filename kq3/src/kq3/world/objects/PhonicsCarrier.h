// A carriable world object with a capsule showing one letter sound or word: the match games' marbles,
// the meteors, the goblin henchmen. Carried, it hangs above its carrier; dropped, it drifts back to
// where it was first picked up (busy on the way, so it cannot be caught); a mission may take it over
// (CONTROLLED) and move it itself. Banished, it looks scared and flies up out of sight.
#pragma once

#include "kqcore/world/WorldObject.h"

namespace kqcore::phonics {
class BaseLearningData;
class CapsuleView;
}
namespace qorkit::components {
class QORMotor;
}

namespace kq3::world::objects {

class PhonicsCarrier : public kqcore::world::WorldObject {
public:
    static constexpr const char* kClassName = "kq3.world.objects.PhonicsCarrier";
    static constexpr int IDLE = 0, HELD = 1, DRIFT_TO_HOME_POSITION = 2, CONTROLLED = 3;

    bool banished = false;
    qorkit::geom::QORVector2D homePosition;  // x of -infinity: not fixed yet
    qorkit::Ref<qorkit::components::QORMotor> motor;
    qorkit::geom::QORVector2D _desiredPosition;
    qorkit::QORObject* attachedTo = nullptr;  // set by the mission that hangs the carrier from an object
    qorkit::geom::QORVector2D viewPosition;
    qorkit::Ref<kqcore::phonics::CapsuleView> view;
    int behaviour = IDLE;
    bool makeSoundWhenPickedUp = false;

    PhonicsCarrier();
    ~PhonicsCarrier() override;
    using WorldObject::init;
    void init() override;
    // viewType: 0 shows the content's text, 1 its picture (null counts as 0). Width or height -1: the
    // capsule sizes itself.
    virtual void init(const qorkit::Ref<qorkit::RefCounted>& visualAsset,
                      const qorkit::Ref<kqcore::phonics::BaseLearningData>& content, const qorkit::Dynamic& viewType,
                      double width = -1, double height = -1);

    void say(bool pulse = false);
    std::optional<std::string> text() const;
    void enable() { busy = false; }
    void flip();
    const qorkit::geom::QORVector2D& set_viewPosition(const qorkit::geom::QORVector2D& v);
    // Banishes whatever the value.
    bool set_banished(bool value);

    void added() override;
    void update(double dt) override;
    bool pickedUp(kqcore::monster::Monster* carrier) override;
    void dropped(kqcore::monster::Monster* carrier) override;

    // Between -15 and +15 over a two-second period: the hover of a carrier at rest.
    static double bob();

private:
    double _chase(const qorkit::geom::QORVector2D& target);
    void _stop();
};

}  // namespace kq3::world::objects
