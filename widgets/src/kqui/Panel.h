// The declarative layout builder every front-end screen is made with: a screen creates a panel of
// a width and adds texts, links, buttons, fields, checkboxes, sliders, images, paddings in reading
// order; each element is placed below (or, in column mode, beside) the previous ones, centred in
// the current column unless told otherwise, while the panel tracks its content height. Tabs,
// dividers and rounded background cards (PanelSections.cpp) structure a screen further.
#pragma once

#include "kqui/SignalLinks.h"
#include "qorkit/QORObject.h"
#include "qorkit/runtime/Dynamic.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qorkit::sys::flash {
// Holds the state behind the layout: default styles, the insertion cursor, the column in use and
// the extent of the cards drawn so far. Every add function for an element ends in
// addObjectToPanel, the one place that reads the cursor to position something and then advances
// it. Elements are placed once, when added, so paddings, column sizes and default styles have to
// be set before the elements they should affect. addBackground comes after the contents of its
// card, because it takes the card's height from what has been placed.
class Draw;
}
namespace qorkit::text {
class IFont;
class QORText;
}  // namespace qorkit::text
namespace qorkit::ui {
class QORUIEvent;
class QORUIEventListener;
}  // namespace qorkit::ui

namespace kqui {

class Button;
class Checkbox;
class RectButton;
class RoundButton;
class Slider;
class TextField;

class Panel : public qorkit::QORObject {
public:
    using OnActivate = std::function<void(qorkit::ui::QORUIEvent*)>;
    using OnToggle = std::function<void(Checkbox*, bool)>;
    using OnChange = std::function<void(Slider*)>;

    static constexpr int DEFAULT_EDGE_PADDING = 20;
    static constexpr int DEFAULT_COMPONENT_PADDING = 20;
    // Shared by all tab buttons; setTabIndex finds one by this name plus its position.
    static constexpr const char* TAB_NAME = "__tab";

    qorkit::Dynamic defaultTextStyle;
    qorkit::Dynamic defaultButtonStyle;
    qorkit::Dynamic defaultTextFieldStyle;
    // Used by createText when neither the given style nor defaultTextStyle has a textColor.
    uint32_t defaultTextColour = 0xFF404040;
    qorkit::Dynamic defaultTabStyle;
    // The size for texts whose styles name none. Text fields do not use it and fall back to 30.
    int defaultFontSize = 35;
    // Added to the text size to get the height of a text field.
    int defaultBoxPadding = 30;
    int defaultCheckboxSize = 40;
    // A value of -1 is handed to the button unchanged when no style gives a height.
    int defaultButtonHeight = -1;
    int componentPadding = DEFAULT_COMPONENT_PADDING;
    int edgePadding = DEFAULT_EDGE_PADDING;
    qorkit::Ref<qorkit::ui::QORUIEventListener> listener;
    // Measured from the left edge of the content, without the edge padding.
    double objectInsertX = 0;
    // Top of the current row in panel coordinates, with the top padding already included.
    double objectInsertY = 0;
    // Bottom of the lowest row placed so far, without the bottom edge padding.
    double contentHeight = 0;
    // One rectangle reused for measuring: it holds the bounds of the element placed last and is
    // overwritten by the next.
    qorkit::Ref<qorkit::geom::QORRect> lastBounds;
    double _width = 0;
    // Panel width less the edge padding on both sides; a row wraps when X goes beyond it.
    double _contentWidth = 0;
    // Equal to _contentWidth outside column mode; being smaller is what marks column mode.
    double _columnWidth = 0;
    double _columnPadding = 0;
    // Tallest element of the open row, and 0 once the row is closed.
    double _rowHeight = 0;
    double _height = -1;
    // Counts closed rows. Zero means the top is still free, which addTabs requires and
    // set_edgePadding checks before moving the cursor.
    int _lines = 0;
    // Top of the card that the next addBackground call draws.
    double _subPanelStartY = 0;
    // Created by the first addBackground call; later cards are added to the same drawing.
    qorkit::Ref<qorkit::sys::flash::Draw> _backgroundDraw;
    // Optional rather than empty, so that an empty name can also be given on purpose.
    std::optional<std::string> _nextName;
    // Bottom of the header band, set by addTabs or endHeader. At 0, addBackground draws no band.
    double _headerHeight = 0;

    Panel();
    ~Panel() override;
    using qorkit::QORObject::init;
    // A height of -1 follows the content.
    virtual void init(double width, double height = -1, int edgePadding = DEFAULT_EDGE_PADDING,
                      int componentPadding = DEFAULT_COMPONENT_PADDING);

    double get_width() const { return _width; }
    // Adds the bottom padding when the height follows the content: rows ending at 300 with a
    // padding of 20 give 320.
    double get_height() const { return _height >= 0 ? _height : contentHeight + edgePadding; }
    double get_columnWidth() const { return _columnWidth; }
    int set_edgePadding(int value);
    // 0 ends column mode; (0, 1] is a share of the content width; above 1 a width in units.
    void setColumnSize(double size, double padding = 0);
    // Returns the panel so that the add call can be chained onto it.
    Panel& nextName(const std::string& name);

    static qorkit::Ref<qorkit::text::IFont> getCurrentFont(const qorkit::Dynamic& style, const qorkit::Dynamic& defaults);
    static double getCurrentTextSize(const qorkit::Dynamic& style, const qorkit::Dynamic& defaults, double fallback = -1);

    // Element makers. An absent style is null; an absent align is -1.
    qorkit::Ref<qorkit::text::QORText> createText(const std::string& text, const qorkit::Dynamic& style = nullptr,
                                                  double width = 0);
    qorkit::Ref<qorkit::text::QORText> addText(const std::string& text, const qorkit::Dynamic& style = nullptr,
                                               double align = -1);
    qorkit::Ref<qorkit::text::QORText> addTextLink(const std::string& text, OnActivate onActivate = nullptr,
                                                   int tabIndex = 0, const qorkit::Dynamic& style = nullptr,
                                                   double align = -1);
    qorkit::Ref<RectButton> buildButton(const qorkit::Dynamic& content, const qorkit::Dynamic& style = nullptr,
                                        double width = 0);
    qorkit::Ref<RectButton> addButton(const qorkit::Dynamic& content, OnActivate onActivate = nullptr, int tabIndex = 0,
                                      const qorkit::Dynamic& style = nullptr, double width = 0);
    void insertButton(Button& button, OnActivate onActivate = nullptr, int tabIndex = 0);
    qorkit::Ref<RoundButton> addRoundButton(double radius, const std::optional<std::string>& iconPath = std::nullopt,
                                            const qorkit::Ref<qorkit::RefCounted>& image = {},
                                            OnActivate onActivate = nullptr, int tabIndex = 0,
                                            const qorkit::Dynamic& style = nullptr);
    qorkit::QORObject& addPanelObject(qorkit::QORObject& object);
    qorkit::Ref<qorkit::QORObject> addImage(const qorkit::Ref<qorkit::RefCounted>& image);
    qorkit::Ref<TextField> createTextField(const qorkit::Dynamic& content, const std::optional<std::string>& text,
                                           const qorkit::Dynamic& style = nullptr, const std::string& name = "");
    qorkit::Ref<TextField> addTextField(const qorkit::Dynamic& content, const std::optional<std::string>& text,
                                        const qorkit::Dynamic& style = nullptr, const std::string& name = "");
    qorkit::Ref<Checkbox> addCheckbox(const qorkit::Dynamic& content, bool selected, OnToggle onToggle = nullptr,
                                      int tabIndex = 0, const qorkit::Dynamic& style = nullptr,
                                      const qorkit::Dynamic& textStyle = nullptr);
    qorkit::Ref<Slider> addSlider(OnChange onChange = nullptr);

    // Tabs, dividers and cards (PanelSections.cpp).
    void addTabs(const std::vector<qorkit::Dynamic>& contents, const std::vector<qorkit::Ref<qorkit::QORObject>>& objects,
                 const qorkit::Dynamic& style = nullptr);
    void setTabIndex(int index);
    void endHeader();
    void addDivider(const qorkit::Dynamic& style = nullptr, const std::optional<std::string>& text = std::nullopt);
    void addBackground(std::optional<double> alpha = std::nullopt, std::optional<uint32_t> colour = std::nullopt);

    // Cursor operations.
    void addObjectToPanel(qorkit::QORObject& object, double align = 0.5);
    void addPadding(double amount = -1);
    void insertNewLine(double extra = 0);
    void setNextComponentY(double y);
    void setNextComponentYChildBottom();

private:
    void _tabActivated(qorkit::ui::QORUIEvent* event);
    void _connect(Button& button, const qorkit::Dynamic& link);

    // In tab order, so a position here equals the button's index.
    std::vector<qorkit::Ref<RectButton>> _tabButtons;
    // Can be shorter than _tabButtons, since addTabs accepts fewer pages than tabs.
    std::vector<qorkit::Ref<qorkit::QORObject>> _tabPages;
    SignalLinks _links;
};

}  // namespace kqui
