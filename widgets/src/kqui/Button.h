// The base of every front-end button: a scene object with one UI listener that shrinks to 0.92
// while held, springs back with the pop click on release and activates on release (its activation
// signal is the listener's input-up signal, so callers' handlers run after the button's own).
// It has no look; subclasses and screens add visuals. createDrawForStyle turns a style record into
// the vector drawing that rectangular buttons use as their background.
#pragma once

#include "kqui/SignalLinks.h"
#include "qorkit/QORObject.h"
#include "qorkit/core/QORSignal.h"
#include "qorkit/runtime/Dynamic.h"

namespace qorkit::sys::flash {
class Draw;
}
namespace qorkit::ui {
class QORUIEvent;
class QORUIEventListener;
}  // namespace qorkit::ui

namespace kqui {

class Button : public qorkit::QORObject {
public:
    using ActivateSignal = qorkit::core::QORSignal1<qorkit::ui::QORUIEvent*>;

    qorkit::Ref<qorkit::ui::QORUIEventListener> listener;
    bool animateActivate = true;

    Button();
    ~Button() override;
    using qorkit::QORObject::init;
    void init() override;

    // Emits the activation exactly as a release on the button would, whether enabled or not.
    void activate();
    ActivateSignal& get_onActivate() const;
    bool get_enabled() const { return get_interactionEnabled(); }
    bool set_enabled(bool value) { return set_interactionEnabled(value); }
    bool get_interactionEnabled() const;
    bool set_interactionEnabled(bool value);

    void inputDown(qorkit::ui::QORUIEvent* event);
    void inputUp(qorkit::ui::QORUIEvent* event);
    void inputUpOutside(qorkit::ui::QORUIEvent* event);

    // A drawing with the style's fill and outline; nothing drawn yet.
    static qorkit::Ref<qorkit::sys::flash::Draw> createDrawForStyle(const qorkit::Dynamic& style);

protected:
    SignalLinks _links;
};

}  // namespace kqui
