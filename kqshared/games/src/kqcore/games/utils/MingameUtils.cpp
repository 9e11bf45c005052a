/*
 * Computes positions for lists of objects and writes them straight into the objects, replacing
 * where they were. The circle, line and area layouts share one guard that logs and leaves the
 * objects untouched when the input is unusable. The overlap test only reads positions and bounds
 * and leaves the reaction to its callback. Random choices draw from the current shared generator,
 * so adding or reordering draws changes the results that follow.
 */
#include "kqcore/games/utils/MingameUtils.h"

#include "kqcore/Log.h"
#include "kqcore/Phonics.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/phonics/GPCData.h"
#include "qorkit/QORObject.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORGeomUtils.h"
#include "qorkit/helpers/QORArrayUtils.h"
#include "qorkit/runtime/Random.h"

#include <cmath>

namespace kqcore::games::utils {

using qorkit::QORObject;
using qorkit::Ref;

namespace {

// Has to run before a layout divides by the object count or reads p[0] and p[1]. A point with
// fewer than two coordinates is refused with the same log text as an empty list.
bool nothingToPlace(const MingameUtils::Objects& objects, std::initializer_list<const MingameUtils::Point*> points) {
    bool bad = objects.empty();
    for (const MingameUtils::Point* p : points) bad = bad || p->size() < 2;
    if (bad) Log::info("no objects to place");
    return bad;
}

struct Box {
    double x, y, w, h;
};

// An object at (10, 20) with visual bounds (-5, -5, 10, 10) gives the box (5, 15, 10, 10); a
// parent at (100, 0) moves it to (105, 15). Only the direct parent is added, not its ancestors.
// Without a visual the box has no size.
Box boxOf(const QORObject& o, bool withParent) {
    const auto& pos = o.get_position();
    double x = pos.x, y = pos.y, w = 0, h = 0;
    if (withParent && o.parent) {
        x += o.parent->get_position().x;
        y += o.parent->get_position().y;
    }
    if (o.visual) {
        x += o.visual->bounds.x;
        y += o.visual->bounds.y;
        w = o.visual->bounds.width;
        h = o.visual->bounds.height;
    }
    return {x, y, w, h};
}

}  // namespace

void MingameUtils::placeInCircle(const Objects& objects, const Point& centre, double radius, double startAngle) {
    if (nothingToPlace(objects, {&centre})) return;
    const double step = 6.28318530718 / static_cast<double>(objects.size());
    double a = startAngle;
    for (const Ref<QORObject>& o : objects) {
        // Sine goes to x and cosine to y, so four objects at radius 10 around (0, 0) land on (0,
        // 10), (10, 0), (0, -10) and (-10, 0).
        o->setPosition(centre[0] + std::sin(a) * radius, centre[1] + std::cos(a) * radius);
        a += step;
    }
}

void MingameUtils::placeInLine(const Objects& objects, const Point& from, const Point& to) {
    if (nothingToPlace(objects, {&from, &to})) return;
    const double n = static_cast<double>(objects.size());
    const double sx = (to[0] - from[0]) / n, sy = (to[1] - from[1]) / n;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // The half step centres each object in its piece: four objects from 0 to 100 stand at
        // 12.5, 37.5, 62.5 and 87.5, so neither end is occupied.
        const double k = static_cast<double>(i) + 0.5;
        objects[i]->setPosition(from[0] + sx * k, from[1] + sy * k);
    }
}

void MingameUtils::placeInArea(const Objects& objects, const Point& topLeft, const Point& bottomRight) {
    if (nothingToPlace(objects, {&topLeft, &bottomRight})) return;
    qorkit::Random& random = qorkit::Random::current();
    for (const Ref<QORObject>& o : objects) {
        // Two draws per object, x before y. Positions are independent, so objects may overlap each
        // other.
        const double x = topLeft[0] + random.next() * (bottomRight[0] - topLeft[0]);
        const double y = topLeft[1] + random.next() * (bottomRight[1] - topLeft[1]);
        o->setPosition(x, y);
    }
}

void MingameUtils::isAInAreaOfB(const Objects& as, const Objects& bs, const OverlapCallback& callback) {
    for (const Ref<QORObject>& a : as) {
        const Box ra = boxOf(*a, false);
        for (const Ref<QORObject>& b : bs) {
            const Box rb = boxOf(*b, true);
            // Runs for pairs that do not overlap too, so the callback must look at the flag. It
            // must not add to or remove from either list during the loops. If it moves a, the
            // remaining tests for that a still use the old box, while b's box is measured anew for
            // each pair.
            callback(a.get(), b.get(),
                     qorkit::geom::QORGeomUtils::rectRectIntersection(ra.x, ra.y, ra.w, ra.h, rb.x, rb.y, rb.w, rb.h));
        }
    }
}

MingameUtils::GPCList MingameUtils::getGPCOptions(const GPCList& targets, GPCList& others, int count) {
    const int k = count - 1;
    Ref<phonics::GPCData> target;
    if (!targets.empty())
        target = targets[static_cast<std::size_t>(qorkit::Random::current().nextInt(static_cast<int>(targets.size())))];
    // Reorders the caller's own list, even when there is no target.
    qorkit::helpers::QORArrayUtils::shuffle(others);
    GPCList with{target};
    GPCList options = target ? Phonics::getGPCSetFromSet(&others, k, false, &with, false) : GPCList{};
    // The target is always last, so a caller that wants its place hidden has to shuffle the
    // result. Without targets the list holds a single null entry.
    options.push_back(target);
    return options;
}

// Uses the first core body part. Without monster data the asset is empty, which is logged as
// "null" and still handed to getGraphic.
Ref<QORObject> MingameUtils::getMonsterPart(const monster::Monster& monster) {
    const std::string& slot = monster::MonsterData::CORE_BODY_PARTS().front();
    std::optional<std::string> asset = monster.monsterData ? monster.monsterData->getAssetForBodyPart(slot, 4)
                                                           : std::nullopt;
    Log::info(asset.value_or("null"));
    return qorkit::make<QORObject>(qorkit::assets::QORAssets::getGraphic(asset));
}

Ref<QORObject> MingameUtils::getMonsterArmLeft(const monster::Monster& monster) {
    Ref<QORObject> arm = getMonsterPart(monster);
    // A part without a visual is returned as it is, with no rotation or anchor set.
    if (arm->visual) {
        arm->visual->set_rotation(3.769911184308);
        arm->visual->setAnchor(0.7, 0.75);
    }
    return arm;
}

void MingameUtils::dotObjectsFromAToB(const Objects& objects, const qorkit::geom::QORVector2D& a,
                                     const qorkit::geom::QORVector2D& b, bool fadeIn, int firstStep) {
    const double n = static_cast<double>(objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        QORObject& o = *objects[i];
        // With four objects from 0 to 100, firstStep 0 gives 0, 25, 50, 75 and stops short of b,
        // while firstStep 1 gives 25, 50, 75, 100 and leaves a free. An empty list never reaches
        // the division by n.
        const double k = static_cast<double>(i) + firstStep;
        o.setPosition(a.x + (b.x - a.x) * k / n, a.y + (b.y - a.y) * k / n);
        if (!fadeIn) continue;
        // Hidden at once, because later objects wait for their turn: the one at index 3 starts to
        // fade in after 0.3 s.
        o.set_alpha(0);
        qorkit::QORObjectAnim(o.animate(0.1, 0.1 * static_cast<double>(i))).alpha(1).end();
    }
}

}  // namespace kqcore::games::utils
