// The collisions recorded in one frame, newest first, over a pool of spare collisions, with the
// bookkeeping that corrects the remaining overlaps after one collision has been resolved.
#pragma once

#include "qorkit/physics/QORCollision.h"

namespace qorkit::physics {

class QORCollisionList {
public:
    QORCollision* first = nullptr;
    QORCollision* _firstPool = nullptr;
    int length = 0;

    QORCollisionList() = default;
    QORCollisionList(const QORCollisionList&) = delete;
    QORCollisionList& operator=(const QORCollisionList&) = delete;
    ~QORCollisionList();

    QORCollision& add(QORObject* object1, double mass1, QORObject* object2, double mass2,
                      const geom::QORIntersectionInfo& info, QORCollision::Callback onCollide = nullptr);
    // Everything back to the pool; callbacks, masses and infos stay until reuse.
    void clear();
    // The largest positive overlap (the newest among equals), or null.
    QORCollision* getLargestIntersection() const;
    // After `collision` moved its objects by (dx1, dy1) and (dx2, dy2): corrects every other
    // collision's amount and returns the total positive overlap left.
    double update(QORCollision& collision, double dx1, double dy1, double dx2 = 0, double dy2 = 0);
    static double dot(double x1, double y1, double x2, double y2) { return x1 * x2 + y1 * y2; }
};

}  // namespace qorkit::physics
