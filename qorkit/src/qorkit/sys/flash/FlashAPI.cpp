// Stage listeners, input handlers, orientations and the small platform services of the adapter.
#include "qorkit/sys/flash/FlashAPI.h"

#include <cctype>
#include <cstdlib>
#include <iostream>

#include "nme/app/Application.h"
#include "nme/app/Lib.h"
#include "nme/external/ExternalInterface.h"
#include "nme/assets/Assets.h"
#include "nme/display/BitmapData.h"
#include "nme/media/Sound.h"
#include "nme/display/Sprite.h"
#include "nme/display/Stage.h"
#include "nme/events/Event.h"
#include "nme/events/FocusEvent.h"
#include "nme/events/IOErrorEvent.h"
#include "nme/events/KeyboardEvent.h"
#include "nme/events/MouseEvent.h"
#include "nme/events/TouchEvent.h"
#include "nme/geom/Point.h"
#include "nme/filesystem/SystemPath.h"
#include "nme/geom/Rectangle.h"
#include "nme/net/URLLoader.h"
#include "nme/net/navigateToURL.h"
#include "nme/ui/Mouse.h"
#include "nme/ui/Multitouch.h"
#include "platform/AppLinkSocket.h"
#include "platform/BrowserWebAuthSession.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/sys/flash/Bitmap.h"
#include "qorkit/display/rendering/QORRenderList.h"
#include "qorkit/sys/flash/DisplayListContext.h"

namespace qorkit::sys::flash {

using nme::display::Stage;
using nme::events::Event;
using nme::events::KeyboardEvent;
using nme::events::MouseEvent;
using nme::events::TouchEvent;

namespace {
// Connects one stage to the engine's signals and answers its requests for windows, input, files
// and URLs. init() registers listeners that hold a raw this and keeps their ids, which the
// destructor uses to remove them. Each frame event emits onTick and then serves a pending soft
// keyboard request; pointer events pass through _inputActive, which decides when enter and leave
// are sent. Stage size flows through resize(), which applies the orientation rule and, if init()
// has not already done so, marks the adapter ready. The file list and its lookup form one cache,
// built on demand and dropped together.
nme::geom::Rectangle& tempRect() {
    static nme::geom::Rectangle r;
    return r;
}
// Kept apart from the scratch rectangle, so one call can take a temporary rectangle and a
// temporary point together.
nme::geom::Point& tempPoint() {
    static nme::geom::Point p;
    return p;
}
}  // namespace

// The vector exists before init() runs, because init() writes the context's size into it instead
// of creating it.
FlashAPI::FlashAPI() : windowSize(make<geom::QORVector2D>()) {}

// The listeners capture this, so they must leave the stage before the object is gone. The weak
// reference yields null when the stage died first, and then there is nothing to remove.
FlashAPI::~FlashAPI() {
    if (Stage* stage = _listenedStage.get())
        for (auto id : _stageListeners) stage->removeEventListener(id);
}

// Looked up afresh at each call and possibly null, which is why callers test the result before
// using it.
Stage* FlashAPI::_stage() const { return nme::Lib::stage(); }

void FlashAPI::init() {
    Stage* stage = _stage();
    systemLanguage = _languageCode(_systemLanguageSetting());
    externalInterfaceAvailable = nme::external::ExternalInterface::available();

    info = Dynamic::object();
    // Without a stage the sizes are reported as 0, so readers of info find the same keys either
    // way.
    info.set("screenWidth", stage ? stage->get_stageWidth() : 0);
    info.set("screenHeight", stage ? stage->get_stageHeight() : 0);
    info.set("nativeInfo", Dynamic::object());
    info.set("screenPixelRatio", 1.0);
    info.set("platform", "flash");

    if (stage) {
        _listenedStage = Weak<Stage>(stage);
        // Every id goes into _stageListeners; a listener added without this step would outlive the
        // adapter and call into a dead object.
        auto listen = [&](const char* type, void (FlashAPI::*handler)(Event&)) {
            _stageListeners.push_back(stage->addEventListener(type, [this, handler](Event& e) { (this->*handler)(e); }));
        };
        listen(Event::ENTER_FRAME, &FlashAPI::flashEnterFrame);
        listen(Event::ACTIVATE, &FlashAPI::flashActivate);
        listen(Event::DEACTIVATE, &FlashAPI::flashDeactivate);
        // Focus changes share the handlers of activation, and nothing merges the two. When the
        // stage sends both events for one switch, the signal is emitted twice, so subscribers must
        // bear a repeat.
        listen(nme::events::FocusEvent::FOCUS_OUT, &FlashAPI::flashDeactivate);
        listen(nme::events::FocusEvent::FOCUS_IN, &FlashAPI::flashActivate);
        listen(Event::RESIZE, &FlashAPI::flashResize);
    }
    // App links arrive over the per-user socket; a waiting web login takes its own callback first.
    // Another instance already listening keeps the socket (and its links).
    _appLinks = std::make_unique<platform::AppLinkSocket>();
    _appLinks->listen([this](const std::string& url) { flashAppLink(url); });

    context = make<DisplayListContext>(nme::Lib::current());
    windowSize->set(context->width, context->height);
    // A context that already has a width makes the adapter ready without a signal: resize() then
    // finds isReady set and skips onReady. With width 0, readiness waits for the first resize()
    // that finds a stage.
    if (context->width != 0) isReady = true;

    if (stage) initInput(*stage);
    docsDirectory = nme::filesystem::SystemPath::documentsDirectory();
}

// std::endl flushes after each message, so a line is already written out if the program stops
// right after it.
void FlashAPI::log(const std::string& message) { std::cout << message << std::endl; }

bool FlashAPI::set_fullScreen(bool value) {
    if (Stage* stage = _stage())
        stage->set_displayState(value ? nme::display::StageDisplayState::FULL_SCREEN
                                      : nme::display::StageDisplayState::NORMAL);
    // Stores the requested value, even when there is no stage to apply it to. The next resize()
    // replaces it with the state the stage really has.
    fullScreen = value;
    return value;
}

int FlashAPI::set_frameRate(int value) {
    if (Stage* stage = _stage()) stage->set_frameRate(value);
    frameRate = value;
    return value;
}

// Returns the state in force, not always the one asked for. While isTouch is set, the request is
// not passed on and the result is true: set_cursorHidden(false) then returns true and leaves
// cursorHidden true.
bool FlashAPI::set_cursorHidden(bool value) {
    bool result = true;
    if (!isTouch) {
        if (value)
            nme::ui::Mouse::hide();
        else
            nme::ui::Mouse::show();
        result = value;
    }
    cursorHidden = result;
    return result;
}

// Only notes the wish; updateInput() opens the keyboard on the next frame event. Several requests
// before that open it once, and dismissSoftKeyboard() in between cancels them.
void FlashAPI::requestSoftKeyboard() { _keyboardOpenRequested = true; }

void FlashAPI::dismissSoftKeyboard() {
    _keyboardOpenRequested = false;
    // A request cancelled before updateInput() served it never opened anything, so there is
    // nothing to close on the stage.
    if (!_keyboardHasBeenOpenedButNotManuallyClosed) return;
    if (!_nmeKeyboardDismiss) {
        Stage* stage = _stage();
        if (!stage) return;
        _nmeKeyboardDismiss = [stage] { stage->showSoftKeyboard(false); };
    }
    _nmeKeyboardDismiss();
}

// Fills the caller's vector when one is given, which saves an allocation on repeated reads, and
// creates one for null. Without a stage the vector comes back with the values it had.
Ref<geom::QORVector2D> FlashAPI::getMousePos(Ref<geom::QORVector2D> out) {
    if (!out) out = make<geom::QORVector2D>();
    if (Stage* stage = _stage()) out->set(stage->get_mouseX(), stage->get_mouseY());
    return out;
}

// Mode 1 keeps the reported size upright and mode 2 keeps it wide, as the swap in resize() shows;
// values other than 1, 2 and 3 pass -1. The direct resize() call makes subscribers hear the size
// under the new rule without waiting for a stage event.
void FlashAPI::setAllowedOrientations(int mode) {
    _allowedOrientations = mode;
    nme::app::Application::setFixedOrientation(mode == 1 ? 7 : mode == 2 ? 8 : mode == 3 ? 9 : -1);
    resize();
}

// The tick comes first, so a keyboard request made by an onTick subscriber is served in the same
// frame.
void FlashAPI::flashEnterFrame(Event&) {
    onTick.emit();
    updateInput();
}

void FlashAPI::flashActivate(Event&) { onActivate.emit(); }
void FlashAPI::flashDeactivate(Event&) { onDeactivate.emit(); }
void FlashAPI::flashResize(Event&) { resize(); }


void FlashAPI::flashAppLink(const std::string& url) {
    if (!platform::BrowserWebAuthSession::offerUrl(url)) onAppLink.emit(url);
}

// Until the pointer counts as inside, moves are dropped. The first move within the stage emits
// enter and then the move itself, so subscribers see them in that order. On a stage 800 wide, x =
// 0 is still outside and x = 800 is inside. Once active, positions are no longer checked until a
// release or leave clears the flag.
void FlashAPI::flashMouseMove(MouseEvent& e) {
    if (!_inputActive) {
        Stage* stage = _stage();
        if (stage && e.stageX > 0 && e.stageX <= stage->get_stageWidth() && e.stageY > 0 &&
            e.stageY <= stage->get_stageHeight()) {
            _inputActive = true;
            onMouseEnter.emit();
        }
        if (!_inputActive) return;
    }
    onMouseMove.emit(e.stageX, e.stageY);
}

void FlashAPI::flashMouseDown(MouseEvent& e) {
    // A finger can land without any move before it, so the press itself has to announce the
    // pointer before onMouseDown.
    if (isTouch && !_inputActive) {
        _inputActive = true;
        onMouseEnter.emit();
    }
    onMouseDown.emit(0, e.stageX, e.stageY);
}

void FlashAPI::flashMouseUp(MouseEvent& e) {
    onMouseUp.emit(0, e.stageX, e.stageY);
    // A lifted finger is no longer anywhere, so leave follows the release; the order lets
    // subscribers handle the release while the pointer still counts as inside. The next move or
    // press emits enter again.
    if (isTouch) {
        _inputActive = false;
        onMouseLeave.emit();
    }
}

// Emits even when _inputActive is already false, so a leave may follow the one sent by
// flashMouseUp().
void FlashAPI::flashMouseLeave(Event&) {
    _inputActive = false;
    onMouseLeave.emit();
}

// The touch handlers pass the point's id along unchanged, so subscribers can tell several fingers
// apart.
void FlashAPI::flashTouchBegan(TouchEvent& e) { onTouchBegin.emit(e.touchPointID, e.stageX, e.stageY); }
void FlashAPI::flashTouchMove(TouchEvent& e) { onTouchMove.emit(e.touchPointID, e.stageX, e.stageY); }
void FlashAPI::flashTouchEnded(TouchEvent& e) { onTouchEnd.emit(e.touchPointID, e.stageX, e.stageY); }

void FlashAPI::keyDown(KeyboardEvent& e) { onKeyDown.emit(e.keyCode, e.charCode, getKeyModifiers(e)); }
void FlashAPI::keyUp(KeyboardEvent& e) { onKeyUp.emit(e.keyCode, getKeyModifiers(e)); }

// Each key has its own bit, so combinations stay distinct: shift with alt gives 1 + 4 = 5, and all
// three give 7.
int FlashAPI::getKeyModifiers(const KeyboardEvent& e) {
    return (e.shiftKey ? 1 : 0) + (e.ctrlKey ? 2 : 0) + (e.altKey ? 4 : 0);
}

void FlashAPI::initInput(Stage& stage) {
    // The stage hands over a plain Event, so the three helpers cast it to the type the handler
    // takes and drop an event of another class. Handlers can therefore rely on their event's
    // fields.
    auto mouse = [&](const char* type, void (FlashAPI::*handler)(MouseEvent&)) {
        _stageListeners.push_back(stage.addEventListener(type, [this, handler](Event& e) {
            if (auto* m = dynamic_cast<MouseEvent*>(&e)) (this->*handler)(*m);
        }));
    };
    auto touch = [&](const char* type, void (FlashAPI::*handler)(TouchEvent&)) {
        _stageListeners.push_back(stage.addEventListener(type, [this, handler](Event& e) {
            if (auto* t = dynamic_cast<TouchEvent*>(&e)) (this->*handler)(*t);
        }));
    };
    auto key = [&](const char* type, void (FlashAPI::*handler)(KeyboardEvent&)) {
        _stageListeners.push_back(stage.addEventListener(type, [this, handler](Event& e) {
            if (auto* k = dynamic_cast<KeyboardEvent*>(&e)) (this->*handler)(*k);
        }));
    };
    mouse(MouseEvent::MOUSE_MOVE, &FlashAPI::flashMouseMove);
    mouse(MouseEvent::MOUSE_DOWN, &FlashAPI::flashMouseDown);
    mouse(MouseEvent::MOUSE_UP, &FlashAPI::flashMouseUp);
    // Leave is handled as a plain Event; through the mouse helper, an event that is not a
    // MouseEvent would be dropped.
    _stageListeners.push_back(stage.addEventListener(Event::MOUSE_LEAVE, [this](Event& e) { flashMouseLeave(e); }));
    touch(TouchEvent::TOUCH_BEGIN, &FlashAPI::flashTouchBegan);
    touch(TouchEvent::TOUCH_END, &FlashAPI::flashTouchEnded);
    touch(TouchEvent::TOUCH_MOVE, &FlashAPI::flashTouchMove);
    key(KeyboardEvent::KEY_DOWN, &FlashAPI::keyDown);
    key(KeyboardEvent::KEY_UP, &FlashAPI::keyUp);
    // The game is played by finger, and a desktop's mouse is that finger (press, drag, release), so
    // every world takes its touch path; a mouse without a touch screen still hovers for feedback.
    isTouch = true;
    mouseHovers = !nme::ui::Multitouch::get_supportsTouchEvents();
    // Matches what set_cursorHidden() reports while isTouch is set.
    cursorHidden = true;
}

void FlashAPI::updateInput() {
    if (!_keyboardOpenRequested) return;
    if (Stage* stage = _stage()) stage->showSoftKeyboard(true);
    _keyboardOpenRequested = false;
    _keyboardHasBeenOpenedButNotManuallyClosed = true;
}

void FlashAPI::resize() {
    Stage* stage = _stage();
    // Both the root and the stage are needed; otherwise nothing is emitted and isReady stays as it
    // was.
    if (!nme::Lib::current() || !stage) return;
    // The desktop's full-screen keys change the stage behind the game's back; a resize follows.
    fullScreen = stage->get_displayState() != nme::display::StageDisplayState::NORMAL;
    int w = stage->get_stageWidth();
    int h = stage->get_stageHeight();
    // Swaps the sides when the stage lies the wrong way for the chosen mode: with mode 2, a 600 by
    // 800 stage is reported as 800 by 600. Modes other than 1 and 2 report the size as it is.
    if ((_allowedOrientations == 2 && w < h) || (_allowedOrientations == 1 && h < w)) std::swap(w, h);
    onResize.emit(w, h);
    // Runs at most once, and after onResize, so the size has been announced by the time onReady
    // subscribers start.
    if (!isReady) {
        isReady = true;
        onReady.emit();
    }
}

void FlashAPI::fetchURL(const std::string& url, bool, HTTP::TextComplete onComplete, HTTP::Error, HTTP::Progress) {
    auto loader = make<nme::net::URLLoader>();
    loader->dataFormat = nme::net::URLLoaderDataFormat::TEXT;
    nme::net::URLLoader* raw = loader.get();
    // The raw pointer is deliberate in effect: a Ref captured here would make the loader's own
    // listener keep the loader alive. The listener is added before load(), so a completion cannot
    // be missed.
    loader->addEventListener(Event::COMPLETE, [raw, onComplete](Event&) {
        if (onComplete) onComplete(raw->data);
    });
    loader->load(nme::net::URLRequest(url));
}

void FlashAPI::fetchURLBytes(const std::string& url, bool, HTTP::BytesComplete onComplete, HTTP::Error onError,
                             HTTP::Progress) {
    auto loader = make<nme::net::URLLoader>();
    loader->dataFormat = nme::net::URLLoaderDataFormat::BINARY;
    nme::net::URLLoader* raw = loader.get();
    loader->addEventListener(Event::COMPLETE, [raw, onComplete](Event&) {
        if (onComplete) onComplete(raw->dataBytes);
    });
    // The event's details are not read, so the caller learns of the failure through status 0 and
    // an empty message.
    loader->addEventListener(nme::events::IOErrorEvent::IO_ERROR, [onError](Event&) {
        if (onError) onError(0, "");
    });
    loader->load(nme::net::URLRequest(url));
}

void FlashAPI::openURL(const std::string& url) { nme::net::navigateToURL(nme::net::URLRequest(url)); }

// This platform has no host page to call into: the interface reports itself unavailable.
void FlashAPI::externalInterfaceCall(const std::string& name, const std::optional<std::vector<Dynamic>>& args) {
    // Gives the reference below something lasting to bind to, so neither case copies the
    // arguments.
    static const std::vector<Dynamic> none;
    const std::vector<Dynamic>& list = args ? *args : none;
    if (list.size() > 5) return;  // the host interface takes at most five arguments
    nme::external::ExternalInterface::call(name, list);
}

void FlashAPI::externalInterfaceListen(const std::string& name, Callback callback) {
    nme::external::ExternalInterface::addCallback(name, std::move(callback));
}

// The returned reference points into the cache and ends with clearFileListCache(); copy the list
// to keep it longer.
const std::vector<std::string>& FlashAPI::getFileList() {
    if (!files) {
        files = nme::assets::Assets::list();
        _fileLookup = std::make_unique<std::unordered_map<std::string, bool>>();
        for (const auto& id : *files) (*_fileLookup)[id] = true;
    }
    return *files;
}

bool FlashAPI::fileExists(const std::string& path) {
    // getFileList() builds the lookup only when files is empty, so this relies on the two being
    // set and cleared together.
    if (!_fileLookup) getFileList();
    return _fileLookup->count(path) != 0;
}

std::vector<std::string> FlashAPI::getFileListUnder(const std::string& folder, std::string_view ending) {
    // Before the whole list is built, only the folder is read from the bundle.
    return files ? sys::Assets::getFileListUnder(folder, ending) : nme::assets::Assets::listUnder(folder, ending);
}

// Both must go. Dropping only files would leave fileExists() answering from the old list; dropping
// only the lookup would leave it null, because getFileList() would not rebuild it.
void FlashAPI::clearFileListCache() {
    files.reset();
    _fileLookup.reset();
}

Ref<nme::utils::ByteArray> FlashAPI::getBytes(const std::string& path) { return nme::assets::Assets::getBytes(path); }

Ref<Bitmap> FlashAPI::getBitmap(const std::string& path) {
    Ref<nme::display::BitmapData> data = nme::assets::Assets::getBitmapData(path);
    if (!data) return nullptr;
    return Bitmap::fromFlashBitmapData(data);
}

std::optional<std::string> FlashAPI::getText(const std::string& path) { return nme::assets::Assets::getText(path); }

Ref<nme::media::Sound> FlashAPI::getSound(const std::string& path) { return nme::assets::Assets::getSound(path); }

void FlashAPI::loadAssets(const std::vector<std::string>&, Progress, Complete, const Dynamic&) {}

void FlashAPI::initAssets() { docsDirectory = nme::filesystem::SystemPath::documentsDirectory(); }

std::string FlashAPI::_systemLanguageSetting() {
    // The locale the user chose, as the C library reads it: LC_ALL, then LC_MESSAGES, then LANG.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        // A variable set to an empty text counts as unset, and the next name is tried.
        if (!v || !*v) continue;
        std::string tag(v);
        // Cuts the encoding and modifier: "de_DE.UTF-8@euro" becomes "de_DE". Without either mark,
        // the whole value stays.
        tag = tag.substr(0, tag.find_first_of(".@"));
        // These name the neutral locale, so the search ends here with "en", even if a later
        // variable holds a language.
        if (tag == "C" || tag == "POSIX") break;
        return tag;
    }
    return "en";
}

std::string FlashAPI::_languageCode(const std::string& setting) {
    std::string code = setting.substr(0, setting.find_first_of("-_"));
    // std::tolower is undefined for negative values other than EOF, which a plain char above 127
    // can be; hence the cast to unsigned char first.
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return code;
}

// Null in gives null out, so an optional rectangle can be passed straight through.
nme::geom::Rectangle* FlashAPI::getTempFlashRectForRect(const geom::QORRect* rect) {
    if (!rect) return nullptr;
    return &getTempFlashRect(rect->x, rect->y, rect->width, rect->height);
}

// All callers share one rectangle: two results held at once are the same object and show the
// values of the later call.
nme::geom::Rectangle& FlashAPI::getTempFlashRect(double x, double y, double width, double height) {
    nme::geom::Rectangle& r = tempRect();
    r.x = x;
    r.y = y;
    r.width = width;
    r.height = height;
    return r;
}

nme::geom::Point& FlashAPI::getTempFlashPoint(double x, double y) { return tempPoint().setTo(x, y); }

}  // namespace qorkit::sys::flash
