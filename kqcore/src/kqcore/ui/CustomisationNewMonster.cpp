/*
 * Runs the monster-making screen as a two-stage flow held in _monsterCloseUpMode: editing, with
 * the part widget visible, and close-up, where the child is asked to confirm. The widget reports a
 * chosen part, which goes onto both the visual and the data; the tick and cross then move between
 * the stages. Poses and fades are plain setters, tweened when the caller has opened an animator
 * block. The monster's state runs alongside: 2 holds it still for the question and the ending,
 * other values let update() bob it and play idle animations.
 */
#include "kqcore/ui/CustomisationNewMonster.h"

#include "kqcore/Audio.h"
#include "kqcore/CoreConsts.h"
#include "kqcore/Effects.h"
#include "kqcore/Narr.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterPartData.h"
#include "kqcore/monster/MonsterVisual.h"
#include "kqcore/ui/CustomiseMonsterParts.h"
#include "kqcore/ui/RoundButton.h"
#include "kqcore/ui/UIConsts.h"

#include "qorkit/QORAnimator.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORGame.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORScriptAnim.h"
#include "qorkit/QORWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/helpers/QORArrayUtils.h"
#include "qorkit/ui/QORUIEvent.h"

#include <cmath>
#include <numbers>

namespace kqcore::ui {

using qorkit::QORAnimator;
using qorkit::QORObject;
using qorkit::Ref;
using qorkit::ui::QORUIEvent;

namespace {
// The monster's two poses: scale and position.
struct Pose {
    double scale, x, y;
};
// The close-up is larger and placed 200 further down, so that the bigger figure is framed
// differently from the editing pose.
constexpr Pose kNormal{3.5, 0, 10};
constexpr Pose kCloseUp{5, 0, 210};
}  // namespace

CustomisationNewMonster::CustomisationNewMonster() = default;

CustomisationNewMonster::~CustomisationNewMonster() = default;

void CustomisationNewMonster::init(const Ref<monster::MonsterData>& data,
                                   const std::vector<Ref<monster::MonsterPartData>>& parts, bool editingExisting,
                                   double, double height) {
    _confirmButtonsPanel = qorkit::make<QORObject>();
    CustomisationBase::init(data);
    _editingExisting = editingExisting;
    _monster->setPosition(0, 90);
    CustomisePartsLayoutSettings settings;
    double buttonRadius = 40, panelGap = 90;
    // Tall screens get bigger buttons and wider gaps; shorter ones get an explicit spinner radius
    // instead.
    if (height > 700) {
        settings.categoryButtonsPosY = 230;
        settings.categoryButtonsRadius = 54;
        buttonRadius = 60;
        panelGap = 130;
    } else {
        settings.spinnerRadius = 300;
    }
    _customisePartsUI = qorkit::make<CustomiseMonsterParts>(parts, settings);
    // The monster stands at y 90 here, so the widget's origin lands at 90 - 150 = -60.
    _customisePartsUI->setPosition(_monster->get_position().x,
                                   _monster->get_position().y - CUSTOMISATION_INTERFACE_OFFSET_FROM_MONSTER_Y);
    // Done before onPartSelected is connected, so that lining up the spinners is not taken for a
    // choice by the child.
    _customisePartsUI->setSpinnersToMatchAppearanceOfMonster(*data);
    add(_customisePartsUI);
    // The widget is this screen's child, so its callbacks never outlive the screen.
    _customisePartsUI->onPartSelected = [this](const Ref<monster::MonsterPartData>& p) { partSelected(p); };
    _customisePartsUI->onCategoryEnter = [this](const CustomisablePartInfo* c) { categoryEnter(c); };
    auto icon = [](const char* path) { return qorkit::assets::QORAssets::getGraphic(std::string(path)); };
    _tickButton = qorkit::make<RoundButton>(buttonRadius, 1, icon(UIConsts::ICON_TICK));
    _tickButton->get_onActivate().connect([this](QORUIEvent* e) { confirm(e); });
    _crossButton = qorkit::make<RoundButton>(buttonRadius, 1, icon(UIConsts::ICON_CROSS));
    _crossButton->get_onActivate().connect([this](QORUIEvent* e) { cancel(e); });
    _confirmButtonsPanel->add(_tickButton);
    _confirmButtonsPanel->add(_crossButton);
    // The panel sits panelGap below the row of category buttons. On a tall screen that is 130 +
    // (90 - 150 + 230) = 300.
    _confirmButtonsPanel->setPosition(0, panelGap + (_monster->get_position().y - 150 + settings.categoryButtonsPosY));
    add(_confirmButtonsPanel);
}

void CustomisationNewMonster::added() {
    CustomisationBase::added();
    playIntro(*_monster, *_confirmButtonsPanel, _editingExisting);
}

void CustomisationNewMonster::_pose(bool closeUp) {
    const Pose& p = closeUp ? kCloseUp : kNormal;
    _monster->setScale(p.scale, p.scale);
    _monster->setPosition(p.x, p.y);
    // Clears the tilt that objectBob() leaves behind, so a pose starts straight.
    _monster->set_rotation(0);
}

void CustomisationNewMonster::playIntro(QORObject& monster, QORObject& panel, bool editingExisting) {
    _crossButton->set_alpha(0);
    _tickButton->setPosition(0, 0);
    _crossButton->setPosition(0, 0);
    _monsterCloseUpMode = true;
    _pose(true);
    _customisePartsUI->set_alpha(0);
    playNarration(Narr::getSound(editingExisting ? NARR_DO_YOU_WANT_TO_CHANGE_EXISTING : NARR_LETS_MAKE_A_MONSTER));
    Ref<qorkit::QORScript> script = qorkit::make<qorkit::QORScript>();
    QORObject* m = &monster;
    QORObject* p = &panel;
    script->exec([p, m] {
        p->set_alpha(0);
        m->visual->play("attention");
    });
    script->wait(0.5);
    // Cleared before the move to the editing pose, so a tick pressed from here on asks the
    // question first.
    script->exec([this] { _monsterCloseUpMode = false; });
    script->animate(0.5)
        .exec([this] {
            _pose(false);
            _customisePartsUI->set_alpha(1);
        })
        .wait();
    // An existing monster can be confirmed unchanged, so the panel shows at once. For a new one it
    // stays hidden until partSelected() fades it in.
    if (editingExisting) script->exec([p] { p->set_alpha(1); });
    run(script);
}

void CustomisationNewMonster::partSelected(const Ref<monster::MonsterPartData>& part) {
    // The visual shows the choice at once; the data is what the callbacks later hand out. Both
    // need the part, or the result would differ from what the child saw.
    _monsterVisual->addPart(part.get());
    _monsterData->addPart(part);
    // Exactly 0 means not yet shown, so later choices do not restart the fade.
    if (_confirmButtonsPanel->get_alpha() == 0) {
        QORAnimator::start(1, 0.0);
        _confirmButtonsPanel->set_alpha(1);
        QORAnimator::end();
    }
}

void CustomisationNewMonster::categoryEnter(const CustomisablePartInfo* category) {
    if (!category) return;
    if (Ref<nme::media::Sound> sound = Narr::getSound(category->audio, std::string(CoreConsts::LEVEL_CACHE)))
        playNarration(sound);
}

void CustomisationNewMonster::_stopNarration() {
    // Handle 0 stands for "nothing playing", so it is reset after a stop and a second call does
    // nothing.
    if (_narrationHandle != 0) qorkit::audio::QORAudio::stop(_narrationHandle);
    _narrationHandle = 0;
}

void CustomisationNewMonster::playNarration(const Ref<nme::media::Sound>& sound) {
    // At most one narration started here plays at a time: a new sound replaces the current one,
    // and a null sound just stops it.
    if (_narrationHandle != 0 || !sound) _stopNarration();
    if (sound) _narrationHandle = qorkit::audio::QORAudio::play(sound, 1);
}

void CustomisationNewMonster::setMonsterCloseUpMode(bool value, bool animated) {
    _monsterCloseUpMode = value;
    if (animated) QORAnimator::start(0.5, 0.0);
    _pose(value);
    _customisePartsUI->set_alpha(value ? 0 : 1);
    if (animated) QORAnimator::end();
}

void CustomisationNewMonster::layoutConfirmPanel(bool showCross, bool animated) {
    if (animated) QORAnimator::start(0.3, 0.0);
    _crossButton->set_alpha(showCross ? 1 : 0);
    // With the cross showing, the pair spreads to -80 and 80 around the panel's centre; without
    // it, both return to 0 and the tick stands alone in the middle.
    _tickButton->setPosition(showCross ? -80 : 0, 0);
    _crossButton->setPosition(showCross ? 80 : 0, 0);
    if (animated) QORAnimator::end();
}

void CustomisationNewMonster::confirm(QORUIEvent*) {
    // First tick: ask the question and move to the close-up. The second tick finds the flag set
    // and falls through to the ending.
    if (!_monsterCloseUpMode) {
        Audio::good();
        // State 2 makes update() return early, so bobbing and idle animations do not disturb the
        // pose; cancel() sets 0 to resume them.
        _monster->set_state(2);
        _monster->visual->play("attention");
        playNarration(Narr::getSound(NARR_ARE_YOU_HAPPY));
        setMonsterCloseUpMode(true, true);
        layoutConfirmPanel(true, true);
        return;
    }
    _stopNarration();
    // Called before the closing animation, whereas onMonsterCreated follows once that script has
    // completed.
    if (onMonsterConfirmed) onMonsterConfirmed(_monsterData);
    // Keeps further presses from starting the ending again or cancelling it while it plays.
    _tickButton->set_interactionEnabled(false);
    _crossButton->set_interactionEnabled(false);
    playMonsterCompleted(*_monster, *_confirmButtonsPanel, [this] { monsterCreated(); });
}

void CustomisationNewMonster::cancel(QORUIEvent*) {
    _monster->set_state(0);
    _stopNarration();
    setMonsterCloseUpMode(false, true);
    layoutConfirmPanel(false, true);
}

void CustomisationNewMonster::playMonsterCompleted(QORObject& monster, QORObject& panel,
                                                   std::function<void()> onComplete) {
    _stopNarration();
    if (world && world->camera)
        Effects::launchFireworks(*world, world->camera->viewportWidth * 0.5, world->camera->viewportHeight * 0.5, 10,
                                 6.28318530718, 0.25, 1, monster.get_zIndex());
    // In front of the fireworks.
    monster.set_zIndex(monster.get_zIndex() + 1);
    Ref<qorkit::QORScript> script = qorkit::make<qorkit::QORScript>();
    QORObject* m = &monster;
    QORObject* p = &panel;
    script->animate(0.3).exec([p] { p->set_alpha(0); }).end();
    script->exec([m] { m->visual->play("victory"); });
    script->playSound(Narr::getPath(NARR_WELL_DONE), 1);
    script->wait(0);
    run(script, [onComplete] {
        if (onComplete) onComplete();
    });
}

void CustomisationNewMonster::monsterCreated() {
    if (onMonsterCreated) onMonsterCreated(_monsterData);
}

void CustomisationNewMonster::objectBob(QORObject& object, int phase) {
    const double t = qorkit::QORGame::get_realTime();
    const double p = phase * 100;
    // The sine is mapped to 0..1, then to 0..4, then shifted to -2..2: a sine of 1 gives 2 and a
    // sine of -1 gives -2. One cycle takes 2 seconds. The offset goes on the visual, so the
    // object's own position stays free for the poses.
    if (object.visual)
        object.visual->setPosition(0, ((std::sin((t * 0.5 + p) * 6.28318530718) + 1) * 0.5) * 4 - 2);
    // A slow tilt of at most 0.04 radians either way.
    object.set_rotation(std::sin(t * 2 + p) * 0.04);
}

void CustomisationNewMonster::update(double dt) {
    CustomisationBase::update(dt);
    if (_monster->state == 2) return;
    objectBob(*_monster, 0);
    // An idle animation starts only from "standing", and only after more than 3 seconds in the
    // current state, so a running animation is not cut short.
    if (_monsterVisual->get_currentAnimation() == std::optional<std::string>("standing") &&
        _monster->get_timeInCurrentState() > 3) {
        static const std::vector<std::string> idle{"attention", "wiggle", "hiproll", "tada"};
        _monster->visual->play(qorkit::helpers::QORArrayUtils::random(idle));
        // Changing the state restarts the 3 second count. From 0 it goes to -1, then back to 0,
        // and so on, so it never reaches the 2 that halts update().
        _monster->set_state(_monster->state < 0 ? _monster->state + 1 : _monster->state - 1);
    }
}

}  // namespace kqcore::ui
