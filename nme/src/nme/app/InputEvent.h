// One platform event in a form free of SDL: what the window reports and what a replay script
// injects. The stage turns each into the framework's event of the same meaning.
#pragma once

namespace nme::app {

struct InputEvent {
    enum class Kind {
        MouseMove,
        MouseDown,
        MouseUp,
        MouseLeave,
        TouchBegin,
        TouchMove,
        TouchEnd,
        KeyDown,
        KeyUp,
        Activate,
        Deactivate,
        FocusIn,
        FocusOut,
        Resize,
        Expose,  // the window's picture was lost (uncovered): it is drawn again at once
        Quit,
    };

    Kind kind = Kind::MouseMove;
    double x = 0;  // stage position of pointer and touch events
    double y = 0;
    int id = 0;    // touch point id, or the browser-style key code
    int charCode = 0;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    int width = 0;  // new stage size of a resize
    int height = 0;
};

}  // namespace nme::app
