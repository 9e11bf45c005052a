// The on-screen form of one learning item (a GPC, word or sentence slot): a background visual that
// can switch among registered assets by a small state, and on top of it either the record's text or
// its picture (one of the two content visuals attached at a time, both kept for reuse). It can be
// highlighted (subclasses react), pulsed and made to speak.
#pragma once

#include "qorkit/QORObject.h"
#include "qorkit/runtime/HidesBaseOverloads.h"

#include <map>
#include <optional>
#include <string>

namespace qorkit::display {
class QORVisual;
}
namespace qorkit::text {
class IFont;
class QORTextVisual;
}  // namespace qorkit::text

namespace kqcore::phonics {

class BaseLearningData;

class BaseView : public qorkit::QORObject {
public:
    static constexpr int CONTENT_TEXT = 0;
    static constexpr int CONTENT_IMAGE = 1;

    BaseView();
    ~BaseView() override;

    // Font null: Content::readableFont().
    QORKIT_HIDES_BASE_OVERLOADS_BEGIN
    virtual void init(const qorkit::Ref<BaseLearningData>& data, int contentKind = CONTENT_TEXT,
                      const qorkit::Ref<qorkit::RefCounted>& backgroundAsset = nullptr,
                      const qorkit::Ref<qorkit::text::IFont>& font = nullptr, double fontSize = 40);
    QORKIT_HIDES_BASE_OVERLOADS_END

    qorkit::Ref<BaseLearningData> data;
    int backgroundState = 0;
    qorkit::display::QORVisual* backgroundVisual = nullptr;  // held by the component chain
    bool highlighted = false;
    bool animating = false;

    virtual bool set_highlighted(bool value);
    virtual bool createTextRendererIfNeeded();

    void setContent(const qorkit::Ref<BaseLearningData>& record, int contentKind = CONTENT_TEXT);
    const std::optional<std::string>& set_text(const std::optional<std::string>& text);
    std::optional<std::string> get_text() const;
    // Whether a non-empty text is shown, asked without copying it (every frame, by framing).
    bool holdsText() const;
    const qorkit::Ref<qorkit::RefCounted>& set_image(const qorkit::Ref<qorkit::RefCounted>& asset);
    qorkit::Ref<qorkit::RefCounted> get_image() const;
    void showText();
    void hideText(int count = 0);
    qorkit::text::QORTextVisual* get_textVisual();
    qorkit::display::QORVisual* get_currentContentVisual() const;
    qorkit::display::QORVisual* set_currentContentVisual(qorkit::display::QORVisual* visual);
    bool get_contentVisible() const;
    bool set_contentVisible(bool visible);
    void setContentOffset(double x, double y);
    void layoutContent();
    const qorkit::Ref<qorkit::RefCounted>& get_backgroundAsset() const;
    const qorkit::Ref<qorkit::RefCounted>& set_backgroundAsset(const qorkit::Ref<qorkit::RefCounted>& asset);
    void addBackgroundState(int state, const qorkit::Ref<qorkit::RefCounted>& asset);
    bool hasBackground(int state) const;
    int set_backgroundState(int state);
    void scaleImageContentToFitBackgroundOfSize(double width, double height);
    void pulse();
    void say(bool andPulse = false);

protected:
    qorkit::Ref<qorkit::text::QORTextVisual> _contentText;
    qorkit::Ref<qorkit::display::QORVisual> _contentImage;
    std::optional<std::pair<double, double>> _contentOffset;
    qorkit::Ref<qorkit::text::IFont> _font;
    double _fontSize = 40;

private:
    std::optional<std::map<int, qorkit::Ref<qorkit::RefCounted>>> _backgroundStates;
    void _fitImageToBackground();
    static bool _attached(const qorkit::display::QORVisual* visual);
};

}  // namespace kqcore::phonics
