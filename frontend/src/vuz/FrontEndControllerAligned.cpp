// FrontEndController: objects aligned to the edges of the area, and the corner buttons.
#include "vuz/FrontEndController.h"

#include "kqui/Button.h"
#include "kqui/ElementContent.h"
#include "kqui/RectButton.h"
#include "kqui/RoundButton.h"
#include "qorkit/assets/QORAssets.h"

#include <limits>

namespace vuz {

using qorkit::Dynamic;
using qorkit::QORObject;
using qorkit::Ref;

namespace {

// Places objects by a horizontal and vertical alignment from 0 to 1 inside the area, keeping
// EDGE_INSET from its edges, and builds the buttons usually put there. The button helpers end in
// addAlignedObject, which stores an entry in _aligned, attaches the object and lays it out.
// Entries with the same alignment line up side by side: recalculateOverlap sums the room taken by
// the others, and layoutAlignedObject turns that, the offsets and the stored bounds into a
// position. List order therefore decides who stands nearest the edge when a whole list is laid
// out.
constexpr double kUnset = -std::numeric_limits<double>::infinity();

void connect(kqui::Button& button, const FrontEndController::EventHandler& onActivate) {
    // An empty handler is not connected, since calling an empty std::function throws.
    if (onActivate) button.get_onActivate().connect(onActivate);
}

}  // namespace

FrontEndController::AlignedRef FrontEndController::addAlignedObject(const Ref<QORObject>& obj, double alignX,
                                                                    double alignY, double offsetX, double offsetY,
                                                                    std::optional<int> styleIn,
                                                                    std::optional<int> styleOut) {
    auto a = qorkit::make<AlignedObject>();
    a->obj = obj;
    a->alignX = alignX;
    a->alignY = alignY;
    a->offsetX = offsetX;
    a->offsetY = offsetY;
    a->styleIn = styleIn;
    a->styleOut = styleOut;
    // Layout works from this stored copy and not from the object's live bounds, so a later change
    // of size does not move anything until localBounds is measured again.
    if (obj) obj->getBounds(a->localBounds, true, true);
    _aligned.push_back(a);
    if (obj) {
        obj->set_zIndex(ALIGNED_Z);
        addObject(obj.get());
    }
    // The new entry is already in the list, but the overlap sum skips the entry being placed, so
    // it counts just the others.
    recalculateOverlap(a.get(), _aligned);
    return a;
}

// Finds how far `aligned` must shift to clear the entries among the first `count` that share its
// alignment, then positions it. Without a count the whole list is used.
void FrontEndController::recalculateOverlap(AlignedObject* aligned, const std::vector<AlignedRef>& list,
                                            std::optional<std::size_t> count) {
    if (!aligned) return;
    aligned->overlapX = kUnset;
    std::size_t n = std::min(count.value_or(list.size()), list.size());
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const AlignedObject* e = list[i].get();
        // An entry still marked kUnset has no place yet, so it takes no room in the sum.
        if (!e || e == aligned || e->overlapX == kUnset) continue;
        // Alignments are compared exactly, so objects meant to share a row must be given identical
        // values.
        if (e->alignX == aligned->alignX && e->alignY == aligned->alignY) sum += e->localBounds.width + EDGE_INSET;
    }
    // Objects right of centre stack leftwards, the rest, including 0.5, rightwards. With
    // neighbours 80 and 100 wide at alignX 1, the sum is 100 + 120 = 220 and the shift is -220.
    aligned->overlapX = aligned->alignX > 0.5 ? -sum : sum;
    layoutAlignedObject(aligned);
}

void FrontEndController::layoutAlignedObject(AlignedObject* a) {
    if (!a || !a->obj) return;
    const auto& b = a->localBounds;
    // The same fraction is taken of the area and of the object, so alignX 1 puts right edge to
    // right edge. In an area 1000 wide, an object 80 wide with bounds from 0 lands at 20 + 960 -
    // 80 = 900 and ends 20 short of the edge. Subtracting b.x corrects for bounds that do not
    // start at the object's origin.
    double x = EDGE_INSET + (_width - 2 * EDGE_INSET) * a->alignX + a->offsetX + a->overlapX -
               (b.x + b.width * a->alignX);
    double y = EDGE_INSET + (_height - 2 * EDGE_INSET) * a->alignY + a->offsetY - (b.y + b.height * a->alignY);
    a->obj->setPosition(x, y);
}

void FrontEndController::layoutAlignedObjects(const std::vector<AlignedRef>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Passing i as the count lets each entry make way just for those before it. Counting the
        // whole list would make neighbours push each other. Running this on a list with an entry
        // taken out closes the gap.
        recalculateOverlap(list[i].get(), list, i);
        layoutAlignedObject(list[i].get());
    }
}

// Matches by identity. The pointer returned is borrowed from _aligned and lasts as long as
// something still holds the entry.
AlignedObject* FrontEndController::getAlignedObjectForObject(const QORObject* obj) const {
    for (const auto& a : _aligned)
        if (a->obj.get() == obj) return a.get();
    return nullptr;
}

Ref<kqui::RoundButton> FrontEndController::createRoundButton(const Dynamic& style, const std::string& iconPath,
                                                             EventHandler onActivate) {
    auto icon = qorkit::assets::QORAssets::getGraphic(iconPath, _cacheTag);
    Dynamic properties = Dynamic::object({
        {"outlineWidth", 5},
        {"fillColor", style.get("defaultRectButtonStyle").get("fillColor")},
        {"outlineColor", -1},
    });
    auto button = qorkit::make<kqui::RoundButton>(40.0, icon, properties);
    connect(*button, onActivate);
    button->set_iconPadding(20);
    return button;
}

Ref<kqui::RectButton> FrontEndController::createRectButton(const Dynamic& content, const Dynamic& style,
                                                           EventHandler onActivate) {
    // A plain text is the label: a button without a content record would show nothing at all.
    const Dynamic record = content.isString() ? kqui::ElementContent::fromString(content.asString()) : content;
    auto button = qorkit::make<kqui::RectButton>(record, style, -1.0, 160.0);
    connect(*button, onActivate);
    return button;
}

FrontEndController::AlignedRef FrontEndController::addRoundButton(const std::string& iconPath, double alignX,
                                                                  double alignY, double offsetX, double offsetY,
                                                                  EventHandler onActivate, std::optional<int> styleIn,
                                                                  std::optional<int> styleOut) {
    auto button = createRoundButton(style, iconPath, std::move(onActivate));
    return addAlignedObject(Ref<QORObject>(button.get()), alignX, alignY, offsetX, offsetY, styleIn, styleOut);
}

FrontEndController::AlignedRef FrontEndController::addRectButton(const Dynamic& content, double alignX, double alignY,
                                                                 double offsetX, double offsetY,
                                                                 EventHandler onActivate, std::optional<int> styleIn,
                                                                 std::optional<int> styleOut) {
    auto button = createRectButton(content, style.get("defaultRectButtonStyle"), std::move(onActivate));
    return addAlignedObject(Ref<QORObject>(button.get()), alignX, alignY, offsetX, offsetY, styleIn, styleOut);
}

FrontEndController::AlignedRef FrontEndController::addImageButton(const Dynamic& content, double alignX, double alignY,
                                                                  double offsetX, double offsetY,
                                                                  EventHandler onActivate, std::optional<int> styleIn,
                                                                  std::optional<int> styleOut) {
    Ref<qorkit::RefCounted> image = content.get("image").asRef();
    // Leaves before a button is made or an entry stored, so the caller must test the result before
    // using it.
    if (!image) return nullptr;
    auto button = qorkit::make<kqui::Button>();
    button->addVisual(image);
    connect(*button, onActivate);
    return addAlignedObject(Ref<QORObject>(button.get()), alignX, alignY, offsetX, offsetY, styleIn, styleOut);
}

}  // namespace vuz
