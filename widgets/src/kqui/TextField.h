// The front end's single-line input box over the engine's editable text field: a white pill
// background (greyed when not editable), a blinking cursor, an optional password mode with a
// show/hide toggle at the right end, Enter chaining (onEnter, then focus to the next field or the
// next button pressed) and an optional list of tappable suggestions above the field.
#pragma once

#include "kqui/SignalLinks.h"
#include "qorkit/runtime/Dynamic.h"
#include "qorkit/ui/QORTextField.h"

#include <functional>
#include <optional>
#include <vector>

namespace qorkit::display {
class QORVisual;
}
namespace qorkit::text {
class QORTextVisual;
}
namespace qorkit::ui {
class QORUIEvent;
}

namespace kqui {

class Button;

class TextField : public qorkit::ui::QORTextField {
public:
    static constexpr int SUGGEST_LIST_PADDING_Y = 25;
    static constexpr uint32_t BG_COLOR_ENABLED = 0xFFFFFFFF;
    static constexpr uint32_t BG_COLOR_DISBLED = 0xFFFAFAFA;
    static constexpr uint32_t TXT_COLOR_DISABLED = 0xFFAAAAAA;
    static constexpr const char* ICON_HIDDEN = "kqoog/assets/icon_hidden.png";
    static constexpr const char* ICON_SHOWN = "kqoog/assets/icon_shown.png";

    // Siblings on the same screen: held weakly, so fields that name each other do not keep
    // each other alive.
    qorkit::Weak<TextField> nextField;
    qorkit::Weak<Button> nextButton;
    std::function<void(TextField*)> onEnter;
    // Entries with `text` and an optional `icon` graphic; null: no suggestions.
    qorkit::Dynamic suggestionValues = nullptr;
    int maxSuggestions = 3;
    int suggestionsListRelativeZ = 1000;
    std::function<void(int)> onSuggestionActivated;
    qorkit::Ref<qorkit::display::QORVisual> _bg;
    double _bgY = 0;
    uint32_t _textColor = 0;
    qorkit::Ref<qorkit::display::QORVisual> _suggestionsListBgVis;
    qorkit::Ref<qorkit::QORObject> _suggestionsList;
    qorkit::Ref<qorkit::ui::QORUIEventListener> _suggestionsListListener;
    std::vector<qorkit::Ref<qorkit::text::QORTextVisual>> _suggestionsListTextVisuals;
    std::vector<qorkit::Ref<qorkit::display::QORVisual>> _suggestionsListIconVisuals;
    // The index in suggestionValues that each row shows.
    std::vector<int> _suggestionsListEntries;
    std::optional<std::vector<qorkit::Ref<qorkit::RefCounted>>> _showHideIcons;
    qorkit::Ref<Button> _showHideBtn;

    TextField();
    ~TextField() override;
    using qorkit::ui::QORTextField::init;
    virtual void init(int width, int height = 0, const qorkit::Dynamic& style = nullptr);

    bool get_editable() const { return get_interactionEnabled(); }
    bool set_editable(bool value);
    bool get_password() const;
    bool set_password(bool value);
    bool get_passwordHidden() const;
    bool set_passwordHidden(bool value);
    void showHideActivated(qorkit::ui::QORUIEvent* event);

    void updateSuggestions();
    int getSuggestionIndexUnderPoint(const qorkit::geom::QORVector2D& point);
    int updateSuggestionHighlightForInputPos(const qorkit::geom::QORVector2D& point);
    void suggestionsListInputDown(qorkit::ui::QORUIEvent* event);
    void suggestionsListInputMove(qorkit::ui::QORUIEvent* event);
    void suggestionsListInputUpOutside(qorkit::ui::QORUIEvent* event);
    void suggestionsListInputUp(qorkit::ui::QORUIEvent* event);

    void update(double dt) override;
    void focus() override;
    void gotFocus() override;
    void lostFocus() override;
    void keyDown(qorkit::ui::QORUIKeyEvent& event) override;
    const qorkit::Ref<qorkit::RefCounted>& set_icon(const qorkit::Ref<qorkit::RefCounted>& icon) override;

private:
    // Row text height and the list's row step.
    double _rowHeight() const;
    double _rowStep() const { return _rowHeight() + SUGGEST_LIST_PADDING_Y; }
    void _makeSuggestionsList();
    void _applyShowHideState();

    SignalLinks _links;
};

}  // namespace kqui
