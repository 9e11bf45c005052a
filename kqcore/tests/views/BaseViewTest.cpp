/*
 * Tests BaseView, which shows the text of a grapheme or word, or a picture, over a background
 * asset. Text and picture share one content place, and a numbered state chooses among the
 * backgrounds. Most checks read the view directly after a call; the pulse test adds its view to
 * the fixture's world, because the animation needs time to run.
 */
#include "ViewsFixture.h"

#include "kqcore/phonics/BaseView.h"

#include "qorkit/display/QORVisual.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/text/QORTextVisual.h"

#include <gtest/gtest.h>

using kqcore::phonics::BaseView;
using qorkit::Ref;

namespace views_test {
namespace {

// Draws around the origin, so the middle of the square is its own zero point. Each call makes a
// new object, which lets the tests tell assets apart by identity.
Ref<qorkit::RefCounted> square(double side) {
    auto d = qorkit::make<qorkit::sys::flash::Draw>(0x336699u);
    d->rectangle(-side / 2, -side / 2, side, side);
    return d;
}

TEST_F(ViewsTest, TextIsCentredOnTheOffset) {
    auto view = qorkit::make<BaseView>(gpc("sh"));
    EXPECT_EQ(view->get_text(), "sh");
    auto* text = view->get_textVisual();
    const auto& font = *kqcore::Content::readableFont();
    const double right = text->assetBounds.x + text->assetBounds.width;
    // Scales the font's line height to the drawn text size of 40; a font of size 80 with a line
    // height of 100 would give 50.
    const double lineHeight = 40 / font.get_size() * font.get_lineHeight();
    // Half the extent is rounded to a whole number: a right edge of 51 gives floor(25.5 + 0.5) =
    // 26, so the text sits at -26. The offset is added after the rounding, giving -16 for an
    // offset of 10.
    EXPECT_DOUBLE_EQ(text->_transform->get_position().x, -std::floor(right * 0.5 + 0.5));
    EXPECT_DOUBLE_EQ(text->_transform->get_position().y, -std::floor(lineHeight * 0.5 + 0.5));
    view->setContentOffset(10, 0);
    EXPECT_DOUBLE_EQ(text->_transform->get_position().x, 10 - std::floor(right * 0.5 + 0.5));
}

TEST_F(ViewsTest, HideTextBlanksGraphemesFromTheEnd) {
    auto view = qorkit::make<BaseView>(word("ship"));
    // The count is how many graphemes stay visible, and a hidden one becomes a single dot however
    // many letters it has: "ship" is sh, i, p, so 1 gives "sh..". The steps share one view, so
    // they also show that hiding starts afresh from the full word each time. A count past the end
    // shows it all.
    struct Step {
        int count;  // -1: showText
        const char* shown;
    } steps[] = {{1, "sh.."}, {0, "..."}, {3, "ship"}, {0, "..."}, {-1, "ship"}, {4, "ship"}};
    for (const auto& s : steps) {
        if (s.count < 0) view->showText();
        else view->hideText(s.count);
        EXPECT_EQ(view->get_text(), s.shown) << s.count;
    }
    auto letter = qorkit::make<BaseView>(gpc("sh"));
    // A lone grapheme is blanked to one dot, even with a count of 2.
    letter->hideText(2);
    EXPECT_EQ(letter->get_text(), ".");
}

TEST_F(ViewsTest, TextAndPictureTakeTurnsAndAreReused) {
    auto view = qorkit::make<BaseView>(word("ship"), BaseView::CONTENT_TEXT, square(100));
    auto* text = view->get_textVisual();
    // The new square has a diagonal of about 70.7 and the background a side of 100, so the scale
    // comes to about 1.414.
    view->set_image(square(50));
    EXPECT_FALSE(view->get_text());
    EXPECT_TRUE(view->get_image());
    // The text visual is taken off its owner but kept by the view, which is why the same pointer
    // comes back below when text is set again.
    EXPECT_FALSE(text->owner);
    // The picture's diagonal is fitted to the background's smaller side.
    EXPECT_NEAR(view->get_currentContentVisual()->get_scaleFactor(), 100 / std::sqrt(2 * 50.0 * 50.0), 1e-9);
    view->set_text(std::string("ship"));
    EXPECT_EQ(view->get_currentContentVisual(), text);
    EXPECT_FALSE(view->get_image());
    view->set_contentVisible(false);
    EXPECT_FALSE(view->get_contentVisible());

    auto empty = qorkit::make<BaseView>(nullptr);
    // The setter returns what was asked for, even with no content to show or hide; the getter
    // reports false because there is none.
    EXPECT_FALSE(empty->set_contentVisible(false));
    EXPECT_TRUE(empty->set_contentVisible(true));
    EXPECT_FALSE(empty->get_contentVisible());
    EXPECT_FALSE(empty->get_currentContentVisual());
}

TEST_F(ViewsTest, BackgroundStates) {
    auto first = square(80), other = square(60);
    auto view = qorkit::make<BaseView>(gpc("a"), BaseView::CONTENT_TEXT, first);
    // State 0 is the background given to the constructor, so neither it nor a negative number can
    // be registered. hasBackground(0) stays false, as it covers added states only.
    view->addBackgroundState(0, other);
    view->addBackgroundState(-1, other);
    EXPECT_FALSE(view->hasBackground(0));
    view->addBackgroundState(100, other);
    EXPECT_EQ(view->set_backgroundState(100), 100);
    EXPECT_EQ(view->get_backgroundAsset(), other);
    // An unknown state changes nothing, and the setter returns the state in force, 100, not the 5
    // asked for.
    EXPECT_EQ(view->set_backgroundState(5), 100);
    EXPECT_EQ(view->set_backgroundState(0), 0);
    EXPECT_EQ(view->get_backgroundAsset(), first);
}

TEST_F(ViewsTest, PulseRunsOnceAndEndsWhereItStarted) {
    auto view = qorkit::make<BaseView>(gpc("a"));
    world->addObject(view.get());
    view->setScale(2, 2);
    view->say(true);  // no sound: it still pulses
    EXPECT_TRUE(view->animating);
    run(0.15);
    // The pulse is relative to the view's own scale: 2 * 1.2 = 2.4.
    EXPECT_NEAR(view->get_scale().x, 2.4, 1e-6);
    view->pulse();  // ignored while one runs
    // This makes 0.27 s since say(). Had the second call restarted the pulse, it would still be
    // running 0.12 s later, short of the 0.15 s it takes to grow.
    run(0.12);
    EXPECT_FALSE(view->animating);
    EXPECT_NEAR(view->get_scale().x, 2, 1e-9);
    EXPECT_NEAR(view->get_scale().y, 2, 1e-9);
}

}  // namespace
}  // namespace views_test
