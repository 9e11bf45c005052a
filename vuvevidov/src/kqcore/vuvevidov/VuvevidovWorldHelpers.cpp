// The small operations the activities are built from: meteors and their layouts, pop-ins, moves,
// distance tests, stars pulled to a point and the play area around objects.
#include "kq3/world/galaxy/SpaceStar.h"
#include "kqcore/Audio.h"
#include "kqcore/vuvevidov/VuvevidovWorld.h"
#include "kqcore/world/CameraController.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/helpers/QORArrayUtils.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/support/QORRingPool.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kqcore::vuvevidov {

using qorkit::QORObject;
using qorkit::Ref;

namespace {
const std::vector<std::string>& meteorNames() {
    static const std::vector<std::string> names{"blue.png", "green.png", "yellow.png"};
    return names;
}
}  // namespace

// Appends to the given list if there is one, and otherwise fills a new one. A graphic that cannot
// be had is left out, so the result may be shorter than the list of names and positions may not
// match it.
VuvevidovWorld::Graphics VuvevidovWorld::getArrayOfGraphics(const std::vector<std::string>& names,
                                                            const std::string& prefix, Graphics* into) {
    Graphics out;
    Graphics& target = into ? *into : out;
    for (const std::string& name : names)
        if (Ref<qorkit::RefCounted> graphic = qorkit::assets::QORAssets::getGraphic(prefix + name)) target.push_back(graphic);
    return into ? *into : out;
}

// Loads the meteor graphics on first use and keeps them. A negative index picks one at random and
// others wrap round: with three graphics, index 4 gives 1. If none could be loaded the result is
// empty, and the next call tries again.
Ref<qorkit::RefCounted> VuvevidovWorld::getMeteorGraphic(int index) {
    if (_meteorGraphics.empty()) getArrayOfGraphics(meteorNames(), std::string(ASSET_PATH) + "meteor-", &_meteorGraphics);
    if (_meteorGraphics.empty()) return {};
    const int n = static_cast<int>(_meteorGraphics.size());
    const int i = index < 0 ? static_cast<int>(std::floor(nextRandom() * n)) : index % n;
    // The clamp keeps the index valid even if the random value were to come out as exactly 1.
    return _meteorGraphics[static_cast<std::size_t>(std::clamp(i, 0, n - 1))];
}

VuvevidovWorld::Objects VuvevidovWorld::generateCircleOfMeteors(int count, double x, double y, double radius,
                                                                bool popSound) {
    Objects meteors;
    for (int i = 0; i < count; ++i) {
        auto meteor = qorkit::make<QORObject>(getMeteorGraphic(i));
        add(meteor.get());
        meteors.push_back(meteor);
    }
    layoutAndPopInCircleOfObjects(meteors, x, y, radius, popSound);
    return meteors;
}

// Places all the objects on the circle at once but hidden, then lets a script pop them in one by
// one with the given delay between them. Objects that are not yet in the world are added here.
void VuvevidovWorld::layoutAndPopInCircleOfObjects(const Objects& objects, double x, double y, double radius,
                                                   bool popSound, double delay) {
    const double n = static_cast<double>(objects.size());
    auto script = qorkit::make<qorkit::QORScript>();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const Ref<QORObject>& object = objects[i];
        // Even steps round the circle, starting on the right: of four objects, number 1 is at pi /
        // 2, which is straight below the centre because y grows downwards.
        const double a = 2 * std::numbers::pi * static_cast<double>(i) / n;
        object->setPosition(x + radius * std::cos(a), y + radius * std::sin(a));
        if (!object->world) add(object.get());
        object->set_alpha(0);
        if (popSound) script->exec([] { Audio::pop(); });
        script->exec([object] { objectPopIn(*object); }).wait(delay);
    }
    run(script);
}

// Builds a column upwards from (x, y), where the first object stands exactly. The sideways shift
// is added to the previous x, so the column wanders and can end further away than one jitter. The
// objects are left at alpha 0 for the caller to show.
VuvevidovWorld::Objects VuvevidovWorld::generateLineOfObjects(int count, double x, double y, double jitter,
                                                              double spacing) {
    Objects line;
    for (int i = 0; i < count; ++i) {
        auto object = qorkit::make<QORObject>(getMeteorGraphic());
        object->index = 100;
        if (i > 0) {
            y -= spacing;
            x += nextRandom() * 2 * jitter - jitter;
        }
        object->setPosition(x, y);
        add(object.get());
        object->set_alpha(0);
        line.push_back(object);
    }
    return line;
}

void VuvevidovWorld::addPlanet(const Ref<QORObject>& object) {
    _meteors.push_back(object);
    add(object.get());
}

void VuvevidovWorld::dotObjectsFromAToB(const Objects& objects, const Vector* a, const Vector* b, bool popIn) {
    if (!a || !b || objects.empty()) return;
    const double n = static_cast<double>(objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        QORObject* object = objects[i].get();
        if (!object) continue;
        // The fraction never reaches 1, so the last object stops short of b: four objects between
        // 0 and 100 stand at 0, 25, 50 and 75.
        const double f = static_cast<double>(i) / n;
        object->setPosition(a->x + (b->x - a->x) * f, a->y + (b->y - a->y) * f);
        if (popIn) {
            object->set_alpha(0);
            // Each fade takes 0.1 seconds and starts 0.1 seconds after the one before, so the dots
            // appear in sequence from a to b.
            qorkit::QORObjectAnim(object->animate(0.1, 0.1 * static_cast<double>(i))).alpha(1).end();
        }
    }
}

// Returns the chosen object, or null if there is none. The pointer does not own it, so it is good
// only as long as something else, such as the list, holds the object.
QORObject* VuvevidovWorld::placeAatRandomB(QORObject& a, const Objects& bs) {
    if (bs.empty()) return nullptr;
    Ref<QORObject> b = qorkit::helpers::QORArrayUtils::random(bs);
    if (!b) return nullptr;
    a.setPosition(b->get_position().x, b->get_position().y);
    return b.get();
}

// Grows the object from nothing to the scale it has at the time of the call, so set the final
// scale first. Calling it again in the middle of a pop-in would take the half-grown scale as the
// new goal. The object shrinks to 0 at once, even when the animation is delayed.
void VuvevidovWorld::objectPopIn(QORObject& object, double delay) {
    const double sx = object.get_scale().x, sy = object.get_scale().y;
    object.setScale(0, 0);
    qorkit::QORObjectAnim(object.animate(0.5, delay)).alpha(1).bounceOut().scale(sx, sy).end();
}

void VuvevidovWorld::aFaceB(QORObject& a, double x) { a.set_flipHorizontal(a.get_position().x >= x); }

// Reads b's position once, at the call, so the movement does not follow b if it moves later. If
// either object is null nothing happens, and onComplete is not run.
QORObject* VuvevidovWorld::moveAToBInSeconds(QORObject* a, QORObject* b, double seconds, qorkit::Func<void()> onComplete) {
    if (!a || !b) return nullptr;
    qorkit::QORObjectAnim(a->animate(seconds)).position(b->get_position().x, b->get_position().y).end(std::move(onComplete));
    return a;
}

// Returns the object headed for, or null if no target could be picked; in that case onComplete is
// not run either.
QORObject* VuvevidovWorld::moveObjectToRandomObjectInSeconds(QORObject& a, const Objects& targets, QORObject* exclude,
                                                             qorkit::Func<void()> onComplete) {
    if (targets.empty()) return nullptr;
    Ref<QORObject> target = exclude ? qorkit::helpers::QORArrayUtils::random(targets, std::optional<Ref<QORObject>>(Ref<QORObject>(exclude)))
                                    : qorkit::helpers::QORArrayUtils::random(targets);
    if (!target) return nullptr;
    moveAToBInSeconds(&a, target.get(), 1, std::move(onComplete));
    return target.get();
}

// Moves by at most step without overshooting and returns the distance still to go. For an offset
// of (30, 40) and a step of 10, the distance is 50, the move is (6, 8) and the result is 40. A
// null object also gives 0, the same as having arrived.
double VuvevidovWorld::moveTowards(QORObject* object, double x, double y, double step) {
    if (!object) return 0;
    const double dx = x - object->get_position().x, dy = y - object->get_position().y;
    const double d = std::sqrt(dx * dx + dy * dy);
    // Already there: the division by d below would fail.
    if (d <= 0) return 0;
    const double s = std::min(d, step);
    object->move(dx / d * s, dy / d * s);
    return d - s;
}

double VuvevidovWorld::distanceFromAToB(const QORObject& a, const QORObject& b) {
    const double dx = a.get_position().x - b.get_position().x, dy = a.get_position().y - b.get_position().y;
    return std::sqrt(dx * dx + dy * dy);
}

bool VuvevidovWorld::inRange(const QORObject& a, const QORObject& b, double distance) {
    return distanceFromAToB(a, b) < distance;
}

namespace {
// The left and top edges count as inside, the right and bottom ones do not.
bool inside(const qorkit::geom::QORRect& rect, const qorkit::geom::QORVector2D& p) {
    return p.x >= rect.x && p.x < rect.x + rect.width && p.y >= rect.y && p.y < rect.y + rect.height;
}
}  // namespace

// Each filter can be switched off: a null rect, a negative minAlpha or an excludedState of -1
// skips that test. Being in a world is always required.
bool VuvevidovWorld::objectIsActive(const QORObject* object, const Rect* rect, double minAlpha, int excludedState) {
    if (!object || !object->world) return false;
    if (rect && !inside(*rect, object->get_position())) return false;
    if (minAlpha >= 0 && object->get_alpha() < minAlpha) return false;
    return excludedState == -1 || object->state != excludedState;
}

// Compares squared distances, which gives the same order without a square root. On a tie the
// earlier object wins, and -1 means that none qualified. Empty entries are skipped, so callers can
// blank out objects and keep the indices aligned.
int VuvevidovWorld::getClosestActiveIndex(const Objects& objects, double x, double y, const Rect* rect) {
    int best = -1;
    double bestDistance = 0;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const QORObject* object = objects[i].get();
        if (!object || !object->world || (rect && !inside(*rect, object->get_position()))) continue;
        const double dx = object->get_position().x - x, dy = object->get_position().y - y;
        const double d = dx * dx + dy * dy;
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

// When an object is picked, the result refers to its own position vector and is not a copy, so
// changing it would affect the object. For an empty list it is the new vector.
Ref<VuvevidovWorld::Vector> VuvevidovWorld::positionOfTopObject(const Objects& objects) {
    auto result = qorkit::make<Vector>();
    for (const Ref<QORObject>& object : objects)
        if (object && object->get_position().y < result->y) result = Ref<Vector>(&object->get_position());
    return result;
}

// Counts digits from the left, starting at 0: position 1 of 472 gives 7. A position out of range
// gives 0, and so does the minus sign of a negative number.
int VuvevidovWorld::numberIndex(int number, int position) {
    const std::string text = std::to_string(number);
    if (position < 0 || position >= static_cast<int>(text.size())) return 0;
    const char c = text[static_cast<std::size_t>(position)];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

// Counts digits by dividing by ten: 472 goes to 47.2, 4.72 and 0.472, which is two counted
// divisions and a result of 3. Zero and negative numbers give 1.
int VuvevidovWorld::numberLength(int number) {
    double value = number;
    int divisions = 0;
    while (value >= 1 && divisions < 9) {
        value /= 10;
        if (value < 1) break;
        ++divisions;
    }
    return divisions + 1;
}

VuvevidovWorld::Stars VuvevidovWorld::getNStars(int n) {
    Stars stars;
    // Requests above the pool size are cut down to it, so the caller may get fewer stars than it
    // asked for.
    const int count = std::min(n, STAR_POOL_SIZE);
    for (int i = 0; i < count; ++i) stars.emplace_back(getStar());
    return stars;
}

// Moves the star by a share of the distance that remains, so repeated calls bring it in faster and
// faster. With progress 0.5 and delay 0.25 the share is 0.25, and a star 100 away ends up 75 away.
// Stars that are not spawned or are already being collected are left alone.
void VuvevidovWorld::updateCollectStar(Star& star, double progress, double delay, double x, double y, const Rect* rect) {
    if (!star.get_isSpawned() || star.beingCollectedBy) return;
    if (rect && !inside(*rect, star.get_position())) return;
    const double f = progress - delay;
    if (f <= 0) return;
    const double k = std::min(f, 1.0);
    const qorkit::geom::QORVector2D& p = star.get_position();
    star.setPosition(p.x + (x - p.x) * k, p.y + (y - p.y) * k);
}

// The spread staggers the starts along the list: four stars with a spread of 0.5 get the delays 0,
// 0.125, 0.25 and 0.375.
void VuvevidovWorld::updateCollectAllStars(const Stars& stars, double progress, double x, double y, double spread,
                                           const Rect* rect) {
    const double n = static_cast<double>(stars.size());
    const double p = std::clamp(progress, 0.0, 1.0), s = std::clamp(spread, 0.0, 1.0);
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) updateCollectStar(*stars[i], p, s * static_cast<double>(i) / n, x, y, rect);
}

// Sets the play area to the smallest box round all the objects, widened by the margins. A null or
// empty list removes the bounds, while a list holding only empty entries leaves them as they are.
void VuvevidovWorld::setPlayAreaBoundsToContainObjects(const Objects* objects, double marginX, double marginY) {
    if (!objects || objects->empty()) {
        setPlayAreaBounds(nullptr);
        return;
    }
    bool any = false;
    for (const Ref<QORObject>& object : *objects) {
        if (!object) continue;
        object->getBounds(_tempRect2);
        // The first box is taken over whole, so nothing left in the shared rectangle from an
        // earlier call gets into the union.
        if (!any) _tempRect1.setFrom(_tempRect2);
        else
            _tempRect1.setBounds(std::min(_tempRect1.get_left(), _tempRect2.get_left()),
                                 std::min(_tempRect1.get_top(), _tempRect2.get_top()),
                                 std::max(_tempRect1.get_right(), _tempRect2.get_right()),
                                 std::max(_tempRect1.get_bottom(), _tempRect2.get_bottom()));
        any = true;
    }
    if (!any) return;
    // The margin applies to both sides, so the corner moves out by one margin and the size grows
    // by two.
    _tempRect1.set(_tempRect1.x - marginX, _tempRect1.y - marginY, _tempRect1.width + 2 * marginX,
                   _tempRect1.height + 2 * marginY);
    setPlayAreaBounds(&_tempRect1);
}

// Replaces the previous list. The flag is set even when the new list is empty.
void VuvevidovWorld::setStarsToCollect(Stars stars) {
    _starsToCollect = std::move(stars);
    _hasStarsToCollect = true;
}

// Becomes false once no star in the list is spawned any more, which the game planets use as the
// sign that the pull is finished.
bool VuvevidovWorld::hasSpawnedStarToCollect() const {
    return std::any_of(_starsToCollect.begin(), _starsToCollect.end(),
                       [](const Ref<Star>& s) { return s && s->get_isSpawned(); });
}

}  // namespace kqcore::vuvevidov
