// The look shared by the balloon and the flower: a head on a stem (the instructor's own visual,
// anchored at its foot) that bobs while waiting; touched, the head opens, swells, spins once and
// flies into the monster while it shrinks and the instructor fades, and the "good" sound plays as
// it arrives. The head's state is 0 while waiting and 1 while flying.
#pragma once

#include "kqcore/games/run/Instructor.h"

namespace kqcore::games::run {

class StemInstructor : public Instructor {
public:
    static constexpr double HEAD_CHASE_DURATION = 1.2;
    static constexpr double HEAD_BOB_AMOUNT = 5;

    StemInstructor();
    ~StemInstructor() override;

    qorkit::Ref<qorkit::RefCounted> _closed;
    qorkit::Ref<qorkit::RefCounted> _open;
    qorkit::QORObject* _chasing = nullptr;  // the monster, owned by the world
    qorkit::Ref<qorkit::QORObject> _head;
    qorkit::Ref<qorkit::geom::QORVector2D> _targetPosLocal;

    using Instructor::init;
    void init(const qorkit::Ref<qorkit::RefCounted>& closedAsset, const qorkit::Ref<qorkit::RefCounted>& openAsset,
              const qorkit::Ref<qorkit::RefCounted>& stemAsset);
    void activate(qorkit::QORObject* object) override;
    void reset() override;
    void update(double dt) override;

protected:
    // The height of the stem: the head waits on its top.
    double stemHeight() const;
};

}  // namespace kqcore::games::run
