// An editable text input built from engine parts: a text object showing the text, a listener that
// makes it pressable and gives it key focus, a caret shown only while focused, an optional icon left
// of the text, a placeholder while empty, an optional mask character, a maximum length and two
// filters for typed characters.
#pragma once

#include "qorkit/core/QORSignal.h"
#include "qorkit/core/QORSignalConnection.h"
#include "qorkit/geom/QORVector2D.h"
#include "qorkit/text/QORText.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qorkit {
class Regex;
}
namespace qorkit::display {
class QORVisual;
}

namespace qorkit::ui {

class QORUIEventListener;
class QORUIKeyEvent;

class QORTextField : public text::QORText {
public:
    static constexpr int ICON_INDEX = 104;
    static constexpr int KEY_BACKSPACE = 8;

    QORTextField();
    ~QORTextField() override;

    using text::QORText::init;
    virtual void init(const Ref<text::IFont>& font, double textSize = 0, int textWidth = 0, int textHeight = 0,
                      int textColor = -1, int textAlign = 0);

    const Ref<text::IFont>& set_font(const Ref<text::IFont>& f) override;
    std::optional<std::string> get_text() const override { return _realText; }
    std::optional<std::string> set_text(const std::optional<std::string>& value) override;

    virtual void focus();
    virtual void gotFocus();
    virtual void lostFocus();
    virtual void keyDown(QORUIKeyEvent& event);
    virtual const Ref<RefCounted>& set_icon(const Ref<RefCounted>& asset);

    void unfocus();
    bool get_focused() const;
    const std::optional<std::string>& set_hideChar(const std::optional<std::string>& value);
    const std::optional<std::string>& set_defaultText(const std::optional<std::string>& value);
    double set_textHeight(double value);
    void setTextOffset(double x, double y);
    geom::QORVector2D& set_textOffset(const geom::QORVector2D& v);
    geom::QORVector2D& get_textOffset() const { return *_textOffset; }
    const Ref<RefCounted>& get_cursor() const;
    const Ref<RefCounted>& set_cursor(const Ref<RefCounted>& asset);
    Ref<RefCounted> get_icon() const;
    void layoutIcon(double x = 0, double y = 0);
    QORUIEventListener& get_listener() const { return *_listener; }
    core::QORSignal1<QORTextField*>& get_onFocus();
    bool get_interactionEnabled() const;
    bool set_interactionEnabled(bool value);

    void updateSize();
    void updateElements();
    void updateCursorPosition();

    void dispose() override;

    int maxLength = -1;
    double textHeight = 0;
    std::optional<std::string> hideChar;
    std::optional<std::string> defaultText;
    std::shared_ptr<Regex> allowed;
    std::function<bool(QORUIKeyEvent&)> allowedFunc;
    std::unique_ptr<core::QORSignal1<QORTextField*>> onFocus;
    Ref<geom::QORVector2D> _textOffset;
    Ref<QORUIEventListener> _listener;
    Ref<display::QORVisual> _cursor;
    double _cursorXOffset = 0;
    std::string _realText;
    Ref<display::QORVisual> _icon;

private:
    void _disconnect();
    std::vector<core::QORSignalConnection> _connections;
};

}  // namespace qorkit::ui
