// A learning-item view on a circle: its text shrinks to fit inside, and it turns yellow when
// highlighted. Letters in minigames, the new-sound introduction and the inventory use bubbles.
#pragma once

#include "kqcore/phonics/BaseView.h"
#include "qorkit/runtime/HidesBaseOverloads.h"

#include <cstdint>

namespace kqcore::phonics {

class BubbleView : public BaseView {
public:
    static constexpr int HIGHLIGHTED_STATE = 100;
    static constexpr uint32_t DEFAULT_COLOR = 0x5EA6C8;

    // Colour negative: DEFAULT_COLOR. Font null: the base's default (the readable bitmap font); the
    // text is then measured in the readable vector font.
    QORKIT_HIDES_BASE_OVERLOADS_BEGIN
    void init(const qorkit::Ref<BaseLearningData>& data, int contentKind = CONTENT_TEXT, double radius = 40, int32_t color = -1,
              const qorkit::Ref<qorkit::text::IFont>& font = nullptr, double fontSize = 40);
    QORKIT_HIDES_BASE_OVERLOADS_END

    int32_t highlightColor = 0xFFFF00;

    qorkit::Ref<qorkit::RefCounted> createBackground(int32_t color) const;
    void addBackgroundVariantState(int state, int32_t color);
    bool set_highlighted(bool value) override;
    double radius() const { return _radius; }

private:
    double _radius = 40;
};

}  // namespace kqcore::phonics
