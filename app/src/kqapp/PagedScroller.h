// A container that shows one page at a time, with an up and a down arrow that bob in the
// direction they point and turn the pages. The practice screens of the application use it.
#pragma once

#include "qorkit/QORObject.h"
#include "qorkit/geom/QORRect.h"

#include <vector>

namespace qorkit::ui {
class QORUIEvent;
}

namespace kqapp {

class PagedScroller : public qorkit::QORObject {
public:
    static constexpr const char* ARROW_ASSET_PATH = "kqcore/assets/ui/images/icon-arrow-left.svg";

    qorkit::Ref<qorkit::QORObject> _currentPage;
    double _height = 0;
    std::vector<qorkit::Ref<qorkit::QORObject>> _navButtons;
    std::vector<qorkit::geom::QORRect> _pageBounds;
    std::vector<qorkit::Ref<qorkit::QORObject>> _pages;
    double _width = 0;
    int pageIndex = 0;

    using qorkit::QORObject::init;
    virtual void init(double width, double height);

    void addPage(const qorkit::Ref<qorkit::QORObject>& page);
    void setPageIndex(int index, bool animate = false);
    void arrowActivated(qorkit::ui::QORUIEvent* event);
    void updateArrows();
    void update(double dt) override;
};

}  // namespace kqapp
