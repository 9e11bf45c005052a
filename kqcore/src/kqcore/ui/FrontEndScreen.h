// Base of full-screen menu screens shown inside a game world: a title and optional subtitle, an
// input listener switched off while the screen is animated in or out, and at most one modal at a
// time over a dimming overlay (any object, a message with buttons, an alert, a loading panel).
#pragma once

#include "qorkit/QORObject.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qorkit::text {
class QORText;
}
namespace qorkit::ui {
class QORUIEvent;
class QORUIEventListener;
}  // namespace qorkit::ui

namespace kqcore::ui {

class Panel;

class FrontEndScreen : public qorkit::QORObject {
public:
    using Callback = std::function<void(qorkit::ui::QORUIEvent*)>;
    static constexpr const char* LOADING_OWL = "kqcore/assets/phonics/words/images/Owl.png";

    FrontEndScreen();
    ~FrontEndScreen() override;
    using qorkit::QORObject::init;
    virtual void init(double width, double height);

    bool stackable = true;
    std::function<void()> onInternalNavigation;
    int internalNavigationDepth = 0;
    bool transitioning = false;
    bool backButtonEnabled = true;
    qorkit::Ref<qorkit::text::QORText> _title;
    qorkit::Ref<qorkit::text::QORText> _subtitle;
    double _width = 0;
    double _height = 0;
    qorkit::Ref<qorkit::QORObject> _modal;
    bool _modalDismissable = true;
    qorkit::Ref<qorkit::QORObject> _overlay;
    qorkit::ui::QORUIEventListener* _listener = nullptr;  // held by the component chain
    qorkit::Ref<Panel> _loading;
    qorkit::Ref<qorkit::text::QORText> _loadingText;
    qorkit::Ref<qorkit::QORObject> _loadingOwl;
    double _contentCenterX = 0;
    double _contentCenterY = 0;

    bool get_interactionEnabled() const;
    bool set_interactionEnabled(bool value);
    bool set_backButtonEnabled(bool value);
    void willAppear();
    void didAppear();
    void willDisappear();
    void didDisappear();
    void beginTransition();
    void endTransition();
    virtual bool navigateBack() { return false; }
    bool systemBackButtonActivated();
    static qorkit::Ref<qorkit::text::QORText> createText(const std::string& text, std::optional<double> wrapWidth = std::nullopt,
                                                         std::optional<int> size = std::nullopt,
                                                         std::optional<int> colour = std::nullopt,
                                                         std::optional<int> alignment = std::nullopt);
    void setTitle(const std::string& text, int colour = -1);
    void setSubtitle(const std::optional<std::string>& text, int colour = -1);
    void presentModal(const qorkit::Ref<qorkit::QORObject>& modal, std::function<void()> onComplete = nullptr,
                      double y = -1, bool dismissable = true);
    void dismissModal();
    void modalAppearAnimComplete() {}
    void modalDidAppear(qorkit::QORObject*) {}
    void presentLoading(const std::optional<std::string>& text = std::nullopt, std::function<void()> onComplete = nullptr);
    void presentMessage(const std::optional<std::string>& text, const std::vector<std::string>& labels,
                        const std::vector<Callback>& callbacks, int width = -1, int textSize = -1, int alignment = 2);
    void presentAlert(const std::string& text, int width = -1, int textSize = -1, int alignment = 2,
                      const std::vector<std::string>& furtherLabels = {}, const std::vector<Callback>& furtherCallbacks = {});
    void dismissAlertActivated(qorkit::ui::QORUIEvent* event);
    void update(double dt) override;

private:
    void _setTransition(bool inTransition);
    // Fades the object to alpha 0 over the time, then removes it; at once outside a world.
    void _fadeOutAndRemove(const qorkit::Ref<qorkit::QORObject>& object, double seconds);
};

}  // namespace kqcore::ui
