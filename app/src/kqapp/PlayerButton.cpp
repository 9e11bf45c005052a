/*
 * Builds a player's button out of visuals inside _gfx and scales that one object to fit a box.
 * init creates the shadow, disc, icon and label in unscaled units and then calls sizeToFit, which
 * callers may call again with another box. alignmentBounds carries the result: it is the button's
 * shape and also the rectangle PlayerList lays out its rows by.
 */
#include "kqapp/PlayerButton.h"

#include "kqcore/Content.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterVisual.h"
#include "kqcore/session/PlayerData.h"
#include "kqcore/session/Save.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/text/QORBitmapFont.h"
#include "qorkit/text/QORTextFit.h"
#include "qorkit/text/QORTextUtils.h"
#include "qorkit/text/QORTextVisual.h"

#include <algorithm>
#include <cmath>

using namespace qorkit;
using display::QORVisual;
using kqcore::monster::MonsterData;
using kqcore::monster::MonsterVisual;
using sys::flash::Draw;

namespace kqapp {

namespace {

constexpr double RADIUS = 50;
constexpr double PILL_WIDTH = 100;
constexpr double PILL_HEIGHT = 19;
constexpr uint32_t PILL_GREEN = 0x33d36b;
constexpr double SMALLEST_LABEL_SCALE = 0.6;

Ref<Draw> circle(uint32_t colour, double alpha) {
    Ref<Draw> d = make<Draw>(colour);
    d->fillColor(colour, alpha).circle(0, 0, RADIUS);
    return d;
}

Ref<Draw> pill(uint32_t colour, double alpha) {
    Ref<Draw> d = make<Draw>(colour);
    d->fillColor(colour, alpha).rectangle(0, 0, PILL_WIDTH, PILL_HEIGHT, PILL_HEIGHT / 2);
    return d;
}

}  // namespace

void PlayerButton::init(const Ref<RefCounted>& icon, const std::optional<std::string>& label,
                        const Ref<RefCounted>& labelGraphic, const PlayerButtonProperties& properties) {
    kqcore::ui::Button::init();
    _labelHasBackground = properties.labelHasBackground;
    _gfx = make<QORObject>();
    addObject(_gfx.get());
    alignmentBounds = make<geom::QORRect>();

    _buttonShadVis = _gfx->addVisual(circle(0x000000, 0.2));
    _buttonVis = _gfx->addVisual(circle(0xFFFFFF, 1));

    iconVis = _gfx->addVisual(icon);
    // A monster is anchored at its bottom centre and set on the disc's lower edge, and monsterVis
    // keeps it for PlayerList to animate. Another icon is sized to 75 within the disc's diameter
    // of 100, and monsterVis stays null.
    if (auto monster = cast<MonsterVisual>(icon)) {
        iconVis->setAnchor(0.5, 1);
        iconVis->setPosition(0, RADIUS);
        monsterVis = monster;
        iconVis->setScale(1, 1);
    } else {
        iconVis->setSize(75, 75, true);
    }

    if (_labelHasBackground) {
        _labelShadVis = _gfx->addVisual(pill(0x000000, 0.2));
        _labelVis = _gfx->addVisual(pill(PILL_GREEN, 1));
        _labelY = 55;
        _labelShadVis->setPosition(0, _labelY);
        _labelVis->setPosition(0, _labelY);
    } else {
        _labelY = 8 + PILL_HEIGHT / 2 + RADIUS;
    }

    QORVisual* labelVisual = nullptr;
    if (labelGraphic) {
        labelVisual = _gfx->addVisual(labelGraphic);
    } else {
        Ref<text::QORBitmapFont> font = kqcore::Content::primaryFont();
        double size = _labelHasBackground ? std::round(PILL_HEIGHT / 2) : PILL_HEIGHT;
        std::string text = label.value_or("");
        if (font) {
            text = text::QORTextFit::drawable(text, *font);
            double width = text::QORTextUtils::getWidthForString(text, *font, size);
            // Drawn smaller down to a size still read; a longer name is cut there.
            const double smallest = std::ceil(size * SMALLEST_LABEL_SCALE);
            // On the pill the size starts at round(9.5) = 10 and may drop to 6. A name 125 wide
            // gets floor(0.8 * 10) = 8; one 250 wide would get 4, so it is held at 6 and fitLines
            // cuts it.
            if (width > PILL_WIDTH) size = std::max(smallest, std::floor(PILL_WIDTH / width * size));
            text = text::QORTextFit::fitLines(text, *font, size, PILL_WIDTH, 1);
        }
        Ref<text::QORTextVisual> tv = make<text::QORTextVisual>(Ref<RefCounted>());
        tv->set_font(font);
        tv->set_textSize(size);
        // The mask drops the top byte, so -1 becomes 0xFFFFFF and 0xff5ea6c8 becomes 0x5ea6c8.
        tv->set_textColor(int(uint32_t(properties.labelTextColor) & 0xFFFFFF));
        tv->set_textAlign(2);
        tv->set_zIndex(1);
        tv->set_text(text);
        _gfx->add(tv.get());
        labelVisual = tv.get();
    }
    labelVisual->setAnchor(0.5, 0.5);
    labelVisual->setPosition(0, _labelY);

    // The shape is the same rectangle object, so a later sizeToFit, which writes into it in place,
    // changes the shape too.
    shape = alignmentBounds;
    sizeToFit(100, 100);
}

Ref<PlayerButton> PlayerButton::forPlayer(kqcore::session::PlayerData& player, const PlayerButtonProperties& properties) {
    Ref<MonsterData> monster;
    if (player.currentGameId) {
        if (Ref<kqcore::session::Save> save = player.getSaveForGameId(player.currentGameId)) monster = save->monster;
    }
    // No current game, no save for it, or a save without a monster all end in a default
    // MonsterData.
    if (!monster) monster = make<MonsterData>();
    Ref<MonsterVisual> visual = make<MonsterVisual>(monster, 4);
    return make<PlayerButton>(visual, player.name, Ref<RefCounted>(), properties);
}

void PlayerButton::sizeToFit(double width, double height, std::optional<double> anchorX,
                             std::optional<double> anchorY) {
    double ax = anchorX.value_or(0.5), ay = anchorY.value_or(0.5);
    geom::QORRect& b = *alignmentBounds;
    b.setFrom(_buttonVis->bounds);
    // _labelVis is the pill alone, so without a pill the name below the disc is not counted in the
    // bounds.
    if (_labelVis) b.union_(_labelVis->bounds);
    double s = std::min(width / b.width, height / b.height);
    _gfx->setScale(s, s);
    b.set(b.x * s, b.y * s, b.width * s, b.height * s);
    // b is already scaled here. Bounds 100 wide and 125 high, starting at y = -50, in a box of 100
    // by 100 give s = 0.8: b.y is then -40 and the height 100, so the offset is -50 + 40 = -10 and
    // the content spans -50 to 50.
    _gfx->setPosition(-(b.width * ax) - b.x, -(b.height * ay) - b.y);
    b.x += _gfx->get_position().x;
    b.y += _gfx->get_position().y;
    // Divided by s because _gfx scales it again: at 0.8 the local offset is 10 and the shadow
    // still shows 8 below.
    _buttonShadVis->setPosition(0, SHADOW_OFFSET / s);
    if (_labelShadVis) _labelShadVis->setPosition(0, SHADOW_OFFSET / s + _labelY);
}

bool PlayerButton::set_selected(bool value) {
    bool result = kqcore::ui::Button::set_selected(value);
    // The last argument is the strength of the tint, so 0 brings the disc back to white.
    _buttonVis->setColor(254 / 255.0, 238 / 255.0, 7 / 255.0, value ? 1 : 0);
    return result;
}

}  // namespace kqapp
