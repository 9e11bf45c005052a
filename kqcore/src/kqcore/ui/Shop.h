// The star shop: the monster stands large on the right, the parts still for sale are listed
// cheapest first in a paged grid on the left (dimmed while too dear). Choosing one previews it on
// the monster and opens a confirm panel; the tick buys it with stars, the cross puts the monster
// back. With nothing left to buy the monster celebrates and a narrator congratulates the child.
#pragma once

#include "qorkit/QORObject.h"

#include <functional>
#include <string>
#include <vector>

namespace kqcore::monster {
class MonsterData;
class MonsterPartData;
class MonsterVisual;
}  // namespace kqcore::monster
namespace kqcore::session {
class Save;
}
namespace nme::media {
class Sound;
}
namespace qorkit::sys::flash {
class Draw;
}
namespace qorkit::text {
class QORText;
}
namespace qorkit::ui {
class QORUIEvent;
}

namespace kqcore::ui {

class ObjectGridScroller;
class RoundButton;
class StarCounter;

class Shop : public qorkit::QORObject {
public:
    using Parts = std::vector<qorkit::Ref<monster::MonsterPartData>>;

    static constexpr const char* PATH_SFX_CASH = "kqcore/assets/shop/sfx_cash.mp3";
    static constexpr const char* NARR_WOW = "kqcore/assets/shop/narr_Wow.wav";
    static constexpr const char* NARR_BOUGHT_EVERYTHING = "kqcore/assets/shop/narr_YouveBoughtAllTheItems.wav";
    static constexpr const char* NARR_THATS_AMAZING = "kqcore/assets/shop/narr_ThatsAmazing.wav";
    static constexpr const char* NARR_YOU_HAVE_BEEN_BUSY = "kqcore/assets/shop/narr_YouHaveBeenBusy.wav";
    static constexpr const char* NARR_WELL_DONE_MONSTER = "kqcore/assets/shop/narr_WellDoneMonster.wav";

    Shop();
    ~Shop() override;
    using qorkit::QORObject::init;
    virtual void init(const qorkit::Ref<session::Save>& save, const Parts& parts, double width, double height);

    std::function<void()> onExit;
    Parts _parts;
    std::vector<qorkit::Ref<RoundButton>> _partButtons;
    qorkit::Ref<monster::MonsterPartData> _tempRemovedPart;
    qorkit::Ref<monster::MonsterPartData> _tempAddedPart;
    qorkit::Ref<ObjectGridScroller> _objectScroller;
    qorkit::Ref<session::Save> _save;
    qorkit::Ref<StarCounter> _starCounter;
    qorkit::Ref<nme::media::Sound> _cashSFX;
    std::vector<std::string> _monsterAttentionAnims{"skip", "attention"};
    qorkit::Ref<qorkit::QORObject> _monster;
    qorkit::Ref<monster::MonsterVisual> _monsterVisual;
    qorkit::Ref<monster::MonsterData> _monsterData;
    qorkit::Ref<qorkit::QORObject> _confirmPanel;
    qorkit::Ref<qorkit::QORObject> _confirmStar;
    qorkit::Ref<qorkit::text::QORText> _confirmPrice;
    qorkit::Ref<RoundButton> _confirmTickButton;
    qorkit::Ref<RoundButton> _confirmCrossButton;
    qorkit::Ref<RoundButton> _backButton;

    static Parts filterAndSortPartsForSave(const session::Save& save, const Parts& parts);
    std::vector<qorkit::Ref<RoundButton>> createButtonsForParts(const Parts& parts);
    void addBackButton();
    void layout(double width, double height);
    static qorkit::Ref<qorkit::sys::flash::Draw> buildConfirmBackground(double width, double height, double radius);
    void setConfirmPanelVisible(bool visible, bool animate = false);
    void onPartButtonActivate(qorkit::ui::QORUIEvent* event);
    void confirmPurchase(const qorkit::Ref<monster::MonsterPartData>& part);
    void confirmPanelButtonActivate(qorkit::ui::QORUIEvent* event);
    void purchase(qorkit::Ref<monster::MonsterPartData> part);
    void updatePartsAvailablity();
    static void setButtonEnabled(RoundButton& button, bool enabled);
    void onBackButtonActivate(qorkit::ui::QORUIEvent* event);
};

}  // namespace kqcore::ui
