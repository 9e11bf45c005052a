// Multi-touch input: maps every live finger (by the platform's id) onto the lowest free index 0 to
// 9 for its whole life, keeps its game-space position in one of ten pooled records, tracks each
// index's phase and emits begin, move and end signals.
#pragma once

#include <array>
#include <memory>

#include "qorkit/core/QORSignal.h"
#include "qorkit/input/QORInputSet.h"
#include "qorkit/input/QORTouchEvent.h"

namespace nme::geom {
class Matrix;
}
namespace qorkit {
class QORObject;
class QORCamera;
}  // namespace qorkit
namespace qorkit::sys::flash {
class FlashAPI;
}

namespace qorkit::input {

class QORTouch : public QORInputSet {
public:
    static constexpr int MAX_TOUCHES = 10;

    explicit QORTouch(sys::flash::FlashAPI* api);
    ~QORTouch() override;

    Ref<geom::QORVector2D> _tempVector;
    int activeTouches = 0;
    Ref<QORTouchEvent> firstTouch;
    std::array<QORTouchEvent*, MAX_TOUCHES> touchesByIndex{};
    const nme::geom::Matrix* transform = nullptr;

    core::QORSignal1<QORTouchEvent*>& get_onBegin();
    core::QORSignal1<QORTouchEvent*>& get_onMove();
    core::QORSignal1<QORTouchEvent*>& get_onEnd();

    // The adapter's entry points, in stage coordinates.
    void touchBegin(int nativeId, double x, double y);
    void touchMove(int nativeId, double x, double y);
    void touchEnd(int nativeId, double x, double y);

    // Game-space entry points.
    void begin(int nativeId, double x, double y);
    void move(int nativeId, double x, double y);
    void end(int nativeId);

    geom::QORVector2D& transformPosition(geom::QORVector2D& v) const;
    QORTouchEvent* getFirstFreeTouch() const;
    QORTouchEvent* getTouchWithNativeId(int nativeId) const;
    QORTouchEvent* getTouchWithIndex(int index) const;
    // The record's own vector, which later moves change in place.
    geom::QORVector2D* position(int index) const;
    bool down(int index) const { return isDown(index); }
    bool justDown(int index) const { return get(index) == 1; }
    bool justUp(int index) const { return get(index) == 3; }

    bool overObject(int index, QORObject* object, bool pixelTest = true, QORCamera* camera = nullptr);
    bool activatedObject(int index, QORObject* object, bool pixelTest = true, QORCamera* camera = nullptr);

    // Ends the releases held back since the last update, then moves the phases on.
    void update() override;

private:
    void _release(QORTouchEvent* record);

    // A finger lifted before any update saw it down (a quick tap on a slow frame) keeps its record
    // until the next update, so the world's step still finds where it was put down.
    std::array<bool, MAX_TOUCHES> _unseenDown{};
    std::array<bool, MAX_TOUCHES> _releaseDue{};
    std::unique_ptr<core::QORSignal1<QORTouchEvent*>> _onBegin, _onMove, _onEnd;
    core::QORSignalConnection _connections[3];
};

}  // namespace qorkit::input
