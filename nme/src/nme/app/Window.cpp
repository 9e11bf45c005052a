// SDL video, the shared GL context and the translation of SDL events.
#include "nme/app/Window.h"

#include "nme/ui/Keyboard.h"
#include "qorkit/runtime/Error.h"

#include "nme/app/WindowPlacement.h"
#include "nme/app/X11Errors.h"
#include "nme/app/X11WindowManager.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <thread>

namespace nme::app {

namespace {

SDL_Window* sdl(void* w) { return static_cast<SDL_Window*>(w); }

// Real fingers get touch ids from 1 up; id 0 is the mouse standing in for a touch.
std::map<SDL_FingerID, int>& fingerIds() {
    static std::map<SDL_FingerID, int> ids;
    return ids;
}

int fingerId(SDL_FingerID finger) {
    auto& ids = fingerIds();
    auto it = ids.find(finger);
    if (it != ids.end()) return it->second;
    int id = 1;
    auto taken = [&](int candidate) {
        for (const auto& entry : ids) {
            if (entry.second == candidate) return true;
        }
        return false;
    };
    while (taken(id)) ++id;
    ids[finger] = id;
    return id;
}

void setModifiers(InputEvent& e, Uint16 mod) {
    e.shift = (mod & KMOD_SHIFT) != 0;
    e.ctrl = (mod & KMOD_CTRL) != 0;
    e.alt = (mod & KMOD_ALT) != 0;
}

InputEvent pointer(InputEvent::Kind kind, double x, double y, int id = 0) {
    InputEvent e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.id = id;
    setModifiers(e, Uint16(SDL_GetModState()));
    return e;
}

}  // namespace

bool Window::noDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return !(x11 && *x11) && !(wayland && *wayland);
}

namespace {

// SDL video and the GL context outlive each window: the context is made once per process and made
// current on every new window. Tearing the GL driver down and up again for every stage costs
// time and leaves the driver's one-time allocations behind, so it is done only when a run
// switches between headless and windowed.
struct Session {
    bool up = false;
    bool headless = false;
    SDL_GLContext context = nullptr;
    // A hidden window that keeps SDL's GL library loaded between stages: SDL unloads it with the
    // last GL window, which would take the context with it.
    SDL_Window* anchor = nullptr;
};

Session& session() {
    static Session s;
    return s;
}

// Asked once: a window manager does not come or go while the game runs.
bool windowManaged() {
    static const bool managed = [] {
        const char* driver = SDL_GetCurrentVideoDriver();
        return !driver || std::string(driver) != "x11" || x11::windowManagerRunning();
    }();
    return managed;
}

SDL_Window* createWindow(const Window::Config& config, Uint32 flags, int x = SDL_WINDOWPOS_CENTERED,
                         int y = SDL_WINDOWPOS_CENTERED) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Multisampling happens in the renderer's own framebuffer, resolved into this single-sampled one.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    return SDL_CreateWindow(config.title.c_str(), x, y, config.width, config.height, flags);
}

// The display less a desktop's panels; none when SDL cannot tell.
std::optional<WindowPlacement::Area> usableArea(int display) {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(display, &r) != 0 || r.w <= 0 || r.h <= 0) return std::nullopt;
    return WindowPlacement::Area{r.x, r.y, r.w, r.h};
}

// How long a window manager may take to frame a new window, or one back from full screen.
constexpr Uint64 FRAME_WAIT_MS = 2000;

void shutDown() {
    Session& s = session();
    if (!s.up) return;
    if (s.context) SDL_GL_DeleteContext(s.context);
    if (s.anchor) SDL_DestroyWindow(s.anchor);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    s = Session{};
}

void startUp(bool headless) {
    Session& s = session();
    if (s.up && s.headless == headless) return;
    shutDown();
    if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Software GL otherwise starts a rasteriser thread per core; beyond two they cost more CPU in
    // hand-offs than they save a frame's wall time. Read when GL starts; a value the user set wins.
    const unsigned cores = std::thread::hardware_concurrency();
    setenv("LP_NUM_THREADS", cores == 1 ? "1" : "2", 0);
    // Touches and the mouse are told apart here, so SDL must not synthesise one from the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw qorkit::Error(std::string("SDL video init failed: ") + SDL_GetError());
    }
    s.up = true;
    s.headless = headless;
    if (const char* driver = SDL_GetCurrentVideoDriver(); !headless && driver && std::string(driver) == "x11")
        x11::catchErrors();
    Window::Config anchor;
    anchor.width = anchor.height = 1;
    s.anchor = createWindow(anchor, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (s.anchor) s.context = SDL_GL_CreateContext(s.anchor);
    if (!s.anchor || !s.context) {
        std::string message = std::string("GL context creation failed: ") + SDL_GetError();
        shutDown();
        throw qorkit::Error(message);
    }
}

}  // namespace

Window::Window(const Config& config) : _headless(config.headless) {
    startUp(_headless);
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    const bool unmanaged = !_headless && !windowManaged();
    if (config.fullScreen && !_headless && !unmanaged) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    Session& s = session();
    // SDL centres a window on its screen however large: one larger would lie partly off it.
    Config shown = config;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    if (const auto usable = _headless ? std::nullopt : usableArea(0)) {
        const WindowPlacement placed = WindowPlacement::fit(config.width, config.height, *usable, {});
        x = placed.x;
        y = placed.y;
        shown.width = placed.width;
        shown.height = placed.height;
    }
    _window = createWindow(shown, flags, x, y);
    if (!_window) throw qorkit::Error(std::string("window creation failed: ") + SDL_GetError());
    if (SDL_GL_MakeCurrent(sdl(_window), s.context) != 0) {
        std::string message = std::string("GL context creation failed: ") + SDL_GetError();
        SDL_DestroyWindow(sdl(_window));
        throw qorkit::Error(message);
    }
    SDL_GL_SetSwapInterval(0);
    SDL_GL_GetDrawableSize(sdl(_window), &_surfaceWidth, &_surfaceHeight);
    if (config.fullScreen && unmanaged) _coverScreen(true);
    if (!_headless && !unmanaged && !config.fullScreen) _awaitFrame();
}

Window::~Window() {
    SDL_GL_MakeCurrent(session().anchor, session().context);
    SDL_DestroyWindow(sdl(_window));
    fingerIds().clear();
}

bool Window::touchScreen() const { return _headless || SDL_GetNumTouchDevices() > 0; }

void Window::swap() { SDL_GL_SwapWindow(sdl(_window)); }

int Window::width() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(sdl(_window), &w, &h);
    return w;
}

int Window::height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(sdl(_window), &w, &h);
    return h;
}

bool Window::holds(int w, int h) const {
    if (w > width() || h > height()) return false;
    return !_headless || (w <= _surfaceWidth && h <= _surfaceHeight);
}

void Window::setFullScreen(bool on) {
    if (_headless) return;
    // SDL asks the window manager; with none, the window would keep its size while SDL reported
    // the screen's, drawn shifted and taking clicks in the wrong places.
    if (!windowManaged()) {
        _coverScreen(on);
        return;
    }
    SDL_SetWindowFullscreen(sdl(_window), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!on) _awaitFrame();
}

void Window::_awaitFrame() { _frameDeadline = SDL_GetTicks64() + FRAME_WAIT_MS; }

void Window::_placeWithinFrame() {
    SDL_Window* window = sdl(_window);
    int top = 0, left = 0, bottom = 0, right = 0;
    const bool framed = SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 &&
                        (top != 0 || left != 0 || bottom != 0 || right != 0);
    if (!framed) {
        if (SDL_GetTicks64() >= _frameDeadline) _frameDeadline = 0;
        return;
    }
    _frameDeadline = 0;
    if (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) return;
    const auto usable = usableArea(std::max(SDL_GetWindowDisplayIndex(window), 0));
    if (!usable) return;
    int x = 0, y = 0, width = 0, height = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &width, &height);
    const WindowPlacement placed = WindowPlacement::keep(x, y, width, height, *usable, {left, top, right, bottom});
    if (placed.width != width || placed.height != height) SDL_SetWindowSize(window, placed.width, placed.height);
    if (placed.x != x || placed.y != y) SDL_SetWindowPosition(window, placed.x, placed.y);
}

void Window::_coverScreen(bool on) {
    SDL_Window* window = sdl(_window);
    if (on == _coveringScreen) return;
    if (on) {
        SDL_Rect screen;
        if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &screen) != 0) return;
        SDL_GetWindowPosition(window, &_restoreX, &_restoreY);
        SDL_GetWindowSize(window, &_restoreWidth, &_restoreHeight);
        SDL_SetWindowBordered(window, SDL_FALSE);
        SDL_SetWindowPosition(window, screen.x, screen.y);
        SDL_SetWindowSize(window, screen.w, screen.h);
    } else {
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, _restoreWidth, _restoreHeight);
        SDL_SetWindowPosition(window, _restoreX, _restoreY);
    }
    _coveringScreen = on;
}

void Window::setSize(int width, int height) {
    if (width > 0 && height > 0) SDL_SetWindowSize(sdl(_window), width, height);
}

void Window::setCursorVisible(bool visible) {
    if (_headless) return;
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Window::setTitle(const std::string& title) { SDL_SetWindowTitle(sdl(_window), title.c_str()); }

void Window::bringToFront() {
    if (_headless) return;
    SDL_Window* window = sdl(_window);
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) {
        SDL_RestoreWindow(window);
    } else if (x11::windowUnmapped(window)) {
        // Minimised in full screen, the window can lose SDL's minimised mark while it stays
        // unmapped (SDL leaves full screen on minimising, and its own rewrite of the window's state
        // drops the window manager's "hidden"): SDL then takes it as shown, and only showing it
        // again maps it back.
        SDL_HideWindow(window);
        SDL_ShowWindow(window);
    }
    SDL_RaiseWindow(window);
    // A window manager hands the focus to the window it raises; without one, nobody does.
    if (!windowManaged()) SDL_SetWindowInputFocus(window);
}

void Window::_takeFocusOnPress() {
    SDL_Window* window = sdl(_window);
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) return;
    // The game pauses while another window has the keyboard. A press in this one is the player back
    // at it: a window manager hands the focus over on the press, but without one (a kiosk) nothing
    // does, and the game would stay paused under every click. Its focus-in event resumes it.
    SDL_SetWindowInputFocus(window);
}

void Window::poll(std::vector<InputEvent>& out) {
    using K = InputEvent::Kind;
    SDL_Event ev;
    if (x11::takeWindowLost()) out.push_back({K::Quit});
    if (_frameDeadline) _placeWithinFrame();
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
        case SDL_QUIT:
            out.push_back({K::Quit});
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            out.push_back({K::Deactivate});
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            out.push_back({K::Activate});
            break;
        case SDL_WINDOWEVENT:
            // The hidden anchor window reports too; only this window's events count.
            if (ev.window.windowID != SDL_GetWindowID(sdl(_window))) break;
            switch (ev.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: out.push_back({K::FocusIn}); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: out.push_back({K::FocusOut}); break;
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED: out.push_back({K::Activate}); break;
            case SDL_WINDOWEVENT_HIDDEN:
            case SDL_WINDOWEVENT_MINIMIZED: out.push_back({K::Deactivate}); break;
            case SDL_WINDOWEVENT_LEAVE: out.push_back({K::MouseLeave}); break;
            case SDL_WINDOWEVENT_EXPOSED: out.push_back({K::Expose}); break;
            // The hidden anchor keeps SDL from sending SDL_QUIT when this window closes.
            case SDL_WINDOWEVENT_CLOSE: out.push_back({K::Quit}); break;
            case SDL_WINDOWEVENT_SIZE_CHANGED: {
                InputEvent e{K::Resize};
                e.width = width();
                e.height = height();
                out.push_back(e);
                break;
            }
            default: break;
            }
            break;
        case SDL_MOUSEMOTION:
            if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
            out.push_back(pointer(K::MouseMove, ev.motion.x, ev.motion.y));
            if (ev.motion.state & SDL_BUTTON_LMASK) out.push_back(pointer(K::TouchMove, ev.motion.x, ev.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
            bool down = ev.type == SDL_MOUSEBUTTONDOWN;
            if (down) _takeFocusOnPress();
            out.push_back(pointer(down ? K::MouseDown : K::MouseUp, ev.button.x, ev.button.y));
            out.push_back(pointer(down ? K::TouchBegin : K::TouchEnd, ev.button.x, ev.button.y));
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            double x = ev.tfinger.x * width(), y = ev.tfinger.y * height();
            int id = fingerId(ev.tfinger.fingerId);
            bool primary = id == 1;
            if (ev.type == SDL_FINGERDOWN) {
                if (primary) _takeFocusOnPress();
                out.push_back(pointer(K::TouchBegin, x, y, id));
                if (primary) out.push_back(pointer(K::MouseDown, x, y));
            } else if (ev.type == SDL_FINGERMOTION) {
                out.push_back(pointer(K::TouchMove, x, y, id));
                if (primary) out.push_back(pointer(K::MouseMove, x, y));
            } else {
                out.push_back(pointer(K::TouchEnd, x, y, id));
                if (primary) out.push_back(pointer(K::MouseUp, x, y));
                fingerIds().erase(ev.tfinger.fingerId);
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            InputEvent e{ev.type == SDL_KEYDOWN ? K::KeyDown : K::KeyUp};
            e.id = ui::Keyboard::keyCodeForUsage(int(ev.key.keysym.scancode));
            setModifiers(e, ev.key.keysym.mod);
            e.charCode = ui::Keyboard::charCodeFor(e.id, e.shift);
            if (e.id != 0) out.push_back(e);
            break;
        }
        default:
            break;
        }
    }
}

}  // namespace nme::app
