// A round button showing one player: the player's monster standing on a white disc, the name on a
// green label underneath. Built on the game's own widget kit; selection tints the disc yellow.
#pragma once

#include "kqapp/PlayerButtonProperties.h"
#include "kqcore/ui/Button.h"
#include "qorkit/geom/QORRect.h"

#include <optional>
#include <string>

namespace qorkit::display {
class QORVisual;
}
namespace kqcore::monster {
class MonsterVisual;
}
namespace kqcore::session {
class PlayerData;
}

namespace kqapp {

class PlayerButton : public kqcore::ui::Button {
public:
    static constexpr double LABEL_OFFSET = 10;
    static constexpr double SHADOW_OFFSET = 8;

    qorkit::display::QORVisual* iconVis = nullptr;  // held by the component chains below
    qorkit::Ref<kqcore::monster::MonsterVisual> monsterVis;
    qorkit::Ref<qorkit::geom::QORRect> alignmentBounds;
    qorkit::display::QORVisual* _buttonVis = nullptr;
    qorkit::display::QORVisual* _labelVis = nullptr;
    qorkit::display::QORVisual* _buttonShadVis = nullptr;
    qorkit::display::QORVisual* _labelShadVis = nullptr;
    double _labelY = 0;
    qorkit::Ref<qorkit::QORObject> _gfx;
    bool _labelHasBackground = true;

    using kqcore::ui::Button::init;
    // icon: a monster visual or any graphic; a label graphic, when given, replaces the name text.
    virtual void init(const qorkit::Ref<qorkit::RefCounted>& icon, const std::optional<std::string>& label,
                      const qorkit::Ref<qorkit::RefCounted>& labelGraphic, const PlayerButtonProperties& properties);

    static qorkit::Ref<PlayerButton> forPlayer(kqcore::session::PlayerData& player,
                                               const PlayerButtonProperties& properties);
    void sizeToFit(double width, double height, std::optional<double> anchorX = std::nullopt,
                   std::optional<double> anchorY = std::nullopt);
    bool set_selected(bool selected) override;
};

}  // namespace kqapp
