/*
 * Runs a menu screen's title, input lock and modals. The appear and disappear hooks all go through
 * _setTransition, which moves the listener's switch and the transitioning flag together. Messages,
 * alerts and the loading panel are built as a Panel and handed to presentModal, which handles the
 * overlay, layering and fades; dismissModal takes them away again. Fades depend on the screen
 * being in a world, so a direct path is taken when world is null. init has to run before the title
 * and transition methods, since they use _title and _listener without a check.
 */
#include "kqcore/ui/FrontEndScreen.h"

#include "kqcore/Content.h"
#include "kqcore/ui/Panel.h"
#include "kqcore/ui/RectButton.h"

#include "qorkit/QORAnimator.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/Clock.h"
#include "qorkit/runtime/Utf8.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/text/Font.h"
#include "qorkit/text/QORBitmapFont.h"
#include "qorkit/text/QORText.h"
#include "qorkit/text/QORTextVisual.h"
#include "qorkit/ui/QORUIEvent.h"
#include "qorkit/ui/QORUIEventListener.h"

#include <cmath>
#include <numbers>

namespace kqcore::ui {

using qorkit::QORAnimator;
using qorkit::QORObject;
using qorkit::Ref;
using qorkit::text::QORText;

FrontEndScreen::FrontEndScreen() = default;

FrontEndScreen::~FrontEndScreen() = default;

void FrontEndScreen::init(double width, double height) {
    QORObject::init(Ref<qorkit::RefCounted>());
    Ref<qorkit::ui::QORUIEventListener> listener = qorkit::make<qorkit::ui::QORUIEventListener>();
    _listener = listener.get();
    add(listener);
    _width = width;
    _height = height;
    _title = qorkit::make<QORText>(std::optional<std::string>(), Content::primaryFont(), 50.0, static_cast<int>(width),
                                   0xFFFFFF, 2);
    _title->textVisual->set_anchor(9);
    _title->setPosition(width * 0.5, 65);
    // Title and subtitle sit at 1000, below the overlay at 1500 and a modal at 1510, so a modal
    // covers them too.
    _title->set_zIndex(1000);
    _contentCenterX = _width * 0.5;
    // The top 90 units are left to the title and content is centred in the rest: a height of 690
    // gives 90 + 600 * 0.5 = 390.
    _contentCenterY = 90 + (_height - 90) * 0.5;
    add(_title);
}

bool FrontEndScreen::get_interactionEnabled() const { return _listener->interactionEnabled; }

bool FrontEndScreen::set_interactionEnabled(bool value) { return _listener->set_interactionEnabled(value); }

// The callback runs on every call, even when the value has not changed.
bool FrontEndScreen::set_backButtonEnabled(bool value) {
    backButtonEnabled = value;
    if (onInternalNavigation) onInternalNavigation();
    return value;
}

void FrontEndScreen::_setTransition(bool inTransition) {
    _listener->set_interactionEnabled(!inTransition);
    transitioning = inTransition;
}

void FrontEndScreen::willAppear() { _setTransition(true); }
void FrontEndScreen::didAppear() { _setTransition(false); }
void FrontEndScreen::willDisappear() { _setTransition(true); }
void FrontEndScreen::beginTransition() { _setTransition(true); }
void FrontEndScreen::endTransition() { _setTransition(false); }

// The modal is dismissed before kill, while the screen is still in place; kill comes last because
// it ends the screen.
void FrontEndScreen::didDisappear() {
    _setTransition(false);
    dismissModal();
    kill();
}

// Returns true when no modal is up, leaving the press to the caller. A modal uses the press up
// even if it may not be dismissed, as with the loading panel.
bool FrontEndScreen::systemBackButtonActivated() {
    if (!_modal) return true;
    if (_modalDismissable) dismissModal();
    return false;
}

Ref<QORText> FrontEndScreen::createText(const std::string& text, std::optional<double> wrapWidth, std::optional<int> size,
                                        std::optional<int> colour, std::optional<int> alignment) {
    // A size of 1 or less counts as not given and becomes 30.
    const int textSize = size && *size > 1 ? *size : 30;
    return qorkit::make<QORText>(std::optional<std::string>(text), Content::primaryFont(), double(textSize),
                                 static_cast<int>(wrapWidth.value_or(0)), colour.value_or(0x5EA6C8), alignment.value_or(0));
}

void FrontEndScreen::setTitle(const std::string& text, int colour) {
    _title->set_textColor(colour == -1 ? 0xFFFFFF : colour);
    _title->set_text(text);
}

// The text object is made on the first non-null text, so clearing a subtitle that was never set
// does nothing. A null text on an existing one is passed on and leaves the colour alone.
void FrontEndScreen::setSubtitle(const std::optional<std::string>& text, int colour) {
    if (text && !_subtitle) {
        _subtitle = qorkit::make<QORText>(std::optional<std::string>(), Content::primaryFontVector(), 35.0,
                                          static_cast<int>(_width), 0xFFFFFF, 2);
        _subtitle->textVisual->set_anchor(9);
        _subtitle->setPosition(_title->get_position().x, _title->get_position().y + 50);
        _subtitle->set_zIndex(1000);
        add(_subtitle);
    }
    if (!_subtitle) return;
    if (text) _subtitle->set_textColor(colour == -1 ? 0xFFFFFF : colour);
    _subtitle->set_text(text);
}

void FrontEndScreen::_fadeOutAndRemove(const Ref<QORObject>& object, double seconds) {
    if (!world) {
        object->kill();
        return;
    }
    // The alpha must be set between start and end to become a fade. The callback holds its own
    // Ref, so the object lasts until the fade is over even when the caller has let go of it.
    QORAnimator::start(seconds, 0.0);
    object->set_alpha(0);
    QORAnimator::end([object] { object->kill(); });
}

void FrontEndScreen::presentModal(const Ref<QORObject>& modal, std::function<void()> onComplete, double y,
                                  bool dismissable) {
    if (!_overlay) {
        Ref<qorkit::sys::flash::Draw> dim = qorkit::make<qorkit::sys::flash::Draw>(0x000000u);
        dim->fillColor(0x000000, 0.7);
        dim->rectangle(0, 0, _width, _height);
        _overlay = qorkit::make<QORObject>(Ref<qorkit::RefCounted>(dim));
        _overlay->visual->setAnchor(0, 0);
        _overlay->set_zIndex(1500);
        _overlay->add(qorkit::make<qorkit::ui::QORUIEventListener>());
    }
    // The dim fades in only if it is not already showing, so replacing one modal with another
    // leaves it steady.
    if (!_overlay->parent) {
        add(_overlay);
        _overlay->set_alpha(0);
        QORAnimator::start(0.3, 0.0);
        _overlay->set_alpha(1);
        QORAnimator::end();
    }
    std::function<void()> completion = onComplete ? std::move(onComplete) : std::function<void()>([this] {
        modalAppearAnimComplete();
    });
    _modalDismissable = dismissable;
    // Showing the same modal again starts no new fade: it only takes over the dismissable flag and
    // completes at once.
    if (modal == _modal) {
        completion();
        return;
    }
    if (_modal) _fadeOutAndRemove(_modal, 0.2);
    _modal = modal;
    modal->set_zIndex(_overlay->get_zIndex() + 10);
    // A negative y means the middle of the screen; otherwise y is the modal's centre.
    modal->setPositionAtAnchor(_width * 0.5, y < 0 ? _height * 0.5 : y, 0.5, 0.5, true);
    add(modal);
    modal->set_alpha(0);
    QORAnimator::start(0.2, 0.0);
    modal->set_alpha(1);
    QORAnimator::end([completion] { completion(); });
    // Outside a world no fade runs, so nothing would complete it.
    if (!world) {
        modal->set_alpha(1);
        completion();
    }
}

// _modal is cleared as soon as the fade starts, so a back press during the fade already finds no
// modal. With nothing showing this does nothing.
void FrontEndScreen::dismissModal() {
    if (Ref<QORObject> modal = _modal) {
        _fadeOutAndRemove(modal, 0.2);
        _modal = nullptr;
    }
    if (_overlay) _fadeOutAndRemove(_overlay, 0.3);
}

void FrontEndScreen::presentLoading(const std::optional<std::string>& text, std::function<void()> onComplete) {
    if (!_loading) {
        _loading = qorkit::make<Panel>(300.0);
        _loadingOwl = _loading->addImage(qorkit::assets::QORAssets::getGraphic(std::string(LOADING_OWL)));
        _loadingText = _loading->addText("Loading...");
        _loading->addBackground();
        if (text) _loadingText->set_text(*text);
    } else {
        _loadingText->set_text(text.value_or(""));
    }
    presentModal(_loading, std::move(onComplete), -1, false);
}

void FrontEndScreen::presentMessage(const std::optional<std::string>& text, const std::vector<std::string>& labels,
                                    const std::vector<Callback>& callbacks, int width, int textSize, int alignment) {
    const std::size_t length = text ? qorkit::Utf8::length(*text) : 0;
    // Length is counted in characters, not bytes. Without a width of at least 1, 79 characters
    // give a 400 wide panel and 80 give 700; a null text counts as 0.
    const double panelWidth = width >= 1 ? width : (length < 80 ? 400 : 700);
    Ref<Panel> panel = qorkit::make<Panel>(panelWidth);
    if (text) panel->addText(*text, textSize == -1 ? std::optional<int>() : std::optional<int>(textSize), alignment);
    for (std::size_t i = 0; i < labels.size(); ++i)
        panel->addButton(labels[i], i < callbacks.size() ? callbacks[i] : nullptr);
    panel->addBackground();
    presentModal(panel);
}

void FrontEndScreen::presentAlert(const std::string& text, int width, int textSize, int alignment,
                                  const std::vector<std::string>& furtherLabels,
                                  const std::vector<Callback>& furtherCallbacks) {
    // Labels and callbacks are paired by index, so each list gets its own entry for OK in front:
    // the first further label and the first further callback both land at index 1.
    std::vector<std::string> labels{"OK"};
    labels.insert(labels.end(), furtherLabels.begin(), furtherLabels.end());
    std::vector<Callback> callbacks{[this](qorkit::ui::QORUIEvent* e) { dismissAlertActivated(e); }};
    callbacks.insert(callbacks.end(), furtherCallbacks.begin(), furtherCallbacks.end());
    presentMessage(text, labels, callbacks, width, textSize, alignment);
}

void FrontEndScreen::dismissAlertActivated(qorkit::ui::QORUIEvent*) { dismissModal(); }

void FrontEndScreen::update(double dt) {
    QORObject::update(dt);
    if (!_loading || !_loading->parent || !_loadingOwl || !_loadingOwl->visual) return;
    const double t = qorkit::Clock::current().timerStamp();
    // The sine is mapped from -1..1 to 0..1 and then to -4..4, so the owl bobs around its place: t
    // = 0 gives 0, t = 0.25 gives 4 and t = 0.75 gives -4.
    _loadingOwl->visual->setPosition(0, ((std::sin(2 * std::numbers::pi * t) + 1) * 0.5) * 8 - 4);
}

}  // namespace kqcore::ui
