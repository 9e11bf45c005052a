// Base of the game kit's buttons: an object with a UI event listener whose signals it offers under
// button names (a button activates on press), hover and press feedback (scale and the "pop"
// sound), and a normal and an optional selected background.
#pragma once

#include "qorkit/QORObject.h"
#include "qorkit/core/QORSignal.h"

#include <cstdint>

namespace qorkit::sys::flash {
class Draw;
}
namespace qorkit::ui {
class QORUIEvent;
class QORUIEventListener;
}  // namespace qorkit::ui

namespace kqcore::ui {

class Button : public qorkit::QORObject {
public:
    using Signal = qorkit::core::QORSignal1<qorkit::ui::QORUIEvent*>;
    using Draw = qorkit::sys::flash::Draw;

    Button();
    ~Button() override;
    using qorkit::QORObject::init;
    void init() override;

    bool selected = false;
    bool animateHover = true;
    bool animateActivate = true;
    bool playSounds = true;
    qorkit::ui::QORUIEventListener* _listener = nullptr;  // held by the component chain
    qorkit::Ref<Draw> _normalBackground;
    qorkit::Ref<Draw> _selectedBackground;

    Signal& get_onActivate() const;
    Signal& get_onUp() const;
    Signal& get_onEnter() const;
    Signal& get_onExit() const;
    bool get_enabled() const;
    // Dims the button (and all it holds) to half opacity and stops its input, or undoes that.
    bool set_enabled(bool value);
    bool get_interactionEnabled() const;
    bool set_interactionEnabled(bool value);
    virtual bool set_selected(bool value);

    void inputDown(qorkit::ui::QORUIEvent* event);
    void inputEnter(qorkit::ui::QORUIEvent* event);
    void inputExit(qorkit::ui::QORUIEvent* event);
    // A programmatic press at the button's position; the press feedback plays as for a real one.
    void activate();

    // Sets the drawing's styles for the style (no shape). Plain: the colour, or the kit's blue when
    // its top byte is 0.
    static qorkit::Ref<Draw> createEmptyVisForStyle(bool outlined, uint32_t colour = 0, uint32_t outlineColour = 0,
                                                    qorkit::Ref<Draw> drawing = nullptr);
};

}  // namespace kqcore::ui
