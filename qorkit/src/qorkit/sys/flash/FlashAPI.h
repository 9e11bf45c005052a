// The engine's one door to the framework: turns the stage's frame, activation, resize, pointer,
// touch, key and app-link events into signals, makes the main render context, and offers frame rate,
// full screen, orientations, soft keyboard, cursor, bundle files, URL loading, the host interface
// and a log line. Created and owned by the game; everything runs on the main thread. Make it with
// new rather than make<>: init() is its start-up, which the owner runs after connecting the signals.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "qorkit/core/QORSignal.h"
#include "qorkit/geom/QORVector2D.h"
#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Func.h"
#include "qorkit/sys/Android.h"
#include "qorkit/sys/Assets.h"
#include "qorkit/sys/Core.h"
#include "qorkit/sys/ExternalInterface.h"
#include "qorkit/sys/HTTP.h"
#include "qorkit/sys/Input.h"
#include "qorkit/sys/Mobile.h"

namespace nme::display {
class Stage;
}
namespace platform {
class AppLinkSocket;
}
namespace nme::events {
class Event;
class KeyboardEvent;
class MouseEvent;
class TouchEvent;
}  // namespace nme::events
namespace nme::geom {
class Point;
class Rectangle;
}  // namespace nme::geom
namespace qorkit::display::rendering {
class QORContext;
}
namespace qorkit::geom {
class QORRect;
}

namespace qorkit::sys::flash {

class FlashAPI : public RefCounted,
                 public Core,
                 public Input,
                 public Mobile,
                 public Assets,
                 public ExternalInterface,
                 public Android {
public:
    using Signal0 = core::QORSignal0;

    FlashAPI();
    ~FlashAPI() override;

    bool isReady = false;
    std::map<std::string, std::string> params;
    std::string systemLanguage;
    Ref<display::rendering::QORContext> context;
    Ref<geom::QORVector2D> windowSize;
    bool fullScreen = false;
    int frameRate = 0;
    Signal0 onReady;
    Signal0 onTick;
    core::QORSignal2<int, int> onResize;
    Signal0 onActivate;
    Signal0 onDeactivate;
    core::QORSignal1<std::string> onAppLink;
    std::vector<std::string> errors;
    Dynamic info;
    bool isMobile = true;
    Signal0 onClose;
    bool isTouch = false;
    // A desktop mouse: the pointer is seen between presses, which hover feedback (and only it) uses.
    bool mouseHovers = false;
    core::QORSignal2<double, double> onMouseMove;
    core::QORSignal3<int, double, double> onMouseDown;
    core::QORSignal3<int, double, double> onMouseUp;
    Signal0 onMouseLeave;
    Signal0 onMouseEnter;
    core::QORSignal1<Dynamic> onWheel;
    bool cursorHidden = false;
    core::QORSignal3<int, double, double> onTouchBegin;
    core::QORSignal3<int, double, double> onTouchMove;
    core::QORSignal3<int, double, double> onTouchEnd;
    core::QORSignal3<int, int, int> onKeyDown;
    core::QORSignal2<int, int> onKeyUp;
    bool _inputActive = false;
    bool _keyboardOpenRequested = false;
    bool _keyboardHasBeenOpenedButNotManuallyClosed = false;
    std::function<void()> _nmeKeyboardDismiss;
    bool hasFileSystem = true;
    std::string docsDirectory;
    std::optional<std::vector<std::string>> files;
    std::unique_ptr<std::unordered_map<std::string, bool>> _fileLookup;
    bool externalInterfaceAvailable = false;
    Func<bool()> onAndroidBackButtonActivated;
    int _allowedOrientations = 0;

    // Core
    bool set_fullScreen(bool value) override;
    int set_frameRate(int value) override;
    void init() override;
    void log(const std::string& message) override;

    // Input
    bool set_cursorHidden(bool value) override;
    void requestSoftKeyboard() override;
    void dismissSoftKeyboard() override;
    Ref<geom::QORVector2D> getMousePos(Ref<geom::QORVector2D> out) override;

    // Mobile
    void setAllowedOrientations(int mode) override;

    // Assets
    const std::vector<std::string>& getFileList() override;
    bool fileExists(const std::string& path) override;
    std::vector<std::string> getFileListUnder(const std::string& folder, std::string_view ending) override;
    void clearFileListCache() override;
    Ref<nme::utils::ByteArray> getBytes(const std::string& path) override;
    Ref<Bitmap> getBitmap(const std::string& path) override;
    std::optional<std::string> getText(const std::string& path) override;
    Ref<nme::media::Sound> getSound(const std::string& path) override;
    void loadAssets(const std::vector<std::string>& list, Progress onProgress, Complete onComplete,
                    const Dynamic& options) override;
    void initAssets();

    // ExternalInterface
    void externalInterfaceCall(const std::string& name, const std::optional<std::vector<Dynamic>>& args) override;
    void externalInterfaceListen(const std::string& name, Callback callback) override;

    // URL access
    void fetchURL(const std::string& url, bool flag, HTTP::TextComplete onComplete, HTTP::Error onError,
                  HTTP::Progress onProgress);
    void fetchURLBytes(const std::string& url, bool flag, HTTP::BytesComplete onComplete, HTTP::Error onError,
                       HTTP::Progress onProgress);
    static void openURL(const std::string& url);

    // Stage event handlers.
    void flashEnterFrame(nme::events::Event& e);
    void flashActivate(nme::events::Event& e);
    void flashDeactivate(nme::events::Event& e);
    void flashResize(nme::events::Event& e);
    void flashAppLink(const std::string& url);
    void flashMouseMove(nme::events::MouseEvent& e);
    void flashMouseDown(nme::events::MouseEvent& e);
    void flashMouseUp(nme::events::MouseEvent& e);
    void flashMouseLeave(nme::events::Event& e);
    void flashTouchBegan(nme::events::TouchEvent& e);
    void flashTouchMove(nme::events::TouchEvent& e);
    void flashTouchEnded(nme::events::TouchEvent& e);
    void keyDown(nme::events::KeyboardEvent& e);
    void keyUp(nme::events::KeyboardEvent& e);
    static int getKeyModifiers(const nme::events::KeyboardEvent& e);
    void initInput(nme::display::Stage& stage);
    void updateInput();
    // The resize step: stage size after the orientation rule, then readiness.
    void resize();
    // The first part of a language setting before "-" or "_", in lower case: "pt_BR" gives "pt".
    static std::string _languageCode(const std::string& setting);

    // Shared scratch values for bitmap copies and node drawing; valid until the next call.
    static nme::geom::Rectangle* getTempFlashRectForRect(const geom::QORRect* rect);
    static nme::geom::Rectangle& getTempFlashRect(double x, double y, double width, double height);
    static nme::geom::Point& getTempFlashPoint(double x, double y);

private:
    nme::display::Stage* _stage() const;
    static std::string _systemLanguageSetting();

    // The stage the listeners were added to, so that only they are removed from it.
    Weak<nme::display::Stage> _listenedStage;
    std::vector<unsigned> _stageListeners;
    std::unique_ptr<platform::AppLinkSocket> _appLinks;
};

}  // namespace qorkit::sys::flash
