// Typing, masking, caret, icon and key focus of the text input.
#include "qorkit/ui/QORTextField.h"

#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/runtime/Regex.h"
#include "qorkit/runtime/Utf8.h"
#include "qorkit/support/Lazy.h"
#include "qorkit/sys/flash/Node.h"
#include "qorkit/text/IGlyph.h"
#include "qorkit/text/QORTextUtils.h"
#include "qorkit/ui/QORUIEventListener.h"
#include "qorkit/ui/QORUIEventNotifier.h"
#include "qorkit/ui/QORUIKeyEvent.h"

namespace qorkit::ui {

// Keeps the typed string in _realText and shows it, its mask or the placeholder through the
// inherited text visual. Keys and focus changes arrive through the listener's signals; edits go
// through set_text, which rebuilds the shown string and then lays out text and caret. init must
// run before calls that use the listener, the offset or the caret, since it creates them.
QORTextField::QORTextField() = default;

// The callbacks capture this, so they are cut here even if dispose was not called; after dispose
// the list is already empty.
QORTextField::~QORTextField() { _disconnect(); }

void QORTextField::init(const Ref<text::IFont>& font, double textSize, int textWidth, int textHeight_, int textColor,
                        int textAlign) {
    _listener = make<QORUIEventListener>();
    _textOffset = make<geom::QORVector2D>();
    text::QORText::init(std::string(), font, textSize, textWidth, textColor, textAlign);
    // The listener belongs to this field, which cuts these connections before it goes.
    _connections.push_back(_listener->onKeyFocus.connect([this] { gotFocus(); }));
    _connections.push_back(_listener->onLostKeyFocus.connect([this] { lostFocus(); }));
    _connections.push_back(_listener->onKeyDown.connect([this](QORUIKeyEvent* e) {
        if (e) keyDown(*e);
    }));
    textVisual->set_zIndex(1);
    add(_listener.get());
    _cursor = make<display::QORVisual>();
    textHeight = textHeight_;
    updateSize();
}

void QORTextField::_disconnect() {
    for (core::QORSignalConnection& c : _connections) c.dispose();
    _connections.clear();
}

void QORTextField::dispose() {
    _disconnect();
    text::QORText::dispose();
}

const Ref<text::IFont>& QORTextField::set_font(const Ref<text::IFont>& f) {
    const Ref<text::IFont>& stored = text::QORText::set_font(f);
    updateSize();
    return stored;
}

// Cuts the input to maxLength characters before storing it: a limit of 5 turns "abcdefg" into
// "abcde", and zero or less means no limit. The mask changes only the shown string; the stored and
// returned text stays readable.
std::optional<std::string> QORTextField::set_text(const std::optional<std::string>& value) {
    std::string typed = value.value_or("");
    if (maxLength > 0 && Utf8::length(typed) > static_cast<std::size_t>(maxLength)) {
        typed = Utf8::substr(typed, 0, maxLength);
    }
    _realText = std::move(typed);
    std::string shown;
    if (hideChar) {
        for (std::size_t i = Utf8::length(_realText); i > 0; --i) shown += *hideChar;
    } else {
        shown = _realText;
    }
    text::QORText::set_text(shown);
    updateElements();
    return _realText;
}

const std::optional<std::string>& QORTextField::set_hideChar(const std::optional<std::string>& value) {
    if (!value || value->empty()) hideChar.reset();
    else hideChar = Utf8::charAt(*value, 0);
    // Setting the same text again rebuilds the shown string with the new mask, or without one.
    set_text(_realText);
    return hideChar;
}

const std::optional<std::string>& QORTextField::set_defaultText(const std::optional<std::string>& value) {
    defaultText = value;
    updateElements();
    return defaultText;
}

double QORTextField::set_textHeight(double value) {
    textHeight = value;
    updateSize();
    return textHeight;
}

void QORTextField::setTextOffset(double x, double y) {
    _textOffset->x = x;
    _textOffset->y = y;
    updateElements();
}

geom::QORVector2D& QORTextField::set_textOffset(const geom::QORVector2D& v) {
    setTextOffset(v.x, v.y);
    return *_textOffset;
}

const Ref<RefCounted>& QORTextField::get_cursor() const { return _cursor->asset; }

const Ref<RefCounted>& QORTextField::set_cursor(const Ref<RefCounted>& asset) {
    _cursor->setAsset(asset);
    _cursorXOffset = _cursor->get_width() / 2;
    updateCursorPosition();
    return _cursor->asset;
}

Ref<RefCounted> QORTextField::get_icon() const { return _icon ? _icon->asset : nullptr; }

const Ref<RefCounted>& QORTextField::set_icon(const Ref<RefCounted>& asset) {
    if (!_icon) {
        _icon = make<display::QORVisual>();
        _icon->index = ICON_INDEX;
    }
    _icon->setAsset(asset);
    _icon->setSize(999999999, textHeight - 10, true);
    _icon->setPosition(_icon->get_width() / 2, get_lineHeight() / 2 + _textOffset->y);
    add(_icon.get());
    updateElements();
    return _icon->asset;
}

// x and y shift the icon from its default place; a later call replaces the shift instead of adding
// to it.
void QORTextField::layoutIcon(double x, double y) {
    if (!_icon) return;
    _icon->setPosition(_icon->get_width() / 2 + x, get_lineHeight() / 2 + _textOffset->y + y);
}

core::QORSignal1<QORTextField*>& QORTextField::get_onFocus() { return support::lazy(onFocus); }

bool QORTextField::get_interactionEnabled() const { return _listener->interactionEnabled; }

bool QORTextField::set_interactionEnabled(bool value) { return _listener->set_interactionEnabled(value); }

// Does nothing until the listener is in a world, which is when it gets its notifier.
void QORTextField::focus() {
    if (QORUIEventNotifier* n = _listener->notifier.get()) n->setKeyFocus(_listener.get());
}

void QORTextField::unfocus() {
    // Clears focus only while this field holds it, so another listener's focus is left alone.
    // get_focused also guarantees that the notifier is not null here.
    if (get_focused()) _listener->notifier.get()->setKeyFocus(nullptr);
}

bool QORTextField::get_focused() const {
    QORUIEventNotifier* n = _listener->notifier.get();
    return n && n->keyFocus.get() == _listener.get();
}

// The notifier has stored the new focus before this runs, so updateElements finds the field
// focused and adds the caret before the onFocus receivers are told.
void QORTextField::gotFocus() {
    updateElements();
    get_onFocus().emit(this);
}

void QORTextField::lostFocus() { updateElements(); }

void QORTextField::keyDown(QORUIKeyEvent& event) {
    // A key whose string passes both filters counts as typing and returns early; one without a
    // string, or refused by a filter, goes on to the backspace check.
    if (event.string && (!allowed || allowed->match(*event.string)) && (!allowedFunc || allowedFunc(event))) {
        const Ref<text::IFont>& font = get_font();
        if (font && !event.string->empty()) {
            std::size_t pos = 0;
            // Only the first character is tested for a glyph, then the whole string is appended.
            if (font->getGlyph(static_cast<int>(Utf8::decode(*event.string, pos)))) set_text(_realText + *event.string);
        }
        updateCursorPosition();
        return;
    }
    if (event.code == KEY_BACKSPACE && !_realText.empty()) {
        // Counts characters, not bytes, so a multi-byte character is removed whole.
        set_text(Utf8::substr(_realText, 0, static_cast<long>(Utf8::length(_realText)) - 1));
    }
    updateCursorPosition();
}

void QORTextField::updateSize() {
    const Ref<text::IFont>& font = get_font();
    if (!font || get_textWidth() <= 0) return;
    // A textHeight below 1 means the height of one text line: size 20 in a font of size 40 with
    // line height 48 gives 20 / 40 * 48 = 24.
    const double h = textHeight >= 1 ? textHeight : get_textSize() / font->get_size() * font->get_lineHeight();
    shape = make<geom::QORRect>(0, 0, get_textWidth(), h);
}

void QORTextField::updateElements() {
    const bool isFocused = get_focused();
    // The owner test lets this run repeatedly: the caret is attached once, and removed only while
    // this field owns it.
    if (isFocused && _cursor->owner != this) add(_cursor.get());
    else if (!isFocused && _cursor->owner == this) remove(_cursor.get());
    const double iconShare = _icon ? _icon->get_width() + 10 : 0;
    // An icon 20 wide takes a share of 30, so a caret 4 wide gets an offset of 2 + 30 = 32.
    _cursorXOffset = _cursor->get_width() / 2 + iconShare;
    textVisual->setPosition(iconShare + _textOffset->x, _textOffset->y);
    if (!_realText.empty()) {
        textVisual->set_alpha(1);
    } else {
        // Written straight to the visual, so the placeholder never enters _realText and get_text
        // still returns an empty string.
        textVisual->set_text(defaultText);
        textVisual->set_alpha(isFocused ? 0.3 : 0.6);
    }
    updateCursorPosition();
}

// The caret goes to the end of the last laid-out line, measured from the displayed string, so with
// a mask it follows the mask characters. When the text is empty the line metrics are ignored,
// since they would describe the placeholder.
void QORTextField::updateCursorPosition() {
    double a = 0, b = 0;
    const Ref<text::IFont>& font = get_font();
    const text::QORTextUtils::Lines& lines = textVisual->lineMetrics;
    if (!_realText.empty() && !lines.empty() && font) {
        const text::QORTextLineMetrics& last = *lines.back();
        a = text::QORTextUtils::getWidthForString(last.string, *font, get_textSize()) + last.x;
        b = last.y;
    }
    const double lineHeight = font ? get_textSize() / font->get_size() * font->get_lineHeight() : 0;
    _cursor->setPosition(a + _cursorXOffset + _textOffset->x, lineHeight * 0.5 + b + _textOffset->y);
}

}  // namespace qorkit::ui
