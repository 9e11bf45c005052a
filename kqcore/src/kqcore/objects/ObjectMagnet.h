// Pulls objects toward a moving magnet object: each slides from where it was to the magnet's current
// position over the attract time with a quadratic ease-in, scales toward an end scale, turns toward
// an end rotation and is released to its callback on arrival. Ten records are made once; when all
// are in flight a further object completes at once, unmoved. Nothing is allocated per frame.
#pragma once

#include "kqcore/objects/Magnetised.h"
#include "qorkit/geom/QORVector2D.h"
#include "qorkit/runtime/Func.h"

#include <array>

namespace qorkit {
class QORObject;
}

namespace kqcore::objects {

class ObjectMagnet {
public:
    using Progress = qorkit::Func<void(qorkit::QORObject*, double)>;
    static constexpr int POOL_SIZE = 10;

    qorkit::QORObject* magnet;  // owns the magnet
    double _attractTime;
    Magnetised* _firstPool = nullptr;
    Magnetised* _firstActive = nullptr;
    Progress _onProgress;
    double objectEndRotation = 6.28318530718;
    qorkit::geom::QORVector2D objectEndScale{1, 1};

    // The attract time must be above 0.
    ObjectMagnet(qorkit::QORObject* magnet, double attractTime, Progress onProgress = nullptr);
    ObjectMagnet(const ObjectMagnet&) = delete;
    ObjectMagnet& operator=(const ObjectMagnet&) = delete;

    void add(qorkit::QORObject* object, qorkit::Func<void(qorkit::QORObject*)> onComplete = nullptr);
    void update(double dt);
    void progress(qorkit::QORObject*, double) {}

private:
    std::array<Magnetised, POOL_SIZE> _records;
};

}  // namespace kqcore::objects
