// The static input hub: one keyboard, one pointer and one multi-touch input made from the platform
// adapter, advanced once per step; the stage-to-game transform; optional touch by mouse.
#pragma once

#include "qorkit/runtime/Ref.h"

namespace nme::geom {
class Matrix;
}
namespace qorkit::sys::flash {
class FlashAPI;
}

namespace qorkit::input {

class QORKeyboard;
class QORPointer;
class QORTouch;

class QORInput {
public:
    QORInput() = delete;

    static void init(sys::flash::FlashAPI* api);

    static QORKeyboard* keys();
    static QORPointer* pointer();
    static QORTouch* touches();
    static const nme::geom::Matrix* transform();
    static sys::flash::FlashAPI* _api();

    // Maps stage points to game space as (x·a + tx, y·d + ty); the matrix must outlive its use here.
    static const nme::geom::Matrix* set_transform(const nme::geom::Matrix* m);
    static bool get_isTouch();
    // Whether the pointer is seen between presses (a mouse): for feedback that moves nothing.
    static bool get_pointerHovers();
    static bool get_mouseEmulatesTouch();
    // Once on (only where the platform has no touch of its own), stays on for the program's life.
    static bool set_mouseEmulatesTouch(bool value);
    static void update();

    // Drops the inputs and the emulation (class-level state reset for tests).
    static void _resetForTests();
};

}  // namespace qorkit::input
