// VuzUtils: the style record, screen transitions and the lookup of inputs by name.
#include "vuz/VuzUtils.h"

#include "qorkit/QORCamera.h"
#include "qorkit/QORObject.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/QORWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/runtime/StringUtils.h"
#include "qorkit/sys/flash/Bitmap.h"
#include "qorkit/text/QORBitmapFont.h"
#include "qorkit/tween/QOREasing.h"
#include "qorkit/tween/QORTween.h"
#include "qorkit/ui/QORTextField.h"
#include "qorkit/ui/QORUIEvent.h"
#include "vuz/Consts.h"

namespace vuz {

using qorkit::Dynamic;
using qorkit::QORObject;
using qorkit::Ref;

// Overrides go in first and base fills only the keys still absent, in a new record. Base {textSize
// 30, textAlign 2} with overrides {textSize 20} gives {textSize 20, textAlign 2}. An argument that
// is no object counts as empty.
Dynamic VuzUtils::resolveStyle(const Dynamic& base, const Dynamic& overrides) {
    Dynamic out = Dynamic::object();
    if (overrides.isObject())
        for (const auto& [key, value] : overrides.asObject()) out.set(key, value);
    if (base.isObject())
        for (const auto& [key, value] : base.asObject())
            if (!out.has(key)) out.set(key, value);
    return out;
}

// Styles are built in layers through resolveStyle: text is the root, button overrides its colour
// and adds a height, and the fills override button. A key added to text therefore reaches all the
// button and text variants.
Dynamic VuzUtils::createDefaultStyle(std::optional<double> baseFontSize, const Text& logoPath, const Text& cacheTag) {
    auto font = qorkit::make<qorkit::text::QORBitmapFont>("kqoog/assets/font_vuz.fnt");
    // A missing, zero or negative size falls back to the constant.
    double size = baseFontSize && *baseFontSize > 0 ? *baseFontSize : Consts::TEXT_BASE_FONT_SIZE;

    Dynamic text = Dynamic::object({
        {"font", font},
        {"textSize", size},
        {"textColor", Consts::TEXT_COLOR},
        {"textAlign", 2},
    });
    Dynamic button = resolveStyle(text, Dynamic::object({{"textColor", 0xffffffffu}, {"height", Consts::RECT_BUTTON_HEIGHT}}));
    auto textVariant = [&](std::initializer_list<Dynamic::Entry> entries) {
        return resolveStyle(text, Dynamic::object(entries));
    };
    auto buttonFill = [&](uint32_t fill) { return resolveStyle(button, Dynamic::object({{"fillColor", fill}})); };
    auto subtle = [&] {
        return resolveStyle(button, Dynamic::object({{"textColor", Consts::COLOR_OFF_BLACK}, {"fillColor", 0xffffffffu}}));
    };

    // Stays null when no path is given or the graphic is no Bitmap. The logoImg key is still set
    // then, and createPanel adds a logo only when it finds an object there.
    Dynamic logo;
    if (logoPath) {
        Ref<qorkit::RefCounted> graphic = qorkit::assets::QORAssets::getGraphic(*logoPath, cacheTag);
        if (auto bitmap = qorkit::cast<qorkit::sys::flash::Bitmap>(graphic)) logo = Dynamic(bitmap);
    }

    Dynamic primary = buttonFill(Consts::COLOR_PINK);
    return Dynamic::object({
        {"font", font},
        {"textStyle", text},
        {"smallTextStyle", textVariant({{"textSize", Consts::TEXT_SMALL_FONT_SIZE}})},
        {"titleTextStyle", textVariant({{"textSize", Consts::TEXT_TITLE_FONT_SIZE}, {"textAlign", 0}})},
        {"smallTitleTextStyle", textVariant({{"textSize", Consts::TEXT_SMALL_TITLE_FONT_SIZE}, {"textAlign", 0}})},
        {"textFieldStyle", text},
        {"primaryButtonStyle", primary},
        {"secondaryButtonStyle", buttonFill(Consts::COLOR_ORANGE)},
        {"tertiaryButtonStyle", buttonFill(Consts::COLOR_PURPLE)},
        {"safeButtonStyle", buttonFill(Consts::COLOR_BLUE)},
        {"dangerButtonStyle", buttonFill(Consts::COLOR_RED)},
        {"subtleButtonStyle", subtle()},
        {"paleButtonStyle", subtle()},
        {"defaultRectButtonStyle", primary},
        {"tabStyle", textVariant({{"textSize", Consts::TEXT_TITLE_FONT_SIZE}, {"fillColor", Consts::COLOR_PURPLE}, {"type", 1}})},
        {"logoImg", logo},
    });
}

// Runs one in or out transition and calls onComplete with the object at its end. A given func
// takes precedence over the style number, which is then not looked at. A null object returns at
// once, without onComplete being called.
void VuzUtils::applyStyle(QORObject* obj, int style, const TransitionFunc& func, bool isIn,
                          std::function<void(QORObject*)> onComplete, std::optional<double> delay) {
    if (!obj) return;
    double d = delay.value_or(0);
    // This reference is captured by the completions below, so the object outlives its animation
    // even if its parent lets go of it meanwhile.
    Ref<QORObject> keep(obj);
    Completion done;
    if (onComplete) done = [keep, onComplete] { onComplete(keep.get()); };
    auto finish = [done] {
        if (done) done();
    };

    qorkit::QORWorld* world = obj->world;
    // Old tweens go before the position and scale are read below; one left running would go on
    // changing the values the new animation starts from.
    if (world && world->tween) world->tween->removeTweensForObject(obj, nullptr, true, true);
    if (func) {
        // A screen's own in or out animation runs on the screen's children, so its completion must
        // not own the screen: that would be a cycle keeping the screen and its listeners for ever.
        qorkit::Weak<QORObject> weak(obj);
        Completion weakDone;
        // If the screen is gone by the time func finishes, onComplete is not called. Without an
        // onComplete, func is handed an empty completion.
        if (onComplete) weakDone = [weak, onComplete] {
            if (Ref<QORObject> alive = weak.lock()) onComplete(alive.get());
        };
        func(obj, d, weakDone);
        return;
    }
    // Without a world there is no camera or tween to work with, so the change takes the default
    // case and completes at once.
    if (!world) style = 0;

    using qorkit::QORObjectAnim;
    switch (style) {
        case 1:
            // A fade in runs from 0 to full alpha, whatever alpha the object had before; a fade
            // out leaves it at 0.
            if (isIn) obj->set_alpha(0);
            QORObjectAnim(obj->animate(0.3, d)).alpha(isIn ? 1 : 0).end(finish);
            break;
        case 2: {
            double x = obj->get_position().x, y = obj->get_position().y;
            // The slide covers one viewport height. With 800 and a resting y of 100, an object
            // coming in is put at 900 and moves by -800; one going out ends at 900. Without a
            // camera the distance is 0, but the half second still passes.
            double h = world->camera ? world->camera->viewportHeight : 0;
            if (isIn) obj->move(0, h);
            QORObjectAnim(obj->animate(0.5, d)).moveBy(0, isIn ? -h : h).end([keep, x, y, finish] {
                // The resting position is restored before finish, so onComplete sees the object at
                // its old place in both directions. After a slide out, it is for onComplete to
                // take the object away if it must not show there again.
                keep->setPosition(x, y);
                finish();
            });
            break;
        }
        // Styles 3 and 4 differ only in the easing on the way in; their way out is the same.
        case 3:
        case 4: {
            // Read before the scale is zeroed: it is the size to grow back to, and an object
            // scaled to 0.5 returns to 0.5, not to 1.
            double sx = obj->get_scale().x, sy = obj->get_scale().y;
            if (isIn) {
                obj->setScale(0, 0);
                qorkit::tween::Easing ease = style == 3 ? qorkit::tween::Easing(&qorkit::tween::QOREasing::backOut)
                                                        : qorkit::tween::Easing(&qorkit::tween::QOREasing::quadraticEaseOut);
                QORObjectAnim(obj->animate(0.3, d, ease)).scale(sx, sy).end(finish);
            } else {
                QORObjectAnim(obj->animate(0.3, d)).scale(0, 0).end([keep, sx, sy, finish] {
                    // As with the slide, the old scale is back before onComplete runs, so the
                    // object can be shown again later without staying at zero size.
                    keep->setScale(sx, sy);
                    finish();
                });
            }
            break;
        }
        // Completes before applyStyle returns, and the delay is not waited for. Callers must be
        // ready for onComplete to run inside their own call.
        default: finish(); break;
    }
}

// Asks the object for a child of that name, then each parent in turn, so the hit nearest to the
// start wins when a name is used twice. The pointer returned is borrowed and carries no reference.
QORObject* VuzUtils::getObjectByNameBottomUp(QORObject* object, const std::string& name) {
    for (QORObject* o = object; o; o = o->parent)
        if (QORObject* hit = o->getChildByName(name)) return hit;
    return nullptr;
}

// The search begins at the target's parent, so inputs beside the pressed control are found before
// those further up.
QORObject* VuzUtils::eventGetObj(const QORUIEvent& event, const std::string& name) {
    return event.target ? getObjectByNameBottomUp(event.target->parent, name) : nullptr;
}

bool VuzUtils::eventIsButton(const QORUIEvent& event, int id) { return event.target && event.target->index == id; }

// No value means there is no text field of that name; an empty string means the field is there but
// blank or holds only spaces. Text is trimmed, so "  Ana " gives "Ana".
std::optional<std::string> VuzUtils::getUIInputText(QORObject* object, const std::string& name) {
    auto* field = dynamic_cast<qorkit::ui::QORTextField*>(getObjectByNameBottomUp(object, name));
    if (!field) return std::nullopt;
    auto text = field->get_text();
    return qorkit::StringUtils::trim(text.value_or(""));
}

std::optional<std::string> VuzUtils::getEventText(const QORUIEvent& event, const std::string& name) {
    return event.target ? getUIInputText(event.target->parent, name) : std::nullopt;
}

}  // namespace vuz
