// The HUD of every game world: an object fixed to the screen (scroll ratio 0, depth 10000) sized to
// the viewport, holding the top-left round buttons, a star counter, a progress bar, a notification
// panel sliding up from the bottom, one modal slot, and a switch for input to the whole HUD.
#pragma once

#include "qorkit/QORObject.h"

#include <vector>

namespace qorkit::ui {
class QORUIEventListener;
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

    double _height = 0;
    qorkit::ui::QORUIEventListener* _listener = nullptr;  // held by the component chain
    qorkit::Ref<qorkit::QORObject> _modal;
    qorkit::Ref<qorkit::QORObject> _notificationContainer;
    std::vector<qorkit::Ref<qorkit::QORObject>> _topLeftButtons;
    double _width = 0;

    UIController();
    ~UIController() override;
    virtual void init(double width, double height);

    bool get_interactionEnabled() const;
    bool set_interactionEnabled(bool on);
    qorkit::QORObject* get_modal() const { return _modal.get(); }
    qorkit::QORObject* set_modal(qorkit::QORObject* modal);

    void setSize(double width, double height);
    void layout();
    void addTopLeftButton(qorkit::QORObject* button);
    // True while a modal is shown or any part of the HUD lies under the screen point.
    bool hasFocus(const qorkit::geom::QORVector2D& point);

    void update(double dt) override;

private:
    bool _hitsChild(qorkit::QORObject& parent, const qorkit::geom::QORVector2D& point);
};

}  // namespace kqcore::world
