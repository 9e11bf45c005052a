// Lays objects out in a grid of fixed cells, page after page (downwards or to the right), and
// slides between pages with a tween. Objects fade out near the edges and are detached from the
// page once they are more than the fall-off distance outside. Two page buttons can be attached.
#pragma once

#include "qorkit/QORObject.h"
#include "qorkit/tween/QORTweenedFloat.h"

#include <vector>

namespace qorkit::ui {
class QORUIEvent;
class QORUIEventListener;
}  // namespace qorkit::ui

namespace kqcore::ui {

class ObjectGridScroller : public qorkit::QORObject {
public:
    using Objects = std::vector<qorkit::Ref<qorkit::QORObject>>;

    using qorkit::QORObject::init;
    virtual void init(double width, double height, double cellWidth, double cellHeight, bool vertical = true);

    double scrollPosition = 0;
    int _pageIndex = 0;
    int pageCount = 0;
    qorkit::ui::QORUIEventListener* _listener = nullptr;  // held by the component chain
    double width = 0;
    double height = 0;
    double _cellWidth = 0;
    double _cellHeight = 0;
    Objects _objects;
    qorkit::Ref<qorkit::QORObject> _page;
    double _fadeFalloff = 40;
    bool _autoScrolling = false;
    qorkit::Ref<qorkit::tween::QORTweenedFloat> _scrollTween;
    bool _verticalScrolling = true;
    std::optional<Objects> scrollButtons;

    void setObjects(const Objects& objects);
    void addObjectToScroll(const qorkit::Ref<qorkit::QORObject>& object);
    void addScrollButtons(const qorkit::Ref<qorkit::QORObject>& previous, const qorkit::Ref<qorkit::QORObject>& next);
    void layoutScrollButtons();
    void updateScrollButtonsState();
    void setScrollButtonEnabled(qorkit::QORObject& button, bool enabled);
    void onScrollButtonActivate(qorkit::ui::QORUIEvent* event);
    void setPageIndex(int index, bool animate);
    int get_pageIndex() const { return _pageIndex; }
    int set_pageIndex(int index);
    double set_scrollPosition(double x);
    bool get_interactionEnabled() const;
    bool set_interactionEnabled(bool value);
    bool get_animating() const;
    void update(double dt) override;

    static int getNumberOfObjectsPerPage(double width, double height, double cellWidth, double cellHeight);
    static void layoutGrid(const Objects& objects, int first, int count, double width, double cellWidth,
                           double cellHeight, double x, double y, bool centreHorizontally, double height,
                           bool centreVertically);

private:
    double _extent() const { return _verticalScrolling ? height : width; }
    int _columns() const;
};

}  // namespace kqcore::ui
