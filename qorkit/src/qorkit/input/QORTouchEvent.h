// One pooled touch record: the finger's position, its platform id and the small index it holds.
#pragma once

#include "qorkit/input/QORPointerEvent.h"

namespace qorkit::input {

class QORTouchEvent : public QORPointerEvent {
public:
    QORTouchEvent() { init(); }

    int nativeId = -1;
    int index = -1;
    Ref<QORTouchEvent> next;

    // Frees the record.
    void init() {
        position->set(-1, -1);
        nativeId = -1;
        index = -1;
    }
};

}  // namespace qorkit::input
