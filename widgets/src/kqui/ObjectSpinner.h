// A ring of objects on half an ellipse, like a carousel seen from the side: an odd window of
// consecutive objects spreads over the arc, the middle slot is the selected one, objects further
// out are smaller, fainter and lower, and the ring wraps. The scroll position counts objects
// (whole numbers centre one) and can be eased. The middle object is hidden while exactly centred.
// It takes no input itself; its owner drives it and hit-tests its shape.
#pragma once

#include "qorkit/QORObject.h"

#include <functional>
#include <optional>
#include <vector>

namespace qorkit::tween {
class QORTweenedFloat;
}

namespace kqui {

class ObjectSpinner : public qorkit::QORObject {
public:
    double scrollPosition = 0;
    std::vector<qorkit::Ref<qorkit::QORObject>> objects;
    std::function<void(ObjectSpinner*, int)> onSelectedIndexChange;
    double xRadius = 0;
    double yRadius = 0;
    int _capacity = 7;
    int _totalToDisplay = 0;
    qorkit::Ref<qorkit::tween::QORTweenedFloat> _scrollPositionTween;
    int _selectedObjectIndex = 0;

    ObjectSpinner();
    ~ObjectSpinner() override;
    using qorkit::QORObject::init;
    virtual void init(double xRadius, double yRadius = 0, int capacity = 7, double itemRadius = 0);

    void addObjectToSpinner(const qorkit::Ref<qorkit::QORObject>& object);
    double set_scrollPosition(double value);
    // Eased over the duration when one above 0 is given, else at once.
    void setScrollPosition(double value, std::optional<double> duration = std::nullopt);
    void scrollBy(double dx);
    static int getRealIndex(int index, int count);
    void layout(double position);
    bool get_animating() const;

    void added() override;
    void update(double dt) override;
};

}  // namespace kqui
