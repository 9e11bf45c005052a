// A carousel: objects on an elliptical arc whose centre slot is the selected item. The integer part
// of the scroll position names the object in the centre, the fraction how far the arc has turned;
// each shown object's entity state is its slot offset from the centre.
#pragma once

#include "qorkit/QORObject.h"
#include "qorkit/tween/QORTweenedFloat.h"

#include <functional>
#include <vector>


namespace kqcore::ui {

class ObjectSpinner : public qorkit::QORObject {
public:
    using qorkit::QORObject::init;
    virtual void init(double xRadius, double yRadius = 0, int capacity = 7, double itemRadius = 0);

    double scrollPosition = 0;
    std::vector<qorkit::Ref<qorkit::QORObject>> objects;
    std::function<void(ObjectSpinner*, int)> onSelectedIndexChange;
    double _xRadius = 0;
    double _yRadius = 0;
    int _capacity = 7;
    int _totalToDisplay = 0;
    qorkit::Ref<qorkit::tween::QORTweenedFloat> _scrollPositionTween;
    int _selectedObjectIndex = 0;

    void addObjectToSpinner(const qorkit::Ref<qorkit::QORObject>& object);
    double set_scrollPosition(double p);
    void setScrollPosition(double p, double duration = 0);
    void scrollBy(double dx);
    bool get_animating() const;
    void update(double dt) override;
    void added() override;
    void layout(double p);
    static int getRealIndex(int index, int length);
};

}  // namespace kqcore::ui
