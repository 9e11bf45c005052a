// VuzWorld: construction, layout, splash, scenery, generic screen changes and app links.
#include "vuz/VuzWorld.h"

#include "kqcore/BuildInfo.h"
#include "kqcore/Content.h"
#include "kqcore/Game.h"
#include "kqcore/Log.h"
#include "kqcore/net/Analytics.h"
#include "kqcore/net/WebApi2.h"
#include "kqcore/net/WebUtils.h"
#include "kqcore/session/WebAuth.h"
#include "nme/app/Application.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORGame.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/audio/QORAudioSource.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORKeyboard.h"
#include "qorkit/runtime/ResetHooks.h"
#include "qorkit/runtime/StringUtils.h"
#include "qorkit/sys/flash/Draw.h"
#include "nme/media/Sound.h"
#include "qorkit/text/QORBitmapFont.h"
#include "qorkit/text/QORText.h"
#include "qorkit/tween/QOREasing.h"
#include "qorkit/ui/QORUIEventListener.h"
#include "qorkit/ui/QORUIEventNotifier.h"
#include "vuz/FrontEndOptions.h"
#include "vuz/SoftKeyboard.h"
#include "vuz/VuzDelegate.h"
#include "vuz/VuzUtils.h"

#include <algorithm>

namespace vuz {

using kqcore::Log;
using kqcore::net::WebUtils;
using qorkit::Dynamic;
using qorkit::QORObject;
using qorkit::Ref;
using O = FrontEndOptions;

// Callers read and write the flag through the reference. The second static registers the reset
// hook once, on the first call, so that a reset clears the flag without adding another hook each
// time.
bool& VuzWorld::launchShown() {
    static bool shown = false;
    static const bool hooked = [] {
        qorkit::ResetHooks::add([] { shown = false; });
        return true;
    }();
    (void)hooked;
    return shown;
}

// The constructor and destructor are defined here, where SoftKeyboard and WebAuth are complete
// types; the header merely forward-declares them for its Ref members.
VuzWorld::VuzWorld() = default;
VuzWorld::~VuzWorld() = default;

// The order matters: options and settings are read first, then the user is set, the viewport
// sized, the controller and shared buttons built, and last the first screen is gated. Later steps
// read the fields that earlier ones fill.
void VuzWorld::init(const Dynamic& options) {
    QORWorld::init();
    set_backgroundColor(0xFF000000);

    auto notifier = qorkit::make<qorkit::ui::QORUIEventNotifier>();
    _notifier = notifier.get();
    // Callbacks made here hold the world weakly. They may run after it has gone, and a strong
    // reference kept by an object the world owns would keep both alive.
    qorkit::Weak<VuzWorld> self(this);
    notifier->onKeyFocus.connect([self](qorkit::ui::QORUIEventListener* l) {
        if (VuzWorld* w = self.get()) w->textFieldFocus(l);
    });
    notifier->onLostKeyFocus.connect([self](qorkit::ui::QORUIEventListener* l) {
        if (VuzWorld* w = self.get()) w->textFieldLostFocus(l);
    });
    add(notifier.get());

    _api = O::object<kqcore::net::WebApi2>(options, O::API);
    _analytics = O::object<kqcore::net::Analytics>(options, O::ANALYTICS);
    _version = O::text(options, O::VERSION);
    _classModeAvailable = O::flag(options, O::CLASS_MODE);
    Dynamic gameIds = options.get(O::GAME_IDS);
    // The copy keeps later additions to the caller's array out of this list; anything but an array
    // becomes null.
    _gameIds = gameIds.isArray() ? gameIds.shallowCopy() : Dynamic();
    _productId = O::text(options, O::PRODUCT_ID);
    _gameName = O::text(options, O::GAME_NAME);
    delegate = O::delegate(options);
    _settings = O::record(options, O::SETTINGS);
    // Without a settings record the world starts from one that holds just a newly generated app
    // id, as the steps below read keys from it.
    if (!_settings.isObject()) _settings = Dynamic::object({{"app_id", WebUtils::generateUID()}});
    tryApplySettings(_settings);
    _settingsPath = O::text(options, O::SETTINGS_PATH);
    _anonSecretPath = O::text(options, O::ANON_SECRET_PATH);
    _classMode = O::truthy(_settings.get("class_mode"));
    _localUserStashPath = O::text(options, O::LOCAL_USER_STASH_PATH);
    _customCompareFunc = O::function(options, O::CUSTOM_COMPARE_FUNC);
    if (auto music = O::text(options, O::EXAMPLE_MUSIC_PATH)) _exampleMusic = qorkit::assets::QORAssets::getSound(*music);
    _supportsLegacySaveMigration = O::flag(options, O::SUPPORTS_LEGACY_SAVE_MIGRATION);
    _useNativeAuth = O::truthy(O::record(options, O::SETTINGS).get("use_native_auth"));
    _supportsChangeStage = O::flag(options, O::SUPPORTS_CHANGE_STAGE);
    Dynamic user = options.get(O::USER);
    // Anything but a record counts as no user. This comes before the first synchronisation below,
    // which is given curUser.
    setCurrentUser(user.isObject() ? user : Dynamic());

    // Sets _width and _height, which the controller's constructor needs next. _ui is still null
    // here, so resize passes over it.
    resize(camera ? camera->viewportWidth : 0, camera ? camera->viewportHeight : 0);

    Text logoPath = O::text(options, O::LOGO_PATH);
    _ui = qorkit::make<FrontEndController>(_width, _height,
                                           Dynamic::object({{"cacheTag", "vuz"},
                                                            {"logoPath", logoPath ? Dynamic(*logoPath) : Dynamic()}}));
    _ui->onScreenChange = [self](ScreenEntry* e, ScreenEntry* previous) {
        if (VuzWorld* w = self.get()) w->frontEndScreenChanged(e, previous);
    };
    _ui->onTransitioningChange = [self](bool) {
        if (VuzWorld* w = self.get()) w->_allowIdleDrawingWhenQuiet();
    };
    add(_ui.get());

    const int pop = TransitionOptions::TRANSITION_POP;
    _settingsButton = _ui->addRoundButton("kqoog/assets/icon_settings.png", 1, 0, 0, 0,
                                          _on(&VuzWorld::handleSettingsActivated), pop)->obj;
    auto promo = _ui->addImageButton(
        Dynamic::object({{"image", Dynamic(qorkit::assets::QORAssets::getGraphic(std::string("kqoog/assets/button_more_apps.png")))}}),
        1, 1, -50, 0, _on(&VuzWorld::handlePromoActivated), pop);
    if (promo) _promoButton = promo->obj;
    _logo = qorkit::make<QORObject>(qorkit::assets::QORAssets::getGraphic(logoPath, std::string("vuz")));
    // Shrinks a tall logo and leaves a small one as it is: a height of 340 gives a scale of 170 /
    // 340 = 0.5.
    if (_logo->visual && _logo->visual->get_height() > LOGO_MAX_HEIGHT) {
        double s = LOGO_MAX_HEIGHT / _logo->visual->get_height();
        _logo->visual->setScale(s, s);
    }
    _ui->addAlignedObject(_logo, 0.5, 0, 0, 0, pop);
    _signupButton = _ui->addRectButton(Dynamic("Sign up"), 0, 0, 0, 0, _on(&VuzWorld::presentJoinPopOver), pop)->obj;
    _signOutButton = _ui->addRectButton(Dynamic("Sign out"), 1, 0, 0, 0, _on(&VuzWorld::handleSignOut), pop)->obj;
    if (O::flag(options, O::PRACTICE_MODE)) {
        _practiceButton = _ui->addRectButton(Dynamic("Practice"), 0, 0, 0, 0, [self](Event*) {
                                  if (VuzWorld* w = self.get()) w->transitionToPractice();
                              }, pop)->obj;
    }
    // The Ref members keep these objects after kill(), ready for later use. The promo and practice
    // buttons may be null, hence the test.
    for (QORObject* o : {_settingsButton.get(), _promoButton.get(), _logo.get(), _signupButton.get(),
                         _signOutButton.get(), _practiceButton.get()})
        if (o) o->kill();

    // The first screen waits for both the splash and the first synchronisation, in either order.
    auto counter = std::make_shared<int>(1);
    Text hint = O::text(options, O::START_SCREEN_HINT);
    Text alert = O::text(options, O::ALERT_MESSAGE);
    // The gate is copied into several callbacks, so the count sits behind a shared pointer. With a
    // splash it goes 2, 1, 0 and without one 1, 0; the call that reaches 0 opens the first screen.
    auto gate = [self, counter, hint, alert] {
        if (--*counter != 0) return;
        VuzWorld* w = self.get();
        if (!w) return;
        w->transitionToInitialScreenAndStartSession(hint);
        // The alert comes after the transition, so that it is presented once the initial screen
        // has been asked for.
        if (alert) w->_ui->presentInfo(*alert);
    };
    if (options.isObject()) {
        if (O::flag(options, O::SHOW_SPLASH)) {
            // Counted before the splash starts and before the synchronisation, either of which
            // could otherwise bring the count to 0 too early.
            ++*counter;
            presentSplashScreen(gate);
        }
        addBackground(O::object<QORObject>(options, O::BACKGROUND));
    }
    // Class mode makes no first synchronisation, so its share of the gate is released at once; a
    // splash still holds the screen back. The outcome of a synchronisation is ignored, so a failed
    // one opens the front end too.
    if (_classMode) gate();
    else syncUser(curUser, [gate](const Dynamic&, bool) { gate(); });

    Log::info("App ID: " + _maskedAppId() + ", mode: " +
              (O::truthy(_settings.get("use_staging")) ? "staging" : "production") +
              ", session count: " + _settings.get("session_count").toString());

    _debugInfoLabel = qorkit::make<qorkit::text::QORText>(std::string(), Ref<qorkit::text::IFont>(kqcore::Content::primaryFont()),
                                                         30.0, 0, 0xFF0000);
    _debugInfoLabel->set_zIndex(DEBUG_LABEL_Z);
    add(_debugInfoLabel.get());
    // The label was made with an empty text, and this fills it in if there is something to show.
    updateDebugInfoLabel();
}

// Shortens a long id for the log: "abcdefghijkl" becomes "abcdefgh...".
std::string VuzWorld::_maskedAppId() const {
    std::string id = _settings.get("app_id").toString();
    return id.size() > 8 ? id.substr(0, 8) + "..." : id;
}

// The id and its masked form are captured by value, so the logger works without the world, but it
// goes on masking the old id if the app id changes. Ask for a new logger after such a change.
std::function<void(const std::string&, uint32_t)> VuzWorld::_serviceLog() const {
    std::string id = _settings.get("app_id").toString();
    std::string masked = _maskedAppId();
    return [id, masked](const std::string& message, uint32_t) {
        // An empty id gives nothing to search for, so the message goes out unchanged.
        Log::info(id.empty() ? message : qorkit::StringUtils::replace(message, id, masked));
    };
}

// The world is looked up at each event, so a button that outlives it does nothing when pressed.
std::function<void(VuzWorld::Event*)> VuzWorld::_on(void (VuzWorld::*handler)(Event*)) {
    qorkit::Weak<VuzWorld> self(this);
    return [self, handler](Event* e) {
        if (VuzWorld* w = self.get()) (w->*handler)(e);
    };
}

void VuzWorld::added() {
    QORWorld::added();
    // Must be set before the next call, which reads it.
    _shown = true;
    _allowIdleDrawingWhenQuiet();
    // While the front end shows, its own keyboard serves every text field instead of the platform's.
    if (auto* keys = qorkit::input::QORInput::keys()) {
        qorkit::Weak<VuzWorld> self(this);
        keys->softKeyboardCreate = [self] {
            if (VuzWorld* w = self.get()) w->presentSoftKeyboard();
        };
        keys->softKeyboardDestroy = [self] {
            if (VuzWorld* w = self.get()) w->dismissSoftKeyboard();
        };
        // Drops any earlier link, so that adding the world a second time does not report each key
        // twice.
        _keyTypedLink.dispose();
        _keyTypedLink = keys->get_onDown().connect([self](int, int) {
            if (VuzWorld* w = self.get()) w->keyTyped();
        });
    }
}

// Undoes what added() set on the shared keyboard object, so that its callbacks do not stay behind
// once the world has left the stage.
void VuzWorld::removed() {
    QORWorld::removed();
    _shown = false;
    _allowIdleDrawingWhenQuiet();
    if (auto* keys = qorkit::input::QORInput::keys()) {
        keys->softKeyboardCreate = nullptr;
        keys->softKeyboardDestroy = nullptr;
    }
    _keyTypedLink.dispose();
}

// Works the answer out afresh from _shown and the controller's state, so it must be called
// whenever either changes: added, removed and the transitioning callback do so.
void VuzWorld::_allowIdleDrawingWhenQuiet() {
    // Between transitions the screens move only in slow idle animations: a window may draw them less
    // often while no one touches them. A screen's entrance (the title monster's, the landing's) keeps
    // every frame, and so do the games that follow, as a child watches them without touching.
    nme::app::Application::setIdleDrawingAllowed(_shown && !(_ui && _ui->get_transitioning()));
}

// The height in points is fixed and the width follows the window's shape: 1920 by 1080 gives 1125
// * 1920 / 1080 = 2000 points. Everything below is then laid out in points, not in window pixels.
void VuzWorld::resize(double width, double height) {
    if (camera) {
        // Avoids a division by zero while the window has no height.
        double h = height > 0 ? height : 1;
        camera->setViewportSize(VIEWPORT_HEIGHT * width / h, VIEWPORT_HEIGHT);
        camera->viewportScaleMode = 0;
        _width = camera->viewportWidth;
        _height = camera->viewportHeight;
    }
    if (_ui) _ui->resize(_width, _height);
    if (_background) layoutBackground(_background.get(), _adultBackground.get(), _width, _height);
    if (_keyboard) {
        // With the default proportion of 0.4 the keyboard is 450 points high.
        _keyboard->setSize(_width, _height * _keyboardHeightProportion);
        // A shown keyboard stays on the bottom edge of the new size.
        if (_keyboard->world) _keyboard->setPosition(0, _height - _keyboard->get_height());
    }
}

// Sets the camera alone: _width, _height and the layout stay as resize left them. A screen of 800
// by 600 with a viewport height of 300 becomes 400 by 300.
void VuzWorld::configureViewportForScreenSize(double screenWidth, double screenHeight, double viewportHeight) {
    if (!camera || screenHeight <= 0) return;
    camera->setViewportSize(screenWidth * viewportHeight / screenHeight, viewportHeight);
    camera->viewportScaleMode = 0;
}

// Refreshes the account and the configuration when the application comes back, unless a refresh
// was made within REFRESH_INTERVAL seconds. The time is noted just for a logged-in or anonymous
// user, so with a purely local one the configuration is asked for at each activation past that
// interval.
void VuzWorld::activate() {
    double now = qorkit::QORGame::get_realTime();
    if (now - _lastRefreshTime <= REFRESH_INTERVAL) return;
    if (WebUtils::userOrAnyPlayerIsLoggedInOrAnon(curUser)) {
        // Noted before the answer arrives, so that a quick second activation does not start
        // another synchronisation.
        _lastRefreshTime = now;
        qorkit::Weak<VuzWorld> self(this);
        syncUser(curUser, [self](const Dynamic& user, bool) {
            VuzWorld* w = self.get();
            // The list is rebuilt from the record the synchronisation answers with, and an
            // anonymous user's is left alone.
            if (w && !WebUtils::userIsAnon(user)) w->refreshPlayerList(user);
        });
    }
    tryUpdateConfig(_settings.get("config"));
}

bool VuzWorld::transitionToScreenWithHint(const std::string&, std::optional<int>) { return false; }

// The Practice button from init ends here, so without an override a press does nothing.
void VuzWorld::transitionToPractice() {}

const Dynamic& VuzWorld::get_style() const {
    // Gives the reference something lasting to point at before init has made the controller.
    static const Dynamic none;
    return _ui ? _ui->style : none;
}

bool VuzWorld::get_interactionEnabled() const { return _notifier && _notifier->enabled; }

// Answers the requested value even before init, when there is no notifier to keep it.
bool VuzWorld::set_interactionEnabled(bool enabled) {
    if (_notifier) _notifier->enabled = enabled;
    return enabled;
}

// Needs init to have run, as _ui is used without a test.
ScreenEntry* VuzWorld::transitionToScreen(const std::string& id, const Ref<QORObject>& obj,
                                          const TransitionOptions& options,
                                          const FrontEndController::Components& screenComponents, int opts,
                                          std::function<void(ScreenEntry&)> onPresent,
                                          std::function<bool(ScreenEntry&, bool)> onDismiss) {
    return _ui->transitionToScreen(id, obj, options, screenComponents, opts, std::move(onPresent), std::move(onDismiss));
}

void VuzWorld::registerCustomScreen(const std::string& id, CustomScreenFactory factory) {
    // Registering an id again replaces its earlier factory.
    _customScreenFactoriesById[id] = std::move(factory);
}

// A screen passed in wins over a registered factory. In that case onButton is not connected,
// because the listener is built just for screens a factory creates.
void VuzWorld::transitionTo(const std::string& id, const Ref<QORObject>& screen, std::function<void(Event*)> onButton) {
    Ref<QORObject> obj = screen;
    if (!obj) {
        auto it = _customScreenFactoriesById.find(id);
        if (it != _customScreenFactoriesById.end() && it->second.create) {
            // Copied, so that registering the id again later does not change the buttons of a
            // screen already made.
            auto button = it->second.button;
            qorkit::Weak<VuzWorld> self(this);
            obj = it->second.create([self, button, onButton](Event* e) {
                // The factory's own handler runs before the caller's. It is handed null once the
                // world has gone, so it must allow for that.
                if (button) button(self.get(), e);
                if (onButton) onButton(e);
            });
        }
    }
    _ui->transitionToScreen(id, obj);
}

// The logo and its white backing are animated separately. onDone runs when the container's fade
// ends, which is how init's gate waits for the splash.
void VuzWorld::presentSplashScreen(std::function<void()> onDone) {
    auto container = qorkit::make<QORObject>();
    auto white = qorkit::make<qorkit::sys::flash::Draw>(0xFFFFFFFFu);
    white->rectangle(0, 0, _width, _height);
    container->addObject(qorkit::make<QORObject>(Ref<qorkit::RefCounted>(white)).get());
    // Far above the keyboard and the debug label, so that the splash covers both.
    container->set_zIndex(SPLASH_Z);
    container->setPosition(_width / 2, _height / 2);
    auto logo = qorkit::make<QORObject>(qorkit::assets::QORAssets::getGraphic(std::string("kqoog/assets/logo_kwq.png")));
    container->addObject(logo.get());
    addObject(container.get());

    logo->set_alpha(0);
    logo->set_rotation(0.1);
    logo->setScale(0.9, 0.9);
    qorkit::QORObjectAnim(logo->animate(0.5)).alpha(1).end();
    qorkit::QORObjectAnim(logo->animate(1, 0, &qorkit::tween::QOREasing::bounceEaseOut)).scale(1, 1).end();
    qorkit::QORObjectAnim(logo->animate(1)).easeInOut().rotation(-0.1).then(0.5).easeInOut().rotation(0)
        .then(0.5, 0.7).easeIn().alpha(0).end();
    // The callback holds the container until the fade is over, then takes it down before it
    // reports, so the next screen does not start beneath it.
    qorkit::QORObjectAnim(container->animate(0.5, 3)).alpha(0).end([container, onDone] {
        container->kill();
        if (onDone) onDone();
    });
    if (audio) audio->play(qorkit::assets::QORAssets::getSound(std::string("kqoog/assets/jingle_kwq.png")), 1, false);
}

// Takes the scenery and lays the adult cover over it as a child, so that the cover moves with it.
// Without an object the world has neither, and the cover methods do nothing.
void VuzWorld::addBackground(const Ref<QORObject>& obj) {
    if (!obj) return;
    _background = obj;
    obj->set_zIndex(BACKGROUND_Z);
    addObject(obj.get());
    qorkit::geom::QORRect size;
    // The cover takes its size from a rectangle shape if there is one, and otherwise from measured
    // bounds. layoutBackground needs the rectangle and leaves other scenery unscaled.
    if (auto* rect = dynamic_cast<qorkit::geom::QORRect*>(obj->shape.get())) size = *rect;
    else obj->getBounds(size, true, true);
    auto cover = qorkit::make<qorkit::sys::flash::Draw>(ADULT_COVER_COLOR);
    cover->rectangle(0, 0, size.width, size.height);
    _adultBackground = qorkit::make<QORObject>(Ref<qorkit::RefCounted>(cover));
    if (_adultBackground->visual) _adultBackground->visual->setAnchor(0, 0);
    _adultBackground->set_zIndex(ADULT_COVER_Z);
    obj->addObject(_adultBackground.get());
    layoutBackground(obj.get(), _adultBackground.get(), _width, _height);
    // Hides the new cover at once; it stays hidden until a screen asks for it.
    setAdultBackgroundEnabled(false, false);
}

// Fills the view without distortion and lets the surplus hang over equally on both sides. Scenery
// of 1000 by 500 in a view of 2000 by 1125 takes the larger of 2 and 2.25, becomes 2250 by 1125
// and sits at x = -125, y = 0.
void VuzWorld::layoutBackground(QORObject* background, QORObject* adultBackground, double width, double height) {
    if (!background) return;
    auto* rect = dynamic_cast<qorkit::geom::QORRect*>(background->shape.get());
    // Also keeps the divisions below from a zero size.
    if (!rect || rect->width <= 0 || rect->height <= 0) return;
    double w = rect->width, h = rect->height;
    double s = std::max(width / w, height / h);
    background->setScale(s, s);
    background->setPosition((width - w * s) / 2, (height - h * s) / 2);
    if (adultBackground) adultBackground->setScale(s, s);
}

// The alpha is the one record of whether the cover is shown; no separate flag has to be kept in
// step.
bool VuzWorld::adultBackgroundShown() const { return _adultBackground && _adultBackground->get_alpha() > 0; }

void VuzWorld::setAdultBackgroundEnabled(bool enabled, bool animated) {
    if (!_adultBackground || adultBackgroundShown() == enabled) return;
    double target = enabled ? ADULT_COVER_ALPHA : 0;
    if (!animated) {
        _adultBackground->set_alpha(target);
        return;
    }
    // The alpha change must stand between start and end to be animated.
    qorkit::QORAnimator::start(0.3);
    _adultBackground->set_alpha(target);
    qorkit::QORAnimator::end();
}

// The new screen's options decide the cover, and no screen means no cover. The first screen has no
// predecessor, so its cover appears without a fade.
void VuzWorld::frontEndScreenChanged(ScreenEntry* entry, ScreenEntry* previous) {
    int flags = entry ? entry->opts : 0;
    setAdultBackgroundEnabled((flags & ScreenEntry::SCREEN_OPT_ADULT_BACKGROUND) != 0, previous != nullptr);
}

void VuzWorld::updateDebugInfoLabel() {
    if (!_debugInfoLabel) return;
    std::string url = VuzUtils::getWebApiUrlForSettings(_settings);
    bool debug = kqcore::Game::debugEnabled();
    // Both conditions must hold to hide the line: a debug build shows it on the production service
    // too. The text is emptied and the label kept, so a later call can fill it again.
    if (url == kqcore::net::WebApi2::PRODUCTION_URL && !debug) {
        _debugInfoLabel->set_text(std::string());
        return;
    }
    auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
    _debugInfoLabel->set_text("SERVER: " + url + ", ANALYTICS STAGING: " + flag(_analytics && _analytics->staging) +
                              ", DEV: " + flag(debug) + ", V " + kqcore::BuildInfo::get_version());
}

// Without a web login object to receive it, the link is dropped.
void VuzWorld::handleAppLink(const std::string& url) {
    if (_webAuth) _webAuth->handleResponse(0, url);
}

}  // namespace vuz
