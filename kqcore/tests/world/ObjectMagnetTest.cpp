/*
 * Drives an ObjectMagnet by hand with steps of a sixtieth of a second, with no world or stepper.
 * Objects are added with a callback, each update pulls them towards the magnet, and the callback
 * runs once when the object is released. The callbacks count or record their calls, which shows
 * when and in what order releases happen.
 */
#include "kqcore/objects/ObjectMagnet.h"
#include "qorkit/QORObject.h"

#include <gtest/gtest.h>

#include <vector>

using kqcore::objects::ObjectMagnet;
using qorkit::make;
using qorkit::QORObject;
using qorkit::Ref;

namespace {

Ref<QORObject> at(double x, double y) {
    Ref<QORObject> o = make<QORObject>();
    o->setPosition(x, y);
    return o;
}

}  // namespace

TEST(ObjectMagnet, ArrivesAfterTheAttractTimeAtTheMagnetsLatestPosition) {
    Ref<QORObject> magnet = at(0, 0);
    ObjectMagnet m(magnet.get(), 0.2);
    m.objectEndScale.set(0.5, 0.5);
    Ref<QORObject> o = at(1000, 0);
    int done = 0;
    m.add(o.get(), [&](QORObject* arrived) { done += arrived == o.get(); });
    // A pull of 0.2 s takes 12 steps of 1/60 s, so after 11 nothing has arrived and the next
    // update completes it.
    for (int frame = 1; frame <= 11; ++frame) {
        m.update(1.0 / 60);
        if (frame == 6) magnet->setPosition(0, 500);  // moves during the pull
    }
    EXPECT_EQ(done, 0);
    m.update(1.0 / 60);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(o->get_position().x, 0, 1e-9);
    EXPECT_NEAR(o->get_position().y, 500, 1e-9);
    EXPECT_NEAR(o->get_scale().x, 0.5, 1e-9);
    m.update(1.0 / 60);  // released: no longer moved
    EXPECT_EQ(done, 1);
}

TEST(ObjectMagnet, CloseObjectIsReleasedAfterOneStep) {
    Ref<QORObject> magnet = at(0, 0);
    ObjectMagnet m(magnet.get(), 0.2);
    Ref<QORObject> o = at(9, 0);
    bool done = false;
    m.add(o.get(), [&](QORObject*) { done = true; });
    // From 9 points away the object is released in the first update instead of after 12, and it
    // has still moved closer.
    m.update(1.0 / 60);
    EXPECT_TRUE(done);
    EXPECT_LT(o->get_position().x, 9);
}

TEST(ObjectMagnet, AddedTwiceKeepsTheFirstCallbackAndTheEleventhCompletesAtOnce) {
    Ref<QORObject> magnet = at(0, 0);
    ObjectMagnet m(magnet.get(), 0.2);
    std::vector<Ref<QORObject>> objects;
    std::vector<int> order;
    for (int i = 0; i < 10; ++i) {
        objects.push_back(at(500, 0));
        m.add(objects.back().get(), [&order, i](QORObject*) { order.push_back(i); });
    }
    // Adding an object that is already attached must not replace its callback: a 100 in the final
    // order would mean it did.
    m.add(objects[0].get(), [&order](QORObject*) { order.push_back(100); });
    Ref<QORObject> eleventh = at(500, 0);
    m.add(eleventh.get(), [&order](QORObject*) { order.push_back(10); });
    // With ten attached, the eleventh is called back inside add itself and is left where it stood,
    // at x 500.
    EXPECT_EQ(order, std::vector<int>{10});
    EXPECT_DOUBLE_EQ(eleventh->get_position().x, 500);
    for (int i = 0; i < 12; ++i) m.update(1.0 / 60);
    // All ten finish in the same update and are called back from the last added to the first.
    EXPECT_EQ(order, (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
}

TEST(ObjectMagnet, CompletionMayAttachTheSameObjectAgain) {
    Ref<QORObject> magnet = at(0, 0);
    ObjectMagnet m(magnet.get(), 0.2);
    Ref<QORObject> o = at(5, 0), other = at(400, 0);
    int rounds = 0;
    m.add(other.get());
    // The callback attaches its own object again while update is still running, so the magnet's
    // list changes during its walk. The other object must still arrive despite that.
    std::function<void(QORObject*)> again = [&](QORObject* x) {
        if (++rounds < 2) {
            x->setPosition(300, 0);
            m.add(x, again);
        }
    };
    m.add(o.get(), again);
    m.update(1.0 / 60);
    EXPECT_EQ(rounds, 1);
    for (int i = 0; i < 12; ++i) m.update(1.0 / 60);
    EXPECT_EQ(rounds, 2);
    EXPECT_NEAR(other->get_position().x, 0, 1e-9);
}
