// Touch-point events of the stage: which touch, where, and whether it is the primary point.
#pragma once

#include "nme/events/Event.h"

namespace nme::events {

class TouchEvent : public Event {
public:
    static constexpr const char* TOUCH_BEGIN = "touchBegin";
    static constexpr const char* TOUCH_MOVE = "touchMove";
    static constexpr const char* TOUCH_END = "touchEnd";

    TouchEvent(std::string type, int touchPointID, double stageX, double stageY, bool isPrimaryTouchPoint)
        : Event(std::move(type), true), touchPointID(touchPointID), stageX(stageX), stageY(stageY),
          localX(stageX), localY(stageY), isPrimaryTouchPoint(isPrimaryTouchPoint) {}

    int touchPointID;
    double stageX;
    double stageY;
    double localX;
    double localY;
    bool isPrimaryTouchPoint;
};

}  // namespace nme::events
