// A learning-item view on a capsule (a rectangle with semicircular ends) sized to its content unless
// given a size; its text wraps at the capsule's width. Sentences and word breakers are built of them.
#pragma once

#include "kqcore/phonics/BaseView.h"
#include "qorkit/runtime/HidesBaseOverloads.h"

#include <cstdint>

namespace kqcore::phonics {

class CapsuleView : public BaseView {
public:
    static constexpr uint32_t DEFAULT_COLOR = 0x5EA6C8;

    // Width or height -1: follow the content. Colour exactly -1: DEFAULT_COLOR; any other value is the
    // fill as it is (a top byte is not drawn).
    QORKIT_HIDES_BASE_OVERLOADS_BEGIN
    void init(const qorkit::Ref<BaseLearningData>& data, int contentKind = CONTENT_TEXT, double width = -1,
              double height = -1, int32_t color = -1);
    QORKIT_HIDES_BASE_OVERLOADS_END

    qorkit::Ref<qorkit::RefCounted> createBackground(int32_t color) const;
    void addBackgroundVariantState(int state, int32_t color);
    void constrainTextToWidthIfNeeded();
    bool createTextRendererIfNeeded() override;

    double width() const { return _width; }
    double height() const { return _height; }
    // The size of what is drawn (0 while nothing is), which sentences and word breakers lay out by.
    double drawnWidth() const;
    double drawnHeight() const;

private:
    double _width = 0;
    double _height = 0;
};

}  // namespace kqcore::phonics
