// The front end's monster-making view: the player's monster large in the centre, six category
// buttons, and for the chosen category an arc of part bubbles (an object spinner) with two arrow
// buttons. The part in the middle of the arc is worn at once and written into a copy of the
// appearance record; the tick confirms (with the intro/outro option the first press asks again
// with a cross beside it) and hands the edited record to onConfirm. It can play an introduction
// and a completion sequence (CustomiseMonsterSequences.cpp, with the per-frame step).
#pragma once

#include "kqui/SignalLinks.h"
#include "qorkit/QORObject.h"
#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Func.h"

#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace kqcore::monster {
class MonsterData;
class MonsterPartData;
class MonsterVisual;
}  // namespace kqcore::monster
namespace nme::media {
class Sound;
}
namespace qorkit::ui {
class QORUIEvent;
}

namespace kqui {

class ObjectSpinner;
class PartBubble;
class RoundButton;

class CustomiseMonster : public qorkit::QORObject {
public:
    using PartRef = qorkit::Ref<kqcore::monster::MonsterPartData>;
    using Parts = std::vector<PartRef>;

    // One editable category: the slot it edits, the arc's bulge (the spinner's yRadius), its
    // narration and its button's icon.
    struct Category {
        double spinnerCurveOffset = 0;
        std::string id;
        std::string audio;
        std::string icon;
    };
    struct Layout {
        double partBubbleRadius = 80;
        double navButtonsRadius = 40;
        double categoryButtonsRadius = 60;
        double spinnerRadius = 350;
        double categoryButtonsSpacing = 20;
        double categoryButtonsPosY = 230;
    };

    static constexpr const char* ASSETS = "kqcore/assets/customisation/";
    static constexpr const char* NARR_ARMS = "kqcore/assets/customisation/audio/narr_Arms.mp3";
    static constexpr const char* NARR_FACE = "kqcore/assets/customisation/audio/narr_Face.mp3";
    static constexpr const char* NARR_UPPER = "kqcore/assets/customisation/audio/narr_Head.mp3";
    static constexpr const char* NARR_LOWER = "kqcore/assets/customisation/audio/narr_Body.mp3";
    static constexpr const char* NARR_LEGS = "kqcore/assets/customisation/audio/narr_Legs.mp3";
    static constexpr const char* NARR_HORNS = "kqcore/assets/customisation/audio/narr_EarsAndHorns.mp3";
    static constexpr const char* ICON_ARMS = "kqcore/assets/customisation/images/icon-arms.png";
    static constexpr const char* ICON_FACE = "kqcore/assets/customisation/images/icon-face.png";
    static constexpr const char* ICON_UPPER = "kqcore/assets/customisation/images/icon-upper.png";
    static constexpr const char* ICON_LOWER = "kqcore/assets/customisation/images/icon-lower.png";
    static constexpr const char* ICON_LEGS = "kqcore/assets/customisation/images/icon-legs.png";
    static constexpr const char* ICON_HORNS = "kqcore/assets/customisation/images/icon-horns.png";
    static constexpr const char* NARR_LETS_MAKE_A_MONSTER = "kqcore/assets/customisation/audio/narr_HelloLetsMakeAMonster.mp3";
    static constexpr const char* NARR_DO_YOU_WANT_TO_CHANGE_EXISTING =
        "kqcore/assets/customisation/audio/narr_HelloAgainHereIsYourMonster.mp3";
    static constexpr const char* NARR_WELL_DONE = "kqcore/assets/customisation/audio/narr_WellDoneYourMonsterIsNowReady.mp3";
    static constexpr const char* ICON_TICK = "kqoog/assets/icon_tick.png";
    static constexpr const char* ICON_CROSS = "kqoog/assets/icon_cross.png";
    static constexpr const char* ICON_ARROW = "kqcore/assets/ui/images/icon-arrow-left.svg";
    static constexpr double MONSTER_Y_POSITION = 40;
    static constexpr double MONSTER_Y_POSITION_CLOSEUP = 210;
    static constexpr double MONSTER_SCALE = 4;
    static constexpr double MONSTER_SCALE_CLOSEUP = 5;
    static constexpr double BUTTON_OUTLINE_WIDTH = 5;
    static const std::vector<Category>& CORE_PARTS_INFO();

    qorkit::Dynamic _buttonStyle;
    qorkit::Dynamic _buttonSelectedStyle;
    std::function<void(const PartRef&)> onPartSelected;
    std::function<void(const Category&)> onCategoryEnter;
    qorkit::Ref<kqcore::monster::MonsterData> monsterData;
    std::function<void(const qorkit::Ref<kqcore::monster::MonsterData>&)> onConfirm;
    qorkit::Ref<RoundButton> _tickButton;
    qorkit::Ref<RoundButton> _crossButton;
    qorkit::Ref<qorkit::QORObject> _customisePartsUI;
    int _narrationHandle = 0;
    qorkit::Ref<qorkit::QORObject> _monster;
    qorkit::Ref<kqcore::monster::MonsterVisual> _monsterVisual;
    std::vector<Category> _editablePartCategories;
    std::map<std::string, qorkit::Ref<ObjectSpinner>> _spinnersByPart;
    qorkit::Ref<ObjectSpinner> _currentSpinner;
    std::vector<qorkit::Ref<RoundButton>> _categoryButtons;
    bool _draggingSpinner = false;
    qorkit::geom::QORVector2D _inputDownAt{-std::numeric_limits<double>::infinity(), 0};
    std::vector<qorkit::Ref<RoundButton>> _navButtons;
    bool _showIntroOutro = false;
    bool _narration = false;
    bool _isNewMonster = false;

    CustomiseMonster();
    ~CustomiseMonster() override;
    using qorkit::QORObject::init;
    // options: optional bools showIntroOutro, narration, isNewMonster (null counts as empty).
    virtual void init(const qorkit::Ref<kqcore::monster::MonsterData>& monsterData, const Parts& parts, double width,
                      double height, const qorkit::Dynamic& options = nullptr);

    void build(qorkit::QORObject& container, const Parts& parts, const std::vector<Category>& categories,
               const Layout& layout);
    std::map<std::string, qorkit::Ref<ObjectSpinner>> buildSpinners(const Parts& parts,
                                                                     const std::vector<Category>& categories,
                                                                     double partBubbleRadius, double spinnerRadius);
    qorkit::Ref<PartBubble> buildPartBubble(const PartRef& part, double radius);
    qorkit::Ref<RoundButton> createButtonForPart(const PartRef& part);
    std::vector<qorkit::Ref<RoundButton>> createButtonsForParts(const Parts& parts);
    void setSpinnersToMatchAppearanceOfMonster(const kqcore::monster::MonsterData& data);
    void setCurrentPartForPartId(const std::string& slot, const PartRef& part);
    void setCurrentPartCategory(const std::string& slot, bool animate);
    void activateCategoryButtonWithIndex(int index);
    void categoryButtonActivated(qorkit::ui::QORUIEvent* event);
    void categoryButtonEnter(qorkit::ui::QORUIEvent* event);
    void navButtonActivated(qorkit::ui::QORUIEvent* event);
    void selectedIndexChanged(ObjectSpinner* spinner, int index);
    void partSelected(const PartRef& part);
    void categoryEnter(const Category& category);
    void playNarration(const qorkit::Ref<nme::media::Sound>& sound);
    int getAudioHandle() const { return _narrationHandle; }

    // Sequences and the per-frame step (CustomiseMonsterSequences.cpp).
    void playIntro(qorkit::QORObject& target, bool isNewMonster);
    void setMonsterCloseUpMode(bool closeUp, bool animate);
    // Fireworks, the UI fading out and the monster's victory with the well-done narration.
    void playMonsterCompleted(qorkit::QORObject& monsterObject, qorkit::QORObject& uiObject,
                              qorkit::Func<void()> onComplete = nullptr);
    void confirmActivated(qorkit::ui::QORUIEvent* event);
    void cancelActivate(qorkit::ui::QORUIEvent* event);
    void setCrossButtonVisible(bool visible);
    void objectBob(qorkit::QORObject& object, double phase);

    void added() override;
    void update(double dt) override;

private:
    void _updateSpinnerInput();

    SignalLinks _links;
};

}  // namespace kqui
