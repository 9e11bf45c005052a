/*
 * Shows prize selectors in the running world and checks where their buttons stand, that a choice
 * is reported once, and that the selector then removes itself. Every selector goes through one
 * helper, which collects the reports in a list shared by the whole test. Prizes are content
 * records compared by pointer, so a report must hand back the very record that was offered.
 */
#include "Kq1Fixture.h"
#include "kq1/world/PrizeSelector.h"
#include "kqcore/data/BaseData.h"
#include "kqcore/ui/Rainbow.h"
#include "kqcore/ui/RoundButton.h"
#include "kqtest/GoldenImage.h"
#include "qorkit/display/QORVisual.h"

#include <filesystem>

using kq1::world::PrizeSelector;
using qorkit::Ref;

namespace kq1_prize_test {

struct PrizeSelectorTest : kq1_test::Kq1Fixture {
    // The listener is set before the selector joins the world, because a selector with nothing to
    // choose has already reported by the time this returns.
    Ref<PrizeSelector> shown(const std::vector<PrizeSelector::Prize>& prizes) {
        Ref<PrizeSelector> s = qorkit::make<PrizeSelector>(save->monster, prizes);
        s->onComplete = [this](const PrizeSelector::Prize& p) { reports.push_back(p); };
        world->add(s.get());
        return s;
    }
    static PrizeSelector::Prize record(const char* id) { return kqcore::Content::get(std::string(id)); }
    std::vector<PrizeSelector::Prize> threePrizes() {
        return {record("crown"), record("food_apple"), record("mp_hat_crown_yellow")};
    }
    std::vector<PrizeSelector::Prize> reports;
};

TEST_F(PrizeSelectorTest, ButtonsSpreadAcrossTheMiddleAndFadeIn) {
    std::vector<PrizeSelector::Prize> prizes = threePrizes();
    for (const auto& p : prizes) ASSERT_TRUE(p);
    Ref<PrizeSelector> s = shown(prizes);
    EXPECT_EQ(s->get_scrollRatio(), 0);
    EXPECT_EQ(s->get_zIndex(), 10000);
    ASSERT_EQ(s->_prizeButtons.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const kqcore::ui::RoundButton& b = *s->_prizeButtons[static_cast<std::size_t>(i)];
        // The buttons split the 800 wide view evenly: three of them leave four gaps of 200, giving
        // 200, 400 and 600.
        EXPECT_DOUBLE_EQ(b.get_position().x, 200.0 * (i + 1)) << i;
        EXPECT_DOUBLE_EQ(b.get_position().y, 300) << i;
        EXPECT_EQ(b.index, i);
    }
    EXPECT_DOUBLE_EQ(s->_rainbow->get_position().x, 400);
    stepper->frames(30);
    for (const auto& b : s->_prizeButtons) EXPECT_DOUBLE_EQ(b->get_alpha(), 1);
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                      std::filesystem::path(KQ_TEST_DIR) / "golden" / "prize_selector.png"));
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(s->complete);
}

TEST_F(PrizeSelectorTest, APressReportsThatPrizeOnceAndTheSelectorGoes) {
    std::vector<PrizeSelector::Prize> prizes = threePrizes();
    Ref<PrizeSelector> s = shown(prizes);
    // Lets the fade-in finish, so the press lands on a button that is fully shown.
    stepper->frames(30);
    // A real press on the second button, where it shows on the screen.
    input->mouseDown(400, 300);
    // Press and release get a frame each, so the button sees them as two separate steps.
    stepper->frame();
    input->mouseUp(400, 300);
    stepper->frame();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].get(), prizes[1].get());
    EXPECT_TRUE(s->complete);
    // Pressed again while the buttons shrink away: nothing more is reported.
    s->_prizeButtons[0]->activate();
    // Button 0 would be a change of mind and button 1 a repeat; neither may add a report once the
    // selector is complete.
    s->_prizeButtons[1]->activate();
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_GT(framesUntil([&] { return s->world == nullptr; }, 60), 0) << "removed once the fade is over";
    EXPECT_DOUBLE_EQ(s->_rainbow->get_scale().y, 0);
}

TEST_F(PrizeSelectorTest, NothingToChooseReportsNullAtOnce) {
    // Null records get no button; a list of nothing but nulls is an empty list.
    for (const std::vector<PrizeSelector::Prize>& prizes :
         {std::vector<PrizeSelector::Prize>{}, std::vector<PrizeSelector::Prize>{nullptr, nullptr}}) {
        // The list is shared by both rounds, so the first round's report must not count in the
        // second.
        reports.clear();
        Ref<PrizeSelector> s = shown(prizes);
        EXPECT_TRUE(s->_prizeButtons.empty());
        ASSERT_EQ(reports.size(), 1u);
        // The one report carries a null prize, which tells the listener that nothing was chosen.
        EXPECT_FALSE(reports[0]);
        EXPECT_GT(framesUntil([&] { return s->world == nullptr; }, 60), 0);
    }
    // Nulls among records are left out; the records keep their order.
    reports.clear();
    Ref<PrizeSelector> s = shown({nullptr, record("crown"), nullptr, record("food_apple")});
    ASSERT_EQ(s->_prizeButtons.size(), 2u);
    // Nulls take up no room: two buttons leave three gaps, so the second stands at 533.3. Counting
    // all four entries would put it at 640.
    EXPECT_DOUBLE_EQ(s->_prizeButtons[1]->get_position().x, 800.0 * 2 / 3);
    // The button's place counts only the real records: button 1 gives the apple, although it is
    // fourth in the list passed in.
    s->_prizeButtons[1]->activate();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].get(), record("food_apple").get());
}

}  // namespace kq1_prize_test
