// The open-book overlay: the spellbook clip, which grows to twice its size and opens, and two pages
// whose contents fade in once the clip has opened. Shown in the HUD by the books on the floor, and
// directly by the galaxy's end-of-stage story.
#pragma once

#include "qorkit/QORObject.h"
#include "qorkit/geom/QORRect.h"

#include <functional>
#include <optional>
#include <string>

namespace qorkit::ui {
class QORUIEventListener;
}

namespace kq3::world::objects {

class BookUI : public qorkit::QORObject {
public:
    static constexpr const char* kClassName = "kq3.world.objects.BookUI";
    static constexpr const char* CLIP = "kq3.world.objects.spellbook";
    static constexpr const char* CLOSE_ICON = "kqcore/assets/ui/images/icon-back.svg";
    static constexpr const char* OPEN_ANIM_LABEL = "open";
    static constexpr const char* CLOSE_ANIM_LABEL = "close";
    static constexpr int OPEN_FRAME = 44;
    static constexpr int CLOSED_FRAME = 0;
    static constexpr int TEXT_AREA_WIDTH = 260;
    static constexpr int PAGE_SPINE_MARGIN = 18;  // between a text page and the spine
    static constexpr double CENTRED = 16777215;  // the y that asks addText to centre the text

    bool open = false;
    qorkit::Ref<qorkit::QORObject> _book;
    bool _opening = false;
    qorkit::Ref<qorkit::QORObject> _content;
    qorkit::Ref<qorkit::QORObject> leftPage;
    qorkit::Ref<qorkit::QORObject> rightPage;
    qorkit::geom::QORRect closedBounds;
    qorkit::Ref<qorkit::ui::QORUIEventListener> listener;

    BookUI();
    ~BookUI() override;
    using QORObject::init;
    void init(const qorkit::Ref<qorkit::RefCounted>& asset) override;

    void setOpen(bool open, bool animated);
    void updatePageObjectVisibility();
    void update(double dt) override;
    void addCloseButton(std::function<void()> callback);
    void addLeftText(const std::string& text, double size = 0, int alignment = 2, double y = CENTRED);
    void addRightText(const std::string& text, double size = 0, int alignment = 2, double y = CENTRED);
    static void addText(const std::string& text, qorkit::QORObject& page, double size, int alignment, int width, double y);
    void addToLeftPage(qorkit::QORObject* object);
    void addToRightPage(qorkit::QORObject* object);
    void addToCenter(qorkit::QORObject* object);
    void clearPages();
    void clearLeftPage();
    void clearRightPage();
};

}  // namespace kq3::world::objects
