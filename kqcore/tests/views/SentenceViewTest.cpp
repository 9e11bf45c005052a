/*
 * Tests SentenceView, which lays a sentence out as one CapsuleView per word and turns a group such
 * as "{sat|sits}" into a slot whose options open below it. currentlyExpandedIndex names the open
 * slot, with -1 for none. setExpanded and setSelectedOption change the slots directly, while
 * handleWordOptionSelectBehaviour reaches the same states from a pointer position and a tap.
 * Layout can be read straight after a call, but the pointer and pulse tests put the view in the
 * world and let time run.
 */
#include "ViewsFixture.h"

#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/phonics/SentenceData.h"
#include "kqcore/phonics/SentenceView.h"

#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORVector2D.h"

#include <gtest/gtest.h>

using kqcore::phonics::CapsuleView;
using kqcore::phonics::SentenceData;
using kqcore::phonics::SentenceView;
using qorkit::Ref;

namespace views_test {
namespace {

Ref<SentenceData> sentence(const std::string& text) { return qorkit::make<SentenceData>(qorkit::Dynamic(text)); }
double w(const Ref<CapsuleView>& c) { return c->visual->bounds.width; }
double h(const Ref<CapsuleView>& c) { return c->visual->bounds.height; }
// A capsule's position is its centre, so half its size is taken off to get the edge the layout
// works from.
double left(const Ref<CapsuleView>& c) { return c->get_position().x - w(c) / 2; }
double top(const Ref<CapsuleView>& c) { return c->get_position().y - h(c) / 2; }

TEST_F(ViewsTest, SentenceLinesWrapAndAlign) {
    auto view = qorkit::make<SentenceView>(sentence("the cat sat"));
    const auto& v = view->wordViews;
    ASSERT_EQ(v.size(), 3u);
    // With no limit the words form one line from 0 with gaps of 10: widths of 50, 60 and 40 would
    // start at 0, 60 and 130.
    EXPECT_DOUBLE_EQ(left(v[0]), 0);
    EXPECT_DOUBLE_EQ(left(v[1]), w(v[0]) + 10);
    EXPECT_DOUBLE_EQ(left(v[2]), w(v[0]) + w(v[1]) + 20);
    EXPECT_DOUBLE_EQ(top(v[2]), 0);
    EXPECT_DOUBLE_EQ(view->height, h(v[0]));
    // width holds the limit given to the layout and not the extent of the words, so it is still 0
    // here.
    EXPECT_EQ(view->width, 0);

    // Room for two: the third starts a second line.
    const double twoFit = 10 + w(v[0]) + 10 + w(v[1]);
    // The fit counts a gap of 10 before each word, the first one too: widths of 50 and 60 need 10
    // + 50 + 10 + 60 = 130. A line exactly as wide as the limit still fits.
    view->layoutWords(0, twoFit);
    EXPECT_DOUBLE_EQ(top(v[1]), 0);
    EXPECT_DOUBLE_EQ(left(v[2]), 0);
    EXPECT_DOUBLE_EQ(top(v[2]), h(v[1]) + 10);
    EXPECT_DOUBLE_EQ(view->height, h(v[0]) * 2 + 10);
    EXPECT_EQ(view->width, twoFit);

    // Centred and right-aligned lines within 600; a width below 10 is no limit and is not kept.
    const double running = 10 + w(v[0]) + 10 + w(v[1]) + 10 + w(v[2]);
    // The first argument picks the alignment: 0 left, 1 right, 2 centred. With widths of 50, 60
    // and 40 the line counts as 180, so its first word starts at 210 when centred and at 420 when
    // right-aligned.
    view->layoutWords(2, 600);
    EXPECT_DOUBLE_EQ(left(v[0]), (600 - running) / 2);
    view->layoutWords(1, 600);
    EXPECT_DOUBLE_EQ(left(v[0]), 600 - running);
    view->layoutWords(2, 5);
    EXPECT_DOUBLE_EQ(left(v[0]), 0);
    EXPECT_EQ(view->width, 600);

    // A first word too wide for the limit leaves an empty first line.
    view->layoutWords(0, w(v[0]) + 5);
    // The leading gap is what makes the word too wide: 10 + 50 is more than 55. It wraps although
    // it is the first, so it starts one line height and a gap further down.
    EXPECT_DOUBLE_EQ(top(v[0]), h(v[0]) + 10);
}

TEST_F(ViewsTest, ChoiceSlotsOpenFadeAndTakeTheChoice) {
    auto view = qorkit::make<SentenceView>(sentence("The cat {sat|sits} on the mat."));
    const auto& v = view->wordViews;
    // The whole group in braces counts as one word, which makes the slot index 2.
    ASSERT_EQ(v.size(), 6u);
    // optionViews runs parallel to wordViews and is null at a word without options.
    ASSERT_TRUE(view->optionViews[2]);
    const auto& options = *view->optionViews[2];
    ASSERT_EQ(options.size(), 2u);
    EXPECT_FALSE(v[2]->get_text());
    // A closed slot shows no text and is as wide as its widest option, so the row has room for
    // either choice.
    EXPECT_DOUBLE_EQ(w(v[2]), std::max(w(options[0]), w(options[1])));
    EXPECT_EQ(options[1]->index, 1);
    EXPECT_EQ(options[0]->get_alpha(), 0);

    view->setExpanded(1, true);  // no options: nothing
    EXPECT_FALSE(view->get_expanded());
    view->setExpanded(2, true);
    EXPECT_EQ(view->currentlyExpandedIndex, 2);
    // Opening a slot fades the other words to half and leaves the slot itself at full strength.
    for (int i : {0, 1, 3, 4, 5}) EXPECT_EQ(v[static_cast<std::size_t>(i)]->get_alpha(), 0.5) << i;
    EXPECT_EQ(v[2]->get_alpha(), 1);
    const double slotBottom = v[2]->get_position().y + h(v[2]) / 2;
    // The options stack without gaps, the first one touching the bottom edge of the slot.
    EXPECT_DOUBLE_EQ(top(options[0]), slotBottom);
    EXPECT_DOUBLE_EQ(top(options[1]), slotBottom + h(options[0]));
    EXPECT_EQ(options[1]->get_alpha(), 1);
    // Compares addresses: the view hands out its own list, not a copy.
    EXPECT_EQ(view->get_expandedOptionViews(), &options);

    // A close request counts only when it names the open slot, so slot 2 stays open.
    view->setExpanded(3, false);  // not the open slot
    EXPECT_TRUE(view->get_expanded());
    // Choosing fills the slot and also closes it, so no separate setExpanded() call is needed.
    view->setSelectedOption(2, 1);
    EXPECT_EQ(v[2]->get_text(), "sits");
    EXPECT_FALSE(view->get_expanded());
    EXPECT_EQ(options[1]->get_alpha(), 0);
}

TEST_F(ViewsTest, RebuildStartsClosedWithTheNewSlotsOptions) {
    auto view = qorkit::make<SentenceView>(sentence("The cat {sat|sits} on the mat."));
    view->setExpanded(2, true);
    // Rebuilding while slot 2 is open must forget that index, since the new sentence has only
    // words 0 and 1.
    view->build(sentence("{the|a} cat"));
    EXPECT_EQ(view->currentlyExpandedIndex, -1);
    EXPECT_FALSE(view->get_expandedOptionViews());
    ASSERT_EQ(view->wordViews.size(), 2u);
    ASSERT_TRUE(view->optionViews[0]);
    EXPECT_FALSE(view->optionViews[1]);
    // Two words and two options make four. The old sentence had 6 + 2 = 8 children, so a higher
    // count here would mean that some of them had stayed behind.
    EXPECT_EQ(view->children->get_length(), 4);
    view->setExpanded(0, true);
    EXPECT_EQ(view->wordViews[1]->get_alpha(), 0.5);
}

TEST_F(ViewsTest, PointerOpensAndChoosesThroughHitTests) {
    auto view = qorkit::make<SentenceView>(sentence("cat {sat|sits}"));
    world->addObject(view.get());
    auto centre = [](const Ref<CapsuleView>& c) { return qorkit::geom::QORVector2D(c->get_position().x, c->get_position().y); };
    EXPECT_EQ(view->getViewUnderPoint(centre(view->wordViews[0])), view->wordViews[0].get());
    EXPECT_FALSE(view->getViewUnderPoint(qorkit::geom::QORVector2D(-50, -50)));
    // Over a plain word nothing happens; over the choice slot a tap opens it.
    EXPECT_FALSE(view->handleWordOptionSelectBehaviour(1 / 60.0, centre(view->wordViews[0]), true));
    // The result is true when the tap meets a slot or an option. It is false over a plain word,
    // and also for the tap beside the options that closes the slot.
    EXPECT_TRUE(view->handleWordOptionSelectBehaviour(1 / 60.0, centre(view->wordViews[1]), true));
    run(0.4);
    const auto& options = *view->optionViews[1];
    // While a slot is open the other word can no longer be hit, although it is still at that
    // place.
    EXPECT_EQ(view->getViewUnderPoint(centre(view->wordViews[0])), nullptr);
    EXPECT_TRUE(view->handleWordOptionSelectBehaviour(1 / 60.0, centre(options[0]), true));
    run(0.4);
    EXPECT_EQ(view->wordViews[1]->get_text(), "sat");
    EXPECT_FALSE(view->get_expanded());
    // A tap beside the open options closes the slot.
    view->setExpanded(1, true);
    EXPECT_FALSE(view->handleWordOptionSelectBehaviour(1 / 60.0, qorkit::geom::QORVector2D(-50, -50), true));
    EXPECT_FALSE(view->get_expanded());
}

TEST_F(ViewsTest, WordsPulseInSequence) {
    auto view = qorkit::make<SentenceView>(sentence("the cat sat"));
    world->addObject(view.get());
    view->pulseInSequence();
    // The pulses are staggered: at 0.05 s only the first word moves, and by 0.25 s the second has
    // begun.
    run(0.05);
    EXPECT_TRUE(view->wordViews[0]->animating);
    EXPECT_FALSE(view->wordViews[1]->animating);
    run(0.2);
    EXPECT_TRUE(view->wordViews[1]->animating);
    // Starting again drops the place reached so far, so 0.3 s later the third word is not yet
    // moving.
    view->pulseInSequence();  // from the first word again
    run(0.3);
    EXPECT_FALSE(view->wordViews[2]->animating);
    // Cancelling puts the words back to scale 1 at once, even in mid-pulse, and drops those still
    // to come; the 0.6 s below would reveal a late one.
    view->cancelPulse();
    for (const auto& c : view->wordViews) EXPECT_EQ(c->get_scale().x, 1);
    run(0.6);
    EXPECT_FALSE(view->wordViews[2]->animating);
}

TEST_F(ViewsTest, SentenceLooksRight) {
    auto view = qorkit::make<SentenceView>(sentence("The cat {sat|sits} on the mat."), 500, 2);
    view->setPosition(150, 100);
    world->addObject(view.get());
    // A width of -1 is below 10 and so sets no limit. The colours have their top byte set and do
    // not fit a positive int32_t, hence the casts.
    auto open = qorkit::make<SentenceView>(sentence("{The|A} ship sits."), -1, 0, static_cast<int32_t>(0xFFFEEE07),
                                           static_cast<int32_t>(0xFF5EA6C8));
    open->setPosition(150, 330);
    world->addObject(open.get());
    open->setExpanded(0, true);
    EXPECT_TRUE(looksLike("sentence"));
}

}  // namespace
}  // namespace views_test
