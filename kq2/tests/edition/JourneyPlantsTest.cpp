// A journey's plants stand in the world as the monster does: one whose foot lies further down than
// her feet covers her, one whose foot lies further up is covered by her.
#include "../EditionFixture.h"
#include "kq2/world/JourneyWorld.h"
#include "kqcore/monster/Monster.h"
#include "kqtest/DrawnOver.h"
#include "qorkit/QORGroup.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/geom/QORVector2D.h"

#include <limits>
#include <string>

namespace {

using JourneyPlants = kq2_test::EditionTest;

}  // namespace

TEST_F(JourneyPlants, APlantCoversTheMonsterBehindItAndTheMonsterCoversOneBehindHer) {
    qorkit::assets::QORAssets::setAudioFormatOverride(std::string("ogg"));
    save->set_currentGPC(gpc("sh"));
    save->currentGoal = std::string("eg_j1");
    start();
    auto* journey = dynamic_cast<kq2::world::JourneyWorld*>(game->world.get());
    ASSERT_TRUE(journey);
    kqcore::monster::Monster& monster = *journey->get_monster();
    // The plant nearest the start: the start lies out of every mission's reach, so none starts and
    // walks the monster away while she stands by it.
    const qorkit::geom::QORVector2D start = monster.get_position();
    qorkit::QORObject* plant = nullptr;
    double nearest = std::numeric_limits<double>::max();
    journey->objects->each([&](qorkit::QORObject* o) {
        if (o->name.rfind("plant", 0) != 0) return;
        const double d = qorkit::geom::QORVector2D::distance(o->get_position(), start);
        if (d < nearest) nearest = d, plant = o;
    });
    ASSERT_TRUE(plant) << "the journey has no plant";
    const qorkit::geom::QORVector2D foot = plant->get_position();
    for (double dy : {-10.0, 10.0}) {
        monster.setPosition(foot.x, foot.y + dy);
        stepper->frames(2);
        const bool behind = dy < 0;
        EXPECT_EQ(kqtest::drawnOver(*journey, monster, *plant) != nullptr, behind)
            << (behind ? "the plant in front of the monster is drawn under her" : "the plant covers her");
        EXPECT_EQ(kqtest::drawnOver(*journey, *plant, monster) != nullptr, !behind)
            << (behind ? "the monster covers the plant in front of her" : "the plant behind her covers her");
    }
}
