// The on-screen keyboard pressed through the stage like a finger would: what each key reports,
// shift lasting one key, the long-press variants pop-up, the punctuation layout and sizing.
#include "vuz/SoftKeyboard.h"

#include "kqtest/RunningWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/text/QORBitmapFont.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace qorkit;
using assets::QORAssets;
using vuz::SoftKeyboard;
using Press = std::array<int, 3>;

namespace {

// Presses an on-screen keyboard through simulated mouse input at stage positions and checks what
// it reports and how it looks. tap() finds a key by its code in the current layout, presses and
// releases it at its centre, and lets frames run so that the world can react. Each report lands in
// pressed as three numbers: the key code, the character code (0 for keys such as shift or space)
// and a third that is 0 throughout these tests. Timing and position matter, so the long-press
// tests call down() and up() separately.
class SoftKeyboardTest : public kqtest::RunningWorld {
protected:
    void SetUp() override {
        RunningWorld::SetUp();
        auto font = make<text::QORBitmapFont>(std::string("kqcore/assets/fonts/rounded.fnt"));
        ASSERT_TRUE(font);
        kb = make<SoftKeyboard>(SoftKeyboard::LAYOUT_QWERTY(), font);
        // At y 280 with height 320 the keyboard reaches down to y 600. The key sizes expected
        // further down are worked out from this 800 x 320.
        kb->setSize(800, 320);
        kb->setPosition(0, 280);
        kb->onKeyPress.connect([this](int a, int b, int c) { pressed.push_back({a, b, c}); });
        world->add(kb.get());
        stepper->frames(2);
    }
    void TearDown() override {
        // The keyboard is let go before the base class takes the world down.
        kb.reset();
        RunningWorld::TearDown();
    }
    // Searches the layout now showing, so the same code may be found before a layout switch and
    // give -1 after it.
    int keyIndex(int keyCode) const {
        for (size_t i = 0; i < kb->_keyData->size(); ++i)
            if ((*kb->_keyData)[i].keyCode == keyCode) return int(i);
        return -1;
    }
    // The key must be in the current layout, as the -1 of a missing key is not checked here.
    const SoftKeyboard::KeyData& keyFor(int keyCode) const { return (*kb->_keyData)[keyIndex(keyCode)]; }
    // Stage point of a key's centre.
    std::pair<double, double> at(int keyCode) const {
        // Key bounds are relative to the keyboard, so its own position is added to get a stage
        // point.
        const auto& b = keyFor(keyCode).keyVis->bounds;
        return {b.x + b.width / 2 + kb->get_position().x, b.y + b.height / 2 + kb->get_position().y};
    }
    void down(double x, double y) {
        input->mouseMove(x, y);
        input->mouseDown(x, y);
        stepper->frames(2);
    }
    void up(double x, double y) {
        // The move gets its own frames before the release, so the keyboard sees the pointer
        // arrive. Sliding onto a pop-up entry depends on this.
        input->mouseMove(x, y);
        stepper->frames(2);
        input->mouseUp(x, y);
        stepper->frames(2);
    }
    void tap(int keyCode) {
        // The point is worked out once, so the release lands where the press did even if the press
        // changes the layout.
        auto [x, y] = at(keyCode);
        down(x, y);
        up(x, y);
    }

    Ref<SoftKeyboard> kb;
    std::vector<Press> pressed;
};

TEST_F(SoftKeyboardTest, KeysReportTheirCodesAndShiftLastsOneKey) {
    struct Case {
        std::vector<int> taps;
        std::vector<Press> expected;
    };
    const Case cases[] = {
        {{'Q'}, {{81, 113, 0}}},
        {{16, 'Q', 'Q'}, {{16, 0, 0}, {81, 81, 0}, {81, 113, 0}}},
        {{32, 8, 13}, {{32, 0, 0}, {8, 0, 0}, {13, 0, 0}}},
        {{'1'}, {{49, 49, 0}}},
    };
    for (const Case& c : cases) {
        // The cases share one keyboard, so earlier reports must go. The shift check at the end of
        // the loop also ensures that the next case starts in lower case.
        pressed.clear();
        for (int k : c.taps) tap(k);
        EXPECT_EQ(pressed, c.expected) << c.taps.front();
        EXPECT_FALSE(kb->_upperCase);
    }
}

TEST_F(SoftKeyboardTest, ShiftShowsUpperCaseGlyphsAndTheShiftOnIcon) {
    tap(16);
    EXPECT_TRUE(kb->_upperCase);
    // Glyph 0 is the shifted picture and glyph 1 the plain one, for the shift key as well as for
    // letters.
    EXPECT_EQ(keyFor(16).charVis->asset, keyFor(16).glyphs[0]);
    EXPECT_EQ(keyFor('Q').charVis->asset, keyFor('Q').glyphs[0]);
    tap('Q');
    EXPECT_EQ(keyFor(16).charVis->asset, keyFor(16).glyphs[1]);
    EXPECT_EQ(keyFor('Q').charVis->asset, keyFor('Q').glyphs[1]);
}

TEST_F(SoftKeyboardTest, ReleasingElsewhereTypesNothing) {
    auto [qx, qy] = at('Q');
    auto [wx, wy] = at('W');
    down(qx, qy);
    // Pressed on Q and released on W: neither key may report. The second try lets go at (5, 5),
    // above the keyboard, whose top edge is at y 280.
    up(wx, wy);
    down(qx, qy);
    up(5, 5);
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(keyFor('Q').keyVis->get_alpha(), 1);
    EXPECT_EQ(kb->_pressedKeyIndex, -1);
}

TEST_F(SoftKeyboardTest, LongPressOffersVariantsAndSlidingOntoOneTypesIt) {
    auto [ex, ey] = at('E');
    down(ex, ey);
    // Long enough for the hold to count as a long press. State 1 means the pop-up is open, 0 that
    // it is closed again.
    stepper->frames(70);
    ASSERT_EQ(kb->_popupMenu->state, 1);
    EXPECT_EQ(kb->_popupMenu->parent, kb.get());
    // ē ê ë è é: five entries shown, the rest hidden.
    for (int i = 0; i < SoftKeyboard::POPUP_ENTRIES; ++i) EXPECT_EQ(kb->_popupKeyVisuals[i]->get_alpha() > 0, i < 5) << i;
    // While the pop-up is open, the keys behind it are dimmed; the release must bring them back to
    // full alpha.
    EXPECT_DOUBLE_EQ(keyFor('Q').keyVis->get_alpha(), 0.2);
    EXPECT_DOUBLE_EQ(keyFor('Q').charVis->get_alpha(), 0.2);
    // The popup sits above the key; entry 3 is è.
    const auto& b = kb->_popupKeyVisuals[3]->bounds;
    auto p = kb->_popupMenu->get_position();
    // Three offsets add up to the stage point: the keyboard's position, the pop-up's position
    // within it and the entry's bounds within the pop-up.
    double x = kb->get_position().x + p.x + b.x + b.width / 2, y = kb->get_position().y + p.y + b.y + b.height / 2;
    EXPECT_LT(y, ey);
    up(x, y);
    // The key code stays that of E, 69, while the character is the variant: 232 is è.
    EXPECT_EQ(pressed, (std::vector<Press>{{69, 232, 0}}));
    EXPECT_EQ(kb->_popupMenu->state, 0);
    EXPECT_EQ(kb->_popupMenu->parent, nullptr);
    EXPECT_EQ(keyFor('Q').keyVis->get_alpha(), 1);
}

TEST_F(SoftKeyboardTest, AKeyWithoutVariantsOpensNoPopup) {
    auto [qx, qy] = at('Q');
    down(qx, qy);
    // Held well past the 70 frames that open a pop-up for E, so its absence is not a matter of
    // time. State 2 marks a hold that found no variants, and the release still types a plain q.
    stepper->frames(120);
    EXPECT_EQ(kb->_popupMenu->state, 2);
    EXPECT_EQ(kb->_popupMenu->parent, nullptr);
    up(qx, qy);
    EXPECT_EQ(pressed, (std::vector<Press>{{81, 113, 0}}));
}

TEST_F(SoftKeyboardTest, APopupNearTheRightEdgeStaysInsideTheKeyArea) {
    auto [ox, oy] = at('O');
    down(ox, oy);
    stepper->frames(70);
    ASSERT_EQ(kb->_popupMenu->state, 1);
    // o has eight variants: the last entry is number 7.
    const auto& last = kb->_popupKeyVisuals[7]->bounds;
    // The pop-up's position and the key area are both relative to the keyboard, so they can be
    // compared without adding its place on the stage.
    double right = kb->_popupMenu->get_position().x + last.x + last.width;
    EXPECT_LE(right, kb->_keyAreaBounds.x + kb->_keyAreaBounds.width + 1e-6);
    EXPECT_GT(kb->_popupMenu->get_position().x + 1e-6 + kb->_currentKeyWidth, 0);
    EXPECT_LT(kb->_popupMenu->get_position().x, keyFor('O').keyVis->bounds.x);
    up(ox, oy);
}

TEST_F(SoftKeyboardTest, PunctuationAndBackKeepTheLetterKeysAndTheirCase) {
    // Kept to check later that ABC brings back this very set of keys rather than an equal new one.
    auto letters = kb->_keyData;
    double keyWidth = kb->_currentKeyWidth;
    tap(16);
    tap(SoftKeyboard::KEYCODE_PUNC);
    EXPECT_NE(kb->_keyData, letters);
    EXPECT_DOUBLE_EQ(kb->_currentKeyWidth, keyWidth);
    // Three rows at the letters' key height, centred in the key area.
    const auto& first = (*kb->_keyData).front().keyVis->bounds;
    const auto& last = (*kb->_keyData).back().keyVis->bounds;
    // The middle height of the layout. The top of the first key and the bottom of the last must
    // lie equally far from it.
    double area = kb->_layoutDimensions.y + kb->_layoutDimensions.height / 2;
    EXPECT_NEAR((first.y + last.y + last.height) / 2, area, 1e-6);
    tap('@');
    tap(SoftKeyboard::KEYCODE_ABC);
    EXPECT_EQ(kb->_keyData, letters);
    // PUNC and ABC report nothing; "@" ended the shift.
    EXPECT_EQ(pressed, (std::vector<Press>{{16, 0, 0}, {64, 64, 0}}));
    EXPECT_FALSE(kb->_upperCase);
}

TEST_F(SoftKeyboardTest, ControlKeysSitAtTheRowEdgesAndTheSpaceBarInTheMiddle) {
    double left = kb->_layoutDimensions.x, right = left + kb->_layoutDimensions.width;
    struct Case {
        int keyCode;
        double edge;  // 0 left, 0.5 centred, 1 right
    };
    for (Case c : {Case{16, 0}, Case{8, 1}, Case{SoftKeyboard::KEYCODE_PUNC, 0}, Case{32, 0.5}, Case{13, 1}}) {
        const auto& b = keyFor(c.keyCode).keyVis->bounds;
        // Picks the point of the key to compare: its left side, its right side or its centre. The
        // expected place is that same fraction of the row's width, so 0.5 puts the middle of the
        // space bar at the middle of the row.
        double expected = c.edge == 0 ? b.x : c.edge == 1 ? b.x + b.width : b.x + b.width / 2;
        EXPECT_NEAR(expected, left + (right - left) * c.edge, 1e-6) << c.keyCode;
    }
    // With the set size this gives keys about 62.04 wide and 46.67 high.
    EXPECT_NEAR(kb->_currentKeyWidth, (800 - 40) / 12.25, 1e-9);
    EXPECT_NEAR(kb->_currentKeyHeight, (320 - 40) / 6.0, 1e-9);
}

TEST_F(SoftKeyboardTest, ResizingToTheSameSizeLeavesTheKeysAndKeepsTheOwnersDepth) {
    // Assets are compared by identity, which shows whether a key was drawn anew. Setting the same
    // size must keep the key's asset, though the background gets a new one.
    auto keyAsset = keyFor('Q').keyVis->asset;
    auto backAsset = kb->_background->asset;
    // The depth belongs to whoever placed the keyboard, so neither of the two resizes below may
    // change it.
    kb->depth = 4095;
    kb->setSize(800, 320);
    EXPECT_EQ(keyFor('Q').keyVis->asset, keyAsset);
    EXPECT_NE(kb->_background->asset, backAsset);
    EXPECT_EQ(kb->get_zIndex(), 4095);
    kb->setSize(1024, 300);
    EXPECT_NE(keyFor('Q').keyVis->asset, keyAsset);
    EXPECT_EQ(kb->get_zIndex(), 4095);
    EXPECT_DOUBLE_EQ(kb->get_width(), 1024);
}

}  // namespace
