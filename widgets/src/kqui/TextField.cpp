// Background, password toggle, Enter chaining and suggestions of the front-end text field.
#include "kqui/TextField.h"

#include "kqcore/Content.h"
#include "kqui/Button.h"
#include "kqui/Style.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/input/QORKey.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Clock.h"
#include "qorkit/runtime/UnicodeCase.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/text/QORBitmapFont.h"
#include "qorkit/text/QORTextVisual.h"
#include "qorkit/ui/QORUIEventListener.h"
#include "qorkit/ui/QORUIEventNotifier.h"
#include "qorkit/ui/QORUIKeyEvent.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kqui {

using qorkit::Dynamic;
using qorkit::make;
using qorkit::Ref;
using qorkit::RefCounted;
using qorkit::display::QORVisual;
using qorkit::sys::flash::Draw;
using qorkit::ui::QORUIEvent;

// Extends the base text field with a rounded background, a toggle that masks a password, a chain
// to a next field or button, and a list of suggestions above the field. keyDown lets the base
// class edit the text first and refreshes the suggestions if the text changed. updateSuggestions
// fills, resizes, shows or removes the list, while update takes it away after focus is lost. The
// list, its highlight and its listener are created together on the first match. Text visuals and
// entry numbers share the row index, through which a tap is reported as an index into
// suggestionValues.
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<TextField>("kqui.TextField", "qorkit.ui.QORTextField")
                          .argsFactory([](const std::vector<Dynamic>& a) {
                              return Ref<RefCounted>(make<TextField>(int(qorkit::ClassRegistry::numberArg(a, 0)),
                                                                     int(qorkit::ClassRegistry::numberArg(a, 1)),
                                                                     a.size() > 2 ? a[2] : Dynamic()));
                          }));

TextField::TextField() = default;
TextField::~TextField() = default;

void TextField::init(int width, int height, const Dynamic& style) {
    maxSuggestions = 3;
    suggestionsListRelativeZ = 1000;
    const double textSize = Style::number(style, "textSize", 30);
    _textColor = Style::color(style, "textColor", 0xFF404040);
    Ref<qorkit::text::IFont> font = Style::font(style);
    if (!font) font = kqcore::Content::primaryFont();
    // A height below the text size is replaced: text size 30 with height 20 gives 40.
    if (height < textSize) height = int(std::trunc(textSize)) + 10;
    qorkit::ui::QORTextField::init(font, textSize, width, height, int(_textColor));

    auto cursor = make<Draw>(_textColor);
    cursor->rectangle(0, 0, 3, textSize);
    set_cursor(cursor);

    auto bg = make<Draw>(0xFFFFFFFF);
    bg->rectangle(0, 0, width, height, height * 0.5);
    _bg = Ref<QORVisual>(addVisual(bg));
    _bg->setAnchor(0, 0);
    shape = make<qorkit::geom::QORRect>(0, _bgY, width, height);
    // Centres one line of text vertically: a line height of 36 in a field 60 high starts at 12.
    setTextOffset(10, (height - get_lineHeight()) * 0.5);
}

const Ref<RefCounted>& TextField::set_icon(const Ref<RefCounted>& icon) {
    qorkit::ui::QORTextField::set_icon(icon);
    layoutIcon(5, 0);
    return icon;
}

bool TextField::set_editable(bool value) {
    _bg->setColorInt24((value ? BG_COLOR_ENABLED : BG_COLOR_DISBLED) & 0xFFFFFF, 1);
    // _textColor keeps the style's colour, so it can come back after the disabled colour has been
    // in use.
    set_textColor(int(value ? _textColor : TXT_COLOR_DISABLED));
    set_interactionEnabled(value);
    return value;
}

void TextField::focus() {
    if (get_editable()) qorkit::ui::QORTextField::focus();
}

void TextField::gotFocus() {
    qorkit::ui::QORTextField::gotFocus();
    // Runs after the base call because updateSuggestions reads get_focused and closes the list of
    // a field without focus.
    updateSuggestions();
}

// The list goes in update(), so a tap on it still lands after the field lost focus.
void TextField::lostFocus() { qorkit::ui::QORTextField::lostFocus(); }

// There is no separate password flag: the field counts as a password field while the toggle button
// is its child.
bool TextField::get_password() const { return _showHideBtn && _showHideBtn->parent == this; }

bool TextField::set_password(bool value) {
    if (!value) {
        if (_showHideBtn && _showHideBtn->parent == this) remove(_showHideBtn.get());
        return value;
    }
    if (!_showHideIcons)
        _showHideIcons = std::vector<Ref<RefCounted>>{qorkit::assets::QORAssets::getGraphic(std::string(ICON_HIDDEN), "vuz"),
                                                      qorkit::assets::QORAssets::getGraphic(std::string(ICON_SHOWN), "vuz")};
    // The button is made and connected once and kept after removal. Switching password mode off
    // and on therefore does not connect the handler twice, and the user's last choice of masking
    // stays.
    const bool made = !_showHideBtn;
    if (made) {
        _showHideBtn = make<Button>();
        _showHideBtn->set_zIndex(1);
        _showHideBtn->addVisual((*_showHideIcons)[0]);
        _links.add(_showHideBtn->get_onActivate().connect([this](QORUIEvent* e) { showHideActivated(e); }));
        _showHideBtn->set_state(0);
    }
    const double toggleWidth = _showHideBtn->visual ? _showHideBtn->visual->get_width() : 0;
    // Leaves 10 between the toggle and the right edge: a toggle 40 wide in a field 300 wide has
    // its centre at 270.
    _showHideBtn->setPosition(_bg->get_width() - toggleWidth * 0.5 - 10, _bg->get_height() * 0.5);
    if (_showHideBtn->parent != this) addObject(_showHideBtn.get());
    // A password is masked until the user asks to see it.
    if (made) set_passwordHidden(true);
    return value;
}

bool TextField::get_passwordHidden() const { return _showHideBtn && _showHideBtn->state == 1; }

bool TextField::set_passwordHidden(bool value) {
    if (!_showHideBtn) return value;
    _showHideBtn->set_state(value ? 1 : 0);
    _applyShowHideState();
    return value;
}

void TextField::showHideActivated(QORUIEvent*) {
    _showHideBtn->set_state(_showHideBtn->state == 0 ? 1 : 0);
    _applyShowHideState();
}

void TextField::_applyShowHideState() {
    // State 1 means masked, with the second icon and an asterisk for the characters; state 0 shows
    // the text. The button must exist when this is called.
    const int s = _showHideBtn->state;
    if (_showHideBtn->visual && _showHideIcons) _showHideBtn->visual->setAsset((*_showHideIcons)[s == 1 ? 1 : 0]);
    set_hideChar(s == 1 ? std::optional<std::string>("*") : std::nullopt);
}

void TextField::keyDown(qorkit::ui::QORUIKeyEvent& event) {
    // Keeps the field alive to the end of the method, as a callback such as onEnter could release
    // the last other reference to it.
    Ref<TextField> keep(this);
    const std::optional<std::string> before = get_text();
    qorkit::ui::QORTextField::keyDown(event);
    if (!suggestionValues.isNullOrUndefined() && get_text() != before) updateSuggestions();
    qorkit::ui::QORUIEventNotifier* notifier = _listener->notifier.get();
    // Tab on a computer keyboard only moves on to the next field; it presses nothing.
    if (event.code == qorkit::input::QORKey::Tab) {
        // The link is weak and locks to null when it is unset or the field is gone; Tab then
        // leaves the focus where it is.
        Ref<TextField> next = nextField.lock();
        if (!notifier || !next) return;
        notifier->setKeyFocus(nullptr);
        notifier->setKeyFocus(&next->get_listener());
        return;
    }
    if (event.code != qorkit::input::QORKey::Enter) return;
    // Runs even without a notifier. The focus is cleared afterwards in any case where there is a
    // notifier, so Enter ends typing here even with nothing to go on to; the button is tried when
    // there is no next field.
    if (onEnter) onEnter(this);
    if (!notifier) return;
    notifier->setKeyFocus(nullptr);
    if (Ref<TextField> next = nextField.lock())
        notifier->setKeyFocus(&next->get_listener());
    else if (Ref<Button> button = nextButton.lock())
        button->activate();
}

void TextField::update(double dt) {
    qorkit::ui::QORTextField::update(dt);
    if (get_focused()) {
        const double s = qorkit::Clock::current().timerStamp();
        _cursor->set_shareOwnerTransform(false);
        // Swings between 0.2 and 1, one cycle per unit of the time stamp: s of 0 gives 0.6, 0.25
        // gives 1 and 0.75 gives 0.2.
        _cursor->set_alpha(std::clamp(0.2 + 0.8 * (std::sin(2 * std::numbers::pi * s) + 1) / 2, 0.0, 1.0));
    } else if (_suggestionsList && _suggestionsList->parent == this && !_suggestionsListListener->get_inputIsOver()) {
        remove(_suggestionsList.get());
    }
}

double TextField::_rowHeight() const {
    const Ref<qorkit::text::IFont>& font = get_font();
    // The line height is cut to a whole number before scaling: 36.7 at font size 32 and text size
    // 16 gives 36 * 0.5 = 18.
    return font ? int(font->get_lineHeight()) * (get_textSize() / font->get_size()) : 0;
}

void TextField::_makeSuggestionsList() {
    // With the x of 30 set in updateSuggestions, taking off 60 leaves a margin of 30 on both
    // sides.
    const double width = _bg->get_width() - 60;
    auto back = make<Draw>(0xFFFFFFFF);
    // The height of 100 is a starting value; updateSuggestions draws a new background once it
    // knows the row count.
    back->rectangle(0, 0, width, 100);
    _suggestionsList = make<qorkit::QORObject>(Ref<RefCounted>(back));
    _suggestionsList->visual->setAnchor(0, 0);
    _suggestionsList->set_zIndex(suggestionsListRelativeZ);
    auto highlight = make<Draw>(0xFFDDDDDD);
    highlight->rectangle(0, 0, width, _rowStep());
    _suggestionsListBgVis = Ref<QORVisual>(_suggestionsList->addVisual(highlight));
    _suggestionsListBgVis->setAnchorDefault();
    _suggestionsListBgVis->setScale(0, 0);
    _suggestionsListListener = make<qorkit::ui::QORUIEventListener>();
    _links.add(_suggestionsListListener->onInputDown.connect([this](QORUIEvent* e) { suggestionsListInputDown(e); }));
    _links.add(_suggestionsListListener->onInputUp.connect([this](QORUIEvent* e) { suggestionsListInputUp(e); }));
    _links.add(_suggestionsListListener->onInputUpOutside.connect(
        [this](QORUIEvent* e) { suggestionsListInputUpOutside(e); }));
    _links.add(_suggestionsListListener->onInputMove.connect([this](QORUIEvent* e) { suggestionsListInputMove(e); }));
    _suggestionsList->add(_suggestionsListListener.get());
}

void TextField::updateSuggestions() {
    if (suggestionValues.isNullOrUndefined()) return;
    const std::string typed = qorkit::UnicodeCase::toLowerCase(get_text().value_or(""));
    const double rowHeight = _rowHeight(), step = _rowStep();
    const bool focused = get_focused();
    std::size_t n = 0;
    for (std::size_t j = 0; j < suggestionValues.size(); ++j) {
        const Dynamic entry = suggestionValues.get(j);
        const std::string text = entry.get("text").toString();
        const std::string value = qorkit::UnicodeCase::toLowerCase(text);
        // A field without focus, or text that already equals a suggestion reached here, drops the
        // rows found so far, and n of 0 closes the list below. Both sides are in lower case, so
        // case does not matter.
        if (!focused || value == typed) {
            n = 0;
            break;
        }
        if (typed.empty() || !value.starts_with(typed)) continue;
        if (!_suggestionsList) _makeSuggestionsList();
        // Rows are made on demand and reused later. The entry list grows in the same step, so one
        // index serves both.
        if (n == _suggestionsListTextVisuals.size()) {
            auto row = make<qorkit::text::QORTextVisual>();
            row->set_anchor(0);
            row->set_font(get_font());
            row->set_textSize(get_textSize());
            row->set_textColor(get_textColor());
            _suggestionsList->add(row.get());
            _suggestionsListTextVisuals.push_back(row);
            _suggestionsListEntries.push_back(0);
        }
        qorkit::text::QORTextVisual& row = *_suggestionsListTextVisuals[n];
        row.set_text(text);
        // Maps the row back to its suggestion: typing "an" against Bear, Ant, Anaconda fills rows
        // 0 and 1 with entries 1 and 2.
        _suggestionsListEntries[n] = int(j);
        const double rowY = SUGGEST_LIST_PADDING_Y + double(n) * step;
        row.setPosition(_icon ? _icon->get_width() : 0, rowY);
        if (Style::has(entry, "icon")) {
            // Earlier rows may have had no icon, so empty visuals fill the gap and keep the icon
            // index equal to the row index.
            while (_suggestionsListIconVisuals.size() <= n)
                _suggestionsListIconVisuals.push_back(Ref<QORVisual>(_suggestionsList->addVisual(Ref<RefCounted>())));
            QORVisual& icon = *_suggestionsListIconVisuals[n];
            icon.setAsset(entry.get("icon").asRef());
            icon.setSize(9999999, rowHeight, true);
            icon.setPosition(_suggestionsList->visual->get_width() - icon.get_width(), rowY + icon.get_height() * 0.5);
        }
        if (int(++n) >= maxSuggestions) break;
    }
    // Leftover rows are emptied and kept for reuse; suggestionsListInputUp ignores a row whose
    // text is empty.
    for (std::size_t i = n; i < _suggestionsListTextVisuals.size(); ++i) {
        _suggestionsListTextVisuals[i]->set_text(std::string());
        if (i < _suggestionsListIconVisuals.size()) _suggestionsListIconVisuals[i]->setAsset(Ref<RefCounted>());
    }
    if (n == 0) {
        if (_suggestionsList && _suggestionsList->parent == this) remove(_suggestionsList.get());
        return;
    }
    if (!_suggestionsList->parent) addObject(_suggestionsList.get());
    QORVisual& back = *_suggestionsList->visual;
    const double height = step * double(n) + SUGGEST_LIST_PADDING_Y;
    if (back.get_height() != height) {
        auto d = make<Draw>(0xFFFFFFFF);
        d->rectangle(0, 0, back.get_width(), height, 10);
        back.setAsset(d);
    }
    _suggestionsList->setPosition(30, _bgY - back.get_height() - 10);
}

int TextField::getSuggestionIndexUnderPoint(const qorkit::geom::QORVector2D& point) {
    if (!_suggestionsList || !_suggestionsList->hitTest(point)) return -1;
    qorkit::geom::QORVector2D local;
    _suggestionsList->convertWorldToLocal(point, local);
    // The row bands begin half the padding down. With a step of 40 and two rows, y 79 gives row 1,
    // y 80 is past the rows and gives -1, and a point in the top padding, such as y -3, floors to
    // -1 too.
    const double y = local.y - SUGGEST_LIST_PADDING_Y * 0.5;
    if (y >= _suggestionsList->visual->get_height() - SUGGEST_LIST_PADDING_Y) return -1;
    return int(std::floor(y / _rowStep()));
}

int TextField::updateSuggestionHighlightForInputPos(const qorkit::geom::QORVector2D& point) {
    const int i = getSuggestionIndexUnderPoint(point);
    if (i == -1) {
        _suggestionsListBgVis->setScale(0, 0);
    } else {
        _suggestionsListBgVis->setScale(1, 1);
        // Uses the same half padding as getSuggestionIndexUnderPoint, so the highlight covers the
        // band that answers to the pointer.
        _suggestionsListBgVis->setPosition(0, _rowStep() * i + SUGGEST_LIST_PADDING_Y * 0.5);
    }
    return i;
}

void TextField::suggestionsListInputDown(QORUIEvent* e) { updateSuggestionHighlightForInputPos(*e->position); }
void TextField::suggestionsListInputMove(QORUIEvent* e) { updateSuggestionHighlightForInputPos(*e->position); }
void TextField::suggestionsListInputUpOutside(QORUIEvent* e) { updateSuggestionHighlightForInputPos(*e->position); }

void TextField::suggestionsListInputUp(QORUIEvent* e) {
    // Copied so that the last call below does not depend on the event after the callback has run.
    const qorkit::geom::QORVector2D at = *e->position;
    const int i = updateSuggestionHighlightForInputPos(at);
    if (i >= 0 && std::size_t(i) < _suggestionsListTextVisuals.size() &&
        !_suggestionsListTextVisuals[std::size_t(i)]->text.value_or("").empty() && onSuggestionActivated)
        onSuggestionActivated(_suggestionsListEntries[std::size_t(i)]);
    // If the callback put the chosen text into the field, the text now equals a suggestion and the
    // list can close here.
    updateSuggestions();
    updateSuggestionHighlightForInputPos(at);
}

}  // namespace kqui
