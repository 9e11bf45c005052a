// The SDL window and its GL ES context (8-bit stencil), one code path for a
// real window and for headless runs, where SDL's offscreen driver gives the same GL on Mesa.
// Also turns SDL's events into InputEvents. Only this file and Window.cpp include SDL.
#pragma once

#include "nme/app/InputEvent.h"

#include <string>
#include <vector>

namespace nme::app {

class Window {
public:
    struct Config {
        int width = 1024;
        int height = 768;
        std::string title;
        bool headless = false;
        bool fullScreen = false;
        bool resizable = false;
    };

    // Throws qorkit::Error when SDL or the GL context cannot be set up.
    explicit Window(const Config& config);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // True when no display is available, so headless mode must be used.
    static bool noDisplay();

    void swap();
    // Appends the events that arrived since the last call.
    void poll(std::vector<InputEvent>& out);

    int width() const;
    int height() const;
    // Whether the GL surface holds a width x height picture. Headless, SDL's offscreen driver keeps
    // the surface the window was made with, whatever size the window is given later.
    bool holds(int width, int height) const;
    bool headless() const { return _headless; }
    // Whether the device has a touch screen. Headless runs stand in for the tablets and phones the
    // game was made for; a real window asks the system, so a desktop with a mouse says no.
    bool touchScreen() const;

    void setFullScreen(bool on);
    void setSize(int width, int height);
    void setCursorVisible(bool visible);
    void setTitle(const std::string& title);
    // Brings the window to the front with the keyboard focus, restored first when minimised;
    // nothing headless.
    void bringToFront();

private:
    // A window manager's frame is known only once it has taken the window: until then, and for a
    // while after leaving full screen, the window waits to be put whole on the screen, frame and all.
    void _awaitFrame();
    void _placeWithinFrame();
    // Without a window manager: a borderless window over the screen, and back to where it was.
    void _coverScreen(bool on);
    // A press while another window has the keyboard focus takes the focus back.
    void _takeFocusOnPress();

    void* _window = nullptr;
    bool _headless;
    bool _coveringScreen = false;
    unsigned long long _frameDeadline = 0;  // SDL ticks; 0 when no frame is awaited
    int _restoreX = 0, _restoreY = 0, _restoreWidth = 0, _restoreHeight = 0;
    int _surfaceWidth = 0;
    int _surfaceHeight = 0;
};

}  // namespace nme::app
