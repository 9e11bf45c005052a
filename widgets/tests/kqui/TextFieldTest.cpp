// The front-end text field typed at through the physical keyboard in a running world.
#include "WidgetWorld.h"

#include "kqui/Button.h"
#include "kqui/TextField.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/text/QORTextVisual.h"
#include "qorkit/ui/QORUIEvent.h"
#include "qorkit/ui/QORUIEventListener.h"

#include <gtest/gtest.h>

using namespace qorkit;
using kqui::TextField;

namespace {

// Drives text fields in a running world with pointer and key events, then checks the fields' own
// members for the outcome. A test usually places a field, taps it to give it the key focus, types
// through the base class and reads back what is drawn or listed. The helpers here convert between
// a field's own coordinates and the world points that taps need. Tests that loop over a case table
// build new fields each round and kill them at the end, because the rounds share one world and
// reuse the same spots.
class TextFieldTest : public kqtest::WidgetWorld {
protected:
    // A 400-wide field with its top-left corner at (100, y).
    Ref<TextField> field(double y = 300, const Dynamic& style = nullptr) {
        // The height of 0 is below any text size, so the text size decides how tall the field is.
        Ref<TextField> f = make<TextField>(400, 0, style);
        f->setPosition(100, y);
        world->add(f.get());
        return f;
    }
    // The tapped point is 100 right of and 20 below the corner, so the field must reach that far.
    // tap() steps six frames, so the focus has settled on return.
    void focusByTap(TextField& f) { tap(f.get_position().x + 100, f.get_position().y + 20); }
    std::string shown(TextField& f) { return f.textVisual->text.value_or(""); }
    std::vector<std::string> rows(TextField& f) {
        std::vector<std::string> out;
        // The list object outlives its removal from the field, so having one is not enough: it
        // counts as shown only while this field is its parent.
        if (!f._suggestionsList || f._suggestionsList->parent != &f) return out;
        // Row visuals with empty text are skipped, so only rows that show something are returned.
        for (auto& r : f._suggestionsListTextVisuals)
            if (!r->text.value_or("").empty()) out.push_back(*r->text);
        return out;
    }
    // The world point of a local y on the suggestions list, 50 units in from its left.
    std::pair<double, double> listPoint(TextField& f, double localY) {
        // Positions are relative to the parent, so the field's and the list's are added up. With
        // the field at x 100 and the list at x 30, the point is at x 180. The list must already
        // exist.
        return {f.get_position().x + f._suggestionsList->get_position().x + 50,
                f.get_position().y + f._suggestionsList->get_position().y + localY};
    }
};

TEST_F(TextFieldTest, SizeBackgroundAndTextPlacement) {
    Ref<TextField> f = make<TextField>(400, 30, Dynamic::object({{"textSize", 40}}));
    auto bg = kqtest::shapesOf(f->_bg->asset.get());
    ASSERT_EQ(bg.size(), 1u);
    EXPECT_NEAR(bg[0].height, 50, 1e-6);  // shorter than the text: text size + 10
    EXPECT_NEAR(bg[0].width, 400, 1e-6);
    // The hit area has to grow with the background: at the requested 30, taps on the lowest 20
    // units would miss.
    auto hit = cast<geom::QORRect>(f->shape);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->height, 50);
    EXPECT_EQ(f->get_textOffset().x, 10);
    EXPECT_NEAR(f->get_textOffset().y, (50 - f->get_lineHeight()) * 0.5, 1e-9);
    // 0xFF404040 does not fit a signed int, so the literal is unsigned; the cast gives it the type
    // of the colour getter.
    EXPECT_EQ(f->get_textColor(), int(0xFF404040));
}

TEST_F(TextFieldTest, PasswordStartsMaskedAndTheToggleShowsAndHides) {
    Ref<TextField> f = field();
    f->set_text(std::string("secret"));
    f->set_passwordHidden(true);  // no password mode yet: nothing
    EXPECT_FALSE(f->get_passwordHidden());
    EXPECT_EQ(shown(*f), "secret");

    f->set_password(true);
    EXPECT_TRUE(f->get_password());
    EXPECT_TRUE(f->get_passwordHidden());
    EXPECT_EQ(shown(*f), "******");
    // Masking changes the drawn text only; the field's value stays readable.
    EXPECT_EQ(f->get_text(), "secret");

    // The toggle is a button at the right end, 10 units in; give it a hit area to tap.
    Ref<kqui::Button> toggle = f->_showHideBtn;
    // The rectangle is centred on the button's origin, so a tap at the button's position lands in
    // its middle.
    toggle->shape = make<geom::QORRect>(-15, -15, 30, 30);
    const double tx = 100 + toggle->get_position().x, ty = 300 + toggle->get_position().y;
    tap(tx, ty);
    EXPECT_FALSE(f->get_passwordHidden());
    EXPECT_EQ(shown(*f), "secret");
    tap(tx, ty);
    EXPECT_EQ(shown(*f), "******");

    // A screen may ask for the text in clear; leaving password mode removes the toggle.
    f->set_passwordHidden(false);
    EXPECT_EQ(shown(*f), "secret");
    f->set_password(false);
    EXPECT_FALSE(f->get_password());
    // The Ref taken earlier keeps the button alive, so its parent can still be read after the
    // field drops it.
    EXPECT_EQ(toggle->parent, nullptr);

    // Password mode asked for before the field is in a world counts too.
    Ref<TextField> loose = make<TextField>(300);
    loose->set_password(true);
    EXPECT_TRUE(loose->get_password());
}

TEST_F(TextFieldTest, NotEditableIsGreyAndTakesNoFocusOrTyping) {
    Ref<TextField> f = field();
    f->set_editable(false);
    EXPECT_FALSE(f->get_editable());
    EXPECT_EQ(f->get_textColor(), int(0xFFAAAAAA));
    // Only the low 24 bits are compared, which leaves out the top byte.
    EXPECT_EQ(f->_bg->_color & 0xFFFFFF, 0xFAFAFAu);
    f->focus();
    focusByTap(*f);
    type("ab");
    EXPECT_FALSE(f->get_focused());
    EXPECT_EQ(f->get_text(), "");
    f->set_editable(true);
    focusByTap(*f);
    type("ab");
    // The result is "ab" and not "abab": keys typed while the field was locked are not kept for
    // later.
    EXPECT_EQ(f->get_text(), "ab");
    EXPECT_EQ(f->get_textColor(), int(0xFF404040));
}

TEST_F(TextFieldTest, EnterCallsOnEnterThenMovesFocusOrPressesTheNextButton) {
    struct Case {
        const char* name;
        bool withNextField, withButton, withOnEnter;
        bool nextFocused;
        int buttonActivations;
    };
    // The first row sets both a field and a button: the field wins and the button stays unpressed.
    // In the last row the focus still leaves, though nothing follows.
    const Case cases[] = {
        {"next field", true, true, false, true, 0},
        {"next button only", false, true, false, false, 1},
        {"onEnter first, then the next field", true, false, true, true, 0},
        {"nothing to chain to", false, false, true, false, 0},
    };
    for (const Case& c : cases) {
        Ref<TextField> first = field(100), second = field(200);
        Ref<kqui::Button> next = make<kqui::Button>();
        world->add(next.get());
        int activations = 0, entered = 0;
        next->get_onActivate().connect([&](ui::QORUIEvent*) { ++activations; });
        if (c.withNextField) first->nextField = second;
        if (c.withButton) first->nextButton = next;
        if (c.withOnEnter)
            first->onEnter = [&](TextField* who) {
                ++entered;
                EXPECT_EQ(who, first.get());
                EXPECT_TRUE(first->get_focused()) << c.name << ": onEnter runs before the focus moves";
            };
        focusByTap(*first);
        ASSERT_TRUE(first->get_focused()) << c.name;
        type("me");
        pressEnter();
        EXPECT_EQ(first->get_text(), "me") << c.name;
        EXPECT_FALSE(first->get_focused()) << c.name;
        EXPECT_EQ(second->get_focused(), c.nextFocused) << c.name;
        EXPECT_EQ(activations, c.buttonActivations) << c.name;
        EXPECT_EQ(entered, c.withOnEnter ? 1 : 0) << c.name;
        if (c.buttonActivations) {
            EXPECT_GE(playing(), 1) << c.name << ": the button clicks";
        }
        if (c.nextFocused) {
            // Typing shows that keys really reach the second field, and the exact "x" that Enter
            // left no character there.
            type("x");
            EXPECT_EQ(second->get_text(), "x") << c.name;
        }
        first->kill();
        second->kill();
        next->kill();
        stepper->frames(30);
    }
}

TEST_F(TextFieldTest, TabMovesOnToTheNextFieldAndPressesNothing) {
    Ref<TextField> first = field(100), second = field(200);
    Ref<kqui::Button> next = make<kqui::Button>();
    world->add(next.get());
    int activations = 0, entered = 0;
    next->get_onActivate().connect([&](ui::QORUIEvent*) { ++activations; });
    first->nextField = second;
    // The last field gets a button and an onEnter so that a Tab handled like Enter would show up
    // in the counters.
    second->nextButton = next;
    second->onEnter = [&](TextField*) { ++entered; };
    focusByTap(*first);
    type("me");
    typeKey(9, 9);
    EXPECT_TRUE(second->get_focused());
    type("x");
    EXPECT_EQ(first->get_text(), "me");
    EXPECT_EQ(second->get_text(), "x");
    typeKey(9, 9);  // the last field: it keeps the focus and the button is not pressed
    EXPECT_TRUE(second->get_focused());
    EXPECT_EQ(second->get_text(), "x");
    EXPECT_EQ(activations, 0);
    EXPECT_EQ(entered, 0);
}

TEST_F(TextFieldTest, SuggestionsMatchTheTypedStartIgnoringCase) {
    auto values = [](std::initializer_list<const char*> texts) {
        Dynamic a = Dynamic::array();
        for (const char* t : texts) a.push(Dynamic::object({{"text", t}}));
        return a;
    };
    struct Case {
        const char* name;
        Dynamic values;
        int max;
        std::string typed;
        std::vector<std::string> rows;
    };
    // The last row types "ap" against "Apple" then "ap": the first is a match by its start, but
    // the second equals the typed text, so the whole list is dropped.
    const Case cases[] = {
        {"two matches keep their case", values({"Apple", "apricot", "Banana"}), 3, "ap", {"Apple", "apricot"}},
        {"an exact match hides the list", values({"Apple", "apricot", "Banana"}), 3, "APPLE", {}},
        {"nothing typed", values({"Apple", "apricot", "Banana"}), 3, "", {}},
        {"at most maxSuggestions", values({"Apple", "apricot", "Banana"}), 1, "ap", {"Apple"}},
        {"an exact match later stops the scan", values({"Apple", "ap"}), 3, "ap", {}},
    };
    for (const Case& c : cases) {
        Ref<TextField> f = field();
        f->suggestionValues = c.values;
        f->maxSuggestions = c.max;
        focusByTap(*f);
        // The key code is the upper-case letter and the character keeps its case, so "ap" sends 65
        // with 'a', then 80 with 'p'. The cast matters because toupper is undefined for negative
        // values.
        for (char ch : c.typed) typeKey(std::toupper(static_cast<unsigned char>(ch)), ch);
        stepper->frame();
        EXPECT_EQ(rows(*f), c.rows) << c.name;
        if (!c.rows.empty()) {
            // The list sits 30 in from the field's left with its bottom 10 above the field.
            EXPECT_EQ(f->_suggestionsList->get_position().x, 30) << c.name;
            EXPECT_NEAR(f->_suggestionsList->get_position().y + f->_suggestionsList->visual->get_height(), -10, 1e-9)
                << c.name;
        }
        f->kill();
        stepper->frame();
    }
}

TEST_F(TextFieldTest, TappingARowReportsItsIndex) {
    // The press on the list takes the key focus from the field; the row still answers because the
    // pointer is over the list, and the list then goes with the focus.
    struct Case {
        const char* name;
        double rowsDown;  // local y on the list, in rows from the first row's top
        // Added to the rows part. The rows begin 12.5 below the list's top, so 1.5 rows plus 12.5
        // is the middle of the second row, and 2 rows plus 18.5 lies 6 units into the bottom
        // padding.
        double pixelsDown;
        std::vector<int> picked;
    };
    // The reported index counts in suggestionValues, not in the visible rows: "Banana" is 0 and
    // does not match, so the first row gives 1 and the second 2.
    const Case cases[] = {
        {"second row", 1.5, 12.5, {2}},
        {"first row", 0.5, 12.5, {1}},
        {"top padding", 0, 5, {}},
        {"bottom 12.5 units", 2, 12.5 + 6, {}},
    };
    for (const Case& c : cases) {
        Ref<TextField> f = field();
        Dynamic values = Dynamic::array();
        for (const char* t : {"Banana", "Apple", "apricot"}) values.push(Dynamic::object({{"text", t}}));
        f->suggestionValues = values;
        std::vector<int> picked;
        f->onSuggestionActivated = [&](int i) { picked.push_back(i); };
        focusByTap(*f);
        type("ap");
        // This must stop the test on failure, since the next lines index two row visuals and use
        // the list.
        ASSERT_EQ(rows(*f), (std::vector<std::string>{"Apple", "apricot"})) << c.name;
        // The row pitch is measured from the laid-out rows, so the tap points hold whatever line
        // height the font gives.
        const double step = f->_suggestionsListTextVisuals[1]->_transform->get_position().y -
                            f->_suggestionsListTextVisuals[0]->_transform->get_position().y;
        EXPECT_NEAR(f->_suggestionsList->visual->get_height(), 2 * step + 25, 1e-9) << c.name;
        auto [x, y] = listPoint(*f, c.pixelsDown + step * c.rowsDown);
        tap(x, y);
        EXPECT_FALSE(f->get_focused()) << c.name;
        EXPECT_EQ(picked, c.picked) << c.name;
        EXPECT_EQ(f->_suggestionsList->parent, nullptr) << c.name;
        f->kill();
        stepper->frame();
    }
}

TEST_F(TextFieldTest, LosingFocusAwayFromTheListRemovesItOnTheNextFrame) {
    Ref<TextField> f = field();
    f->suggestionValues = Dynamic::array({Dynamic::object({{"text", "Apple"}})});
    focusByTap(*f);
    type("a");
    // Checked first so that the missing parent below means the list was removed, not that it never
    // appeared.
    ASSERT_EQ(rows(*f), std::vector<std::string>{"Apple"});
    // The point is clear of both the field, which spans x 100 to 500, and the list above it.
    tap(700, 580);
    EXPECT_FALSE(f->get_focused());
    EXPECT_EQ(f->_suggestionsList->parent, nullptr);
}

}  // namespace
