// The HUD of every game world: an object fixed to the screen (scroll ratio 0, depth 10000) sized to
// the viewport, holding the top-left round buttons, a star counter, a progress bar, a notification
// panel sliding up from the bottom (a text capsule with an optional sender picture, or a sentence of
// word capsules that can be enlarged into the middle of the screen), one modal slot drawn over all
// of them, and a switch for input to the whole HUD.
#pragma once

#include "qorkit/QORObject.h"
#include "qorkit/runtime/Func.h"
#include "qorkit/runtime/HidesBaseOverloads.h"

#include <optional>
#include <string>
#include <vector>

namespace qorkit::ui {
class QORUIEvent;
class QORUIEventListener;
}
namespace kqcore::monster {
class MonsterData;
}  // namespace kqcore::monster
namespace kqcore::phonics {
class CapsuleView;
class SentenceView;
}  // namespace kqcore::phonics
namespace kqcore::ui {
class ProgressBar;
class RoundButton;
class StarCounter;
}

namespace kqcore::world {

class UIController : public qorkit::QORObject {
public:
    static constexpr double NOTIFICATION_HEIGHT = 140.0;
    static constexpr int NOTIFICATION_SENDER_RADIUS = 70;
    static constexpr int NOTIFICATION_WIDTH = 790;
    static constexpr const char* PATH_ICON_PROGRESS_BAR = "kqcore/assets/ui/images/icon-progress-bar.png";
    static constexpr int PROGRESS_BAR_HEIGHT = 35;
    static constexpr int PROGRESS_BAR_WIDTH = 90;
    static constexpr double SLIDE_SECONDS = 0.5;
    // Out of the way of a modal and back nearly at once: a view framed about the panel barely moves.
    static constexpr double MODAL_SLIDE_SECONDS = 0.05;

    qorkit::Ref<ui::RoundButton> backButton;
    qorkit::Ref<ui::RoundButton> customiseButton;
    double _height = 0;
    qorkit::ui::QORUIEventListener* _listener = nullptr;  // held by the component chain
    qorkit::Ref<qorkit::QORObject> _modal;
    qorkit::Ref<phonics::CapsuleView> _notificationCapsuleView;
    qorkit::Ref<qorkit::QORObject> _notificationContainer;
    bool _notificationEnlarged = false;
    bool _notificationWanted = false;  // shown when no modal covers the screen
    qorkit::Ref<qorkit::QORObject> _notificationEnlargedBackground;
    qorkit::Ref<phonics::SentenceView> _notificationSentenceView;
    qorkit::Ref<ui::ProgressBar> _progressBar;
    qorkit::Ref<ui::StarCounter> _starCounter;
    std::vector<qorkit::Ref<qorkit::QORObject>> _topLeftButtons;
    std::vector<qorkit::geom::QORRect> _topPieces;  // kept to allocate once
    double _width = 0;

    UIController();
    ~UIController() override;
    QORKIT_HIDES_BASE_OVERLOADS_BEGIN
    virtual void init(double width, double height);
    QORKIT_HIDES_BASE_OVERLOADS_END

    bool get_interactionEnabled() const;
    bool set_interactionEnabled(bool on);
    qorkit::QORObject* get_modal() const { return _modal.get(); }
    qorkit::QORObject* set_modal(qorkit::QORObject* modal);

    using OnActivate = qorkit::Func<void(qorkit::ui::QORUIEvent*)>;

    double set_progress(double value);
    void setSize(double width, double height);
    void layout();
    void addTopLeftButton(qorkit::QORObject* button);
    void addBackButton(OnActivate onActivate = nullptr);
    void addMapButton(OnActivate onActivate = nullptr);
    // Shows the player's monster when there is one, else the generic face.
    void addCustomiseButton(OnActivate onActivate = nullptr, const qorkit::Ref<monster::MonsterData>& monster = nullptr);
    // After the inventory the monster may wear other parts.
    void showMonsterOnCustomiseButton(const qorkit::Ref<monster::MonsterData>& monster);
    // Emits the back button's activate signal, as a press does.
    void pressBackButton();
    void addStarCounter(int count = 0);
    void setStarCount(int count);
    void showStarCounter(bool visible, bool animated = false);
    void addProgressBar();
    // The notification panel, hidden: a capsule with an optional round sender picture or, with
    // useSentence, a sentence of word capsules (the sender picture is then not shown).
    void addNotification(const qorkit::Ref<qorkit::RefCounted>& senderImage = nullptr, bool useSentence = false);
    void setNotification(const std::optional<std::string>& text);
    // The capsule's text (none in the sentence form).
    std::optional<std::string> notificationText() const;
    // Whether the capsule holds a non-empty text, without copying it.
    bool holdsNotificationText() const;
    // Shown, or asked to be while a modal keeps it away.
    bool get_notificationShown() const { return _notificationWanted; }
    void showNotification(const std::optional<std::string>& text = std::nullopt);
    void hideNotification();
    // While a modal is in its slot the panel waits below the screen: no open book or hunt of any
    // size leaves a piece of it showing beside it. It comes back when the modal goes.
    void setNotificationVisible(bool visible, bool animated = true);
    // The sentence notification to the middle of the screen over its disc, and back to the bottom.
    void enlargeNotification();
    void shrinkNotification();
    // Sentence form only: the words pulse one after another, `delay` seconds apart.
    void pulseInSequence(double delay = 0.2);
    // True while a modal is shown or any part of the HUD lies under the screen point.
    bool hasFocus(const qorkit::geom::QORVector2D& point);
    // The least screen y for the top of a screen rectangle to lie `gap` below every shown top piece
    // (round buttons, progress bar, star counter) over its columns that reaches below its top; its
    // own top when no piece is in the way.
    double clearTopBelowPieces(const qorkit::geom::QORRect& screen, double gap);
    // The greatest screen y for the bottom of a screen rectangle to lie `gap` above the notification
    // panel where it comes to rest (shown, or hidden below the screen) when the panel spans any of the
    // rectangle's columns and reaches below its top; its own bottom when the panel is not in the way.
    // While the capsule holds a hint, hidden or not, the panel counts as shown.
    double clearBottomAbovePieces(const qorkit::geom::QORRect& screen, double gap);
    // The screen bounds of the shown top pieces (round buttons, progress bar, star counter).
    void topPiecesBounds(std::vector<qorkit::geom::QORRect>& out);
    // The screen bounds of the notification panel where it comes to rest, as `clearBottomAbovePieces`
    // counts it; none (0 wide) when there is no panel in the HUD.
    qorkit::geom::QORRect notificationRestBounds();

    void update(double dt) override;

private:
    qorkit::Ref<ui::RoundButton> _roundButton(const char* icon, OnActivate onActivate);
    // Slid in an animated block when `seconds` is above 0 (which also replaces a slide still running).
    void _placeNotification(double seconds);
    // The panel's y where it comes to rest: shown at the screen's bottom, or hidden below it.
    double _notificationRestY(bool shown) const;
    bool _hitsChild(qorkit::QORObject& parent, const qorkit::geom::QORVector2D& point);
};

}  // namespace kqcore::world
