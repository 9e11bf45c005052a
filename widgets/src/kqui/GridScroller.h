// A rectangular viewport that shows objects in a grid of equal cells, one page of cells per
// viewport, scrolling page by page horizontally or vertically: by dragging (a quick flick goes one
// page further), by two arrow buttons, or from code; every page change ends in an eased snap.
// Objects fade out over 40 units beyond the edges and leave the display while fully faded.
// Tapping an object (press and release on it without dragging) reports it to onActivateObject.
#pragma once

#include "kqui/SignalLinks.h"
#include "qorkit/QORObject.h"

#include <functional>
#include <vector>

namespace qorkit::tween {
class QORTweenedFloat;
}
namespace qorkit::ui {
class QORUIEvent;
class QORUIEventListener;
}  // namespace qorkit::ui

namespace kqui {

class RoundButton;

class GridScroller : public qorkit::QORObject {
public:
    static constexpr const char* ARROW_PATH = "kqcore/assets/ui/images/icon-arrow-left.svg";

    double scrollPosition = 0;
    int pageCount = 0;
    qorkit::Ref<qorkit::ui::QORUIEventListener> listener;
    double width = 0;
    double height = 0;
    std::vector<qorkit::Ref<RoundButton>> scrollButtons;
    std::function<void(int, qorkit::QORObject*)> onActivateObject;
    bool animateActivation = false;
    double _cellWidth = 0;
    double _cellHeight = 0;
    std::vector<qorkit::Ref<qorkit::QORObject>> _objects;
    qorkit::Ref<qorkit::QORObject> _page;
    double _fadeFalloff = 40;
    bool _autoScrolling = false;
    qorkit::Ref<qorkit::tween::QORTweenedFloat> _scrollTween;
    bool _verticalScrolling = true;
    bool _dragging = false;
    double _dragStartTime = 0;
    qorkit::geom::QORVector2D _downPos;
    double _downScroll = 0;
    qorkit::Ref<qorkit::QORObject> _downObj;

    GridScroller();
    ~GridScroller() override;
    using qorkit::QORObject::init;
    virtual void init(double width, double height, double cellWidth, double cellHeight);

    int get_pageIndex() const;
    int set_pageIndex(int value);
    bool get_interactionEnabled() const;
    bool set_interactionEnabled(bool value);
    bool get_animating() const;
    bool get_verticalScrolling() const { return _verticalScrolling; }
    bool set_verticalScrolling(bool value);
    bool get_horizontalScrolling() const { return !_verticalScrolling; }
    bool set_horizontalScrolling(bool value);

    void createDefaultScrollButtons();
    void setObjects(const std::vector<qorkit::Ref<qorkit::QORObject>>& objects);
    void addObjectToScroll(const qorkit::Ref<qorkit::QORObject>& object);
    void layout();
    double set_scrollPosition(double value);
    void setPageIndex(int index, bool animate);
    static int getNumberOfObjectsPerPage(double width, double height, double cellWidth, double cellHeight);
    static void layoutGrid(const std::vector<qorkit::Ref<qorkit::QORObject>>& objects, int first, int count, double width,
                           double cellWidth, double cellHeight, double offsetX, double offsetY, bool centreX,
                           double height, bool centreY);
    void setScrollButtonSize(double w, double h);
    void setScrollButtonColor(uint32_t colour);
    void setScrollButtonEnabled(RoundButton& button, bool enabled);
    void updateScrollButtonsState();
    void layoutScrollButtons();
    void onScrollButtonActivate(qorkit::ui::QORUIEvent* event);
    void scrollInputDown(qorkit::ui::QORUIEvent* event);
    void scrollInputMove(qorkit::ui::QORUIEvent* event);
    void scrollInputUp(qorkit::ui::QORUIEvent* event);
    void update(double dt) override;

private:
    double _pageSize() const { return _verticalScrolling ? height : width; }
    double _onAxis(const qorkit::geom::QORVector2D& v) const { return _verticalScrolling ? v.y : v.x; }

    SignalLinks _links;
};

}  // namespace kqui
