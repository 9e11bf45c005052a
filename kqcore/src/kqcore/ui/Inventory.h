// What the monster has collected in the current edition: the monster large in the middle, a paged
// row of the parts the child owns (tap to put one on or take it off), two fanned groups that open
// grids of the mastered letter sounds and the tricky words met, the part customisation around the
// monster when it is tapped, and a home button that leaves only after two seconds of holding.
#pragma once

#include "kqcore/ui/CustomisationBase.h"

#include "qorkit/runtime/Dynamic.h"

#include <functional>
#include <optional>
#include <vector>

namespace kqcore::data {
class BaseData;
}
namespace kqcore::phonics {
class GPCData;
class WordData;
}  // namespace kqcore::phonics
namespace kqcore::session {
class Save;
}
namespace kqcore::trickys {
class TrickyData;
}
namespace qorkit::ui {
class QORUIEventListener;
}

namespace kqcore::ui {

class CustomiseMonsterParts;
class ObjectGridScroller;
class ProgressBar;

class Inventory : public CustomisationBase {
public:
    using Parts = std::vector<qorkit::Ref<monster::MonsterPartData>>;
    using Objects = std::vector<qorkit::Ref<qorkit::QORObject>>;
    using Callback = std::function<void(qorkit::ui::QORUIEvent*)>;

    static constexpr const char* PATH_ICON_MUSIC = "kqcore/assets/ui/images/icon-music.png";
    static constexpr double SCROLLER_WIDTH = 600;
    static constexpr double SCROLLER_HEIGHT = 450;
    static constexpr double MONSTER_Y_INVENTORY = 370;
    static constexpr double MONSTER_Y_CUSTOMISE = 430;

    Inventory();
    ~Inventory() override;
    using CustomisationBase::init;
    // The educational goals are the chapter's list of learning records.
    virtual void init(const qorkit::Ref<session::Save>& save, const qorkit::Dynamic& educationalGoals,
                      const std::vector<qorkit::Ref<phonics::GPCData>>& gpcSequence, const Parts& parts, double width,
                      double height);

    std::function<void()> onExit;
    std::function<void()> onHome;
    std::function<void(const qorkit::Ref<monster::MonsterPartData>&)> onInventoryItemEquipped;
    std::function<void()> onGPCMenuOpened;
    bool _backPending = false;
    Parts _inventoryParts;
    std::vector<qorkit::Ref<RoundButton>> _inventoryPartsButtons;
    qorkit::Ref<ObjectGridScroller> _invScroller;
    qorkit::Ref<qorkit::QORObject> _invView;
    qorkit::Ref<ObjectGridScroller> _gpcScroller;
    qorkit::Ref<ObjectGridScroller> _trickyScroller;
    qorkit::ui::QORUIEventListener* _monsterListener = nullptr;  // held by the monster's component chain
    qorkit::Ref<qorkit::QORObject> _monsterCustomisationView;
    Parts _monsterCustomisationParts;
    qorkit::Ref<CustomiseMonsterParts> _monsterCustomisation;
    qorkit::ui::QORUIEventListener* _listener = nullptr;
    qorkit::Ref<qorkit::QORObject> _currentView;
    double _width = 0;
    double _height = 0;
    qorkit::Ref<qorkit::QORObject> _exitingOverlay;
    qorkit::Ref<ProgressBar> _exitingProgress;
    double _exitingInputDuration = 0;
    qorkit::Ref<RoundButton> _musicButton;
    qorkit::Ref<RoundButton> _homeButton;
    bool _homeCalled = false;

    void addHomeButton();
    void addMusicButton();
    void updateMusicButtonToggleState();
    void onMusicButtonActivate(qorkit::ui::QORUIEvent* event);
    bool systemBackButtonActivated();
    void transitionToView(const qorkit::Ref<qorkit::QORObject>& view);
    void gpcViewActivated(qorkit::ui::QORUIEvent* event);
    void trickyViewActivated(qorkit::ui::QORUIEvent* event);
    void monsterCustomisationActivated(qorkit::ui::QORUIEvent* event);
    void addMonsterPart(const qorkit::Ref<monster::MonsterPartData>& part);
    void gpcActivated(qorkit::ui::QORUIEvent* event);
    void trickyActivated(qorkit::ui::QORUIEvent* event);
    void onPartButtonActivate(qorkit::ui::QORUIEvent* event) override;
    void updatePartButtonsState();
    void onBackButtonActivate(qorkit::ui::QORUIEvent* event) override;
    void onHomeButtonActivate(qorkit::ui::QORUIEvent* event);
    void update(double dt) override;

    static Objects createGPCButtonsForData(const std::vector<qorkit::Ref<phonics::GPCData>>& gpcs,
                                           Callback onActivate = nullptr, int size = 40);
    static Objects createTrickysForData(const std::vector<qorkit::Ref<trickys::TrickyData>>& trickies,
                                        Callback onActivate = nullptr);
    static qorkit::Ref<qorkit::QORObject> addOnDown(const qorkit::Ref<qorkit::QORObject>& object, Callback onActivate);
    static std::vector<qorkit::Ref<trickys::TrickyData>> getAllTrickyDataForSave(
        const session::Save& save, const qorkit::Dynamic& goals,
        const std::optional<std::vector<qorkit::Ref<phonics::WordData>>>& words = std::nullopt);
};

}  // namespace kqcore::ui
