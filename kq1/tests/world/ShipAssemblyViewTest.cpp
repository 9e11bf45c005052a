/*
 * Plays the view that shows the ship's eight parts, in both of its forms: one part is celebrated
 * while later ones stay dark, or, for the last part, all of them fly home and the whole ship
 * leaves. Each view is made for a part number, counts its completion in the fixture and must take
 * itself out of the world. Times are measured from the moment the view is added, so frames already
 * stepped are added back to later counts.
 */
#include "Kq1Fixture.h"
#include "kq1/world/ShipAssemblyView.h"
#include "kqtest/GoldenImage.h"
#include "qorkit/core/QORColor.h"
#include "qorkit/display/QORVisual.h"

#include <filesystem>

using kq1::world::ShipAssemblyView;
using qorkit::Ref;

namespace kq1_ship_test {

struct ShipViewTest : kq1_test::Kq1Fixture {
    std::vector<std::string> libraries() const override { return {"kq1/assets/images/ship-parts/shipparts.json"}; }
    Ref<ShipAssemblyView> shown(int part) {
        Ref<ShipAssemblyView> v = qorkit::make<ShipAssemblyView>(part);
        v->onComplete = [this] { ++completions; };
        world->add(v.get());
        return v;
    }
    // A part is dark while its visual's colour is exactly opaque black; any other colour counts as
    // lit.
    static bool silhouette(const qorkit::QORObject& part) {
        return part.visual->_color == qorkit::core::QORColor::fromRGBAf(0, 0, 0, 1);
    }
    int completions = 0;
};

TEST_F(ShipViewTest, TheIslandsPartIsCelebratedTheLaterOnesStayDark) {
    struct Case {
        int part;
    };
    for (const Case& c : {Case{0}, Case{3}}) {
        completions = 0;
        Ref<ShipAssemblyView> v = shown(c.part);
        ASSERT_EQ(v->_shipParts.size(), 8u);
        for (int i = 0; i < 8; ++i) {
            // The part just found starts dark too. For part 3, parts 0 to 2 are lit and 3 to 7 are
            // dark until the celebration.
            EXPECT_EQ(silhouette(*v->_shipParts[static_cast<std::size_t>(i)]), i >= c.part) << c.part << " " << i;
        }
        EXPECT_FALSE(v->_assembledShip->visual->enabled);
        EXPECT_EQ(v->_shipParts[1]->visual->get_zIndex(), 9998);
        // Dropped in from a screen above, it settles at the middle of the screen.
        EXPECT_DOUBLE_EQ(v->get_position().y, 300 - 600);
        stepper->frames(40);
        EXPECT_DOUBLE_EQ(v->get_position().x, 400);
        EXPECT_DOUBLE_EQ(v->get_position().y, 300);
        const qorkit::QORObject& fixed = *v->_shipParts[static_cast<std::size_t>(c.part)];
        const int celebrated = framesUntil([&] { return !silhouette(fixed); });
        // The 40 frames of settling count as well, so the part lights up about 20 frames after
        // them, one second after the view was added.
        EXPECT_NEAR(seconds(celebrated) + 40 / 60.0, 1, 0.05);
        if (c.part == 3) {
            EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                              std::filesystem::path(KQ_TEST_DIR) / "golden" / "ship_view.png"));
        }
        const int done = framesUntil([&] { return completions > 0; });
        ASSERT_GT(done, 0);
        EXPECT_NEAR(seconds(done), 2.5, 0.1) << "a whirl, a shrink and a pause";
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(v->world, nullptr);
        // The whirl and the shrink must leave the part at its normal size.
        EXPECT_NEAR(fixed.get_scale().x, 1, 1e-9);
    }
}

TEST_F(ShipViewTest, TheLastPartFliesEveryPartHomeAndTheShipLeaves) {
    Ref<ShipAssemblyView> v = shown(7);
    // Only the engine is missing: nothing is celebrated, every part flies to its place in turn.
    EXPECT_TRUE(silhouette(*v->_shipParts[7]));
    const qorkit::QORObject& cockpit = *v->_shipParts[0];
    const qorkit::QORObject& engine = *v->_shipParts[7];
    // Just over half a second: the cockpit has arrived while the engine, last in turn, has not
    // left its start at 145.
    stepper->frames(31);
    EXPECT_NEAR(cockpit.get_position().x, 160, 1e-3);
    EXPECT_NEAR(cockpit.get_position().y, -23, 1e-3);
    EXPECT_DOUBLE_EQ(engine.get_position().x, 145);
    const int whole = framesUntil([&] { return v->_assembledShip->visual->enabled; });
    // Eight parts at about half a second each make the 4 s, counted from when the view was added.
    EXPECT_NEAR(seconds(whole) + 31 / 60.0, 4, 0.2);
    EXPECT_NEAR(engine.get_position().x, -34, 1e-3);
    EXPECT_NEAR(engine.get_position().y, -21, 1e-3);
    // The assembled ship takes the place of the single parts, so they must be hidden or both would
    // be drawn.
    for (const auto& part : v->_shipParts) EXPECT_FALSE(part->visual->enabled);
    const int done = framesUntil([&] { return completions > 0; });
    EXPECT_NEAR(seconds(done), 0.3 + 1, 0.1);
    // The ship flies 1800 to the right from -100 and ends at 1700.
    EXPECT_NEAR(v->_assembledShip->get_position().x, -100 + 1800, 1e-3);
    EXPECT_EQ(v->world, nullptr);
    EXPECT_EQ(completions, 1);
}

TEST_F(ShipViewTest, APartOutsideTheShipIsKeptWithinIt) {
    // Part numbers run from 0 to 7 and are clamped: -1 becomes 0 and 8 becomes 7.
    EXPECT_EQ(qorkit::make<ShipAssemblyView>(-1)->_fixedPart, 0);
    EXPECT_EQ(qorkit::make<ShipAssemblyView>(8)->_fixedPart, 7);
}

}  // namespace kq1_ship_test
