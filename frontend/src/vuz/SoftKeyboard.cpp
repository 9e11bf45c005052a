/*
 * Turns a table of strings into key records, places them inside the panel and reports a press when
 * the pointer is released. Layout data flows from getKeyDataForLayout, which resolves characters,
 * icons and codes, to layoutKeys, which sizes, positions and shows the result as _keyData. A press
 * runs from inputDown, which stores the key's index, through update, which times it and drives the
 * pop-up, to inputEnded, which picks the character and emits onKeyPress. These steps share
 * _pressedKeyIndex and the pop-up's state, so each press has to finish in inputEnded. init must
 * run first, and setSize must supply an area before keys appear.
 */
#include "vuz/SoftKeyboard.h"

#include "kqcore/Audio.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/runtime/Utf8.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/text/QORBitmapFont.h"
#include "qorkit/text/QORTextUtils.h"
#include "qorkit/ui/QORUIEvent.h"
#include "qorkit/ui/QORUIEventListener.h"

#include <algorithm>

using namespace qorkit;
using assets::QORAssets;
using display::QORVisual;
using geom::QORRect;
using sys::flash::Draw;

namespace vuz {

namespace {

constexpr uint32_t KEYBOARD_COLOUR = 0x5EA6C8;
constexpr uint32_t KEY_COLOUR = 0xFFFFFF;
constexpr double GLYPH_SIZE = 50;
// Gap between keys as a share of the key size: of its width between neighbours, of its height
// between rows.
constexpr double GAP = 0.25;
constexpr double LONG_PRESS = 1.0;

struct ControlKey {
    const char* name;
    int keyCode;
    // Width in units of an ordinary key, so SPACE takes up seven of them.
    double keySize;
    const char* label;  // shown when the key has no icon
};

// SHIFT, BACK and ENTER show icons; SPACE shows nothing.
const ControlKey CONTROL_KEYS[] = {
    {"SHIFT", 16, 1.5, nullptr}, {"BACK", 8, 1.5, nullptr},
    {"ENTER", 13, 1.5, nullptr}, {"SPACE", 32, 7.0, nullptr},
    {"PUNC", SoftKeyboard::KEYCODE_PUNC, 1.5, "?!*"}, {"ABC", SoftKeyboard::KEYCODE_ABC, 1.5, "ABC"},
};

// One group per string of space-separated characters.
SoftKeyboard::Key key(std::initializer_list<const char*> groups) {
    SoftKeyboard::Key k;
    for (const char* g : groups) {
        SoftKeyboard::Group group;
        std::string s(g);
        size_t start = 0;
        // The last pass sets start to size + 1, which ends the loop. Doubled or trailing spaces
        // yield no empty strings because of the end > start test.
        while (start <= s.size()) {
            size_t end = s.find(' ', start);
            if (end == std::string::npos) end = s.size();
            if (end > start) group.push_back(s.substr(start, end - start));
            start = end + 1;
        }
        k.push_back(group);
    }
    return k;
}

// With one group, lowerStart stays 0, so both cases show the same character and a long press finds
// no variants.
SoftKeyboard::Row singles(std::initializer_list<const char*> chars) {
    SoftKeyboard::Row row;
    for (const char* c : chars) row.push_back(SoftKeyboard::Key{SoftKeyboard::Group{c}});
    return row;
}

Ref<QORVisual> newVisual() { return make<QORVisual>(Ref<RefCounted>()); }

void drawPill(QORVisual& visual, double width, double height, uint32_t colour) {
    Ref<Draw> draw = make<Draw>(colour);
    // A corner radius of half the height makes the short ends round.
    draw->fillColor(colour, 1).rectangle(0, 0, width, height, height / 2);
    visual.setAsset(draw);
}

}  // namespace

// Built on the first call and shared afterwards. It makes no difference on which side of a name
// the bar stands, since it is simply stripped; a key goes left or right by its place before or
// after the row's centred keys.
const SoftKeyboard::Layout& SoftKeyboard::LAYOUT_QWERTY() {
    static const Layout layout = {
        singles({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}),
        {key({"Q", "q"}), key({"W", "w"}), key({"E Ē Ê Ë È É", "e ē ê ë è é"}), key({"R", "r"}), key({"T", "t"}),
         key({"Y", "y"}), key({"U Ū Ü Ù Û Ú", "u ū ü ù û ú"}), key({"I Ì Ï Ī Î Í", "i ì ï ī î í"}),
         key({"O Õ Ō Ø Œ Ò Ö Ô Ó", "o õ ō œ ø ò ö ô ó"}), key({"P", "p"})},
        {key({"A Æ Ã Å Ā À Á Â Ä", "a å æ ã ā â à á ä"}), key({"S ß", "s ß"}), key({"D", "d"}), key({"F", "f"}),
         key({"G", "g"}), key({"H", "h"}), key({"J", "j"}), key({"K", "k"}), key({"L", "l"})},
        {key({"|SHIFT"}), key({"Z", "z"}), key({"X", "x"}), key({"C Ç", "c ç"}), key({"V", "v"}), key({"B", "b"}),
         key({"N Ñ", "n ñ"}), key({"M", "m"}), key({"BACK|"})},
        {key({"|PUNC"}), key({"SPACE"}), key({"ENTER|"})},
    };
    return layout;
}

const SoftKeyboard::Layout& SoftKeyboard::LAYOUT_PUNCTUATION() {
    static const Layout layout = {
        singles({"@", "#", "$", "_", "&", "-", "+", "(", ")", "/"}),
        singles({"£", "*", "\"", "'", ":", ";", "!", "?"}),
        {key({"|ABC"}), key({"."}), key({","}), key({"/"}), key({"{"}), key({"}"}), key({"["}), key({"]"})},
    };
    return layout;
}

// The order matters: the font and the icons must be in place before set_layout, because
// getKeyDataForLayout drops characters the font lacks and copies the icons into the keys.
void SoftKeyboard::init(const Layout& initialLayout, const Ref<text::QORBitmapFont>& initialFont) {
    _tempVec2 = make<geom::QORVector2D>();
    QORObject::init(Ref<RefCounted>());
    font = initialFont;

    _specialCharIcons[8] = {QORAssets::getGraphic("kqcore/assets/ui/images/key-backspace.png")};
    // The map is indexed by key code. Where two icons are given, as for 16, the first shows in
    // upper case and the second in lower case.
    _specialCharIcons[13] = {QORAssets::getGraphic("kqcore/assets/ui/images/key-enter.png")};
    _specialCharIcons[16] = {QORAssets::getGraphic("kqcore/assets/ui/images/key-shift-on.png"),
                             QORAssets::getGraphic("kqcore/assets/ui/images/key-shift-off.png")};

    _popupMenu = make<QORObject>();
    _popupMenu->set_zIndex(10);

    _background = newVisual();
    add(_background.get());

    Ref<ui::QORUIEventListener> listener = make<ui::QORUIEventListener>();
    // Tapping a key must not take key focus from the text field that is to receive the character.
    listener->shouldTakeKeyFocus = false;
    // The listener is owned by this keyboard, so its signals never outlive `this`.
    listener->onInputDown.connect([this](ui::QORUIEvent* e) { inputDown(e); });
    listener->onInputUp.connect([this](ui::QORUIEvent* e) { inputUp(e); });
    // A release outside must end the press too, otherwise _pressedKeyIndex would stay set and
    // update would go on timing it.
    listener->onInputUpOutside.connect([this](ui::QORUIEvent* e) { inputUpOutside(e); });

    // A fixed pool of visuals, refilled for whichever key is held. Entry i stands for the key's
    // variant i + 1, and both vectors share that index.
    for (int i = 0; i < POPUP_ENTRIES; ++i) {
        Ref<QORVisual> back = newVisual();
        _popupMenu->add(back.get());
        _popupKeyVisuals.push_back(back);
        Ref<QORVisual> glyph = newVisual();
        glyph->setColorInt24(KEYBOARD_COLOUR, 1);
        _popupMenu->add(glyph.get());
        _popupCharVisuals.push_back(glyph);
    }

    // While the stored area has no width or height, this just keeps the key array; setSize places
    // the keys later.
    set_layout(initialLayout);
    add(listener.get());
}

double SoftKeyboard::get_width() const { return _background->get_width(); }
double SoftKeyboard::get_height() const { return _background->get_height(); }

const SoftKeyboard::Layout& SoftKeyboard::set_layout(const Layout& value) {
    layout = value;
    // Reuses the area of the last sizing, with no key size given, so the new table gets keys
    // fitted to its own rows.
    layoutKeys(getKeyDataForLayout(layout), std::nullopt, std::nullopt, _layoutDimensions.x, _layoutDimensions.y,
               _layoutDimensions.width, _layoutDimensions.height);
    return layout;
}

// Meshes are made when a key array is built, so arrays that already exist keep their old glyphs.
const Ref<text::QORBitmapFont>& SoftKeyboard::set_font(const Ref<text::QORBitmapFont>& f) {
    font = f;
    return font;
}

void SoftKeyboard::setSize(double width, double height) {
    Ref<Draw> draw = make<Draw>(KEYBOARD_COLOUR);
    draw->fillColor(KEYBOARD_COLOUR, 1).rectangle(0, 0, width, height, 10);
    _background->setAsset(draw);
    _background->setAnchor(0, 0);
    shape = make<QORRect>(0, 0, width, height);
    // Leaves a margin of 20 on each side: a panel of 530 by 280 has a key area of 490 by 240
    // starting at (20, 20).
    layoutKeys(_keyData, std::nullopt, std::nullopt, 20, 20, width - 40, height - 40);
    set_zIndex(depth);
}

Ref<RefCounted> SoftKeyboard::_labelMesh(const std::string& text) {
    if (!font) return {};
    return text::QORTextUtils::textMeshForString(*font, text, GLYPH_SIZE);
}

// Builds fresh key records without showing them; layoutKeys adds their visuals. For a key with
// characters, chars, charCodes and glyphs run in parallel, upper case first, and lowerStart is the
// index of the first lower-case entry.
SoftKeyboard::Keys SoftKeyboard::getKeyDataForLayout(const Layout& table) {
    Keys result = std::make_shared<std::vector<KeyData>>();
    int rowNumber = 0;
    for (const Row& row : table) {
        bool rowHasKeys = false;
        for (const Key& entry : row) {
            KeyData k;
            bool haveCode = false;
            for (const Group& group : entry) {
                // Runs at the start of each group, so the second one records how many glyphs the
                // first gave: 6 for the E key when the font has them all.
                if (!k.glyphs.empty()) k.lowerStart = int(k.glyphs.size());
                for (const std::string& s : group) {
                    // One code point is a character to type; anything longer is looked up as a
                    // control name.
                    if (Utf8::length(s) == 1) {
                        size_t pos = 0;
                        int code = int(Utf8::decode(s, pos));
                        // Skipping before the three pushes keeps the vectors aligned and leaves
                        // out characters that could not be drawn.
                        if (!font || !font->getGlyph(code)) continue;
                        k.glyphs.push_back(_labelMesh(s));
                        k.chars.push_back(s);
                        k.charCodes.push_back(code);
                        // The first usable character sets the key code for the whole key, so Q and
                        // q both report 81 and differ in charCode.
                        if (!haveCode) {
                            k.keyCode = code;
                            haveCode = true;
                        }
                        continue;
                    }
                    std::string name = s;
                    if (name.find('|') != std::string::npos) {
                        name.erase(std::remove(name.begin(), name.end(), '|'), name.end());
                        k.centered = false;
                    }
                    k.keySize = 1.5;
                    const ControlKey* control = nullptr;
                    for (const ControlKey& c : CONTROL_KEYS)
                        if (name == c.name) control = &c;
                    if (!control) continue;
                    k.keySize = control->keySize;
                    k.keyCode = control->keyCode;
                    haveCode = true;
                    // The empty entry marks the key as usable, while no charCode is stored;
                    // inputEnded therefore reports character 0 for control keys.
                    k.chars.push_back("");
                    auto icons = _specialCharIcons.find(control->keyCode);
                    if (icons != _specialCharIcons.end() && !icons->second.empty()) {
                        for (const auto& icon : icons->second) k.glyphs.push_back(icon);
                        // Makes the second icon the lower-case glyph, so the shift key shows its
                        // state through displayGlyphsForCase like any letter.
                        if (icons->second.size() >= 2) k.lowerStart = 1;
                    } else if (control->label) {
                        k.glyphs.push_back(_labelMesh(control->label));
                    }
                }
            }
            // A key with no drawable character and no known control name is left out altogether.
            if (k.chars.empty()) continue;
            k.row = rowNumber;
            k.keyVis = newVisual();
            k.charVis = newVisual();
            k.charVis->setColorInt24(KEYBOARD_COLOUR, 1);
            result->push_back(std::move(k));
            rowHasKeys = true;
        }
        // Rows left without keys take no number, so they leave no blank band in the layout.
        if (rowHasKeys) ++rowNumber;
    }
    return result;
}

// Width of the keys from start up to but not including end, with gaps between them alone: three
// ordinary keys of 40 with a gap of 10 give 140. It reads _keyData, so layoutKeys must store the
// new array before calling it. The end > start test keeps the unsigned subtraction from wrapping
// on an empty run.
double SoftKeyboard::getWidthForKeyRun(size_t start, size_t end, double keyWidth, double gap) const {
    double width = 0;
    for (size_t i = start; i < end; ++i) width += (*_keyData)[i].keySize * keyWidth;
    if (end > start) width += gap * double(end - start - 1);
    return width;
}

// Makes keys the current array and places it in the given area. Without a key size, the largest
// one that fits is worked out; with one, it is kept and the rows are centred vertically, which is
// how switching between letters and punctuation avoids resizing the keys.
void SoftKeyboard::layoutKeys(const Keys& keys, std::optional<double> keyWidthIn, std::optional<double> keyHeightIn,
                              double x, double y, double width, double height) {
    Keys previous = _keyData;
    // The outgoing array may live on in _abcKeys or _puncKeys, so its visuals are only detached
    // here and are added again when it returns.
    if (previous && keys != previous) {
        for (KeyData& k : *previous) {
            remove(k.keyVis.get());
            remove(k.charVis.get());
        }
    }
    // Stored ahead of the early returns, so a layout set before the first sizing is not lost.
    _keyData = keys;
    if (width <= 0 || height <= 0 || !keys) return;
    bool sameArea = _layoutDimensions.x == x && _layoutDimensions.y == y && _layoutDimensions.width == width &&
                    _layoutDimensions.height == height;
    if (keys == previous && sameArea) return;
    _layoutDimensions.set(x, y, width, height);

    // Rows as [start, end) runs of keys with the same row number.
    std::vector<std::pair<size_t, size_t>> rows;
    for (size_t i = 0; i < keys->size(); ++i) {
        if (rows.empty() || (*keys)[i].row != (*keys)[rows.back().first].row) rows.push_back({i, i});
        rows.back().second = i + 1;
    }
    // The widest row decides the key width. In the QWERTY table the digit row needs 10 keys and 9
    // gaps, 12.25 units, against 12 for the SHIFT row; an area 490 wide then gives keys of 40 and
    // gaps of 10.
    double widestUnits = 0;
    for (auto [start, end] : rows) {
        double units = GAP * double(end - start - 1);
        for (size_t i = start; i < end; ++i) units += (*keys)[i].keySize;
        widestUnits = std::max(widestUnits, units);
    }
    double rowCount = double(rows.size());
    double keyWidth = keyWidthIn.value_or(0);
    double keyHeight = keyHeightIn.value_or(0);
    double top = y;
    if (keyWidth == 0 || keyHeight == 0) {
        keyWidth = widestUnits > 0 ? width / widestUnits : 0;
        // Five rows and four gaps make 6 units, so a height of 240 gives keys 40 high.
        keyHeight = height / (rowCount + GAP * (rowCount - 1));
    } else {
        // Three punctuation rows at a key height of 40 take 140 of 240, so they start 50 below y.
        top = y + (height - (rowCount * keyHeight + GAP * keyHeight * (rowCount - 1))) / 2;
    }
    // Pills are drawn again only for another array or key size; a change of area alone just moves
    // them.
    bool redraw = keys != previous || keyWidth != _currentKeyWidth || keyHeight != _currentKeyHeight;
    double gapX = GAP * keyWidth;
    double gapY = GAP * keyHeight;

    for (auto [start, end] : rows) {
        double cursor = x;
        // Each row goes through up to three runs: keys from the left edge, a centred run, and the
        // rest against the right edge. In an area 490 wide from x = 20 with keys of 40, the bottom
        // row puts PUNC at 20, SPACE at 125 and ENTER at 450.
        enum { LEADING, CENTRED, TRAILING } mode = LEADING;
        for (size_t i = start; i < end; ++i) {
            KeyData& k = (*keys)[i];
            double keyW = keyWidth * k.keySize;
            if (redraw) drawPill(*k.keyVis, keyW, keyHeight, KEY_COLOUR);
            if (k.keyVis->owner != this) add(k.keyVis.get());
            if (k.charVis->owner != this) add(k.charVis.get());
            if (mode == LEADING && k.centered) {
                size_t runEnd = i;
                while (runEnd < end && (*keys)[runEnd].centered) ++runEnd;
                cursor = x + (width - getWidthForKeyRun(i, runEnd, keyWidth, gapX)) / 2;
                mode = CENTRED;
            } else if (mode == CENTRED && !k.centered) {
                cursor = (x + width) - getWidthForKeyRun(i, end, keyWidth, gapX);
                mode = TRAILING;
            }
            k.keyVis->setPosition(cursor + keyW / 2, top + keyHeight / 2);
            const QORRect& b = k.keyVis->bounds;
            k.charVis->setPosition(b.x + b.width / 2, b.y + b.height / 2);
            // Half a gap is added on each side so that neighbouring hit areas meet and a tap
            // between two keys still finds one.
            k.hitRect.set(b.x - gapX / 2, b.y - gapY / 2, b.width + gapX, b.height + gapY);
            // Collects the extent of the keys; its right edge is what updatePopupMenuForKey holds
            // the pop-up against.
            if (_keyAreaBounds.width <= 0) _keyAreaBounds.setFrom(b);
            else _keyAreaBounds.union_(b);
            cursor += keyW + gapX;
        }
        top += (1 + GAP) * keyHeight;
    }

    for (int i = 0; i < POPUP_ENTRIES; ++i) {
        if (redraw) drawPill(*_popupKeyVisuals[i], keyWidth, keyHeight, KEY_COLOUR);
        // Entries sit in the pop-up's own coordinates with an eighth of a key between them:
        // centres at 20, 65 and 110 for keys 40 wide.
        double cx = keyWidth / 2 + i * 1.125 * keyWidth;
        _popupKeyVisuals[i]->setPosition(cx, keyHeight / 2);
        _popupCharVisuals[i]->setPosition(cx, keyHeight / 2);
    }
    // Needed after a switch as well, because the array coming back may still show the glyphs of
    // the other case.
    displayGlyphsForCase(keys, _upperCase);
    _currentKeyWidth = keyWidth;
    _currentKeyHeight = keyHeight;
}

void SoftKeyboard::displayGlyphsForCase(const Keys& keys, bool upperCase) {
    if (!keys) return;
    for (KeyData& k : *keys) {
        // Index 0 is the upper-case base character and lowerStart the lower-case one. An index
        // past the end clears the glyph, as for SPACE, which has none.
        size_t at = upperCase ? 0 : size_t(k.lowerStart);
        k.charVis->setAsset(at < k.glyphs.size() ? k.glyphs[at] : Ref<RefCounted>());
    }
}

// Expects a point in the keyboard's own coordinates. Returns -1 when no key is hit; if two hit
// areas contain the point, the earlier key wins.
int SoftKeyboard::getKeyIndexForPosition(const geom::QORVector2D& point) const {
    if (!_keyData) return -1;
    for (size_t i = 0; i < _keyData->size(); ++i)
        if ((*_keyData)[i].hitRect.containsPoint(point)) return int(i);
    return -1;
}

void SoftKeyboard::setKeyHighlighted(QORVisual& visual, bool highlighted) { visual.set_alpha(highlighted ? 0.5 : 1); }

void SoftKeyboard::inputDown(ui::QORUIEvent* event) {
    // A new press can arrive while another key is still marked, so that key gets its full opacity
    // back first. The bounds test covers an array that has changed since.
    if (_pressedKeyIndex >= 0 && _keyData && size_t(_pressedKeyIndex) < _keyData->size())
        (*_keyData)[_pressedKeyIndex].keyVis->set_alpha(1);
    convertWorldToLocal(*event->position, *_tempVec2);
    _pressedKeyIndex = getKeyIndexForPosition(*_tempVec2);
    _pressedKeyTime = 0;
    if (_pressedKeyIndex >= 0) setKeyHighlighted(*(*_keyData)[_pressedKeyIndex].keyVis, true);
}

void SoftKeyboard::update(double dt) {
    QORObject::update(dt);
    if (_pressedKeyIndex < 0) return;
    _pressedKeyTime += dt;
    // Called on each update for as long as the hold lasts: the first call opens the pop-up and
    // later ones follow the pointer across it.
    if (_pressedKeyTime > LONG_PRESS) updatePopupMenuForKey(_pressedKeyIndex);
}

// Needs _keyData to be set. Passing -1 as except leaves no key out.
void SoftKeyboard::_setAllKeysAlpha(double alpha, int except) {
    for (size_t i = 0; i < _keyData->size(); ++i) {
        if (int(i) == except) continue;
        (*_keyData)[i].charVis->set_alpha(alpha);
        (*_keyData)[i].keyVis->set_alpha(alpha);
    }
}

// Opens the pop-up for a held key and tracks the entry under the pointer. The pop-up's state is 0
// when closed, 1 when open and 2 when the held key has nothing to offer; dismissPopupMenu returns
// it to 0.
void SoftKeyboard::updatePopupMenuForKey(int index) {
    if (!_keyData || index < 0 || size_t(index) >= _keyData->size()) return;
    KeyData& held = (*_keyData)[index];
    if (_popupMenu->state == 0) {
        _popupPressedKeyIndex = -1;
        // Counts the characters of the case on show, base character included. E has 12 with
        // lowerStart 6, so n is 6 in either case and five variants are offered.
        int n = _upperCase ? held.lowerStart : int(held.chars.size()) - held.lowerStart;
        if (n < 2) {
            // State 2 stops this check from repeating on each update until the press ends.
            _popupMenu->set_state(2);
            return;
        }
        if (_popupMenu->parent != this) add(_popupMenu.get());
        int offset = _upperCase ? 0 : held.lowerStart;
        for (int i = 0; i < POPUP_ENTRIES; ++i) {
            bool shown = i <= n - 2;
            // An alpha of 0 also marks the entry as unavailable: the pointer search below skips
            // it.
            _popupKeyVisuals[i]->set_alpha(shown ? 1 : 0);
            // The extra 1 passes over the base character, which the held key already shows. For
            // lower-case e the entries take glyphs 7 to 11.
            size_t glyph = size_t(offset + 1 + i);
            _popupCharVisuals[i]->setAsset(shown && glyph < held.glyphs.size() ? held.glyphs[glyph]
                                                                                 : Ref<RefCounted>());
        }
        const QORRect& b = held.keyVis->bounds;
        double px = b.x;
        double lastRight = px + _currentKeyWidth / 2 + (n - 2) * 1.125 * _currentKeyWidth + _currentKeyWidth / 2;
        double areaRight = _keyAreaBounds.x + _keyAreaBounds.width;
        if (lastRight > areaRight) px -= lastRight - areaRight;
        // One key height plus its gap, so the pop-up lies over the row above.
        _popupMenu->setPosition(px, b.y - 1.25 * b.height);
        _popupMenu->set_state(1);
        _setAllKeysAlpha(0.2, index);
    }
    if (_popupMenu->state != 1) return;
    // The pointer is read directly here, since the keyboard handles presses and releases but no
    // move events.
    _popupMenu->convertWorldToLocal(*input::QORInput::pointer()->position, *_tempVec2);
    if (_popupPressedKeyIndex >= 0) {
        QORVisual& marked = *_popupKeyVisuals[_popupPressedKeyIndex];
        if (marked.bounds.containsPoint(*_tempVec2)) return;
        marked.set_alpha(1);
        // Cleared before the search, so a release away from the entries types no variant.
        _popupPressedKeyIndex = -1;
    }
    for (int i = 0; i < POPUP_ENTRIES; ++i) {
        QORVisual& entry = *_popupKeyVisuals[i];
        if (entry.get_alpha() > 0 && entry.bounds.containsPoint(*_tempVec2)) {
            _popupPressedKeyIndex = i;
            entry.set_alpha(0.5);
            break;
        }
    }
}

// Ends a press, whether the release came inside or outside. A marked pop-up entry wins; otherwise
// the release must be over the key that was pressed, so sliding off it cancels. With the pop-up
// open but nothing marked, releasing over the held key still types its base character.
void SoftKeyboard::inputEnded(ui::QORUIEvent* event) {
    KeyData* held = (_keyData && _pressedKeyIndex >= 0 && size_t(_pressedKeyIndex) < _keyData->size())
                        ? &(*_keyData)[_pressedKeyIndex]
                        : nullptr;
    bool type = false;
    int variant = 0;
    if (_popupMenu->state == 1 && _popupPressedKeyIndex >= 0) {
        // Variant 0 is the base character, so entry 0 is variant 1.
        variant = _popupPressedKeyIndex + 1;
        type = held != nullptr;
    } else if (held) {
        convertWorldToLocal(*event->position, *_tempVec2);
        type = getKeyIndexForPosition(*_tempVec2) == _pressedKeyIndex;
    }
    if (held) {
        // Copies: switching layouts below replaces the key array the held key lives in.
        int keyCode = held->keyCode;
        Ref<QORVisual> keyVis = held->keyVis;
        if (type) {
            if (keyCode == KEYCODE_ABC) {
                if (_abcKeys)
                    layoutKeys(_abcKeys, _currentKeyWidth, _currentKeyHeight, _layoutDimensions.x,
                               _layoutDimensions.y, _layoutDimensions.width, _layoutDimensions.height);
            } else if (keyCode == KEYCODE_PUNC) {
                // Keeps the letters' array for KEYCODE_ABC to bring back. The punctuation array is
                // built once and then reused. Neither switch emits onKeyPress, plays a sound or
                // changes the case.
                _abcKeys = _keyData;
                if (!_puncKeys) _puncKeys = getKeyDataForLayout(LAYOUT_PUNCTUATION());
                layoutKeys(_puncKeys, _currentKeyWidth, _currentKeyHeight, _layoutDimensions.x, _layoutDimensions.y,
                           _layoutDimensions.width, _layoutDimensions.height);
            } else {
                // With e held in lower case and the third entry marked, variant is 3 and the index
                // 6 + 3 = 9, which is ë: the signal carries key code 69 and character 235.
                size_t at = size_t((_upperCase ? 0 : held->lowerStart) + variant);
                int charCode = at < held->charCodes.size() ? held->charCodes[at] : 0;
                if (keySounds) kqcore::Audio::pop();
                // Emitted before the case changes below, so a handler runs while the keyboard is
                // still in the case the key was typed in.
                onKeyPress.emit(keyCode, charCode, 0);
                if (keyCode == 16) {
                    _upperCase = !_upperCase;
                    displayGlyphsForCase(_keyData, _upperCase);
                } else if (_upperCase) {
                    _upperCase = false;
                    displayGlyphsForCase(_keyData, false);
                }
            }
        }
        keyVis->set_alpha(1);
    }
    // Cleared even if no key was held; this is what stops the timing in update.
    _pressedKeyIndex = -1;
    dismissPopupMenu();
}

void SoftKeyboard::dismissPopupMenu() {
    // Comes before the parent test because state 2 is set without the pop-up ever being added, and
    // it must be reset too or the next long press would open nothing.
    _popupMenu->set_state(0);
    if (_popupMenu->parent != this) return;
    remove(_popupMenu.get());
    // _popupPressedKeyIndex may keep its value here: it is read while the pop-up is open, and
    // opening resets it to -1.
    if (_popupPressedKeyIndex >= 0) _popupKeyVisuals[_popupPressedKeyIndex]->set_alpha(1);
    if (_keyData) _setAllKeysAlpha(1, -1);
}


}  // namespace vuz
