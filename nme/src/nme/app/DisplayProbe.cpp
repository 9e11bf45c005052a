#include "nme/app/DisplayProbe.h"

#include "nme/display/DisplayObjectContainer.h"
#include "nme/filesystem/AtomicWrite.h"
#include "nme/geom/Rectangle.h"

#include <cmath>
#include <cstdio>
#include <string_view>

namespace nme::app {

namespace {

// Flash's default name, "instance" and a number: an object nobody named.
bool isDefaultName(const std::string& name) {
    static constexpr std::string_view prefix = "instance";
    return name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
           name.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
}

}  // namespace

DisplayProbe::DisplayProbe(std::string path, int stageX, int stageY, int stageWidth, int stageHeight)
    : _path(std::move(path)), _stageX(stageX), _stageY(stageY), _stageWidth(stageWidth), _stageHeight(stageHeight) {}

std::string DisplayProbe::describe(const display::DisplayObject& root) const {
    std::string out;
    _describe(root, root, 1, out);
    return out;
}

bool DisplayProbe::write(const display::DisplayObject& root) const {
    auto write = filesystem::AtomicWrite::prepare(_path, describe(root), false);
    return write && write->commit();
}

void DisplayProbe::_describe(const display::DisplayObject& object, const display::DisplayObject& root, double alpha,
                             std::string& out) const {
    alpha *= object.get_alpha();
    if (!object.get_visible() || alpha <= 0) return;
    if (!object.get_name().empty() && !isDefaultName(object.get_name())) {
        const geom::Rectangle bounds = object.getBounds(&root);
        const bool onStage = bounds.get_right() > 0 && bounds.get_bottom() > 0 && bounds.x < _stageWidth &&
                             bounds.y < _stageHeight;
        if (bounds.width > 0 && bounds.height > 0 && onStage) {
            char line[96];
            std::snprintf(line, sizeof line, "\t%ld\t%ld\t%ld\t%ld\n",
                          std::lround(_stageX + bounds.x + bounds.width / 2),
                          std::lround(_stageY + bounds.y + bounds.height / 2), std::lround(bounds.width),
                          std::lround(bounds.height));
            for (char c : object.get_name()) out += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
            out += line;
        }
    }
    const auto* container = dynamic_cast<const display::DisplayObjectContainer*>(&object);
    if (!container) return;
    for (int i = 0; i < container->get_numChildren(); ++i) {
        if (const display::DisplayObject* child = container->getChildAt(i)) _describe(*child, root, alpha, out);
    }
}

}  // namespace nme::app
