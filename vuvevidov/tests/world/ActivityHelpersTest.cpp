/*
 * Walks through the world's helpers for layout, motion, search, digits and star collecting in one
 * test. A world is started because the circle, the pooled star and the in-world check need one;
 * the other calls are static and work on plain objects. The steps share that world but use their
 * own objects, and the circle is looked at again after a short run because its objects are
 * revealed over time.
 */
#include "ActivityFixture.h"
#include "kq3/world/galaxy/SpaceStar.h"

#include <cmath>

using namespace vuvevidov_test;
using W = VuvevidovWorld;
using qorkit::QORObject;

TEST_F(ActivityTest, HelpersLayOutMoveAndChooseObjects) {
    W& w = start(settingsWith({"s"}));
    W::Objects four = w.generateCircleOfMeteors(4, 100, 100, 50, false);
    ASSERT_EQ(four.size(), 4u);
    // Object i sits at i * 90 degrees on the circle: the second is at (100 + 50 * 0, 100 + 50 * 1)
    // = (100, 150).
    const double expected[4][2] = {{150, 100}, {100, 150}, {50, 100}, {100, 50}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(four[i]->get_position().x, expected[i][0], 1e-9);
        EXPECT_NEAR(four[i]->get_position().y, expected[i][1], 1e-9);
        EXPECT_EQ(four[i]->get_alpha(), 0);
    }
    run(0.05);
    EXPECT_GT(four[0]->get_alpha(), 0);
    EXPECT_EQ(four[3]->get_alpha(), 0);  // revealed one every 0.1 s

    W::Objects two{qorkit::make<QORObject>(), qorkit::make<QORObject>()};
    W::Vector a(0, 0), b(100, 50);
    W::dotObjectsFromAToB(two, &a, &b, false);
    // The second of two lands halfway, not on B itself.
    EXPECT_EQ(two[1]->get_position().x, 50);
    EXPECT_EQ(two[1]->get_position().y, 25);

    auto mover = qorkit::make<QORObject>();
    // The target is 5 away and the limit is 10, so the object lands on it and does not overshoot.
    EXPECT_EQ(W::moveTowards(mover.get(), 3, 4, 10), 0);
    EXPECT_EQ(mover->get_position().x, 3);
    EXPECT_EQ(W::moveTowards(nullptr, 3, 4, 10), 0);

    W::Objects near{qorkit::make<QORObject>(), qorkit::make<QORObject>(), qorkit::make<QORObject>()};
    near[1]->setPosition(10, 0);
    near[2]->setPosition(-10, 0);
    EXPECT_EQ(W::getClosestActiveIndex(near, 0, 0), -1);  // none in a world
    w.add(near[1].get());
    w.add(near[2].get());
    EXPECT_EQ(W::getClosestActiveIndex(near, 0, 0), 1);  // the first of two equally near

    W::Objects low{qorkit::make<QORObject>()};
    low[0]->setPosition(5, 20);
    EXPECT_EQ(W::positionOfTopObject(low)->y, 0);
    EXPECT_EQ(W::positionOfTopObject(low)->x, 0);

    // Digits count from 0 at the left; index 3 is past the end of 405 and gives 0.
    EXPECT_EQ(W::numberIndex(405, 1), 0);
    EXPECT_EQ(W::numberIndex(405, 2), 5);
    EXPECT_EQ(W::numberIndex(405, 3), 0);
    EXPECT_EQ(W::numberLength(405), 3);
    EXPECT_EQ(W::numberLength(0), 1);
    EXPECT_EQ(W::numberLength(-7), 1);

    kq3::world::galaxy::SpaceStar* star = w.getStar();
    star->setPosition(100, 0);
    W::updateCollectStar(*star, 0.2, 0.5, 0, 0);
    EXPECT_EQ(star->get_position().x, 100);
    // 0.25 past the 0.5 start carries the star a quarter of the way from 100 to 0.
    W::updateCollectStar(*star, 0.75, 0.5, 0, 0);
    EXPECT_NEAR(star->get_position().x, 75, 1e-9);
}
