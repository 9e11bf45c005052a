// FrontEndController: alerts, confirmations, the info panel and the counted loading panel.
#include "vuz/FrontEndController.h"

#include "kqui/ElementContent.h"
#include "kqui/Panel.h"
#include "kqui/RectButton.h"
#include "qorkit/text/QORText.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/core/QORSignalConnection.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORKey.h"
#include "qorkit/input/QORKeyboard.h"
#include "qorkit/ui/QORTextField.h"
#include "qorkit/ui/QORUIEventListener.h"
#include "qorkit/ui/QORUIEventNotifier.h"
#include "vuz/Consts.h"
#include "vuz/ErrorCode.h"
#include "vuz/ScreenLoading.h"

namespace vuz {

using qorkit::QORObject;
using qorkit::Ref;

namespace {

// On a computer, Enter presses a message's only button once the message is shown and on top,
// unless a text field has the keys.
void pressOnEnter(FrontEndController& controller, const Ref<kqui::RectButton>& only, const QORObject* modal) {
    // The keyboard is looked up once, when the message is built, so with no keyboard or no button
    // nothing is connected and the message is answered by its button alone.
    qorkit::input::QORKeyboard* keys = qorkit::input::QORInput::keys();
    if (!keys || !only) return;
    struct Link {
        // Disposing in the destructor ties the key connection to the link's life: once the last
        // holder of the link goes, the handler stops hearing keys.
        qorkit::core::QORSignalConnection typed;
        ~Link() { typed.dispose(); }
    };
    auto link = std::make_shared<Link>();
    qorkit::Weak<FrontEndController> self(&controller);
    // Held weakly on purpose. The button's signal owns the link and the link owns the key
    // connection, so a strong reference in the key handler would keep the button, and with it the
    // connection, alive for good.
    qorkit::Weak<kqui::RectButton> button(only);
    link->typed = keys->get_onDown().connect([self, button, modal](int code, int) {
        FrontEndController* c = self.get();
        Ref<kqui::RectButton> b = button.lock();
        // A press during any counted transition is ignored, so Enter cannot answer a message that
        // is still arriving or already leaving.
        if (code != qorkit::input::QORKey::Enter || !c || !b || c->get_transitioning()) return;
        // The pointer `modal` is compared and not dereferenced. Each waiting message has its own
        // connection from the moment it is built, so with two alerts queued this test lets Enter
        // reach just the one on display.
        if (!c->currentModal() || c->currentModal()->obj.get() != modal) return;
        // Every press takes the keys; only a text field keeps its Enter.
        qorkit::ui::QORUIEventNotifier* notifier = b->listener->notifier.get();
        Ref<qorkit::ui::QORUIEventListener> focus = notifier ? notifier->keyFocus.lock() : nullptr;
        if (focus && dynamic_cast<qorkit::ui::QORTextField*>(focus->owner)) return;
        b->activate();
    });
    // The button's own signal keeps the link, so the keys are let go with the message.
    only->get_onActivate().connect([link](qorkit::ui::QORUIEvent*) {});
}

}  // namespace

// The caller's handler is used when both a label and a handler are given, and it must then dismiss
// the alert itself. In the other cases the button reads "Ok" and dismisses.
void FrontEndController::alert(const std::optional<std::string>& text, const std::optional<std::string>& buttonText,
                               EventHandler onButton, double width, const qorkit::Dynamic& textStyle,
                               ModalEntry::Callback onDismiss) {
    auto panel = VuzUtils::createPanel(style, width);
    panel->addText(text.value_or(""), textStyle);
    qorkit::Weak<FrontEndController> self(this);
    Ref<kqui::RectButton> only;
    if (buttonText && onButton) {
        only = panel->addButton(kqui::ElementContent::fromString(*buttonText), std::move(onButton));
    } else {
        only = panel->addButton(kqui::ElementContent::fromString("Ok"), [self](qorkit::ui::QORUIEvent* e) {
            if (FrontEndController* c = self.get()) c->dismissModalActivated(e);
        });
    }
    auto holder = qorkit::make<QORObject>();
    // The holder is what becomes the modal's object, so it, and not the panel inside it, must be
    // given here for the identity test on Enter to match.
    pressOnEnter(*this, only, holder.get());
    panel->addBackground(Consts::POP_UP_PANEL_ALPHA);
    holder->addObject(panel.get());
    auto bounds = panel->getBounds(true, false);
    // Puts the holder's origin at the panel's middle: a panel 500 wide and 200 high goes to (-250,
    // -100). It is measured after the background is added.
    panel->setPosition(-bounds->width / 2, -bounds->height / 2);
    presentModal(holder, TransitionOptions::TRANSITION_POP, nullptr, std::move(onDismiss));
}

void FrontEndController::confirm(const std::string& text, const std::string& yesText, const std::string& noText,
                                 std::function<void()> onYes, std::function<void()> onNo, double width) {
    auto panel = VuzUtils::createPanel(style, width);
    panel->addText(text);
    qorkit::Weak<FrontEndController> self(this);
    auto answer = [self](std::function<void()> then) {
        return [self, then](qorkit::ui::QORUIEvent*) {
            // The confirmation is dismissed before the answer runs, so a modal opened by the
            // answer does not have to wait behind it, though modals queued earlier still come
            // first.
            if (FrontEndController* c = self.get()) c->dismissModal(nullptr);
            if (then) then();
        };
    };
    panel->addButton(kqui::ElementContent::fromString(yesText), answer(std::move(onYes)));
    panel->addButton(kqui::ElementContent::fromString(noText), answer(std::move(onNo)));
    panel->addBackground(Consts::POP_UP_PANEL_ALPHA);
    presentModal(panel, TransitionOptions::TRANSITION_FADE);
}

void FrontEndController::presentInfo(const std::string& text) {
    auto panel = VuzUtils::createPanel(style, 1120, -1, false);
    panel->addImage(qorkit::assets::QORAssets::getGraphic(std::string("kqoog/assets/icon_info.png")));
    panel->addText(text);
    qorkit::Weak<FrontEndController> self(this);
    auto ok = panel->addButton(kqui::ElementContent::fromString("Ok"), [self](qorkit::ui::QORUIEvent* e) {
        if (FrontEndController* c = self.get()) c->dismissModalActivated(e);
    });
    pressOnEnter(*this, ok, panel.get());
    panel->addBackground(Consts::POP_UP_PANEL_ALPHA);
    presentModal(panel, TransitionOptions::TRANSITION_FADE);
}

// Loading calls nest. The first one shows the panel, and later ones just raise the count, so their
// text and onPresent are dropped. Two calls need two dismissals: 2 to 1 keeps the panel, 1 to 0
// removes it.
void FrontEndController::presentLoading(const std::optional<std::string>& text, ModalEntry::Callback onPresent) {
    if (_loadingCount++ > 0) return;
    presentModal(ScreenLoading::_new(style, text, _loadingImg), 1, std::move(onPresent));
}

void FrontEndController::dismissLoading() {
    if (_loadingCount > 0) --_loadingCount;
    if (_loadingCount > 0) return;
    // The lookup also covers the queue, so a loading panel still waiting behind another modal is
    // dropped before it is shown. An extra call at count 0 leaves the count at 0.
    if (QORObject* panel = getModalWithName(ScreenLoading::ID)) dismissModal(panel);
}

void FrontEndController::presentErrorAndDismissLoading(const std::optional<std::string>& message) {
    // The alert goes first so that it queues behind the loading panel and takes its place when
    // that goes, with the overlay staying up between them. While other loads are still counted,
    // the alert waits.
    alert(message);
    dismissLoading();
}

// Returns true when an error was reported, so the caller can stop there. Either way one
// presentLoading call is paid back.
bool FrontEndController::presentErrorIfNeededAndDismissLoading(int errorCode) {
    if (errorCode == 0) {
        dismissLoading();
        return false;
    }
    // A code without a message of its own still tells the user that something failed.
    auto message = VuzUtils::getMessageForError(errorCode);
    presentErrorAndDismissLoading(message ? message : VuzUtils::getMessageForError(ErrorCode::GENERAL));
    return true;
}

}  // namespace vuz
