#include "nme/app/DisplayProbe.h"

#include "nme/display/DisplayObjectContainer.h"
#include "nme/filesystem/AtomicWrite.h"
#include "nme/geom/Matrix.h"
#include "nme/geom/Rectangle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

namespace nme::app {

namespace {

// Flash's default name, "instance" and a number: an object nobody named.
bool isDefaultName(const std::string& name) {
    static constexpr std::string_view prefix = "instance";
    return name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
           name.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
}

// Bounds grown rectangle by rectangle; as getBounds has it, a drawing of no area still counts.
struct Gathered {
    geom::Rectangle box;
    bool any = false;

    void add(const geom::Rectangle& r) {
        if (!any) {
            box = r;
            any = true;
            return;
        }
        const double left = std::min(box.x, r.x), top = std::min(box.y, r.y);
        box.setTo(left, top, std::max(box.get_right(), r.get_right()) - left,
                  std::max(box.get_bottom(), r.get_bottom()) - top);
    }
};

// A shown named object and its bounds in the root's coordinates.
struct Named {
    const std::string* name;
    geom::Rectangle bounds;
};

// One object of the one walk of the tree: a shown named object takes its place in `named` before its
// children (the listing's order) and its bounds once theirs have come up into it. Returns the
// bounds of the object's drawing and its children's when it or a named object above needs them;
// those count hidden parts too, as getBounds does, and only then is a hidden part walked.
Gathered walk(const display::DisplayObject& object, const geom::Matrix& toRoot, double alpha, bool shown,
              bool boundsWanted, std::vector<Named>& named) {
    Gathered bounds;
    alpha *= object.get_alpha();
    shown = shown && object.get_visible() && alpha > 0;
    if (!shown && !boundsWanted) return bounds;
    const bool listed = shown && !object.get_name().empty() && !isDefaultName(object.get_name());
    const std::size_t slot = named.size();
    if (listed) named.push_back({&object.get_name(), {}});
    const bool gathering = listed || boundsWanted;
    geom::Rectangle own;
    if (gathering && object._contentBounds(own)) bounds.add(toRoot.transformRect(own));
    if (const display::DisplayObjectContainer* container = object._asContainer()) {
        for (const auto& child : container->_childList()) {
            geom::Matrix toRootOfChild = child->_matrix();
            toRootOfChild.concat(toRoot);
            const Gathered under = walk(*child, toRootOfChild, alpha, shown, gathering, named);
            if (under.any) bounds.add(under.box);
        }
    }
    if (listed && bounds.any) named[slot].bounds = bounds.box;
    return bounds;
}

}  // namespace

DisplayProbe::DisplayProbe(std::string path, int stageX, int stageY, int stageWidth, int stageHeight)
    : _path(std::move(path)), _stageX(stageX), _stageY(stageY), _stageWidth(stageWidth), _stageHeight(stageHeight) {}

std::string DisplayProbe::describe(const display::DisplayObject& root) const {
    std::vector<Named> named;
    walk(root, geom::Matrix(), 1, true, false, named);
    std::string out;
    for (const Named& object : named) {
        const geom::Rectangle& bounds = object.bounds;
        const bool onStage = bounds.get_right() > 0 && bounds.get_bottom() > 0 && bounds.x < _stageWidth &&
                             bounds.y < _stageHeight;
        if (bounds.width <= 0 || bounds.height <= 0 || !onStage) continue;
        char line[96];
        std::snprintf(line, sizeof line, "\t%ld\t%ld\t%ld\t%ld\n", std::lround(_stageX + bounds.x + bounds.width / 2),
                      std::lround(_stageY + bounds.y + bounds.height / 2), std::lround(bounds.width),
                      std::lround(bounds.height));
        for (char c : *object.name) out += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
        out += line;
    }
    return out;
}

bool DisplayProbe::write(const display::DisplayObject& root) const {
    auto write = filesystem::AtomicWrite::prepare(_path, describe(root), false);
    return write && write->commit();
}

}  // namespace nme::app
