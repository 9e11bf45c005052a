// What a planet's intro shows, a child sees whole, at every window size: the sage over the monster,
// the prince over each pook he freezes with the pooks frozen before, and the scene as the sage
// leaves all lie between the HUD's top row and its hint, inside the screen. And once the task
// shows, the intro is over: the child may go while the narrator says what to do.
#include "PlanetFixture.h"
#include "kq3/world/critters/Inhabitant.h"
#include "kq3/world/critters/Prince.h"
#include "kq3/world/critters/Sage.h"
#include "kq3/world/doors/Door.h"
#include "kq3/world/objects/SignPost.h"
#include "kqcore/world/UIController.h"
#include "kqcore/world/missions/Mission.h"
#include "qorkit/display/QORVisual.h"

#include <algorithm>
#include <cmath>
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
    // Where the object, or a world rectangle, is seen on the screen.
    QORRect onScreen(qorkit::QORObject& o) {
        QORRect world;
        return onScreen(o.getBoundsWorld(world, true));
    }
    QORRect onScreen(const QORRect& world) {
        QORVector2D a, b;
        planet->camera->worldToViewport(QORVector2D(world.x, world.y), a);
        planet->camera->worldToViewport(QORVector2D(world.x + world.width, world.y + world.height), b);
        return QORRect(a.x, a.y, b.x - a.x, b.y - a.y);
    }
    // Why the object is not wholly seen in the clear part of the screen; empty when it is.
    std::string hidden(qorkit::QORObject& o, const char* name) { return hidden(onScreen(o), name); }
    std::string hidden(const QORRect& s, const char* name) {
        const QORVector2D b(s.x + s.width, s.y + s.height);
        std::ostringstream why;
        if (s.x < -0.5 || s.y < -0.5 || b.x > planet->camera->viewportWidth + 0.5 || b.y > planet->camera->viewportHeight + 0.5)
            why << "off the screen; ";
        if (b.y > planet->ui->clearBottomAbovePieces(s, 0) + 0.5) why << "under the hint; ";
        if (s.y < planet->ui->clearTopBelowPieces(s, 0) - 0.5) why << "under the top row; ";
        if (!why.str().empty()) why << name << " at (" << s.x << ", " << s.y << ") " << s.width << " x " << s.height << "; ";
        return why.str();
    }
    // Not seen at all: off the screen, or wholly behind the hint's panel (over both its outer
    // columns, from its top to below its foot).
    bool unseen(const QORRect& s) {
        const double w = planet->camera->viewportWidth, h = planet->camera->viewportHeight;
        if (s.x + s.width <= 0.5 || s.x >= w - 0.5 || s.y + s.height <= 0.5 || s.y >= h - 0.5) return true;
        for (double x : {s.x, s.x + s.width - 1})
            if (planet->ui->clearBottomAbovePieces(QORRect(x, s.y + s.height - 1, 1, 1), 0) > s.y + 0.5) return false;
        return true;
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

// As the task shows, the planet's camera takes over the view the intro left: the monster stays in
// the clear part, the view moves only as an eased re-framing (never a jump), and once it is still the
// prince and the frozen pooks are each whole in the clear part or not seen at all, none cut by the
// hint, the top row or the screen's edge.
TEST_P(IntroAtSize, EndsWithTheCastWholeAsTheTaskShows) {
    land("kq3/data/planets/ay-map.json", "ay-map", "octopus");
    ASSERT_TRUE(runUntil([&] { return planet->ui->get_notificationShown(); }, 120)) << "the task never showed";
    qorkit::QORCamera& camera = *planet->camera;
    const double w = camera.viewportWidth, h = camera.viewportHeight;
    // An eased re-framing moves the view by a few hundredths of the screen a frame at most.
    const double mostPerFrame = 0.05 * std::hypot(w, h);
    // How far the view moved on the screen since it was at `from` at zoom `z`: the most a screen
    // corner's world point moved.
    auto movedSince = [&](const QORVector2D& from, double z) {
        const QORVector2D& at = camera.get_position();
        const double zoom = camera.get_zoom();
        double most = 0;
        for (const QORVector2D& corner : {QORVector2D(-w / 2, -h / 2), QORVector2D(w / 2, h / 2)})
            most = std::max(most, std::hypot((from.x + corner.x / z - at.x) * zoom - corner.x,
                                             (from.y + corner.y / z - at.y) * zoom - corner.y));
        return most;
    };
    std::vector<std::string> faults;
    QORVector2D from(camera.get_position().x, camera.get_position().y);
    double z = camera.get_zoom();
    int stillFor = 0;
    for (int frame = 0; frame < 5 * 60 && stillFor < 30; ++frame) {
        stepper->frame();
        const double moved = movedSince(from, z);
        stillFor = moved < 0.05 ? stillFor + 1 : 0;
        if (moved > mostPerFrame) faults.push_back("the view jumped " + std::to_string(moved) + " points at frame " + std::to_string(frame));
        const std::string monsterCut = hidden(monster(), "the monster");
        if (!monsterCut.empty()) faults.push_back("at frame " + std::to_string(frame) + ": " + monsterCut);
        from.set(camera.get_position().x, camera.get_position().y);
        z = camera.get_zoom();
    }
    EXPECT_GE(stillFor, 30) << "the view never came to rest";
    std::vector<std::pair<qorkit::QORObject*, const char*>> cast;
    for (const auto& prince : all<critters::Prince>()) cast.emplace_back(prince.get(), "the prince");
    for (const auto& pook : all<critters::Inhabitant>()) cast.emplace_back(pook.get(), "a frozen pook");
    for (const auto& [o, name] : cast)
        if (!unseen(onScreen(*o)) && !hidden(*o, name).empty()) faults.push_back("cut at rest: " + hidden(*o, name));
    EXPECT_EQ(faults, std::vector<std::string>{});
}

// The first room of "ea" has a large sign, its board always up, left of where the monster lands: each
// view the intro comes to rest on leaves its text whole in the clear part or out of sight, never cut
// by the screen's edge or the HUD.
TEST_P(IntroAtSize, LeavesAnOpenSignWholeOrOutOfSight) {
    land("kq3/data/planets/ea-map.json", "ea-map", "plant");
    const Ref<kqcore::world::missions::Mission> intro = all<Room>().front()->currentMission;
    ASSERT_TRUE(intro);
    const auto signs = all<objects::SignPost>();
    std::vector<std::string> cut;
    bool signUp = false;
    int stillFor = 0;
    QORVector2D from;
    critters::Prince& prince = *all<critters::Prince>().front();
    const QORVector2D princeFrom = prince.get_position();
    bool princeFlew = false;
    for (int frame = 0; frame < 120 * 60 && !intro->get_complete(); ++frame) {
        stepper->frame();
        const QORVector2D& at = planet->camera->get_position();
        stillFor = std::hypot(at.x - from.x, at.y - from.y) < 0.01 ? stillFor + 1 : 0;
        from.set(at.x, at.y);
        // The sage's view as he has spoken, and each view once it has come to rest.
        const bool sageSpoke = !princeFlew && prince.get_position().x != princeFrom.x;
        princeFlew = princeFlew || sageSpoke;
        if (!sageSpoke && stillFor != 30) continue;
        QORRect r;
        for (const auto& sign : signs) {
            if (!sign->showsText()) continue;
            signUp = true;
            const QORRect s = onScreen(sign->openBounds(r));
            if (!unseen(s) && !hidden(s, "the sign's board").empty())
                cut.push_back("at frame " + std::to_string(frame) + ": " + hidden(s, "the sign's board"));
        }
    }
    EXPECT_TRUE(signUp) << "no sign was up during the intro";
    EXPECT_EQ(cut, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, IntroAtSize,
                         ::testing::Values(WindowSize{800, 600}, WindowSize{1024, 768}, WindowSize{1024, 748}, WindowSize{1280, 720},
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
