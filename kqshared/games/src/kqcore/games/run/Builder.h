// The section dispatcher of a running track: keeps the queue of sections, the track's end point and
// the current section index, and hands each straight or circle to its (re-used) segment builder,
// which makes one segment per build(). Gaps move the end without building; callbacks run when reached.
#pragma once

#include "kqcore/games/run/Section.h"
#include "qorkit/runtime/Ref.h"

#include <cstdint>
#include <deque>
#include <memory>

namespace qorkit::geom {
class QORVector2D;
}

namespace kqcore::games::run {

class BaseBuilder;
class CircleBuilder;
class StraightBuilder;

class Builder {
public:
    Builder(double x, double y, double segmentLength);
    ~Builder();

    qorkit::Ref<qorkit::geom::QORVector2D> end;    // end of the last segment built, moved on by gaps
    qorkit::Ref<qorkit::geom::QORVector2D> start;  // the point of the last reset
    std::unique_ptr<CircleBuilder> _circleBuilder;
    BaseBuilder* _currentBuilder = nullptr;  // one of the two below, or none
    int32_t _currentSectionIndex = -1;
    std::deque<Section> _sections;
    double _segmentLength = 0;
    std::unique_ptr<StraightBuilder> _straightBuilder;

    // True when nothing is queued, whatever the state of the section being built.
    bool get_complete() const { return _sections.empty(); }
    // The index of the most recently added section.
    int32_t get_sectionCount() const { return _currentSectionIndex + static_cast<int32_t>(_sections.size()); }
    // The current segment's ends (live vectors), or null when no segment builder is current.
    qorkit::geom::QORVector2D* get_from() const;
    qorkit::geom::QORVector2D* get_to() const;

    void reset(double x, double y);
    void addSection(Section section);
    Builder& addStraight(double length, double angle = 0, double waveLength = 0, double waveAmplitude = 0);
    Builder& addCircle(double radius);
    Builder& addGap(double dx, double dy);
    Builder& addCallback(qorkit::Func<void()> callback);
    void endCurrentSection();
    void transitionToSection(const Section* section);
    // Builds at most one segment, first passing finished sections, gaps and callbacks; returns the
    // current section index.
    int32_t build();
};

}  // namespace kqcore::games::run
