// The front end's presentation layer: a stack of screens (the back history) shown with styled
// transitions, the aligned corner objects shown with each screen, a back button while the stack
// holds two or more screens, modals over a dimming overlay with a queue, alerts, confirmations,
// the counted loading overlay, and the black fade cover. While any counted animation runs, input
// to the whole front end is blocked; a press made in the last moments of a change, which already
// looks finished, is given to the screen when the change ends.
//
// Z-order: screens 0, aligned objects 500, overlay 100 000, modals 100 001, fade cover 9 999 999.
// Screen changes are in FrontEndController.cpp, aligned objects and buttons in
// FrontEndControllerAligned.cpp, modals and loading in FrontEndControllerModals.cpp.
#pragma once

#include "qorkit/QORObject.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/runtime/Dynamic.h"
#include "vuz/AlignedObject.h"
#include "vuz/ModalEntry.h"
#include "vuz/ScreenEntry.h"
#include "vuz/TransitionOptions.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qorkit::ui {
class QORUIEvent;
class QORUIEventListener;
}
namespace kqui {
class RectButton;
class RoundButton;
}

namespace vuz {

class FrontEndController : public qorkit::QORObject {
public:
    using Components = ScreenEntry::Components;
    using EntryRef = qorkit::Ref<ScreenEntry>;
    using AlignedRef = qorkit::Ref<AlignedObject>;
    using EventHandler = std::function<void(qorkit::ui::QORUIEvent* event)>;

    static constexpr int OVERLAY_Z = 100000;
    static constexpr int MODAL_Z = OVERLAY_Z + 1;
    static constexpr int ALIGNED_Z = 500;
    static constexpr int FADE_Z = 9999999;
    static constexpr double SAFE_TOP = 170;
    static constexpr double CONFIRM_WIDTH = 600;
    static constexpr double EDGE_INSET = 20;
    // A screen above the on-screen keyboard: the gap to it, the smallest it shrinks to, the glide.
    static constexpr double KEYBOARD_GAP = 10;
    static constexpr double MIN_KEYBOARD_SCALE = 0.6;
    static constexpr double KEYBOARD_SLIDE_TIME = 0.3;
    // How long before a change ends a press still counts: an easing's last part barely moves, and
    // a second tap of a double tap on the screen before comes earlier than this before the end.
    static constexpr double LATE_PRESS_TIME = 0.3;

    int defaultTransition = TransitionOptions::TRANSITION_SLIDE;
    qorkit::Dynamic style;
    std::function<void(ScreenEntry* entry, ScreenEntry* previous)> onScreenChange;
    // Told when the first transition starts and when the last one ends.
    std::function<void(bool transitioning)> onTransitioningChange;

    FrontEndController() = default;
    ~FrontEndController() override;
    using qorkit::QORObject::init;
    // Options keys: defaultTransition, cacheTag, baseFontSize, logoPath.
    virtual void init(double width, double height, const qorkit::Dynamic& options);

    ScreenEntry* get_screen() const { return _curScreen.get(); }
    int get_stackDepth() const { return static_cast<int>(_stack.size()); }
    bool get_transitioning() const { return _transitionCount > 0; }
    bool get_modalPresented() const { return _modal != nullptr; }
    bool get_loading() const { return _loadingCount > 0; }
    double get_width() const { return _width; }
    double get_height() const { return _height; }
    const std::vector<EntryRef>& stack() const { return _stack; }
    AlignedObject* backButton() const { return _backButton.get(); }

    // Screen stack.
    ScreenEntry* transitionToScreen(const std::string& id, const qorkit::Ref<qorkit::QORObject>& obj,
                                    const TransitionOptions& options = {}, const Components& screenComponents = {},
                                    int opts = 0, std::function<void(ScreenEntry&)> onPresent = nullptr,
                                    std::function<bool(ScreenEntry&, bool)> onDismiss = nullptr);
    void transitionBack(bool animated = false);
    bool transitionBackToScreen(ScreenEntry* entry, const TransitionOptions& options = {});
    bool transitionBackToScreenId(const std::string& id, const TransitionOptions& options = {});
    void backButtonActivated(qorkit::ui::QORUIEvent* event);
    void clearStack();
    void addToStack(const EntryRef& entry);
    void suspendNextTransition() { _suspendNextTransition = true; }
    ScreenEntry* getMostRecentScreenInStackWithId(const std::string& id) const;
    int getIndexOfMostRecentScreenInStackWithId(const std::string& id) const;
    ScreenEntry* getScreenInStackForObj(const qorkit::QORObject* obj) const;
    bool currentScreenHasId(const std::string& id) const;

    // Steps of a transition.
    bool removeScreenInstance(ScreenEntry* entry, const TransitionOptions& options, const Components* components,
                              bool isBack);
    void presentScreen(ScreenEntry* entry, const TransitionOptions& options, const Components& sharedComponents);
    void screenTransitionInComplete(qorkit::QORObject* obj);
    void transitionInComplete(qorkit::QORObject* obj);
    void transitionOutComplete(qorkit::QORObject* obj);
    void transitionOutCompleteNoDec(qorkit::QORObject* obj);
    void incTransition();
    void decTransition();
    void update(double dt) override;
    void updateBackButtonVisibility();
    void focusFirstTextField(qorkit::QORObject* obj);

    // Aligned objects and buttons.
    AlignedRef addAlignedObject(const qorkit::Ref<qorkit::QORObject>& obj, double alignX, double alignY,
                                double offsetX, double offsetY, std::optional<int> styleIn = std::nullopt,
                                std::optional<int> styleOut = std::nullopt);
    AlignedRef addRoundButton(const std::string& iconPath, double alignX, double alignY, double offsetX,
                              double offsetY, EventHandler onActivate = nullptr,
                              std::optional<int> styleIn = std::nullopt, std::optional<int> styleOut = std::nullopt);
    AlignedRef addRectButton(const qorkit::Dynamic& content, double alignX, double alignY, double offsetX,
                             double offsetY, EventHandler onActivate = nullptr,
                             std::optional<int> styleIn = std::nullopt, std::optional<int> styleOut = std::nullopt);
    // Empty when the content has no "image".
    AlignedRef addImageButton(const qorkit::Dynamic& content, double alignX, double alignY, double offsetX,
                              double offsetY, EventHandler onActivate = nullptr,
                              std::optional<int> styleIn = std::nullopt, std::optional<int> styleOut = std::nullopt);
    qorkit::Ref<kqui::RoundButton> createRoundButton(const qorkit::Dynamic& style, const std::string& iconPath,
                                                     EventHandler onActivate);
    qorkit::Ref<kqui::RectButton> createRectButton(const qorkit::Dynamic& content, const qorkit::Dynamic& style,
                                                   EventHandler onActivate);
    void recalculateOverlap(AlignedObject* aligned, const std::vector<AlignedRef>& list,
                            std::optional<std::size_t> count = std::nullopt);
    void layoutAlignedObject(AlignedObject* aligned);
    void layoutAlignedObjects(const std::vector<AlignedRef>& list);
    AlignedObject* getAlignedObjectForObject(const qorkit::QORObject* obj) const;

    // Layout and input.
    void layoutScreenObj(qorkit::QORObject* obj, bool alignTop = false);
    void resize(double width, double height);
    void handleListenerKeyFocus(qorkit::ui::QORUIEventListener* listener);
    void handleListenerLostKeyFocus(qorkit::ui::QORUIEventListener* listener);
    // The height of the on-screen keyboard resting on the bottom edge (0 when none): a screen with
    // a focused field keeps that field and, where there is room, the whole form above it.
    void setKeyboardHeight(double height);
    double get_keyboardHeight() const { return _keyboardHeight; }
    static bool objectIsChildOfObject(const qorkit::QORObject* child, const qorkit::QORObject* ancestor);
    void fadeOut(std::function<void()> onComplete);

    // Modals, alerts and loading.
    void presentModal(const qorkit::Ref<qorkit::QORObject>& obj, int style = 0, ModalEntry::Callback onPresent = nullptr,
                      ModalEntry::Callback onDismiss = nullptr, int options = 0);
    void dismissModal(qorkit::QORObject* obj = nullptr);
    void dismissCurModal() { dismissModal(nullptr); }
    void dismissModalActivated(qorkit::ui::QORUIEvent*) { dismissModal(nullptr); }
    void overlayActivate(qorkit::ui::QORUIEvent* event);
    void setOverlayVisible(bool visible);
    void layoutCurrentModal();
    qorkit::QORObject* getModalWithName(const std::string& name) const;
    // `onDismiss` hears the alert go, however it is dismissed.
    void alert(const std::optional<std::string>& text, const std::optional<std::string>& buttonText = std::nullopt,
               EventHandler onButton = nullptr, double width = 500, const qorkit::Dynamic& textStyle = nullptr,
               ModalEntry::Callback onDismiss = nullptr);
    void confirm(const std::string& text, const std::string& yesText, const std::string& noText,
                 std::function<void()> onYes = nullptr, std::function<void()> onNo = nullptr,
                 double width = CONFIRM_WIDTH);
    void presentInfo(const std::string& text);
    void presentLoading(const std::optional<std::string>& text = std::nullopt, ModalEntry::Callback onPresent = nullptr);
    void dismissLoading();
    void presentErrorAndDismissLoading(const std::optional<std::string>& message);
    bool presentErrorIfNeededAndDismissLoading(int errorCode);
    ModalEntry* currentModal() const { return _modal.get(); }
    std::size_t queuedModalCount() const { return _modals.size(); }
    int loadingCount() const { return _loadingCount; }
    qorkit::QORObject* overlay() const { return _overlay.get(); }

private:
    // The components of `old` that leave and those that stay, for a change to `incoming`.
    static void _splitComponents(const ScreenEntry* old, const Components& incoming, Components& outgoing,
                                 Components& shared, bool& hasOutgoing);
    int _styleOrDefault(std::optional<int> style) const { return style.value_or(defaultTransition); }
    // A completion that forwards to a member while the controller lives.
    std::function<void(qorkit::QORObject*)> _step(void (FrontEndController::*member)(qorkit::QORObject*));
    void _presentModalEntry(const qorkit::Ref<ModalEntry>& entry);
    // Lays out the current screen for the keyboard and focus, gliding for `glide` seconds (0: at once).
    void _layoutCurrentScreen(double glide);
    void _restoreFieldFocus();
    // The press kept from the change that just ended, when it came in the change's last moments.
    void _giveLatePress();

    double _width = 0;
    double _height = 0;
    double _safeY = 0;
    double _safeHeight = 0;
    double _keyboardHeight = 0;
    qorkit::Weak<qorkit::ui::QORUIEventListener> _keyFocusListener;
    // The current screen's field that last had the keys: a message's button takes them while the
    // message is up, and they go back to the field when the last message goes.
    qorkit::Weak<qorkit::ui::QORUIEventListener> _lastFieldFocus;
    qorkit::Weak<qorkit::QORObject> _keyboardScaled;
    qorkit::Weak<qorkit::QORObject> _arriving;  // the screen whose arriving animation runs
    bool _layoutOnArrival = false;
    // The keyboard went while a press was down: the form grows back once it is let go.
    bool _layoutOnRelease = false;
    std::vector<EntryRef> _stack;
    EntryRef _curScreen;
    AlignedRef _backButton;
    bool _backButtonShown = false;  // where the button is going, not where it is while it pops
    int _transitionCount = 0;
    std::optional<double> _blockedPressTime;  // game time of the last press made while blocked
    qorkit::ui::QORUIEventListener* _listener = nullptr;  // held by the component chain
    qorkit::Ref<qorkit::QORObject> _overlay;
    qorkit::Ref<ModalEntry> _modal;
    std::vector<qorkit::Ref<ModalEntry>> _modals;
    qorkit::Ref<qorkit::QORObject> _fadeOverlay;
    qorkit::geom::QORRect _tempRect;
    std::vector<AlignedRef> _aligned;
    std::optional<std::string> _cacheTag;
    qorkit::QORObject* _curKeyFocusObj = nullptr;
    qorkit::Ref<qorkit::RefCounted> _loadingImg;
    int _loadingCount = 0;
    bool _suspendNextTransition = false;
};

}  // namespace vuz
