// The front end's own on-screen keyboard: a blue panel of white pill keys with a letters and a
// punctuation layout, a one-shot shift, accented variants in a pop-up after a long press and a
// click sound. It only reports keys through onKeyPress; the front-end world routes them into the
// engine keyboard so the focused text field receives them.
#pragma once

#include "qorkit/QORObject.h"
#include "qorkit/core/QORSignal.h"
#include "qorkit/geom/QORRect.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qorkit::display {
class QORVisual;
}
namespace qorkit::text {
class QORBitmapFont;
}
namespace qorkit::ui {
class QORUIEvent;
}

namespace vuz {

class SoftKeyboard : public qorkit::QORObject {
public:
    // Rows of keys; a key is one or two groups (upper case first); a group lists the key's
    // character first and its variants after it. A longer string names a control key; a "|" in it
    // keeps the key out of its row's centred run.
    using Group = std::vector<std::string>;
    using Key = std::vector<Group>;
    using Row = std::vector<Key>;
    using Layout = std::vector<Row>;

    static constexpr int KEYCODE_PUNC = 10000;
    static constexpr int KEYCODE_ABC = 10001;
    static constexpr int POPUP_ENTRIES = 15;
    // Depth the keyboard takes when it is sized, unless its owner asks for another.
    static constexpr int DEFAULT_DEPTH = 1000;
    static const Layout& LAYOUT_QWERTY();
    static const Layout& LAYOUT_PUNCTUATION();

    struct KeyData {
        int row = 0;
        int keyCode = 0;
        std::vector<std::string> chars;
        std::vector<int> charCodes;
        std::vector<qorkit::Ref<qorkit::RefCounted>> glyphs;
        int lowerStart = 0;
        bool centered = true;
        double keySize = 1.0;
        qorkit::Ref<qorkit::display::QORVisual> keyVis;
        qorkit::Ref<qorkit::display::QORVisual> charVis;
        qorkit::geom::QORRect hitRect;
    };
    using Keys = std::shared_ptr<std::vector<KeyData>>;

    Layout layout;
    qorkit::Ref<qorkit::text::QORBitmapFont> font;
    qorkit::core::QORSignal3<int, int, int> onKeyPress;
    bool keySounds = true;
    // The z-index setSize gives the keyboard; the world that shows it above its screens sets it
    // once, so later resizes keep the keyboard in front.
    int depth = DEFAULT_DEPTH;

    Keys _keyData;
    qorkit::Ref<qorkit::display::QORVisual> _background;
    qorkit::Ref<qorkit::geom::QORVector2D> _tempVec2;
    int _pressedKeyIndex = -1;
    double _pressedKeyTime = 0;
    qorkit::Ref<qorkit::QORObject> _popupMenu;
    std::vector<qorkit::Ref<qorkit::display::QORVisual>> _popupKeyVisuals;
    std::vector<qorkit::Ref<qorkit::display::QORVisual>> _popupCharVisuals;
    int _popupPressedKeyIndex = -1;
    bool _upperCase = false;
    qorkit::geom::QORRect _keyAreaBounds;
    Keys _puncKeys;
    Keys _abcKeys;
    std::map<int, std::vector<qorkit::Ref<qorkit::RefCounted>>> _specialCharIcons;
    qorkit::geom::QORRect _layoutDimensions;
    double _currentKeyWidth = 0;
    double _currentKeyHeight = 0;

    using qorkit::QORObject::init;
    virtual void init(const Layout& layout, const qorkit::Ref<qorkit::text::QORBitmapFont>& font);

    void setSize(double width, double height);
    double get_width() const;
    double get_height() const;
    const Layout& set_layout(const Layout& value);
    void setLayout(const Layout& value) { set_layout(value); }
    const qorkit::Ref<qorkit::text::QORBitmapFont>& set_font(const qorkit::Ref<qorkit::text::QORBitmapFont>& f);

    void inputDown(qorkit::ui::QORUIEvent* event);
    void inputUp(qorkit::ui::QORUIEvent* event) { inputEnded(event); }
    void inputUpOutside(qorkit::ui::QORUIEvent* event) { inputEnded(event); }
    void inputEnded(qorkit::ui::QORUIEvent* event);
    void update(double dt) override;

    void layoutKeys(const Keys& keys, std::optional<double> keyWidth, std::optional<double> keyHeight, double x,
                    double y, double width, double height);
    Keys getKeyDataForLayout(const Layout& layout);
    void displayGlyphsForCase(const Keys& keys, bool upperCase);
    int getKeyIndexForPosition(const qorkit::geom::QORVector2D& point) const;
    double getWidthForKeyRun(size_t start, size_t end, double keyWidth, double gap) const;
    static void setKeyHighlighted(qorkit::display::QORVisual& visual, bool highlighted);
    void updatePopupMenuForKey(int index);
    void dismissPopupMenu();

private:
    qorkit::Ref<qorkit::RefCounted> _labelMesh(const std::string& text);
    void _setAllKeysAlpha(double alpha, int except);
};

}  // namespace vuz
