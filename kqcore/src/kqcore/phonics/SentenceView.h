// A sentence shown as a row of capsules, one per slot, wrapped into lines within a maximum width and
// aligned left, right or centred. A choice slot is an empty green capsule with a column of option
// capsules that unfolds beneath it; choosing one writes it into the slot. The view pulses its words
// in sequence and answers which capsule lies under a point.
#pragma once

#include "qorkit/QORObject.h"
#include "qorkit/runtime/HidesBaseOverloads.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace qorkit {
class QORScript;
}
namespace qorkit::geom {
class QORVector2D;
}

namespace kqcore::phonics {

class CapsuleView;
class SentenceData;

class SentenceView : public qorkit::QORObject {
public:
    static constexpr double WORD_SPACING = 10;
    static constexpr double LINE_SPACING = 10;
    static constexpr int32_t DEFAULT_COLOR = static_cast<int32_t>(0xFF5EA6C8);
    static constexpr int32_t DEFAULT_TEXT_COLOR = 0xFFFFFF;

    using Capsules = std::vector<qorkit::Ref<CapsuleView>>;

    SentenceView();
    ~SentenceView() override;

    QORKIT_HIDES_BASE_OVERLOADS_BEGIN
    void init(const qorkit::Ref<SentenceData>& data, double maxWidth = -1, int alignment = 0,
              int32_t color = DEFAULT_COLOR, int32_t textColor = DEFAULT_TEXT_COLOR);
    QORKIT_HIDES_BASE_OVERLOADS_END

    Capsules wordViews;
    std::vector<std::optional<Capsules>> optionViews;
    int currentlyExpandedIndex = -1;
    double width = 0;
    double height = 0;
    qorkit::Ref<qorkit::QORScript> pulse;

    bool get_expanded() const { return currentlyExpandedIndex != -1; }
    const Capsules* get_expandedOptionViews() const;

    // Starts afresh: new capsules, laid out with every slot closed. Returns the width used.
    double build(const qorkit::Ref<SentenceData>& data, double maxWidth = -1, int alignment = 0,
                 int32_t color = DEFAULT_COLOR, int32_t textColor = DEFAULT_TEXT_COLOR);
    double layoutWords(int alignment, double maxWidth);
    void layoutLine(const std::vector<CapsuleView*>& capsules, int alignment, double lineWidth, double maxWidth, double y);
    void setOptionsExpanded(int index, bool expanded, bool animated = false);
    void setWordsFaded(bool faded, int exceptIndex = -1, bool animated = false);
    void setExpanded(int index, bool expanded, bool animated = false);
    void setSelectedOption(int index, int optionIndex, bool animated = false);
    CapsuleView* getViewUnderPoint(const qorkit::geom::QORVector2D& point) const;
    bool handleWordOptionSelectBehaviour(double dt, const qorkit::geom::QORVector2D& point, bool activate);
    void pulseInSequence(double interval = 0.2);
    void cancelPulse();

private:
    const Capsules* _options(int index) const;
    qorkit::Ref<SentenceData> _data;
    qorkit::Weak<CapsuleView> _lastHighlighted;
};

}  // namespace kqcore::phonics
