// The panel's tab row with its fading pages, header band, dividers and rounded background cards.
#include "kqui/Panel.h"

#include "kqui/RectButton.h"
#include "kqui/Style.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/text/QORText.h"
#include "qorkit/ui/QORUIEvent.h"

#include <algorithm>
#include <cmath>

namespace kqui {

using qorkit::Dynamic;
using qorkit::make;
using qorkit::QORObject;
using qorkit::Ref;
using qorkit::ui::QORUIEvent;

// Structures a panel by borrowing its layout cursor: tabs and dividers are placed through
// addObjectToPanel, while addBackground draws behind what has been placed and moves the cursor to
// the next card. addTabs works only on a panel without closed lines and with at least one tab; it
// and endHeader set _headerHeight, which addBackground later reads to draw the header band. Tab
// clicks arrive in _tabActivated, which matches buttons and pages by index.
void Panel::addTabs(const std::vector<Dynamic>& contents, const std::vector<Ref<QORObject>>& objects,
                    const Dynamic& style) {
    const std::size_t n = contents.size();
    if (_lines != 0 || n == 0) return;
    const int saved = edgePadding;
    // The edge padding is lifted while tabs and pages are placed, so that they use the full panel
    // width: 3 tabs in 600 get 200 each. It is put back at the end.
    edgePadding = 0;
    _contentWidth = _width;
    objectInsertY = 0;
    _columnWidth = _width / double(n);
    _columnPadding = 0;
    const Dynamic& tabStyle = style.isNullOrUndefined() ? defaultTabStyle : style;
    for (std::size_t i = 0; i < n; ++i) {
        Ref<RectButton> b = addButton(contents[i], nullptr, int(i), tabStyle);
        _links.add(b->get_onActivate().connect([this](QORUIEvent* e) { _tabActivated(e); }));
        // Only the visual is faded, not the button object; _tabActivated switches the same alpha.
        if (i > 0) b->visual->set_alpha(0);
        b->name = TAB_NAME;
        _tabButtons.push_back(b);
    }
    _columnWidth = _contentWidth;
    _headerHeight = objectInsertY + _rowHeight;
    objectInsertX = 0;
    objectInsertY = _headerHeight + componentPadding;
    _columnPadding = 0;
    _rowHeight = 0;
    // A nonzero count makes a second addTabs call return early and stops set_edgePadding from
    // moving the cursor.
    _lines += 2;
    for (std::size_t i = 0; i < n && i < objects.size(); ++i) {
        // Y is reset for each page so that they all lie on top of each other. With a header of 80
        // and a component padding of 20, each starts at 100.
        objectInsertY = _headerHeight + componentPadding;
        objects[i]->set_alpha(i == 0 ? 1 : 0);
        addObjectToPanel(*objects[i], 0.5);
        _tabPages.push_back(objects[i]);
    }
    edgePadding = saved;
    _contentWidth = _columnWidth = _width - 2 * saved;
}

void Panel::_tabActivated(QORUIEvent* event) {
    if (!event || !event->target) return;
    const int k = event->target->index;
    // Pages fade over 0.2 while the tab visuals below switch at once. An index without a page
    // fades all pages out.
    for (std::size_t i = 0; i < _tabPages.size(); ++i)
        qorkit::QORObjectAnim(_tabPages[i]->animate(0.2)).alpha(int(i) == k ? 1 : 0).end();
    for (const Ref<RectButton>& b : _tabButtons)
        if (b->visual) b->visual->set_alpha(b->index == k ? 1 : 0);
}

void Panel::setTabIndex(int index) {
    // Goes through the button, so the change takes the same path as a click. An index with no tab
    // gives null and nothing happens.
    if (auto* tab = dynamic_cast<Button*>(getChildByName(TAB_NAME, true, index))) tab->activate();
}

void Panel::endHeader() {
    _columnWidth = _contentWidth;
    objectInsertX = 0;
    objectInsertY += _rowHeight;
    _columnPadding = 0;
    _rowHeight = 0;
    ++_lines;
    // The band ends at the bottom of the open row, and the next element starts exactly there.
    _headerHeight = objectInsertY;
}

void Panel::addDivider(const Dynamic& style, const std::optional<std::string>& text) {
    const double thickness = Style::number(style, "outlineWidth", 2);
    const uint32_t colour = Style::color(style, "outlineColor", 0xFF404040);
    auto holder = make<QORObject>();
    double half = _contentWidth * 0.5, gap = 0;
    if (text) {
        Ref<qorkit::text::QORText> t = createText(*text, style);
        t->textVisual->setAnchor(0.5, 0.5);
        holder->addObject(t.get());
        t->setPosition(0, 0);
        // The text width plus 20 is left free between the two bars, so a text 80 wide gets 100.
        // Without text the gap is 0 and the halves meet as one line.
        gap = t->textVisual->get_width() + 20;
        half -= gap;
    }
    auto d = make<qorkit::sys::flash::Draw>(colour);
    d->rectangle(0, 0, half, thickness);
    d->rectangle(half + gap, 0, half, thickness);
    holder->addVisual(d);
    addObjectToPanel(*holder, 0.5);
}

void Panel::addBackground(std::optional<double> alpha, std::optional<uint32_t> colour) {
    // Maps 0..1 to 0..255 with rounding, so 0.5 becomes 128; out-of-range values are clamped. The
    // default of 204 is an alpha of 0.8.
    const uint32_t a = alpha ? uint32_t(std::clamp(std::floor(*alpha * 255 + 0.5), 0.0, 255.0)) : 204;
    // A colour of 0 counts as absent and gives white; black needs a nonzero upper byte, as in
    // 0xFF000000.
    const uint32_t rgb = colour && *colour != 0 ? *colour & 0xFFFFFF : 0xFFFFFF;
    const uint32_t fill = rgb | (a << 24);
    const double h = get_height();
    if (!_backgroundDraw) {
        _backgroundDraw = make<qorkit::sys::flash::Draw>(fill);
        _backgroundDraw->fillColor(fill, a / 255.0);
        addVisual(_backgroundDraw)->setAnchorDefault();
    }
    _backgroundDraw->rectangle(0, _subPanelStartY, _width, h - _subPanelStartY, 15);
    if (_headerHeight > 0) {
        _backgroundDraw->fillColor(fill, 1);
        // Only the top corners are rounded, so the band joins the card below with a straight edge.
        _backgroundDraw->rectVariableCornerRadius(0, 0, _width, _headerHeight, 15, 15, 0, 0);
    }
    if (visual) visual->updateBounds();
    // Leaves half a component padding between cards: with a height of 320 and a padding of 20 the
    // next card starts at 330, and with an edge padding of 20 its first element at 350.
    _subPanelStartY = h + std::floor(componentPadding * 0.5);
    objectInsertY = _subPanelStartY + edgePadding;
}

}  // namespace kqui
