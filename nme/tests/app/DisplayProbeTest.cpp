// The listing of what the screen shows, as window tests read it.
#include "nme/app/DisplayProbe.h"

#include "nme/display/Graphics.h"
#include "nme/display/Sprite.h"
#include "nme/display/Stage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace nme;

namespace {

// The square is drawn from its own origin, so its listed centre lies half its scaled size to the
// right of and below its position.
qorkit::Ref<display::Sprite> box(const std::string& name, double x, double y, double size) {
    auto s = qorkit::make<display::Sprite>();
    s->set_name(name);
    s->get_graphics().beginFill(0xFF0000);
    s->get_graphics().drawRect(0, 0, size, size);
    s->set_x(x);
    s->set_y(y);
    return s;
}

}  // namespace

TEST(DisplayProbe, ListsWhatIsShownWhereTheWindowShowsIt) {
    auto stage = qorkit::make<display::Stage>(800, 600, 0);
    auto layer = qorkit::make<display::Sprite>();
    layer->set_x(100);
    layer->set_scaleX(2);
    layer->set_scaleY(2);
    stage->addChild(layer);
    layer->addChild(box("text s", 10, 20, 10));   // 120..140 x 40..60 on the stage
    layer->addChild(box("tab\there", 0, 0, 5));   // names stay one field
    auto hidden = box("hidden", 0, 0, 10);
    // Hiding a parent takes its children off the list too, though the child's own visible flag is
    // still set; an alpha of 0 on `faded` below does the same.
    hidden->set_visible(false);
    hidden->addChild(box("under hidden", 0, 0, 10));
    layer->addChild(hidden);
    auto faded = box("faded", 0, 0, 10);
    faded->set_alpha(0);
    faded->addChild(box("under faded", 0, 0, 10));
    layer->addChild(faded);
    // Lands at 100 + 2 * 900 = 1900, well past the 800 wide stage.
    layer->addChild(box("off stage", 900, 0, 10));
    layer->addChild(qorkit::make<display::Sprite>());  // unnamed, no area: not listed

    // The stage letter-boxed 8 pixels down in the window.
    const app::DisplayProbe probe("", 0, 8, 800, 600);
    // Each line holds name, centre x, centre y, width and height, split by tabs. "text s" has its
    // centre at 130, 50 on the stage, and the 8 pixels of letter-box make that 58 in the window.
    // The tab inside the second name comes out as a space, or it would add a field.
    EXPECT_EQ(probe.describe(*stage), "text s\t130\t58\t20\t20\ntab here\t105\t13\t10\t10\n");
}

TEST(DisplayProbe, ANamedObjectSpansWhatItHoldsHiddenPartsIncluded) {
    auto stage = qorkit::make<display::Stage>(800, 600, 0);
    auto ship = box("ship", 100, 100, 20);              // its own drawing: 100..120 x 100..120
    ship->set_scaleX(2);
    stage->addChild(ship);
    auto hold = qorkit::make<display::Sprite>();        // unnamed, between the ship and its crate
    hold->set_y(30);
    ship->addChild(hold);
    hold->addChild(box("crate", 5, 0, 10));             // 110..130 x 130..140
    auto flag = box("flag", -20, -10, 5);               // hidden, yet within the ship's bounds
    flag->set_visible(false);
    ship->addChild(flag);
    flag->addChild(box("under flag", 0, 0, 5));

    const app::DisplayProbe probe("", 0, 0, 800, 600);
    // The ship's own drawing, doubled in width, covers 100..140 x 100..120. The crate takes the
    // bottom to 140, and the hidden flag at 60..70 x 90..95 moves the left and top edges, giving
    // 60..140 x 90..140: centre 100, 115 and size 80 x 50. The flag and its child still get no
    // line.
    EXPECT_EQ(probe.describe(*stage), "ship\t100\t115\t80\t50\ncrate\t120\t135\t20\t10\n");
}

TEST(DisplayProbe, ReplacesItsFileWhole) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("probe-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "shown.txt").string();
    auto stage = qorkit::make<display::Stage>(800, 600, 0);
    stage->addChild(box("a", 0, 0, 10));
    const app::DisplayProbe probe(path, 0, 0, 800, 600);
    ASSERT_TRUE(probe.write(*stage));
    stage->addChild(box("b", 0, 0, 10));
    ASSERT_TRUE(probe.write(*stage));
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // "a" appears once, so the second write replaced the first text and did not append to it. It
    // is listed although "b" covers it completely.
    EXPECT_EQ(text.str(), "a\t5\t5\t10\t10\nb\t5\t5\t10\t10\n");
    // A single entry means that writing left no temporary file beside the listing.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
    EXPECT_FALSE(app::DisplayProbe((dir / "missing" / "x.txt").string(), 0, 0, 800, 600).write(*stage));
    std::filesystem::remove_all(dir);
}
