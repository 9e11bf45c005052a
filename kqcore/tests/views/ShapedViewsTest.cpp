/*
 * Tests how CapsuleView and BubbleView fit shape and content to each other. A capsule grows around
 * its content unless a width or height is given, while a bubble shrinks long text until it fits.
 * Sizes and scales are checked as numbers; the last two tests place views in the world and check
 * the drawn result with looksLike().
 */
#include "ViewsFixture.h"

#include "kqcore/phonics/BaseLearningData.h"
#include "kqcore/phonics/BubbleView.h"
#include "kqcore/phonics/CapsuleView.h"

#include "qorkit/display/QORVisual.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/text/QORTextUtils.h"
#include "qorkit/text/QORTextVisual.h"

#include <gtest/gtest.h>

using kqcore::phonics::BaseView;
using kqcore::phonics::BubbleView;
using kqcore::phonics::CapsuleView;
using qorkit::Ref;

namespace views_test {
namespace {

double contentWidth(BaseView& v) { return v.get_currentContentVisual()->bounds.width; }

TEST_F(ViewsTest, CapsuleSizesFollowTheContent) {
    auto fit = qorkit::make<CapsuleView>(word("ship"));
    // The default height is 80, and the width is the content plus half the height: 40 is added at
    // a height of 80, and 30 at a height of 60 below.
    EXPECT_DOUBLE_EQ(fit->height(), 80);
    EXPECT_DOUBLE_EQ(fit->width(), 40 + contentWidth(*fit));
    // The text width is a whole number, so the capsule's width is cut down to an int.
    EXPECT_EQ(fit->get_textVisual()->textWidth, static_cast<int>(fit->width()));
    EXPECT_DOUBLE_EQ(fit->visual->bounds.height, 80);

    // The third argument is the width and the fourth the height; -1, or leaving one out, lets the
    // capsule work it out.
    auto wide = qorkit::make<CapsuleView>(word("ship"), 0, 200);
    EXPECT_DOUBLE_EQ(wide->width(), 200);
    EXPECT_DOUBLE_EQ(wide->height(), 80);
    auto low = qorkit::make<CapsuleView>(word("ship"), 0, -1, 60);
    EXPECT_DOUBLE_EQ(low->height(), 60);
    EXPECT_DOUBLE_EQ(low->width(), 30 + contentWidth(*low));
    // Narrower than high: a circle as high as the capsule.
    auto round = qorkit::make<CapsuleView>(nullptr, 0, 20, 60);
    EXPECT_DOUBLE_EQ(round->visual->bounds.width, 60);
    EXPECT_DOUBLE_EQ(round->visual->bounds.height, 60);
}

// A record whose picture is a 60 x 80 drawing (diagonal 100).
class PictureItem : public kqcore::phonics::BaseLearningData {
public:
    // A new drawing is made on each call, so two views never share one. Sides of 60 and 80 give a
    // diagonal of exactly 100, which keeps the expected scales round.
    Ref<qorkit::RefCounted> get_image() const override {
        auto d = qorkit::make<qorkit::sys::flash::Draw>(0x808080u);
        d->rectangle(0, 0, 60, 80);
        return d;
    }
};

TEST_F(ViewsTest, PictureCapsuleFitsItsDiagonal) {
    // Fitted to a diagonal of 100, the capsule is twice the picture's height; a capsule narrower
    // than high is drawn as a circle of its height, to which the picture is then refitted.
    auto capsule = qorkit::make<CapsuleView>(qorkit::make<PictureItem>(), BaseView::CONTENT_IMAGE, 100, -1);
    // At a diagonal of 100 the scale is 1, so the height is 2 * 80 = 160. That is more than the
    // given width of 100, which is what turns the shape into a circle.
    EXPECT_DOUBLE_EQ(capsule->height(), 160);
    EXPECT_DOUBLE_EQ(capsule->width(), 100);
    // The circle is 160 across, so the picture is fitted a second time: 160 / 100 = 1.6.
    EXPECT_NEAR(capsule->get_currentContentVisual()->get_scaleFactor(), 1.6, 1e-9);
    auto half = qorkit::make<CapsuleView>(qorkit::make<PictureItem>(), BaseView::CONTENT_IMAGE, -1, 50);
    // Fitted to a diagonal of 50, then refitted to the capsule: the smaller side is still 50.
    EXPECT_NEAR(half->get_currentContentVisual()->get_scaleFactor(), 0.5, 1e-9);
    // Half the height of 50 is 25, and the picture at scale 0.5 is 60 * 0.5 = 30 wide.
    EXPECT_DOUBLE_EQ(half->width(), 25 + 30);
}

TEST_F(ViewsTest, BubbleShrinksLongTextToFit) {
    auto shortOne = qorkit::make<BubbleView>(gpc("sh"));
    EXPECT_DOUBLE_EQ(shortOne->get_textVisual()->textSize, 40);
    auto longOne = qorkit::make<BubbleView>(word("chimpanzees"));
    const double size = longOne->get_textVisual()->textSize;
    EXPECT_LT(size, 40);
    // The fitted size is a whole number, which is why the check below tries the next size up by
    // adding 1.
    EXPECT_EQ(size, std::floor(size));
    const auto& font = *kqcore::Content::readableFontVector();
    // The text has to fit within 70, and one size larger must come to more than 69. Together these
    // show that the text is shrunk no further than needed, with one unit of slack.
    EXPECT_LE(qorkit::text::QORTextUtils::getWidthForString("chimpanzees", font, size), 70);
    EXPECT_GT(qorkit::text::QORTextUtils::getWidthForString("chimpanzees", font, size + 1), 70 - 1);
}

TEST_F(ViewsTest, BubbleHighlightIsMadeOnce) {
    auto bubble = qorkit::make<BubbleView>(gpc("a"));
    auto plain = bubble->get_backgroundAsset();
    bubble->set_highlighted(true);
    auto yellow = bubble->get_backgroundAsset();
    EXPECT_NE(yellow, plain);
    // The highlighted background is built at the first highlight and kept, so a colour set after
    // that has no effect. It has to be set before the first set_highlighted(true).
    bubble->highlightColor = 0xFF0000;
    bubble->set_highlighted(true);
    EXPECT_EQ(bubble->get_backgroundAsset(), yellow);
    // The setter returns the new value, and removing the highlight goes back to state 0, the plain
    // background.
    EXPECT_FALSE(bubble->set_highlighted(false));
    EXPECT_EQ(bubble->get_backgroundAsset(), plain);
    EXPECT_EQ(bubble->backgroundState, 0);
    bubble->set_highlighted(true);
    EXPECT_EQ(bubble->get_backgroundAsset(), yellow);
    EXPECT_TRUE(bubble->highlighted);
}

TEST_F(ViewsTest, CapsuleLooksRight) {
    auto text = qorkit::make<CapsuleView>(word("ship"));
    text->setPosition(200, 150);
    world->addObject(text.get());
    // A top byte is not drawn: this one is green.
    auto green = qorkit::make<CapsuleView>(word("cat"), 0, 220, 60, static_cast<int32_t>(0xFF00FF00));
    green->setPosition(200, 300);
    world->addObject(green.get());
    auto variant = qorkit::make<CapsuleView>(gpc("igh"));
    // The state has to be registered before it is chosen, because set_backgroundState() ignores a
    // number it does not know.
    variant->addBackgroundVariantState(3, 0xE05050);
    variant->set_backgroundState(3);
    variant->setPosition(200, 440);
    world->addObject(variant.get());
    EXPECT_TRUE(looksLike("capsule"));
}

TEST_F(ViewsTest, BubbleLooksRight) {
    auto letter = qorkit::make<BubbleView>(gpc("sh"));
    letter->setPosition(150, 150);
    world->addObject(letter.get());
    auto lit = qorkit::make<BubbleView>(gpc("th"));
    lit->set_highlighted(true);
    lit->setPosition(300, 150);
    world->addObject(lit.get());
    // Any negative colour is the default blue; long words shrink inside.
    auto shrunk = qorkit::make<BubbleView>(word("chimpanzees"), 0, 60, static_cast<int32_t>(0xFF00FF00));
    // The same colour value draws a green capsule in the test above. Here its set top byte makes
    // it negative as an int32_t, and the bubble takes that as a request for its default.
    shrunk->setPosition(500, 150);
    world->addObject(shrunk.get());
    EXPECT_TRUE(looksLike("bubble"));
}

}  // namespace
}  // namespace views_test
