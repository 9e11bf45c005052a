// The animated landscape behind every front-end screen: a blue sky with a slowly turning
// starburst, a swaying sun, drifting clouds, a bee flying across, two hills with a tree and a
// flower each, and a bush in each bottom corner. It only draws and moves itself; it takes no input.
#pragma once

#include "qorkit/QORObject.h"
#include "qorkit/geom/QORRect.h"

#include <functional>
#include <string>
#include <vector>

namespace kqapp {

class FrontEndBackground : public qorkit::QORObject {
public:
    qorkit::Ref<qorkit::QORObject> _background;
    qorkit::Ref<qorkit::QORObject> _foreground;
    std::vector<qorkit::Ref<qorkit::QORObject>> _bushes;
    qorkit::Ref<qorkit::QORObject> _starburst;
    std::vector<qorkit::Ref<qorkit::QORObject>> _clouds;
    qorkit::geom::QORRect _tempRect;
    double _width = 0;
    double _height = 0;
    std::string themeAssetPath;
    std::string newThemeAssetPath = "app/assets/ui/new-user/";
    qorkit::Ref<qorkit::QORObject> _sun;
    qorkit::Ref<qorkit::QORObject> _bee;
    std::vector<qorkit::Ref<qorkit::QORObject>> _flowers;
    bool _lowDistractionMode = false;

    using qorkit::QORObject::init;
    virtual void init(double width, double height, const std::string& theme, bool lowBushes = false);

    void update(double dt) override;
    void setLowDistractionMode(bool on) { _lowDistractionMode = on; }
    void resetAndRandomiseCloud(qorkit::QORObject& cloud);
    void playIntroAnim(double delay, const std::string& label, std::function<void()> onComplete = nullptr);
    void playBushBounceAnim(double delay);
};

}  // namespace kqapp
