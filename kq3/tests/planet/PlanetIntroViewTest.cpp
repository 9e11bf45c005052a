// What a planet's intro shows, a child sees whole, at every window size: the sage over the monster,
// the prince over each pook he freezes with the pooks frozen before, and the scene as the sage
// leaves all lie between the HUD's top row and its hint, inside the screen. And once the task
// shows, the intro is over: the child may go while the narrator says what to do.
#include "PlanetFixture.h"
#include "kq3/world/critters/Inhabitant.h"
#include "kq3/world/critters/Prince.h"
#include "kq3/world/critters/Sage.h"
#include "kq3/world/doors/Door.h"
#include "kqcore/world/UIController.h"
#include "kqcore/world/missions/Mission.h"
#include "qorkit/display/QORVisual.h"

#include <algorithm>
#include <sstream>

using kq3::world::Room;
using namespace kq3::world;
using qorkit::Ref;
using qorkit::geom::QORRect;
using qorkit::geom::QORVector2D;

namespace {

struct WindowSize {
    int width, height;
};

class IntroAtSize : public kq3_test::PlanetFixture, public ::testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        stageWidth = GetParam().width;
        stageHeight = GetParam().height;
        PlanetFixture::SetUp();
    }
    // Why the object is not wholly seen in the clear part of the screen; empty when it is.
    std::string hidden(qorkit::QORObject& o, const char* name) {
        QORRect world;
        o.getBoundsWorld(world, true);
        QORVector2D a, b;
        planet->camera->worldToViewport(QORVector2D(world.x, world.y), a);
        planet->camera->worldToViewport(QORVector2D(world.x + world.width, world.y + world.height), b);
        const QORRect s(a.x, a.y, b.x - a.x, b.y - a.y);
        std::ostringstream why;
        if (s.x < -0.5 || s.y < -0.5 || b.x > planet->camera->viewportWidth + 0.5 || b.y > planet->camera->viewportHeight + 0.5)
            why << "off the screen; ";
        if (b.y > planet->ui->clearBottomAbovePieces(s, 0) + 0.5) why << "under the hint; ";
        if (s.y < planet->ui->clearTopBelowPieces(s, 0) - 0.5) why << "under the top row; ";
        if (!why.str().empty()) why << name << " at (" << s.x << ", " << s.y << ") " << s.width << " x " << s.height << "; ";
        return why.str();
    }
};

TEST_P(IntroAtSize, ShowsTheSageThePrinceAndThePooksWhole) {
    land("kq3/data/planets/ay-map.json", "ay-map", "octopus");  // its spawn lies in the intro's reach
    const Ref<kqcore::world::missions::Mission> intro = all<Room>().front()->currentMission;
    ASSERT_TRUE(intro);
    ASSERT_EQ(all<critters::Prince>().size(), 1u);
    critters::Prince& prince = *all<critters::Prince>().front();
    critters::Sage& sage = *all<critters::Sage>().front();
    const auto pooks = all<critters::Inhabitant>();
    ASSERT_EQ(pooks.size(), 3u);
    auto frozen = [&](const Ref<critters::Inhabitant>& pook) {
        return pook->visual->get_currentAnimation() == std::optional<std::string>("freeze");
    };
    const QORVector2D princeFrom = prince.get_position(), sageFrom = sage.get_position();
    bool princeFlew = false, sageLeft = false;
    std::size_t frozenSeen = 0;
    std::vector<std::string> seen;  // what was cut, at each moment looked at
    for (int frame = 0; frame < 120 * 60 && !intro->get_complete(); ++frame) {
        stepper->frame();
        std::string why;
        if (!princeFlew && prince.get_position().x != princeFrom.x) {
            // The sage has spoken his message over the monster.
            princeFlew = true;
            why = hidden(sage, "the sage") + hidden(monster(), "the monster");
            seen.push_back("as the prince sets off: " + why);
        }
        const auto nowFrozen = static_cast<std::size_t>(std::count_if(pooks.begin(), pooks.end(), frozen));
        if (nowFrozen > frozenSeen) {
            frozenSeen = nowFrozen;
            why = hidden(prince, "the prince") + hidden(sage, "the sage");
            for (const auto& pook : pooks)
                if (frozen(pook)) why += hidden(*pook, "a frozen pook");
            seen.push_back("as pook " + std::to_string(nowFrozen) + " freezes: " + why);
        }
        if (!sageLeft && sage.get_position().x < sageFrom.x) {
            sageLeft = true;
            why = hidden(monster(), "the monster") + hidden(prince, "the prince");
            for (const auto& pook : pooks) why += hidden(*pook, "a frozen pook");
            seen.push_back("as the sage leaves: " + why);
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"as the prince sets off: ", "as pook 1 freezes: ", "as pook 2 freezes: ",
                                              "as pook 3 freezes: ", "as the sage leaves: "}));
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, IntroAtSize,
                         ::testing::Values(WindowSize{800, 600}, WindowSize{1024, 768}, WindowSize{1280, 720},
                                           WindowSize{1920, 1080}),
                         [](const ::testing::TestParamInfo<WindowSize>& size) {
                             return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
                         });

using IntroTask = kq3_test::PlanetFixture;

TEST_F(IntroTask, LeavesTheChildFreeAsItShows) {
    struct Case {
        const char* map;
        const char* theme;
        double dx, dy;  // where the monster is set down from the first room, to start its intro
    };
    for (const Case& c : {Case{"ay-map", "octopus", 0, 0}, Case{"ue-map", "dragon", -80, 100}}) {
        SCOPED_TRACE(c.map);
        land(std::string("kq3/data/planets/") + c.map + ".json", c.map, c.theme);
        const Ref<Room> room = all<Room>().front();
        const Ref<kqcore::world::missions::Mission> intro = room->currentMission;
        ASSERT_TRUE(intro);
        if (c.dx != 0 || c.dy != 0) put(room->get_position().x + c.dx, room->get_position().y + c.dy);
        ASSERT_TRUE(runUntil([&] { return planet->ui->get_notificationShown(); }, 120)) << "the task never showed";
        EXPECT_TRUE(intro->get_complete()) << "the last words hold her";
        EXPECT_FALSE(intro->get_monsterLocked());
        EXPECT_TRUE(room->_doors[0]->open);
        game->set_world(nullptr);
        planet->dispose();
    }
}

}  // namespace
