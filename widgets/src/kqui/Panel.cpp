// The panel's cursor, placement step and element makers.
#include "kqui/Panel.h"

#include "kqcore/Content.h"
#include "kqui/Checkbox.h"
#include "kqui/RectButton.h"
#include "kqui/RoundButton.h"
#include "kqui/Slider.h"
#include "kqui/Style.h"
#include "kqui/TextField.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/DynamicArgs.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/text/QORBitmapFont.h"
#include "qorkit/text/QORText.h"
#include "qorkit/ui/QORUIEvent.h"
#include "qorkit/ui/QORUIEventListener.h"

#include <algorithm>
#include <cmath>

namespace kqui {

using qorkit::Dynamic;
using qorkit::make;
using qorkit::QORObject;
using qorkit::Ref;
using qorkit::RefCounted;
using qorkit::text::QORText;
using qorkit::ui::QORUIEvent;

// Lays elements out with a cursor: objectInsertX runs along the open row, objectInsertY is the top
// of that row and _rowHeight its tallest element so far. The create and build functions return an
// element that is not yet placed; the add functions hand theirs to addObjectToPanel, which
// positions it, parents it and moves the cursor. Texts, buttons, fields and sliders take their
// default width from _columnWidth when they are made, so setColumnSize affects later elements
// only. Texts look up each style key in the given style and then in the default, while a button or
// field takes a given style whole, apart from button height and field text size.
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<Panel>("kqui.Panel", "qorkit.QORObject")
                          .argsFactory([](const std::vector<Dynamic>& a) {
                              // A missing or non-numeric argument takes its fallback, so a panel
                              // made without arguments has width 0 and the content-following
                              // height of -1.
                              auto num = [&](std::size_t i, double fallback) {
                                  return i < a.size() && a[i].isNumber() ? a[i].asFloat() : fallback;
                              };
                              return Ref<RefCounted>(make<Panel>(num(0, 0), num(1, -1), int(num(2, Panel::DEFAULT_EDGE_PADDING)),
                                                                 int(num(3, Panel::DEFAULT_COMPONENT_PADDING))));
                          }));

namespace {

// The font of a style as a dynamic value, null when there is none.
Dynamic fontValue(const Ref<qorkit::text::QORBitmapFont>& font) { return font ? Dynamic(font) : Dynamic(); }

}  // namespace

Panel::Panel() = default;
Panel::~Panel() = default;

void Panel::init(double width, double height, int edgePadding_, int componentPadding_) {
    lastBounds = make<qorkit::geom::QORRect>();
    defaultTextStyle = Dynamic::object({{"textColor", 0xFF404040u}});
    defaultButtonStyle = Dynamic::object({{"outlineWidth", 0},
                                          {"textColor", -1},
                                          {"fillColor", 0xFFEF6596u},
                                          {"font", fontValue(kqcore::Content::primaryFont())}});
    defaultTextFieldStyle = Dynamic::object({{"textColor", 0xFF404040u}});
    defaultTabStyle = Dynamic::object({{"fillColor", 0xFF7E64ABu}, {"type", 1}, {"textSize", 64}});
    QORObject::init(Ref<RefCounted>());
    _width = width;
    _height = height;
    // A panel whose height follows its content gets no shape here, since its final size is not
    // known yet.
    if (height > -1) shape = make<qorkit::geom::QORRect>(0, 0, width, height);
    componentPadding = componentPadding_;
    edgePadding = edgePadding_;
    // The padding is taken off both sides: a width of 600 with an edge padding of 20 leaves 560.
    _contentWidth = _columnWidth = width - 2 * edgePadding;
    // Y includes the edge padding from the start, while X begins at 0 and has the padding added in
    // addObjectToPanel.
    objectInsertY = edgePadding;
    listener = make<qorkit::ui::QORUIEventListener>();
    add(listener.get());
}

// Recomputing the widths also drops any column width set before. The cursor follows the new
// padding only while no line has been closed, because later it already stands below placed
// elements.
int Panel::set_edgePadding(int value) {
    edgePadding = value;
    _contentWidth = _columnWidth = _width - 2 * value;
    if (_lines == 0) objectInsertY = value;
    return value;
}

void Panel::setColumnSize(double size, double padding) {
    // Leaving column mode closes the open row without adding component padding, so the next
    // element starts right at the bottom of that row.
    if (size == 0) {
        _columnWidth = _contentWidth - padding;
        _columnPadding = padding;
        objectInsertX = 0;
        objectInsertY += _rowHeight;
        _rowHeight = 0;
        ++_lines;
        return;
    }
    double column = _contentWidth;
    if (size <= 1) column = _contentWidth * size;
    else if (size < _columnWidth) column = size;
    // The padding comes out of the column's share, so column plus padding is the full step. With a
    // content width of 560, size 0.5 and padding 10 the column is 270 wide and each element
    // advances 280.
    _columnWidth = column - padding;
    _columnPadding = padding;
}

Panel& Panel::nextName(const std::string& name) {
    _nextName = name;
    return *this;
}

Ref<qorkit::text::IFont> Panel::getCurrentFont(const Dynamic& style, const Dynamic& defaults) {
    if (Ref<qorkit::text::IFont> f = Style::font(style)) return f;
    if (Ref<qorkit::text::IFont> f = Style::font(defaults)) return f;
    return kqcore::Content::primaryFont();
}

// The given style wins over the defaults, and the fallback counts only when neither has a
// textSize. A fallback of -1 stands for none and yields 30.
double Panel::getCurrentTextSize(const Dynamic& style, const Dynamic& defaults, double fallback) {
    if (Style::has(style, "textSize")) return Style::number(style, "textSize", 30);
    if (Style::has(defaults, "textSize")) return Style::number(defaults, "textSize", 30);
    return fallback > -1 ? fallback : 30;
}

void Panel::addObjectToPanel(QORObject& object, double align) {
    // Measured before placing: the size drives the alignment and the row height, and the offset of
    // the bounds from the object's origin is subtracted below.
    object.getBounds(*lastBounds, true, true);
    // A pending name is used up by the first element placed after nextName, and replaces a name
    // the element already had, such as the one given to addTextField.
    if (_nextName) {
        object.name = *_nextName;
        _nextName.reset();
    }
    const qorkit::geom::QORRect& b = *lastBounds;
    // A second pass happens only when an element in column mode runs past the content width: the
    // first pass closes the row and the second places the same element again at the start of the
    // next. With columns of 270 plus 10 in 560, the first two elements move X to 280 and 560; the
    // third reaches 840, wraps, and ends up at X 0 of the new row.
    for (int pass = 0; pass < 2; ++pass) {
        // An element counts as part of a row when the column is narrower than the content or
        // something already stands to its left; otherwise it has the line to itself.
        const bool inColumns = objectInsertX > 0 || _columnWidth < _contentWidth;
        object.set_zIndex(1);
        // The free space in the column is shared out by align: 0 is left, 0.5 centre, 1 right. An
        // element 100 wide in a 560 column at 0.5 starts 230 into it.
        object.setPosition(objectInsertX + edgePadding + (_columnWidth - b.width) * align - b.x, objectInsertY - b.y);
        addObject(&object);
        objectInsertX += inColumns ? _columnWidth + _columnPadding : b.width;
        if (b.height > _rowHeight) {
            _rowHeight = b.height;
            // The maximum keeps the height from shrinking when the cursor has been moved back up,
            // as addTabs does for each page.
            contentHeight = std::max(contentHeight, objectInsertY + _rowHeight);
        }
        // Strictly greater, so a row that fills the content width exactly stays open until the
        // next element arrives or the row is closed explicitly.
        const bool overflowed = objectInsertX > _contentWidth;
        if (!inColumns || overflowed) {
            objectInsertX = 0;
            objectInsertY += _rowHeight + componentPadding;
            _rowHeight = 0;
            ++_lines;
        }
        if (!inColumns || !overflowed) break;
    }
}

// Moves Y alone and leaves an open row open. The content height does not grow until an element is
// placed below the gap.
void Panel::addPadding(double amount) { objectInsertY += amount == -1 ? componentPadding : amount; }

void Panel::insertNewLine(double extra) {
    objectInsertX = 0;
    // After a full-width element the row is already closed and _rowHeight is 0, so just the extra
    // amount is added.
    objectInsertY += extra + _rowHeight;
    _rowHeight = 0;
    ++_lines;
}

void Panel::setNextComponentY(double y) {
    objectInsertY = y;
    if (_lines > 0) objectInsertY = y - componentPadding;
}

void Panel::setNextComponentYChildBottom() {
    // Starting from 0 gives 0 for a panel without children.
    double bottom = 0;
    qorkit::geom::QORRect b;
    for (const Ref<QORObject>& child : *children) {
        child->getBounds(b, true, false);
        bottom = std::max(bottom, b.y + b.height);
    }
    objectInsertY = _lines > 0 ? bottom - componentPadding : bottom;
}

// Builds the text without placing it; addText, addCheckbox and addDivider each position the result
// themselves.
Ref<QORText> Panel::createText(const std::string& text, const Dynamic& style, double width) {
    const Ref<qorkit::text::IFont> font = getCurrentFont(style, defaultTextStyle);
    const double size = getCurrentTextSize(style, defaultTextStyle, defaultFontSize);
    const int align = Style::has(style, "textAlign")              ? int(Style::number(style, "textAlign", 0))
                      : Style::has(defaultTextStyle, "textAlign") ? int(Style::number(defaultTextStyle, "textAlign", 0))
                                                                  : 0;
    const uint32_t colour = Style::has(style, "textColor") ? Style::color(style, "textColor", defaultTextColour)
                                                           : Style::color(defaultTextStyle, "textColor", defaultTextColour);
    return make<QORText>(std::optional<std::string>(text), font, size, int(std::trunc(width)), int(colour), align);
}

Ref<QORText> Panel::addText(const std::string& text, const Dynamic& style, double align) {
    Ref<QORText> t = createText(text, style, _columnWidth);
    // Without an explicit align, the block is placed to match its own text alignment: 2 gives
    // centre, 1 right, anything else left.
    if (!(align > -1)) {
        const int textAlign = t->get_textAlign();
        align = textAlign == 2 ? 0.5 : textAlign == 1 ? 1 : 0;
    }
    addObjectToPanel(*t, align);
    return t;
}

Ref<QORText> Panel::addTextLink(const std::string& text, OnActivate onActivate, int tabIndex, const Dynamic& style,
                                double align) {
    Ref<QORText> t = addText(text, style, align);
    t->index = tabIndex;
    auto l = make<qorkit::ui::QORUIEventListener>();
    if (onActivate) l->onInputUp.connect(std::move(onActivate));
    t->add(l.get());
    return t;
}

void Panel::_connect(Button& button, const Dynamic& link) {
    if (!link.isFunction()) return;
    // The link is captured by value, so the callback keeps its own handle after the content object
    // has gone.
    button.get_onActivate().connect([link](QORUIEvent* e) { link.call(qorkit::dynamicArgs(Ref<QORUIEvent>(e))); });
}

Ref<RectButton> Panel::buildButton(const Dynamic& content, const Dynamic& style, double width) {
    // Height is resolved key by key, unlike the rest of the style: the given style, then the
    // default button style, then defaultButtonHeight. A value that is not a number is passed on as
    // -1.
    const Dynamic height = Style::has(style, "height")                ? style.get("height")
                           : Style::has(defaultButtonStyle, "height") ? defaultButtonStyle.get("height")
                                                                      : Dynamic(defaultButtonHeight);
    const Dynamic& used = style.isNullOrUndefined() ? defaultButtonStyle : style;
    if (width == 0) width = _columnWidth;
    Ref<RectButton> b = make<RectButton>(content, used, width, height.isNumber() ? height.asFloat() : -1.0);
    // A link inside the content is connected in addition to the onActivate that insertButton
    // connects, so a button can carry both.
    if (Style::has(content, "link")) _connect(*b, content.get("link"));
    return b;
}

Ref<RectButton> Panel::addButton(const Dynamic& content, OnActivate onActivate, int tabIndex, const Dynamic& style,
                                 double width) {
    Ref<RectButton> b = buildButton(content, style, width);
    insertButton(*b, std::move(onActivate), tabIndex);
    return b;
}

void Panel::insertButton(Button& button, OnActivate onActivate, int tabIndex) {
    addObjectToPanel(button, 0.5);
    button.index = tabIndex;
    if (onActivate) button.get_onActivate().connect(std::move(onActivate));
}

Ref<RoundButton> Panel::addRoundButton(double radius, const std::optional<std::string>& iconPath,
                                       const Ref<RefCounted>& image, OnActivate onActivate, int tabIndex,
                                       const Dynamic& style) {
    // An icon path takes precedence; the image is used only when no path is given.
    const Ref<RefCounted> icon = iconPath ? qorkit::assets::QORAssets::getGraphic(iconPath) : image;
    Ref<RoundButton> b = make<RoundButton>(radius, icon, style.isNullOrUndefined() ? defaultButtonStyle : style);
    insertButton(*b, std::move(onActivate), tabIndex);
    return b;
}

QORObject& Panel::addPanelObject(QORObject& object) {
    addObjectToPanel(object, 0.5);
    return object;
}

Ref<QORObject> Panel::addImage(const Ref<RefCounted>& image) {
    Ref<QORObject> o = make<QORObject>(image);
    addObjectToPanel(*o, 0.5);
    return o;
}

Ref<TextField> Panel::createTextField(const Dynamic& content, const std::optional<std::string>& text,
                                      const Dynamic& style, const std::string& name) {
    const Dynamic& defaults = defaultTextFieldStyle.isNullOrUndefined() ? defaultTextStyle : defaultTextFieldStyle;
    const double size = getCurrentTextSize(style, defaults);
    // The height follows the text size. With the defaults set in init neither style has a
    // textSize, so the size is 30 and the field is 30 + 30 = 60 high; defaultFontSize plays no
    // part.
    const int height = int(std::trunc(size + defaultBoxPadding));
    Ref<TextField> f = make<TextField>(int(std::trunc(_columnWidth)), height, style.isNullOrUndefined() ? defaults : style);
    if (Style::has(content, "text")) f->set_defaultText(content.get("text").toString());
    f->set_text(text);
    f->name = name;
    if (Style::has(content, "image")) f->set_icon(content.get("image").asRef());
    return f;
}

Ref<TextField> Panel::addTextField(const Dynamic& content, const std::optional<std::string>& text, const Dynamic& style,
                                   const std::string& name) {
    Ref<TextField> f = createTextField(content, text, style, name);
    addObjectToPanel(*f, 0.5);
    return f;
}

Ref<Checkbox> Panel::addCheckbox(const Dynamic& content, bool selected, OnToggle onToggle, int tabIndex,
                                 const Dynamic& style, const Dynamic& textStyle) {
    const double s = defaultCheckboxSize;
    Ref<Checkbox> cb = make<Checkbox>(s, style);
    // The hit area reaches 15 beyond the box on every side: a box of 40 gets a 70 by 70 area
    // starting at -15.
    cb->shape = make<qorkit::geom::QORRect>(-15, -15, s + 30, s + 30);
    if (onToggle) cb->get_onToggle().connect(onToggle);
    const std::string text = Style::has(content, "text") ? content.get("text").toString() : std::string();
    // The label gives up the s + 30 units it is shifted right by, so box and label together fit
    // the column.
    Ref<QORText> label = createText(text, textStyle, _columnWidth - (s + 30));
    auto l = make<qorkit::ui::QORUIEventListener>();
    // With a link in the content, releasing on the label calls the link and leaves the box as it
    // is.
    if (Style::has(content, "link")) {
        const Dynamic link = content.get("link");
        l->onInputUp.connect([link](QORUIEvent* e) {
            if (link.isFunction()) link.call(qorkit::dynamicArgs(Ref<QORUIEvent>(e)));
        });
    } else {
        // The label flips the box silently and tells the caller directly, without the click.
        qorkit::Weak<Checkbox> box(cb);
        // The box is held weakly because the label is its child: a strong reference in the label's
        // own listener would form a cycle and keep both alive.
        l->onInputUp.connect([box, onToggle](QORUIEvent*) {
            Ref<Checkbox> c = box.lock();
            if (!c) return;
            c->set_selected(!c->selected);
            if (onToggle) onToggle(c.get(), c->selected);
        });
    }
    label->add(l.get());
    if (Style::has(content, "link_index")) label->index = int(Style::number(content, "link_index", 0));
    // Overrides an alignment from the text style, so the label starts next to its box.
    label->set_textAlign(0);
    cb->addObject(label.get());
    // Centres the label on the box: a label 30 high sits at 5, and one 60 high at -10, reaching
    // above the box.
    label->setPosition(s + 30, (s - label->textVisual->get_height()) * 0.5);
    cb->set_selected(selected);
    cb->index = tabIndex;
    addObjectToPanel(*cb, 0);
    return cb;
}

Ref<Slider> Panel::addSlider(OnChange onChange) {
    Ref<Slider> s = make<Slider>(_columnWidth);
    if (onChange) s->onChange.connect(std::move(onChange));
    addObjectToPanel(*s, 0.5);
    return s;
}

}  // namespace kqui
