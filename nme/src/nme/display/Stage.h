// The root of the display list and the source of the platform's events: its size, frame rate,
// scale mode, alignment, display state (full screen), focus, quality and background colour.
// The application shell feeds it platform input (app::InputEvent), which it dispatches as the
// framework's mouse, touch, keyboard, focus, activation and resize events.
#pragma once

#include "nme/app/InputEvent.h"
#include "nme/display/DisplayObjectContainer.h"

#include <cstdint>
#include <functional>
#include <string>

namespace nme::display {

enum class StageScaleMode { SHOW_ALL, EXACT_FIT, NO_BORDER, NO_SCALE };
enum class StageAlign { TOP, BOTTOM, LEFT, RIGHT, TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT, CENTER };
enum class StageDisplayState { NORMAL, FULL_SCREEN, FULL_SCREEN_INTERACTIVE };
enum class StageQuality { LOW, MEDIUM, HIGH, BEST };

class Stage : public DisplayObjectContainer {
public:
    Stage(int width, int height, std::uint32_t color = 0xFFFFFF);
    ~Stage() override;

    int get_stageWidth() const { return _stageWidth; }
    int get_stageHeight() const { return _stageHeight; }
    double get_frameRate() const { return _frameRate; }
    void set_frameRate(double fps);
    StageScaleMode get_scaleMode() const { return _scaleMode; }
    void set_scaleMode(StageScaleMode mode) { _scaleMode = mode; }
    StageAlign get_align() const { return _align; }
    void set_align(StageAlign align) { _align = align; }
    StageDisplayState get_displayState() const { return _displayState; }
    // Asks the window to follow; the state reads back at once.
    void set_displayState(StageDisplayState state);
    StageQuality get_quality() const { return _quality; }
    void set_quality(StageQuality q) { _quality = q; }
    // The background colour the frame is cleared to (its low 24 bits; the top byte is kept as given).
    std::uint32_t get_color() const { return _color; }
    void set_color(std::uint32_t color) { _color = color; }
    // The object keyboard events go to; null sends them to the stage.
    DisplayObject* get_focus() const { return _focus.get(); }
    void set_focus(DisplayObject* object) { _focus = qorkit::Weak<DisplayObject>(object); }
    double get_mouseX() const { return _mouseX; }
    double get_mouseY() const { return _mouseY; }
    // The soft keyboard has no window of its own here; the request is kept for whoever asks.
    void showSoftKeyboard(bool show) { _softKeyboard = show; }
    bool get_softKeyboardShown() const { return _softKeyboard; }

    Stage* _asStage() override { return this; }

    // Platform side, called by the application shell.
    void _handleInput(const app::InputEvent& input);
    // "enterFrame" to every object of the tree that listens for it, the stage first.
    void _enterFrame();
    // New size, then "resize".
    void _resize(int width, int height);
    std::function<void(StageDisplayState)> _onDisplayState;

private:
    void _pointer(const char* type, double x, double y, const app::InputEvent& input);
    void _touch(const char* type, const app::InputEvent& input);
    void _broadcast(const char* type);

    int _stageWidth;
    int _stageHeight;
    double _frameRate = 60;
    StageScaleMode _scaleMode = StageScaleMode::SHOW_ALL;
    StageAlign _align = StageAlign::TOP_LEFT;
    StageDisplayState _displayState = StageDisplayState::NORMAL;
    StageQuality _quality = StageQuality::HIGH;
    std::uint32_t _color;
    qorkit::Weak<DisplayObject> _focus;
    double _mouseX = 0;
    double _mouseY = 0;
    bool _buttonDown = false;
    bool _softKeyboard = false;
};

}  // namespace nme::display
