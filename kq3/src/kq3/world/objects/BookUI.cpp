/*
 * Opens and closes the spellbook clip and fades its two pages to match. setOpen starts the clip
 * and its scaling; for an animated opening it also raises _opening, and update shows the pages
 * once the clip has stopped playing. Closing fades them out straight away. The pages hang from
 * _content, which joins the overlay when the pages are first shown, so they can be filled
 * beforehand.
 */
#include "kq3/world/objects/BookUI.h"

#include "kqcore/Content.h"
#include "kqcore/ui/RoundButton.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORGroup.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/text/QORBitmapFont.h"
#include "qorkit/text/QORText.h"
#include "qorkit/text/QORTextVisual.h"
#include "qorkit/ui/QORUIEventListener.h"

namespace kq3::world::objects {

using qorkit::QORAnimator;
using qorkit::QORObject;
using qorkit::Ref;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<BookUI>(BookUI::kClassName, "qorkit.QORObject").factory());

BookUI::BookUI() = default;
BookUI::~BookUI() = default;

void BookUI::init(const Ref<qorkit::RefCounted>&) {
    listener = qorkit::make<qorkit::ui::QORUIEventListener>();
    leftPage = qorkit::make<QORObject>();
    rightPage = qorkit::make<QORObject>();
    _content = qorkit::make<QORObject>();
    QORObject::init(Ref<qorkit::RefCounted>());
    add(listener.get());
    _book = qorkit::make<QORObject>(qorkit::assets::QORAssets::getGraphic(std::string(CLIP), "level_cache"));
    addObject(_book.get());
    // Measured while the clip is still closed and unscaled. BookBase uses this size to match the
    // overlay to the floor book, and the page layout uses its height.
    if (_book->visual) {
        const qorkit::geom::QORRect& b = _book->visual->bounds;
        closedBounds.set(b.x, b.y, b.width, b.height);
    }
    _content->addObject(leftPage.get());
    _content->addObject(rightPage.get());
}

void BookUI::setOpen(bool opening, bool animated) {
    qorkit::display::QORVisual* clip = _book->visual;
    if (animated) {
        if (clip) clip->play(opening ? OPEN_ANIM_LABEL : CLOSE_ANIM_LABEL);
        if (opening) _opening = true;
        else updatePageObjectVisibility();
        QORAnimator::start(0.5);
    } else {
        // The frame is set first because updatePageObjectVisibility decides by the clip's frame,
        // not by the open flag.
        if (clip) {
            clip->set_frame(opening ? OPEN_FRAME : CLOSED_FRAME);
            clip->stop();
        }
        updatePageObjectVisibility();
    }
    // Grows or shrinks over the half second when animated, and jumps otherwise, as start and end
    // are then both skipped.
    _book->setScale(opening ? 2 : 1, opening ? 2 : 1);
    if (animated) QORAnimator::end();
    open = opening;
}

void BookUI::updatePageObjectVisibility() {
    if (_book->visual && _book->visual->get_frame() == OPEN_FRAME) {
        // The clip's scale is needed to find the top of the enlarged book. With a closed height of
        // 200 and a scale of 2, the pages start at 60 - 200 = -140. The left page starts at -278,
        // so its 260 wide text ends 18 short of the spine.
        const double sy = _book->get_scale().y;
        _content->set_alpha(0);
        // The open book is centred on the overlay with its spine at x 0: each text page keeps the same
        // margin from the spine.
        leftPage->setPosition(-PAGE_SPINE_MARGIN - TEXT_AREA_WIDTH, 60 - closedBounds.height * 0.5 * sy);
        rightPage->setPosition(PAGE_SPINE_MARGIN, leftPage->get_position().y);
        addObject(_content.get());
        QORAnimator::start(0.3);
        _content->set_alpha(1);
        QORAnimator::end();
    } else {
        QORAnimator::start(0.1);
        _content->set_alpha(0);
        QORAnimator::end();
    }
}

void BookUI::update(double dt) {
    QORObject::update(dt);
    // A missing visual counts as finished. Clearing _opening makes this happen once per opening.
    if (_opening && !(_book->visual && _book->visual->get_playing())) {
        updatePageObjectVisibility();
        _opening = false;
    }
}

// The button sits on the right page, so it fades with the page, and clearRightPage removes it too.
void BookUI::addCloseButton(std::function<void()> callback) {
    Ref<kqcore::ui::RoundButton> button = qorkit::make<kqcore::ui::RoundButton>(
        30, 1, qorkit::assets::QORAssets::getGraphic(std::string(CLOSE_ICON)));
    button->setPosition(270, -20);
    if (button->iconVisual) button->iconVisual->set_flipHorizontal(true);
    rightPage->addObject(button.get());
    button->get_onActivate().connect([callback](qorkit::ui::QORUIEvent*) {
        if (callback) callback();
    });
}

void BookUI::addLeftText(const std::string& text, double size, int alignment, double y) {
    addText(text, *leftPage, size, alignment, TEXT_AREA_WIDTH, y);
}

void BookUI::addRightText(const std::string& text, double size, int alignment, double y) {
    addText(text, *rightPage, size, alignment, TEXT_AREA_WIDTH, y);
}

void BookUI::addText(const std::string& text, QORObject& page, double size, int alignment, int width, double y) {
    Ref<qorkit::text::QORText> t =
        qorkit::make<qorkit::text::QORText>(std::optional<std::string>(text),
                                            qorkit::Ref<qorkit::text::IFont>(kqcore::Content::readableFont()), size, width, 0,
                                            alignment);
    // Centres the text on y 150 of the page, which needs its laid-out height: a text 80 high
    // starts at 110.
    if (y == CENTRED) y = 150 - t->visual->bounds.height * 0.5;
    t->setPosition(0, y);
    page.addObject(t.get());
}

void BookUI::addToLeftPage(QORObject* object) { leftPage->addObject(object); }
void BookUI::addToRightPage(QORObject* object) { rightPage->addObject(object); }
void BookUI::addToCenter(QORObject* object) { _content->addObject(object); }

void BookUI::clearPages() {
    clearLeftPage();
    clearRightPage();
}
// The page object itself stays and can be filled again.
void BookUI::clearLeftPage() { leftPage->children->kill(); }
void BookUI::clearRightPage() { rightPage->children->kill(); }

}  // namespace kq3::world::objects
