// Layout helpers: circles, grids, variable-sized rows and columns, anchored placement.
#include <gtest/gtest.h>

#include <vector>

#include "qorkit/QORObject.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/helpers/QORLayoutUtils.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/sys/flash/Bitmap.h"

using namespace qorkit;
using qorkit::helpers::QORLayoutUtils;

namespace {

std::vector<Ref<QORObject>> points(int n) {
    std::vector<Ref<QORObject>> out;
    for (int i = 0; i < n; ++i) out.push_back(make<QORObject>());
    return out;
}

// Objects showing bitmaps of the given sizes, so their bounds have those sizes.
std::vector<Ref<QORObject>> boxes(const std::vector<std::pair<int, int>>& sizes) {
    std::vector<Ref<QORObject>> out;
    for (auto [w, h] : sizes) {
        auto bitmap = make<sys::flash::Bitmap>();
        bitmap->init(w, h);
        out.push_back(make<QORObject>(Ref<RefCounted>(bitmap)));
    }
    return out;
}

std::vector<std::pair<double, double>> positions(const std::vector<Ref<QORObject>>& objects) {
    std::vector<std::pair<double, double>> out;
    for (auto& o : objects) out.emplace_back(std::round(o->get_position().x * 1e9) / 1e9, std::round(o->get_position().y * 1e9) / 1e9);
    return out;
}

using Points = std::vector<std::pair<double, double>>;

}  // namespace

TEST(QORLayoutUtils, Circle) {
    auto objects = points(4);
    QORLayoutUtils::circle(objects, geom::QORVector2D(0, 0), 10);
    EXPECT_EQ(positions(objects), (Points{{10, 0}, {0, 10}, {-10, 0}, {0, -10}}));
    QORLayoutUtils::circle(objects, geom::QORVector2D(0, 0), 10, 0, false);
    EXPECT_EQ(positions(objects)[1], (std::pair<double, double>{0, -10}));
    QORLayoutUtils::circle(points(0), geom::QORVector2D(0, 0), 10);
}

TEST(QORLayoutUtils, Grid) {
    struct Case {
        int n;
        bool centre;
        double height;
        int first, count;
        Points expected;  // of the objects from `first` on
    };
    const Case cases[] = {
        {5, false, 0, 0, 0, {{50, 25}, {150, 25}, {250, 25}, {50, 75}, {150, 75}}},
        {2, true, 0, 0, 0, {{100, 25}, {200, 25}}},
        {3, false, 200, 0, 0, {{50, 100}, {150, 100}, {250, 100}}},  // one row, centred in a height of 200
        {5, false, 0, 3, 1, {{50, 25}, {0, 0}}},                     // only the fourth object moves
    };
    for (const auto& c : cases) {
        auto objects = points(c.n);
        QORLayoutUtils::layoutGrid(objects, 300, 100, 50, 0, 0, c.centre, c.height, c.first, c.count);
        Points got = positions(objects);
        EXPECT_EQ(Points(got.begin() + c.first, got.end()), c.expected) << c.n << " from " << c.first;
    }
    try {
        QORLayoutUtils::layoutGrid(points(2), 50, 100, 50, 0, 0);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), "Mod by 0 Error.");
    }
}

TEST(QORLayoutUtils, VariableSizedRowsShareTheFreeSpace) {
    auto objects = boxes({{10, 4}, {20, 8}, {30, 2}});
    QORLayoutUtils::layoutVariableSizedHorizontally(objects, 0, 100, 120, 20);
    std::vector<double> leftEdges, middles;
    for (auto& o : objects) {
        auto b = o->getBounds();
        leftEdges.push_back(b->x);
        middles.push_back(b->y + b->height / 2);
    }
    EXPECT_EQ(leftEdges, (std::vector<double>{15, 40, 75}));
    EXPECT_EQ(middles, (std::vector<double>{110, 110, 110}));

    // A given list is extended in place; the automatic gap takes what the fixed ones leave.
    auto column = boxes({{4, 10}, {4, 20}});
    std::vector<double> spacings{0, 5};
    QORLayoutUtils::layoutVariableSizedVertically(column, 0, 0, 10, 100, &spacings);
    EXPECT_EQ(spacings, (std::vector<double>{0, 5, -1}));
    EXPECT_DOUBLE_EQ(column[0]->getBounds()->y, 0);
    EXPECT_DOUBLE_EQ(column[1]->getBounds()->y, 15);
    EXPECT_DOUBLE_EQ(column[0]->getBounds()->x, 3);  // centred across
}

TEST(QORLayoutUtils, PositionObjectCentresByAnchor) {
    auto objects = boxes({{20, 10}});
    QORLayoutUtils::positionObject(objects[0].get(), 200, 100, 50, 50, 0.5, 0.5, 0.5, 0.5);
    auto b = objects[0]->getBounds();
    EXPECT_DOUBLE_EQ(b->x + b->width / 2, 150);
    EXPECT_DOUBLE_EQ(b->y + b->height / 2, 100);

    // Without anchors the current position is added to the area point.
    auto plain = points(1);
    plain[0]->setPosition(3, 4);
    QORLayoutUtils::positionObject(plain[0].get(), 100, 100, 0, 0, 0.5, 0);
    EXPECT_EQ(positions(plain), (Points{{53, 4}}));
}
