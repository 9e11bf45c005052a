// The editable text field in a running world, typed at through the stage's key events.
#include "BitmapFontFixture.h"

#include "kqtest/RunningWorld.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/Regex.h"
#include "qorkit/runtime/ResetHooks.h"
#include "qorkit/sys/flash/Bitmap.h"
#include "qorkit/text/QORBitmapFont.h"
#include "qorkit/ui/QORTextField.h"
#include "qorkit/ui/QORUIEventListener.h"
#include "qorkit/ui/QORUIKeyEvent.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qorkit;
using namespace qorkit::ui;

namespace {

// A typical test makes a field, gives it the focus with press() or focus(), sends keys with
// type(), then compares get_text(), the stored text, with shown(), the drawn text. The two differ
// under a mask or a placeholder.
class TextField : public kqtest::RunningWorld {
protected:
    void SetUp() override {
        RunningWorld::SetUp();
        // The fixture files must be served before the font is made, because fonts/fixture.fnt is
        // read through them.
        fixtures::serveBitmapFont();
        font = make<text::QORBitmapFont>(std::string("fonts/fixture.fnt"));
    }
    void TearDown() override {
        // The world comes down while its assets are still served; the reset after it keeps the
        // fixture files from reaching the next test.
        RunningWorld::TearDown();
        assets::QORAssets::_resetForTests();
        ResetHooks::resetAll();
    }

    // A 200-wide field at (100, 100), added to the world.
    Ref<QORTextField> field() {
        Ref<QORTextField> f = make<QORTextField>(Ref<text::IFont>(font), 20.0, 200);
        f->setPosition(100, 100);
        world->add(f.get());
        return f;
    }
    // Frames run after both the button going down and its release, so the world sees them as
    // separate steps.
    void press(double x, double y) {
        input->mouseMove(x, y);
        input->mouseDown(x, y);
        stepper->frames(2);
        input->mouseUp(x, y);
        stepper->frames(2);
    }
    // Each character typed as a key press with its character code; '\b' is Backspace.
    void type(const std::u32string& keys) {
        // Letters carry the key code of their capital: 'l' goes in as key 76 with character 108.
        // Characters beyond ASCII go in with key code 0, so only the character code tells them
        // apart.
        for (char32_t c : keys) {
            if (c == '\b') input->keyPress(8, 8);
            else input->keyPress(c < 128 ? int(std::toupper(int(c))) : 0, int(c));
            stepper->frame();
        }
        stepper->frame();
    }
    // Null text reads as "<null>", so a failed comparison tells it from empty text.
    std::string shown(QORTextField& f) { return f.textVisual->text.value_or("<null>"); }

    Ref<text::QORBitmapFont> font;
};

TEST_F(TextField, PressTakesFocusAndKeysTypeThroughTheRules) {
    struct Case {
        const char* name;
        int maxLength;
        std::optional<std::string> hideChar;
        const char* allowed;  // pattern, or null
        std::u32string keys;
        std::string text;
        std::string shown;
    };
    // In the filter case 'l' enters, '.' is refused, 'o' enters and is deleted again, the space is
    // refused and the last 'o' enters, giving "lo". In the last case the first Backspace finds
    // nothing to delete, and the next one removes both bytes of "ö" at once, so one more is enough
    // to clear the "l".
    const Case cases[] = {
        {"plain; no glyph for x", -1, std::nullopt, nullptr, U"lo.x l", "lo. l", "lo. l"},
        {"maximum length", 3, std::nullopt, nullptr, U"lolol", "lol", "lol"},
        {"no maximum", 0, std::nullopt, nullptr, U"lololol", "lololol", "lololol"},
        {"mask", -1, std::string("*"), nullptr, U"lol", "lol", "***"},
        {"mask keeps one character", -1, std::string("..x"), nullptr, U"lo", "lo", ".."},
        {"filter; backspace still works", -1, std::nullopt, "^[lo]$", U"l.o\b o", "lo", "lo"},
        {"backspace on empty and on a multi-byte letter", -1, std::nullopt, nullptr, U"\blö\b\bö", "ö", "ö"},
    };
    for (const Case& c : cases) {
        Ref<QORTextField> f = field();
        f->maxLength = c.maxLength;
        f->set_hideChar(c.hideChar);
        if (c.allowed) f->allowed = std::make_shared<Regex>(c.allowed);
        int focusSignals = 0;
        // Only a signal that hands over this very field is counted, so the check for 1 covers both
        // the number of signals and their argument.
        f->get_onFocus().connect([&](QORTextField* who) { focusSignals += who == f.get(); });
        press(150, 110);
        ASSERT_TRUE(f->get_focused()) << c.name;
        EXPECT_EQ(focusSignals, 1) << c.name;
        EXPECT_EQ(f->_cursor->owner, f.get()) << c.name;
        type(c.keys);
        EXPECT_EQ(f->get_text(), c.text) << c.name;
        EXPECT_EQ(shown(*f), c.shown) << c.name;
        // The next case puts its field at the same spot, so this one has to leave the world first
        // or it could take the next press.
        f->kill();
        stepper->frame();
    }
}

TEST_F(TextField, MaskCanBeTurnedOffAndAFunctionCanFilter) {
    Ref<QORTextField> f = field();
    // The function returns true for keys to keep. It refuses "o", so "lol" is stored as "ll" and
    // masked as two stars.
    f->allowedFunc = [](QORUIKeyEvent& e) { return *e.string != "o"; };
    f->set_hideChar(std::string("*"));
    f->focus();
    type(U"lol");
    EXPECT_EQ(f->get_text(), "ll");
    EXPECT_EQ(shown(*f), "**");
    // The drawn text changes inside the setter; no frame runs before the check.
    f->set_hideChar(std::string());
    EXPECT_EQ(shown(*f), "ll");
    // The caret follows the end of the text: half its (empty) width past "ll" (width 20).
    EXPECT_EQ(f->_cursor->_transform->get_position().x, 20);
    EXPECT_EQ(f->_cursor->_transform->get_position().y, 12);
}

TEST_F(TextField, PlaceholderDimsWhileFocusedAndGivesWayToTyping) {
    Ref<QORTextField> f = field();
    f->set_defaultText(std::string("lo lo"));
    EXPECT_EQ(shown(*f), "lo lo");
    EXPECT_DOUBLE_EQ(f->textVisual->get_alpha(), 0.6);
    // The placeholder is only drawn: the stored text stays empty while it shows.
    EXPECT_EQ(f->get_text(), "");
    f->focus();
    // The dimmer alpha is checked after a frame has run with the focus held.
    stepper->frame();
    EXPECT_DOUBLE_EQ(f->textVisual->get_alpha(), 0.3);
    type(U"l");
    EXPECT_EQ(shown(*f), "l");
    EXPECT_DOUBLE_EQ(f->textVisual->get_alpha(), 1);
    // Deleting the only character brings the placeholder back, though the field still has the
    // focus.
    type(U"\b");
    EXPECT_EQ(shown(*f), "lo lo");
    // A press on empty space takes the focus away and hides the caret.
    press(600, 500);
    EXPECT_FALSE(f->get_focused());
    EXPECT_EQ(f->_cursor->owner, nullptr);
    EXPECT_DOUBLE_EQ(f->textVisual->get_alpha(), 0.6);
}

TEST_F(TextField, AnIconSitsLeftOfTheTextAtTheFieldHeight) {
    Ref<QORTextField> f = make<QORTextField>(Ref<text::IFont>(font), 20.0, 200, 30);
    world->add(f.get());
    f->set_text(std::string("lo"));
    Ref<sys::flash::Bitmap> icon = make<sys::flash::Bitmap>(40, 40, true, 0xFF00FF00);
    f->set_icon(icon);
    ASSERT_TRUE(f->_icon);
    EXPECT_EQ(f->get_icon(), icon);
    EXPECT_EQ(f->_icon->index, QORTextField::ICON_INDEX);
    // The 40-pixel square comes out 20 high, which equals the text size; the height passed to the
    // field is 30.
    EXPECT_EQ(f->_icon->get_height(), 20);
    EXPECT_EQ(f->_icon->owner, f.get());
    // Text and caret have to shift by the same 30 units, or the caret would stand away from the
    // letters it follows.
    EXPECT_EQ(f->textVisual->_transform->get_position().x, 30);
    EXPECT_EQ(f->_cursorXOffset, 30);
}

// This field is never added to a world, so focus() has no effect, while its shape and its text
// work as usual.
TEST_F(TextField, OutsideAWorldFocusDoesNothing) {
    Ref<QORTextField> f = make<QORTextField>(Ref<text::IFont>(font), 20.0, 200, 30);
    f->focus();
    EXPECT_FALSE(f->get_focused());
    ASSERT_TRUE(f->shape);
    EXPECT_EQ(cast<geom::QORRect>(f->shape)->height, 30);
    // A height of 0 falls back to one line of text: 24 at size 20, the fixture font's design size.
    f->set_textHeight(0);
    EXPECT_EQ(cast<geom::QORRect>(f->shape)->height, 24);
    f->set_text(std::string("lol"));
    EXPECT_EQ(f->get_text(), "lol");
}

}  // namespace
