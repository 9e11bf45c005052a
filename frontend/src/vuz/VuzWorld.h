// The world in which the whole out-of-game front end runs: it reads the front-end options, owns
// the screen-stack controller, the shared corner buttons and the logo, gates the first screen
// behind the splash and the first user synchronisation, keeps a viewport 1125 points high, lays
// out the scenery, and holds every account, player and settings flow.
//
// Files by concern: VuzWorld.cpp (construction, layout, splash, scenery, generic screen changes,
// app links), VuzWorldSession.cpp (session start and first screen), VuzWorldConfig.cpp
// (configuration, version check, app id), VuzWorldUser.cpp (current user and synchronisation),
// VuzWorldKeyboard.cpp (text focus and the in-app keyboard), and one VuzWorld<Flow>.cpp per flow.
#pragma once

#include "qorkit/QORWorld.h"
#include "qorkit/core/QORSignalConnection.h"
#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"
#include "vuz/FrontEndController.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qorkit {
class QORObject;
}
namespace qorkit::text {
class QORText;
}
namespace qorkit::ui {
class QORUIEvent;
class QORUIEventListener;
class QORUIEventNotifier;
}
namespace nme::media {
class Sound;
}
namespace kqcore::net {
class Analytics;
class WebApi2;
}
namespace kqcore::session {
class WebAuth;
}

namespace vuz {

class PlayerList;
class SoftKeyboard;
class VuzDelegate;

class VuzWorld : public qorkit::QORWorld {
public:
    using Dynamic = qorkit::Dynamic;
    using Text = std::optional<std::string>;
    using Event = qorkit::ui::QORUIEvent;
    using UserCallback = std::function<void(const Dynamic& user)>;
    // A synchronisation's end: the record to go on with, and whether the service took every change
    // the device held.
    using SyncCallback = std::function<void(const Dynamic& user, bool sent)>;

    // A screen made by id: create(listener) answers its root; button(world, event) sees each of its
    // button events. Either may be empty.
    struct CustomScreenFactory {
        std::function<qorkit::Ref<qorkit::QORObject>(std::function<void(Event*)> listener)> create;
        std::function<void(VuzWorld* world, Event* event)> button;
    };

    static constexpr double VIEWPORT_HEIGHT = 1125;
    static constexpr double LOGO_MAX_HEIGHT = 170;
    static constexpr int SPLASH_Z = 10000000;
    static constexpr int DEBUG_LABEL_Z = 9999;
    static constexpr int BACKGROUND_Z = -100;
    static constexpr int ADULT_COVER_Z = 50;
    static constexpr uint32_t ADULT_COVER_COLOR = 0xFF4CC4E8;
    static constexpr double ADULT_COVER_ALPHA = 0.8;
    static constexpr double REFRESH_INTERVAL = 10;
    // Seconds a step that drops an account's record waits for the record to reach the account
    // before it asks the adult (a slow service would keep the loading panel up for minutes).
    static constexpr double SEND_CHANGES_LIMIT = 15;
    static constexpr int LAUNCH_PLAY_BUTTON_ID = 10;
    static constexpr int KEYBOARD_Z = 4095;
    // What the adult is told when a login, school login, leaving class mode or a server change would
    // replace a purely local user whose players cannot be kept in the stash; "%s" is its path.
    static constexpr const char* LOCAL_PLAYERS_NOT_SET_ASIDE_MESSAGE =
        "The players on this device could not be set aside in %s (the file cannot be read or written), "
        "so this cannot go on: nothing is changed and they stay on this device as they are. Please let "
        "the game read and write that file, then try again.";
    // Asked before a sign-out, a login that replaces the user or a server change would delete
    // progress the account does not have yet.
    static constexpr const char* UNSENT_PROGRESS_MESSAGE =
        "The players' latest progress could not be sent to the account, so signing out now would "
        "remove it from this device. Stay signed in, and it is sent once the game is online.";
    static constexpr const char* UNSENT_PROGRESS_LOGIN_MESSAGE =
        "The players' latest progress could not be sent to their account, so logging in to another "
        "now would remove it from this device. Stay signed in, and it is sent once the game is online.";
    static constexpr const char* UNSENT_PROGRESS_SERVER_MESSAGE =
        "The players' latest progress could not be sent to their account, so changing the server now "
        "would remove it from this device. Stay signed in, and it is sent once the game is online.";
    static constexpr const char* UNSENT_PROGRESS_SIGN_OUT = "Sign out anyway";
    static constexpr const char* UNSENT_PROGRESS_LOG_IN = "Log in anyway";
    static constexpr const char* UNSENT_PROGRESS_CHANGE_SERVER = "Change anyway";
    static constexpr const char* UNSENT_PROGRESS_STAY = "Stay signed in";

    // Whether the launch screen has been shown in this process.
    static bool& launchShown();

    VuzDelegate* delegate = nullptr;  // the application, which outlives the world
    Dynamic curUser;
    Dynamic curPlayer;

    VuzWorld();
    ~VuzWorld() override;
    using qorkit::QORWorld::init;
    virtual void init(const Dynamic& options);

    // Engine hooks.
    void added() override;
    void removed() override;
    void resize(double width, double height) override;
    void activate() override;
    // Ends a synchronisation past the limit a step set for it (_sendAccountChangesThen).
    void update(double dt) override;
    bool systemBackButtonActivated() override;

    // Hooks the edition world overrides.
    virtual bool transitionToScreenWithHint(const std::string& screenId, std::optional<int> styleIn = std::nullopt);
    virtual void transitionToPractice();
    virtual void tryFinalisePlayer(const Dynamic& user, const Dynamic& player);
    // Base: nothing, and onDone is never called.
    virtual void setPlayerCurrentGame(const Dynamic& player, UserCallback onDone);

    const Dynamic& get_style() const;
    bool get_interactionEnabled() const;
    bool set_interactionEnabled(bool enabled);
    FrontEndController* ui() const { return _ui.get(); }
    const Dynamic& settings() const { return _settings; }
    double width() const { return _width; }
    double height() const { return _height; }

    // Generic screen operations.
    ScreenEntry* transitionToScreen(const std::string& id, const qorkit::Ref<qorkit::QORObject>& obj,
                                    const TransitionOptions& options = {},
                                    const FrontEndController::Components& screenComponents = {}, int opts = 0,
                                    std::function<void(ScreenEntry&)> onPresent = nullptr,
                                    std::function<bool(ScreenEntry&, bool)> onDismiss = nullptr);
    void registerCustomScreen(const std::string& id, CustomScreenFactory factory);
    void transitionTo(const std::string& id, const qorkit::Ref<qorkit::QORObject>& screen = nullptr,
                      std::function<void(Event*)> onButton = nullptr);

    // Presentation.
    void presentSplashScreen(std::function<void()> onDone);
    void addBackground(const qorkit::Ref<qorkit::QORObject>& obj);
    static void layoutBackground(qorkit::QORObject* background, qorkit::QORObject* adultBackground, double width,
                                 double height);
    void setAdultBackgroundEnabled(bool enabled, bool animated = false);
    bool adultBackgroundShown() const;
    void frontEndScreenChanged(ScreenEntry* entry, ScreenEntry* previous);
    void updateDebugInfoLabel();
    void configureViewportForScreenSize(double screenWidth, double screenHeight, double viewportHeight);
    // An incoming app link goes to the web login waiting for its callback.
    virtual void handleAppLink(const std::string& url);

    // Session start and the first screen.
    void transitionToInitialScreenAndStartSession(const Text& hint);
    void startSession();
    void transitionToInitialScreen(const Text& hint);
    void transitionToAccountFinalisationIfRequiredThenInitialScreen();
    void transitionToLaunch(bool noUser, const Text& hint);
    void handleLaunchButton(Event* event, const Text& hint);
    void launchPresented();
    void tryReviewRequest();

    // Configuration, version check, update prompt and app id.
    void tryApplySettings(const Dynamic& settings);
    void setConfig(const Dynamic& config);
    void tryUpdateConfig(const Dynamic& fallbackConfig);
    void handleConfigUpdate(const Dynamic& config);
    void checkAppVersion(const Text& version, const Text& minVersion, const Text& recommendedVersion,
                         const Text& storeLink);
    void presentUpdatePrompt(bool forced, const Text& storeLink);
    void handleUpdatePromptButton(Event* event, bool forced, const Text& storeLink);
    void changeAppId(const std::string& appId);

    // Current user and synchronisation.
    // True when the application stored it in the device's file (VuzDelegate::vuzSetUserAndSave).
    bool setCurrentUser(const Dynamic& user);
    void syncUser(const Dynamic& user, SyncCallback callback);
    // A purely local user (no account, no player logged in) is kept in the stash at `path` before it
    // is replaced, so that playing without an account brings its players back. False when it could
    // not be kept (the stash unreadable and left as it is, or the write failed): the caller must not
    // replace the user then. A host that gives no stash path keeps none.
    static bool stashUserIfAppropriate(const Dynamic& user, const Text& path);
    bool syncInProgress() const { return _syncInProgress; }

    // Text focus and the in-app keyboard.
    void textFieldFocus(qorkit::ui::QORUIEventListener* listener);
    void textFieldLostFocus(qorkit::ui::QORUIEventListener* listener);
    void presentSoftKeyboard();
    void dismissSoftKeyboard();
    void handleSoftKeyboardKeypress(int keyCode, int charCode, int extra);
    // A key of the computer's keyboard: the on-screen keyboard goes and stays away.
    void keyTyped();
    SoftKeyboard* keyboard() const { return _keyboard.get(); }

    // Landing, join and user type.
    void transitionToCreateUserLanding(std::optional<bool> hideNoAccount);
    void handleLandingButton(Event* event);
    void handleLandingSchoolsFreeButton(Event* event);
    void presentJoinPopOver(Event* event = nullptr);
    void handleJoinButton(Event* event);
    void transitionToChooseUserType();
    void handleChooseUserTypeButton(Event* event);

    // Adult check.
    void transitionToAdultCheck(std::function<void()> onPassed);
    void handleSettingsActivated(Event* event);
    void handleAdultCheckButton(Event* event);

    // Login.
    void transitionToLogin(bool replace = false, bool classMode = false, std::optional<int> classCode = std::nullopt,
                           const FrontEndController::Components& screenComponents = {});
    void handleLoginButton(Event* event);
    void handleUserLogin(const Text& email, const Text& password, bool teacher);
    void handleUserLoginSuccess(const Dynamic& user, bool teacher);
    void handleUserLoginFail(int status, const Dynamic& message, bool teacher);
    void handlePlayerLogin(const Text& name, const Text& password, const Text& classCode, bool schoolLogin = false);
    void handlePlayerLoginSuccess(const Dynamic& player, bool schoolLogin);
    void handlePlayerLoginFail(int status, const Dynamic& message, bool schoolLogin);
    void addPlayerToCurrentUserAndSave(const Dynamic& player);
    void saveUser(const Dynamic& user);

    // Web login.
    void startWebAuth(const Dynamic& cfg);
    void handleWebAuthResponse(const Dynamic& response);
    // The web login cannot work here: says why and opens the in-app form for the same intent.
    void offerInAppSignIn(const Dynamic& cfg, const std::string& reason);
    void handleWebAuthUserLoginFailure(int status, const Dynamic& message);
    void handleWebAuthPlayerLoginFailure(int status, const Dynamic& message);
    void handleWebAuthSignUpFailure(int status, const Dynamic& message);
    bool webAuthRunning() const { return _webAuth != nullptr; }
    // Log-ins and sign-ups use the in-app screens (the setting, or no browser to show the web login).
    bool signsInInApp() const { return _useNativeAuth; }

    // Play without an account.
    void handlePlayWithoutAccountContinueButton();
    void transitionToPlayWithoutAccount() { handlePlayWithoutAccountContinueButton(); }

    // Player list.
    void transitionToPlayerList(const Dynamic& user);
    qorkit::Ref<qorkit::QORObject> createPlayerListScreen(const Dynamic& user);
    void refreshPlayerList(const Dynamic& user);
    void handlePlayerListPresented();
    void handlePlayerListButton(Event* event);
    Dynamic getPlayerListPlayerForEvent(Event* event);
    // Signing out deletes the user's file on this device: its changes go to the account first, and
    // when they cannot, the adult chooses whether to sign out all the same.
    void handleSignOut(Event* event);
    static void removeComponentFromScreen(ScreenEntry* entry, const qorkit::QORObject* object);

    // Creating a player.
    void transitionToCreatePlayer(std::optional<bool> canAddExisting = std::nullopt);
    void handleCreatePlayerButton(Event* event);
    void handleCreatePlayerOkButton(Event* event);
    // The save argument is accepted and not read: the player record carries its saves.
    void finalisePlayer(const Dynamic& user, const Dynamic& player, const Dynamic& save = Dynamic());
    void handleCreatePlayerSuccess(const Dynamic& player);
    void handleCreatePlayerFail(int status, const Dynamic& data);

    // Editing, renaming and deleting a player.
    void transitionToEditPlayerList();
    void handleEditPlayerPlayerListButton(Event* event);
    void transitionToEditPlayer(const Dynamic& player, const Dynamic& user);
    void handleEditPlayerButton(Event* event, const Dynamic& player, const Dynamic& user);
    void transitionToChangePlayerName(const Dynamic& player, const Dynamic& user);
    void handleChangePlayerName(const Dynamic& player, const Dynamic& user, const std::string& name);
    void handleChangePlayerNameSuccess(const Dynamic& player, const Dynamic& user, const std::string& name);
    void handleChangePlayerNameFail(int status, const Dynamic& data);
    void handleDeletePlayer(const Dynamic& user, const Dynamic& player);
    void handleDeletePlayerSuccess(const Dynamic& user, const Dynamic& player);
    void handleDeletePlayerFail(int status, const Dynamic& data);
    PlayerList* getPlayerListFromStack() const;

    // Settings, about and developer.
    void transitionToSettings(std::optional<bool> backToExisting = std::nullopt);
    void handleSettingsButton(Event* event);
    bool handleSettingsDismissed(ScreenEntry& entry, bool removed);
    void transitionToAbout();
    void handleAboutButton(Event* event);
    void transitionToDeveloper();
    void handleDeveloperButton(Event* event);
    bool handleDeveloperDismissed(ScreenEntry& entry, bool removed);

    // Class mode.
    void transitionToClassModeSettings();
    void handleClassModeSettingsButton(Event* event);
    bool handleClassModeSettingsDismissed(ScreenEntry& entry, bool removed);
    void handleClassModeFinalise(qorkit::QORObject* object);

    // Account deletion.
    void transitionToDeleteUser();
    void handleDeleteUserButton(Event* event);
    void transitionToConfirmPassword(std::function<void(const std::string&)> onConfirm, const Text& buttonLabel);
    void handleConfirmPasswordButton(Event* event, const std::function<void(const std::string&)>& onConfirm);
    void handleDeleteUser(const std::string& password);
    void transitionToDeleteUserConfirm();

    // Sign-up.
    void transitionToSignUp(int userType);
    void handleSignUpButton(Event* event, int userType);
    void handleSignUp(int userType, const Text& email, const Text& password, bool termsAccepted, bool marketingOptIn);
    void handleEmailCheckSuccess(const Dynamic& answer, int userType, const Text& email, const Text& password,
                                 bool marketingOptIn);
    void handleEmailCheckFail(int status, const Dynamic& message);
    void tryUserCreate(int userType, const Text& email, const Text& password, bool marketingOptIn);
    void handleSignUpUserUpdateSuccess(const Dynamic& response);
    void handleSignUpSuccess(const Dynamic& user);
    void handleSignUpFail(int status, const Dynamic& message);

    // Password reset.
    void transitionToResetPassword(const std::string& source, bool replace);
    void handleResetPasswordButton(Event* event, const std::string& source);
    void handleResetPasswordSuccess(const Dynamic& data, const std::string& source);
    void handleResetPasswordFail(int status, const Dynamic& message);
    void transitionToEmailSent(const std::string& source);
    void handleEmailSentButton(Event* event, const std::string& source);

    // Adding an existing school player.
    void transitionToAddExistingPlayer();
    void handleAddExistingPlayerButton(Event* event);
    void handleAddPlayer(const Text& name, const Text& password, const Text& classCode);
    void handleGuardianshipCreateSuccess(const Dynamic& answer);
    void handleGuardianshipCreateFail(int status, const Dynamic& message);

    // Cross-promotion.
    void handlePromoActivated(Event* event);
    void transitionToPromo(const Dynamic& items);
    void handlePromoButton(Event* event, const Dynamic& items);
    static Text getCurrentPlatformUrlForPromoItem(const Dynamic& item);
    static Dynamic promoItems();

protected:
    // A listener that forwards UI events to a handler while the world lives.
    std::function<void(Event*)> _on(void (VuzWorld::*handler)(Event*));
    // The logger handed to the account client's helpers: the information log, with the app id
    // (from which the anonymous account's password is made) masked.
    std::function<void(const std::string&, uint32_t)> _serviceLog() const;
    std::string _maskedAppId() const;
    // A window may draw fewer frames only while the front end shows and no screen is moving in or out.
    void _allowIdleDrawingWhenQuiet();
    // The delegate's monster lookup as a function value for the list screens; null without one.
    Dynamic _monsterLookup() const;
    // Forgets the current user as a settings change requires; a purely local user is stashed first,
    // so that playing without an account brings its players back. One that cannot be is kept, the
    // adult is told, and the answer is false.
    bool _dropUserKeepingLocalPlayers();
    // The settings keys that choose the account service, with their values.
    using ServerSettings = std::vector<std::pair<std::string, Dynamic>>;
    // Uses the service the developer screen chose once the user it drops is let go (a purely local
    // one is stashed first; one that cannot be keeps the server as it is).
    void _changeServer(const ServerSettings& chosen, const std::string& url);
    // A settings key set to the value, or removed for an undefined one.
    void _setOrRemove(const std::string& key, const Dynamic& value);
    // Says that a purely local user could not be stashed, so the step that would replace it stops.
    void _tellLocalPlayersNotSetAside();
    // Forgets the user and starts the front end afresh at its initial screen.
    void _signOutNow();
    // Before a step that drops an account's record (one whose user or players are logged in) from
    // the device: synchronises it, then goes on; when the service did not take its changes, or has
    // not answered within SEND_CHANGES_LIMIT seconds, the adult is asked `question`, and `goOnText`
    // goes on while staying keeps the record. Other records go on at once.
    void _sendAccountChangesThen(const char* question, const char* goOnText, std::function<void()> goOn,
                                 std::function<void()> stay = nullptr);
    // The same, asking at the real time `limit` at the latest.
    void _sendAccountChangesBy(double limit, const char* question, const char* goOnText, std::function<void()> goOn,
                               std::function<void()> stay);
    // The synchronisation under way ends unanswered at the real time `limit` at the latest.
    void _limitSyncTo(double limit);
    // A player login's record put in: in place of the user for a school login (or where there is
    // none), else beside the user's players.
    void _takePlayerLogin(const Dynamic& player, bool schoolLogin);
    // A login whose local user could not be stashed: that user stays, and the adult is told.
    void _keepUserAfterRefusedLogin();
    // A login that does not go on: its token went to the account client, the kept user's goes back.
    void _putBackUsersToken();
    // The application's save comparison (the customCompareFunc option) as the account helpers
    // take it; none without one. The syncs and the player logins decide between saves with it.
    std::function<int(const Dynamic&, const Dynamic&)> _saveComparator() const;
    bool _deleteUserPending = false;

    bool _classMode = false;
    qorkit::ui::QORUIEventNotifier* _notifier = nullptr;  // held by the world's components
    qorkit::Ref<FrontEndController> _ui;
    qorkit::Ref<kqcore::net::WebApi2> _api;
    qorkit::Ref<kqcore::net::Analytics> _analytics;
    Text _version;
    Dynamic _gameIds;
    Text _productId;
    Text _gameName;
    qorkit::Ref<qorkit::QORObject> _settingsButton;
    qorkit::Ref<qorkit::QORObject> _promoButton;
    qorkit::Ref<qorkit::QORObject> _signupButton;
    qorkit::Ref<qorkit::QORObject> _signOutButton;
    qorkit::Ref<qorkit::QORObject> _practiceButton;
    qorkit::Ref<qorkit::QORObject> _logo;
    Dynamic _settings;
    double _width = 0;
    double _height = 0;
    qorkit::Ref<qorkit::QORObject> _background;
    qorkit::Ref<nme::media::Sound> _exampleMusic;
    Text _settingsPath;
    Text _anonSecretPath;
    Text _localUserStashPath;
    double _lastRefreshTime = 0;
    qorkit::Ref<SoftKeyboard> _keyboard;
    double _keyboardHeightProportion = 0.4;
    bool _softKeyTyping = false;
    bool _physicalKeysTyped = false;
    qorkit::core::QORSignalConnection _keyTypedLink;
    bool _classModeAvailable = false;
    std::map<std::string, CustomScreenFactory> _customScreenFactoriesById;
    bool _supportsLegacySaveMigration = false;
    bool _schoolsFreeMode = true;
    qorkit::Ref<qorkit::QORObject> _adultBackground;
    qorkit::Ref<kqcore::session::WebAuth> _webAuth;
    bool _useNativeAuth = false;
    qorkit::Ref<qorkit::text::QORText> _debugInfoLabel;
    bool _supportsChangeStage = false;
    bool _syncInProgress = false;
    // The synchronisations started so far: each answers once, so one ended unanswered ignores the
    // service's late answer.
    unsigned _syncNumber = 0;
    // When the synchronisation under way is ended unanswered, and how: its caller goes on with the
    // record as it is, not sent.
    std::optional<double> _syncLimit;
    std::function<void()> _endSyncUnanswered;
    // Steps that wait for the synchronisation under way to end (_sendAccountChangesThen).
    std::vector<std::function<void()>> _afterSync;
    bool _shown = false;  // on the stage, between added and removed
    bool _settingsChangeRequiresResetToInitial = false;
    Dynamic _customCompareFunc;
};

}  // namespace vuz
