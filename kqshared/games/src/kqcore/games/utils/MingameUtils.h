// Static helpers for minigames: laying objects out in a circle, along a line or at random in a
// rectangle, testing two lists of objects for overlapping bounds, drawing GPC options around a
// target GPC, and cutting a part out of the player's monster. Points are [x, y].
#pragma once

#include "qorkit/runtime/Ref.h"

#include <functional>
#include <vector>

namespace qorkit {
class QORObject;
}
namespace qorkit::geom {
class QORVector2D;
}
namespace kqcore::monster {
class Monster;
}
namespace kqcore::phonics {
class GPCData;
}

namespace kqcore::games::utils {

class MingameUtils {
public:
    using Objects = std::vector<qorkit::Ref<qorkit::QORObject>>;
    using Point = std::vector<double>;
    using GPCList = std::vector<qorkit::Ref<phonics::GPCData>>;
    using OverlapCallback = std::function<void(qorkit::QORObject* a, qorkit::QORObject* b, bool overlapping)>;

    // Angle 0 is straight below the centre; the objects follow each other counter-clockwise.
    static void placeInCircle(const Objects& objects, const Point& centre, double radius, double startAngle = 0);
    // Cuts the line into equal pieces, one object in the middle of each.
    static void placeInLine(const Objects& objects, const Point& from, const Point& to);
    static void placeInArea(const Objects& objects, const Point& topLeft, const Point& bottomRight);
    // Calls back for every pair (A-major); b's parent's position counts, a's does not.
    static void isAInAreaOfB(const Objects& as, const Objects& bs, const OverlapCallback& callback);
    // Up to count - 1 GPCs of the (shuffled) others that combine with a random target, then the target.
    static GPCList getGPCOptions(const GPCList& targets, GPCList& others, int count = 2);
    static qorkit::Ref<qorkit::QORObject> getMonsterPart(const monster::Monster& monster);
    static qorkit::Ref<qorkit::QORObject> getMonsterArmLeft(const monster::Monster& monster);
    // Object i of n at a + (b - a) * (i + firstStep) / n; with fadeIn each fades in 0.1 s after the one
    // before. Nothing without objects.
    static void dotObjectsFromAToB(const Objects& objects, const qorkit::geom::QORVector2D& a,
                                   const qorkit::geom::QORVector2D& b, bool fadeIn, int firstStep = 0);
};

}  // namespace kqcore::games::utils
