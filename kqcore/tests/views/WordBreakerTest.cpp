/*
 * Checks how a breaker splits a word into capsules, spreads them out, merges a split digraph,
 * blanks some and finds the one under a point. The words come from the records the fixture
 * registers, so a word used here has to be in its list. A breaker starts collapsed with the whole
 * word showing, and the layout checks expand it first. The merge is animated, so that test puts
 * the breaker in the running world and steps frames.
 */
#include "ViewsFixture.h"

#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/phonics/WordBreaker.h"

#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORVector2D.h"

#include <gtest/gtest.h>

using kqcore::phonics::CapsuleView;
using kqcore::phonics::WordBreaker;
using qorkit::Ref;

namespace views_test {
namespace {

double w(const CapsuleView& c) { return c.visual->bounds.width; }
// A capsule's position is its middle: at x 10 and 40 wide, it starts at -10.
double left(const CapsuleView& c) { return c.get_position().x - w(c) / 2; }

std::vector<std::string> texts(const WordBreaker::Capsules& list) {
    std::vector<std::string> out;
    // A capsule without text still adds an entry, so the list keeps its length and a mismatch
    // shows its place.
    for (const auto& c : list) out.push_back(c->get_text().value_or("?"));
    return out;
}

TEST_F(ViewsTest, BreakerLaysGPCsEdgeToEdgeAroundTheOrigin) {
    auto breaker = qorkit::make<WordBreaker>(word("ship"));
    const auto& all = breaker->_allGPCViews;
    EXPECT_EQ(texts(all), (std::vector<std::string>{"sh", "i", "p"}));
    EXPECT_EQ(breaker->_resolvedDigraphViews, all);
    for (const auto& c : all) {
        EXPECT_EQ(c->get_alpha(), 0);
        EXPECT_DOUBLE_EQ(c->visual->bounds.height, breaker->wordView->visual->bounds.height);
    }
    breaker->setExpanded(true);
    EXPECT_EQ(breaker->wordView->get_alpha(), 0);
    const double total = w(*all[0]) + w(*all[1]) + w(*all[2]);
    // The row is centred on the origin: widths 40, 20 and 30 would give left edges -45, -5 and 15.
    EXPECT_DOUBLE_EQ(left(*all[0]), -total / 2);
    EXPECT_DOUBLE_EQ(left(*all[1]), left(*all[0]) + w(*all[0]));
    EXPECT_DOUBLE_EQ(left(*all[2]), left(*all[1]) + w(*all[1]));
    // No grapheme of this word is split, so the call must leave the row as it stands.
    breaker->collapseSplitDigraphs();
    EXPECT_DOUBLE_EQ(left(*all[0]), -total / 2);
    EXPECT_EQ(all[1]->get_alpha(), 1);
}

TEST_F(ViewsTest, BreakerMergesSplitDigraphs) {
    auto breaker = qorkit::make<WordBreaker>(word("make"));
    world->addObject(breaker.get());
    EXPECT_EQ(texts(breaker->_allGPCViews), (std::vector<std::string>{"m", "a_e", "k"}));
    EXPECT_EQ(texts(breaker->_resolvedDigraphViews), (std::vector<std::string>{"m", "ake"}));
    auto merged = breaker->_resolvedDigraphViews[1];
    // The merged capsule reads "ake" but still carries the record of the split digraph.
    EXPECT_EQ(merged->data, gpc("a_e"));
    breaker->collapseSplitDigraphs(true);  // collapsed: nothing
    EXPECT_EQ(breaker->gpcViews, &breaker->_allGPCViews);

    breaker->setExpanded(true);
    const auto& all = breaker->_allGPCViews;
    // Read before the merge, because the capsules move once it starts.
    const double digraphX = all[1]->get_position().x;
    breaker->collapseSplitDigraphs(true);
    run(0.5);
    // After 30 frames the "k" has slid onto the digraph's old place; 18 more finish the swap to
    // the merged capsule.
    EXPECT_NEAR(all[2]->get_position().x, digraphX, 1e-6);
    run(0.3);
    EXPECT_EQ(all[2]->get_alpha(), 0);
    EXPECT_EQ(all[1]->get_alpha(), 0);
    EXPECT_EQ(merged->get_alpha(), 1);
    EXPECT_NEAR(all[2]->get_scale().x, 1.1, 1e-9);
    // The two remaining capsules close ranks around the origin.
    const double total = w(*all[0]) + w(*merged);
    EXPECT_NEAR(left(*all[0]), -total / 2, 1e-6);
    EXPECT_NEAR(left(*merged), -total / 2 + w(*all[0]), 1e-6);
    // Collapsing goes back to every GPC apart for the next expansion.
    breaker->setExpanded(false);
    EXPECT_EQ(breaker->gpcViews, &breaker->_allGPCViews);
}

TEST_F(ViewsTest, BreakerBlanksGPCsAndHitTests) {
    auto breaker = qorkit::make<WordBreaker>(word("cat"), static_cast<int32_t>(0xFF00FF00));
    world->addObject(breaker.get());
    auto shown = [&] {
        std::string s;
        for (const auto& c : breaker->_allGPCViews) s += c->get_contentVisible() ? "1" : "0";
        return s;
    };
    breaker->setHiddenGPCs(1);
    EXPECT_EQ(shown(), "100");
    // The second call replaces the first: only index 1 is blank now, and the last capsule shows
    // again.
    breaker->setHiddenGPCs(1, 1);
    EXPECT_EQ(shown(), "101");
    breaker->showGPCs();
    EXPECT_EQ(shown(), "111");

    const qorkit::geom::QORVector2D origin(0, 0), far(500, 500);
    EXPECT_EQ(breaker->getViewUnderPoint(origin), breaker->wordView.get());
    EXPECT_EQ(breaker->getViewUnderPoint(far), nullptr);
    breaker->setExpanded(true);
    auto* a = breaker->_allGPCViews[1].get();
    EXPECT_EQ(breaker->getViewUnderPoint(qorkit::geom::QORVector2D(a->get_position().x, 0)), a);
}

}  // namespace
}  // namespace views_test
