// Panel layout: rows, columns, paddings, texts, buttons, fields, checkboxes, tabs, dividers and cards.
#include "WidgetWorld.h"

#include "kqui/Checkbox.h"
#include "kqui/ElementContent.h"
#include "kqui/Panel.h"
#include "kqui/RectButton.h"
#include "kqui/Slider.h"
#include "kqui/TextField.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/text/QORText.h"
#include "qorkit/text/QORTextVisual.h"
#include "qorkit/ui/QORUIEvent.h"

#include <gtest/gtest.h>

using namespace qorkit;
using kqui::ElementContent;
using kqui::Panel;

namespace {

// The tests add elements to a panel in the world and compare their placed bounds with sums worked
// out from its paddings. Unless a test changes them, the edge padding and the component padding
// are both 20.
class PanelTest : public kqtest::WidgetWorld {
protected:
    Ref<Panel> panel(double width = 600) {
        Ref<Panel> p = make<Panel>(width);
        world->add(p.get());
        return p;
    }
    // The bounds of a placed element in the panel's space.
    static geom::QORRect placed(QORObject& o) {
        // The flags ask for bounds that include the element's own position, so results for
        // different elements of one panel can be compared directly. Where only the size matters, a
        // test asks for local bounds instead.
        geom::QORRect r;
        o.getBounds(r, true, false);
        return r;
    }
};

TEST_F(PanelTest, RowsStackWithComponentPaddingAndTheHeightFollows) {
    Ref<Panel> p = panel(600);
    // The content width is the panel's width less the edge padding on both sides: 600 - 2 * 20.
    EXPECT_EQ(p->_contentWidth, 560);
    auto first = p->addText("Hello");
    auto second = p->addButton(ElementContent::fromString("Go"));
    const geom::QORRect a = placed(*first), b = placed(*second);
    EXPECT_NEAR(a.y, 20, 1e-9);
    EXPECT_NEAR(a.x, 20, 1e-9);  // left-aligned text
    EXPECT_NEAR(b.y, a.y + a.height + 20, 1e-9);
    EXPECT_NEAR(b.x + b.width * 0.5, 300, 1e-9);  // buttons are centred
    EXPECT_NEAR(b.width, 560, 1e-9);              // one column wide
    // The height follows the lowest row plus the bottom edge padding, with no component padding
    // after the last row.
    EXPECT_NEAR(p->get_height(), b.y + b.height + 20, 1e-9);
    EXPECT_EQ(first->get_zIndex(), 1);

    // The front end's styling: edge 50, component 60.
    Ref<Panel> styled = make<Panel>(800, -1, 20, 60);
    // Changing the edge padding works out the content width again, 800 - 2 * 50, and moves the
    // first row down to 50.
    styled->set_edgePadding(50);
    EXPECT_EQ(styled->_contentWidth, 700);
    EXPECT_NEAR(placed(*styled->addText("Hi")).y, 50, 1e-9);
}

TEST_F(PanelTest, ColumnsShareRowsAndWrap) {
    Ref<Panel> p = panel(600);
    // A size of up to 1 is a share of the content width: 0.5 * 560 = 280. Columns have no gap
    // unless one is given, so the second starts at 20 + 280 = 300.
    p->setColumnSize(0.5);
    EXPECT_EQ(p->get_columnWidth(), 280);
    auto b1 = p->addButton(ElementContent::fromString("A"));
    auto b2 = p->addButton(ElementContent::fromString("B"));
    auto b3 = p->addButton(ElementContent::fromString("C"));
    const geom::QORRect r1 = placed(*b1), r2 = placed(*b2), r3 = placed(*b3);
    EXPECT_NEAR(r1.x, 20, 1e-9);
    EXPECT_NEAR(r2.x, 300, 1e-9);
    EXPECT_NEAR(r2.y, r1.y, 1e-9);
    EXPECT_NEAR(r3.x, 20, 1e-9);  // first placed past the right edge, then at the start of the next row
    EXPECT_NEAR(r3.y, r1.y + r1.height + 20, 1e-9);
    // Going back to the full width ends the row that C had begun, so D goes below it instead of
    // beside it.
    p->setColumnSize(0);
    EXPECT_EQ(p->get_columnWidth(), 560);
    auto wide = p->addButton(ElementContent::fromString("D"));
    EXPECT_NEAR(placed(*wide).y, r3.y + r3.height, 1e-9);  // the new row adds no component padding
    EXPECT_NEAR(placed(*wide).width, 560, 1e-9);

    struct Case {
        double size, padding, column, gap;
    };
    // A size above 1 is a width in units, held to the content width: 300 stays and 600 becomes
    // 560. For a share the gap is taken out of the column: 0.25 * 560 - 10 = 130.
    for (Case c : {Case{300, 0, 300, 0}, Case{600, 0, 560, 0}, Case{0.25, 10, 130, 10}}) {
        Ref<Panel> q = panel(600);
        q->setColumnSize(c.size, c.padding);
        EXPECT_EQ(q->get_columnWidth(), c.column) << c.size;
        EXPECT_EQ(q->_columnPadding, c.gap) << c.size;
    }
}

TEST_F(PanelTest, PaddingNewLinesAndNextY) {
    struct Case {
        const char* name;
        std::function<void(Panel&)> step;
        double y;
    };
    // Each step starts from an insert position of 20, the edge padding. A padding of -1 stands for
    // the default of 20, while other negative values move up unclamped: 20 - 30 = -10. After a row
    // the stored position is 100 - 20 = 80, leaving room for the component padding that comes
    // before the next element.
    const Case cases[] = {
        {"padding", [](Panel& p) { p.addPadding(); }, 40},
        {"padding of -1", [](Panel& p) { p.addPadding(-1); }, 40},
        {"negative padding moves up", [](Panel& p) { p.addPadding(-30); }, -10},
        {"new line with extra", [](Panel& p) { p.insertNewLine(7); }, 27},
        {"next y before any row", [](Panel& p) { p.setNextComponentY(100); }, 100},
        {"next y after a row", [](Panel& p) { p.insertNewLine(); p.setNextComponentY(100); }, 80},
    };
    for (const Case& c : cases) {
        Ref<Panel> p = panel(600);
        c.step(*p);
        EXPECT_EQ(p->objectInsertY, c.y) << c.name;
    }
    Ref<Panel> p = panel(600);
    auto t = p->addText("Bottom");
    // This puts the next element flush with the bottom of the last one: the component padding is
    // taken off here and added again when that element is placed.
    p->setNextComponentYChildBottom();
    EXPECT_NEAR(p->objectInsertY, placed(*t).y + placed(*t).height - 20, 1e-9);
}

TEST_F(PanelTest, TextAlignmentFollowsTheStyle) {
    struct Case {
        Dynamic style;
        double align;  // share of the spare width left of the text
    };
    // The style values do not run from left to right: 0 is left, 1 is right and 2 is centred. A
    // style of null aligns left.
    const Case cases[] = {
        {nullptr, 0},
        {Dynamic::object({{"textAlign", 0}}), 0},
        {Dynamic::object({{"textAlign", 2}}), 0.5},
        {Dynamic::object({{"textAlign", 1}}), 1},
    };
    for (const Case& c : cases) {
        Ref<Panel> p = panel(600);
        auto t = p->addText("Words", c.style);
        geom::QORRect local;
        t->getBounds(local, true, true);
        // The spare width is shared out by the alignment. A text 160 wide leaves 400, so centred
        // it starts at 20 + 400 * 0.5 = 220.
        EXPECT_NEAR(placed(*t).x, 20 + (560 - local.width) * c.align, 1e-6) << c.align;
    }
}

TEST_F(PanelTest, NextNameNamesOnlyTheNextElementAndContentFromAString) {
    Ref<Panel> p = panel();
    // The name is kept until the next element takes it and is then cleared. The second field gets
    // its name from its own argument, and the text after it stays unnamed.
    p->nextName("email");
    auto f = p->addTextField(ElementContent::fromString("E-mail"), std::nullopt);
    auto g = p->addTextField(ElementContent::fromString("Password"), std::string("x"), nullptr, "pw");
    auto t = p->addText("after");
    EXPECT_EQ(f->name, "email");
    EXPECT_EQ(g->name, "pw");
    EXPECT_EQ(t->name, "");
    EXPECT_EQ(f->defaultText, "E-mail");
    EXPECT_EQ(g->get_text(), "x");
    EXPECT_EQ(placed(*f).height, 30 + 30);  // text size plus the box padding
    EXPECT_EQ(cast<geom::QORRect>(f->shape)->width, 560);

    const Dynamic content = ElementContent::fromString("Only text");
    // A plain string gives content with a single key, so a button made from it has no image entry
    // and gets no icon.
    EXPECT_EQ(content.keys(), std::vector<std::string>{"text"});
    auto b = p->addButton(content);
    EXPECT_FALSE(b->iconVis);
}

TEST_F(PanelTest, CheckboxLabelTogglesSilentlyAndTheBoxClicks) {
    Ref<Panel> p = panel(600);
    // Taps are in world coordinates, so the panel is moved off the origin to show that its offset
    // is taken into account; the sums below add 100 and 50 again.
    p->setPosition(100, 50);
    std::vector<bool> toggles;
    auto cb = p->addCheckbox(ElementContent::fromString("Remember me"), true,
                             [&](kqui::Checkbox*, bool on) { toggles.push_back(on); });
    EXPECT_TRUE(cb->selected);
    EXPECT_EQ(placed(*cb).x, 20);  // left-aligned
    auto* label = dynamic_cast<text::QORText*>(cb->children->iterator().next().get());
    // The label is the checkbox's first child. It starts 30 units past the 40-unit box, at 70, so
    // a tap 20 units further on lands clear of the box.
    ASSERT_TRUE(label);
    EXPECT_EQ(label->get_position().x, 40 + 30);

    const double boxX = 100 + cb->get_position().x, boxY = 50 + cb->get_position().y;
    // Silent refers to the sound only: the callback still runs and the state changes, but nothing
    // plays.
    tap(boxX + label->get_position().x + 20, boxY + 20);  // the label
    EXPECT_EQ(toggles, std::vector<bool>{false});
    EXPECT_FALSE(cb->selected);
    EXPECT_EQ(playing(), 0);
    // The point is 10 units above and to the left of the checkbox's origin, which the label does
    // not reach, so the toggle and its click come from the box.
    tap(boxX - 10, boxY - 10);  // the enlarged hit area of the box
    EXPECT_EQ(toggles, (std::vector<bool>{false, true}));
    EXPECT_EQ(playing(), 1);
}

TEST_F(PanelTest, SliderSpansTheColumn) {
    Ref<Panel> p = panel(600);
    int changes = 0;
    auto s = p->addSlider([&](kqui::Slider*) { ++changes; });
    // The track is 80 shorter than the column it stands in.
    EXPECT_EQ(s->_slideWidth, 560 - 80);
    // Setting the value from code calls the change callback too, so a handler that sets the value
    // itself must allow for being called again.
    s->set_value(0.5);
    EXPECT_EQ(changes, 1);
}

TEST_F(PanelTest, TabsSwitchPagesAndBars) {
    Ref<Panel> p = panel(900);
    std::vector<Ref<QORObject>> pages;
    for (int i = 0; i < 3; ++i) {
        auto page = make<QORObject>(Ref<RefCounted>(make<sys::flash::Draw>(0xFF00FF00u)));
        cast<sys::flash::Draw>(page->visual->asset)->rectangle(0, 0, 200, 100);
        // The drawing was filled after the visual was made, so its bounds are refreshed before the
        // panel lays the page out.
        page->visual->updateBounds();
        pages.push_back(page);
    }
    p->addTabs({ElementContent::fromString("One"), ElementContent::fromString("Two"), ElementContent::fromString("Three")},
               pages);
    std::vector<kqui::RectButton*> tabs;
    // The tab buttons share one name, and the last argument picks the first, second or third
    // match.
    for (int i = 0; i < 3; ++i) tabs.push_back(dynamic_cast<kqui::RectButton*>(p->getChildByName("__tab", true, i)));
    // A failed lookup or cast gives null, so the test stops here instead of reading through it
    // below.
    ASSERT_TRUE(tabs[0] && tabs[1] && tabs[2]);
    for (int i = 0; i < 3; ++i) {
        // Tabs divide the panel's whole width, not its content width: 900 / 3 = 300, with the
        // first one at x = 0 outside the edge padding.
        EXPECT_NEAR(placed(*tabs[i]).width, 300, 1e-6) << i;
        EXPECT_NEAR(placed(*tabs[i]).x, 300 * i, 1e-6) << i;
        // A tab's bar is its visual, and only the chosen tab shows it. The pages lie on top of one
        // another at the same height, told apart by their alpha alone.
        EXPECT_EQ(tabs[i]->visual->get_alpha(), i == 0 ? 1 : 0) << i;
        EXPECT_EQ(pages[i]->get_alpha(), i == 0 ? 1 : 0) << i;
        EXPECT_NEAR(placed(*pages[i]).y, p->_headerHeight + 20, 1e-6) << i;
    }
    EXPECT_NEAR(p->_headerHeight, placed(*tabs[0]).height, 1e-6);
    EXPECT_EQ(p->edgePadding, 20);
    // The header reaches the panel's edges, but the content below keeps its padding: 900 - 2 * 20.
    EXPECT_EQ(p->_contentWidth, 860);

    // The sound and the bars change within the call, while the pages fade over the following
    // frames. Code that reads a page's alpha straight after a switch sees the old picture.
    p->setTabIndex(2);
    EXPECT_EQ(playing(), 1);
    EXPECT_EQ(tabs[2]->visual->get_alpha(), 1);
    EXPECT_EQ(tabs[0]->visual->get_alpha(), 0);
    stepper->frames(6);  // a tenth of a second: half way
    EXPECT_GT(pages[2]->get_alpha(), 0.2);
    EXPECT_LT(pages[2]->get_alpha(), 0.8);
    // That makes 18 frames, enough for the fade to have ended at exactly 1 and 0.
    stepper->frames(12);
    EXPECT_EQ(pages[2]->get_alpha(), 1);
    EXPECT_EQ(pages[0]->get_alpha(), 0);

    // Tabs come first or not at all.
    Ref<Panel> late = panel(900);
    late->addText("first");
    // The call adds no tab once the panel has content, and it reports nothing to the caller.
    late->addTabs({ElementContent::fromString("One")}, {});
    EXPECT_EQ(late->getChildByName("__tab", true), nullptr);

    // Without pages, content after the tabs starts a component padding below the header.
    Ref<Panel> bare = panel(900);
    bare->addTabs({ElementContent::fromString("One"), ElementContent::fromString("Two")}, {});
    auto t = bare->addText("below");
    EXPECT_NEAR(placed(*t).y, bare->_headerHeight + 20, 1e-6);
    EXPECT_NEAR(placed(*t).x, 20, 1e-6);
}

TEST_F(PanelTest, DividersLeaveAGapForTheirText) {
    Ref<Panel> p = panel(600);
    p->addDivider();
    p->addDivider(nullptr, std::string("or"));
    std::vector<QORObject*> holders;
    for (const Ref<QORObject>& c : *p->children) holders.push_back(c.get());
    // A divider is a single child of the panel, with its lines in the visual and its text, if it
    // has one, as a child of its own.
    ASSERT_EQ(holders.size(), 2u);
    auto plain = kqtest::shapesOf(holders[0]->visual->asset.get());
    ASSERT_EQ(plain.size(), 2u);  // two halves that touch: one line the content width
    EXPECT_NEAR(plain[0].width + plain[1].width, 560, 1e-6);
    EXPECT_NEAR(plain[1].x, plain[0].x + plain[0].width, 1e-6);
    EXPECT_NEAR(plain[0].height, 2, 1e-6);
    EXPECT_EQ(plain[0].color, 0x404040u);

    auto* text = dynamic_cast<text::QORText*>(holders[1]->children->iterator().next().get());
    ASSERT_TRUE(text);
    // The gap is the text's width plus 20, 10 on either side.
    const double gap = text->textVisual->get_width() + 20;
    auto broken = kqtest::shapesOf(holders[1]->visual->asset.get());
    ASSERT_EQ(broken.size(), 2u);
    // Both halves give up the whole gap, so the rule ends up shorter than the content width. A
    // text 40 wide makes a gap of 60 and halves of 220, which span 220 + 60 + 220 = 500 around the
    // panel's centre.
    EXPECT_NEAR(broken[0].width, 280 - gap, 1e-6);
    EXPECT_NEAR(broken[1].width, 280 - gap, 1e-6);
    EXPECT_NEAR(broken[1].x - (broken[0].x + broken[0].width), gap, 1e-6);
    // The text sits in the gap, at the centre of the rule.
    EXPECT_NEAR(placed(*holders[1]).x + placed(*holders[1]).width * 0.5, 300, 1e-6);
    // The text's position is relative to its holder, so the two are added to get its place in the
    // panel.
    EXPECT_NEAR(holders[1]->get_position().x + text->get_position().x, 300, 1e-6);
}

TEST_F(PanelTest, BackgroundCardsStackBehindTheContent) {
    Ref<Panel> p = panel(600);
    p->addText("First card");
    // The height is read before the card is added, because the card must end exactly where the
    // panel ended then.
    const double h1 = p->get_height();
    p->addBackground();
    auto second = p->addText("Second card");
    EXPECT_NEAR(placed(*second).y, h1 + 10 + 20, 1e-6);  // half a component padding, then the edge padding
    // The second call closes a new card below the first. Its alpha and colour are not used, since
    // both cards share one drawing and keep the first fill, 204 of 255 or 0.8 opaque.
    p->addBackground(1.0, 0xFF112233u);
    auto shapes = kqtest::shapesOf(p->visual->asset.get());
    ASSERT_EQ(shapes.size(), 2u);
    for (const auto& card : shapes) {
        EXPECT_EQ(card.color, 0xFFFFFFu);  // the first call's fill stays
        EXPECT_NEAR(card.alpha, 204 / 255.0, 1e-9);
        EXPECT_NEAR(card.width, 600, 1e-6);
    }
    EXPECT_NEAR(shapes[0].y, 0, 1e-6);
    EXPECT_NEAR(shapes[0].height, h1, 1e-6);
    EXPECT_NEAR(shapes[1].y, h1 + 10, 1e-6);
    // The last card reaches the edge padding past the content, so its bottom margin matches the
    // top one.
    EXPECT_NEAR(shapes[1].y + shapes[1].height, p->contentHeight + 20, 1e-6);
    // The cards are added after the texts but must be drawn before them, so their visual needs the
    // lower z index.
    EXPECT_LT(p->visual->get_zIndex(), second->get_zIndex());

    // A header band is drawn opaque over the top of the card.
    Ref<Panel> tabbed = panel(600);
    tabbed->addTabs({ElementContent::fromString("One")}, {});
    tabbed->addText("content");
    tabbed->addBackground();
    auto banded = kqtest::shapesOf(tabbed->visual->asset.get());
    // The card comes first and the header band second. Drawn the other way round, the translucent
    // card would cover the band.
    ASSERT_EQ(banded.size(), 2u);
    EXPECT_NEAR(banded[0].alpha, 204 / 255.0, 1e-9);
    EXPECT_EQ(banded[1].alpha, 1);
    EXPECT_NEAR(banded[1].height, tabbed->_headerHeight, 1e-6);
}

}  // namespace
