// One page at a time out of a list of page objects, centred in a fixed area, with an up arrow above
// and a down arrow below that step between pages; a page change swaps the page at once. Pages'
// bounds are taken when they are added. An arrow at either end is made transparent, which also
// keeps the pointer from it.
#pragma once

#include "kqui/SignalLinks.h"
#include "qorkit/QORObject.h"
#include "qorkit/geom/QORRect.h"

#include <vector>

namespace qorkit::ui {
class QORUIEvent;
}

namespace kqui {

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

    PagedScroller();
    ~PagedScroller() override;
    using qorkit::QORObject::init;
    virtual void init(double width, double height);

    void addPage(const qorkit::Ref<qorkit::QORObject>& page);
    void setPageIndex(int index);
    void updateArrows();
    void arrowActivated(qorkit::ui::QORUIEvent* event);
    void update(double dt) override;

private:
    SignalLinks _links;
};

}  // namespace kqui
