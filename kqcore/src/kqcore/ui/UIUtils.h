// Static helpers of the game kit: the press, hover and leave feedback of its buttons, the outlined
// style, turning any object into a button, round icon buttons, switching the input of a group of
// controls, and a paged grid scroller of objects with its two arrow buttons.
#pragma once

#include "qorkit/runtime/Ref.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qorkit {
class QORObject;
}
namespace qorkit::sys::flash {
class Draw;
}
namespace qorkit::ui {
class QORUIEvent;
class QORUIEventListener;
}  // namespace qorkit::ui

namespace kqcore::ui {

class ObjectGridScroller;
class RoundButton;

class UIUtils {
public:
    using Callback = std::function<void(qorkit::ui::QORUIEvent*)>;

    // White fill (when the fill is 0), a 5-point outline in the kit's blue (when the outline is 0).
    static qorkit::Ref<qorkit::sys::flash::Draw> applyOutlinedStyle(qorkit::Ref<qorkit::sys::flash::Draw> drawing = nullptr,
                                                                    uint32_t fillColour = 0, uint32_t outlineColour = 0);
    // Grows the object at once: to 1.1, or so that its visual's larger side grows by `growBy` points.
    static void inputEnterAnim(qorkit::QORObject& object, bool playSound, std::optional<double> growBy = std::nullopt);
    static void inputExitAnim(qorkit::QORObject& object);
    static void inputActivateAnim(qorkit::QORObject& object, bool playSound);

    static qorkit::ui::QORUIEventListener* buttonify(qorkit::QORObject& object, Callback onActivate = nullptr);
    static qorkit::Ref<RoundButton> roundButton(const std::string& iconPath, Callback onActivate, int index = 0);
    static qorkit::Ref<RoundButton> roundButtonCustomSize(const std::string& iconPath, Callback onActivate,
                                                          int index = 0, double radius = 40);
    static void setGroupInteractionEnabled(const std::vector<qorkit::QORObject*>& objects, bool enabled,
                                           bool setAlpha = false);
    static qorkit::Ref<ObjectGridScroller> createScrollerForObjects(const std::vector<qorkit::Ref<qorkit::QORObject>>& objects,
                                                                    double width, double height, double cellWidth,
                                                                    double cellHeight, bool vertical = true,
                                                                    bool arrowBackgroundsVisible = true);
};

}  // namespace kqcore::ui
