/*
 * Turns a queue of sections into track, one segment per build(), with end as the running joint:
 * sections start there and built segments move it on. A section added while no builder is current
 * starts at once; otherwise it waits until build() finds the current one complete. The circle and
 * straight builders are reused, so _currentBuilder points at one of them without owning it.
 */
#include "kqcore/games/run/Builder.h"

#include "kqcore/games/run/CircleBuilder.h"
#include "kqcore/games/run/StraightBuilder.h"

namespace kqcore::games::run {

Builder::Builder(double x, double y, double segmentLength)
    : end(qorkit::make<qorkit::geom::QORVector2D>()),
      start(qorkit::make<qorkit::geom::QORVector2D>()),
      _circleBuilder(std::make_unique<CircleBuilder>(segmentLength)),
      _segmentLength(segmentLength),
      _straightBuilder(std::make_unique<StraightBuilder>(segmentLength)) {
    reset(x, y);
}

Builder::~Builder() = default;

qorkit::geom::QORVector2D* Builder::get_from() const { return _currentBuilder ? _currentBuilder->from.get() : nullptr; }
qorkit::geom::QORVector2D* Builder::get_to() const { return _currentBuilder ? _currentBuilder->to.get() : nullptr; }

// Index -1 makes the next section to start number 0, whether it is a shape, a gap or a callback.
void Builder::reset(double x, double y) {
    _sections.clear();
    _currentBuilder = nullptr;
    _currentSectionIndex = -1;
    start->set(x, y);
    end->set(x, y);
}

// With no current builder, a gap moves end, or a callback runs, inside this very call.
void Builder::addSection(Section section) {
    if (_currentBuilder) _sections.push_back(std::move(section));
    else transitionToSection(&section);
}

Builder& Builder::addStraight(double length, double angle, double waveLength, double waveAmplitude) {
    addSection(Straight{length, angle, waveLength, waveAmplitude});
    return *this;
}

Builder& Builder::addCircle(double radius) {
    addSection(Circle{radius});
    return *this;
}

Builder& Builder::addGap(double dx, double dy) {
    addSection(Gap{dx, dy});
    return *this;
}

Builder& Builder::addCallback(qorkit::Func<void()> callback) {
    addSection(Callback{std::move(callback)});
    return *this;
}

void Builder::endCurrentSection() {
    if (_currentBuilder) _currentBuilder->terminate();
}

void Builder::transitionToSection(const Section* section) {
    // Cleared first, so a gap leaves no builder current, and a section added from inside a
    // callback starts at once through addSection.
    _currentBuilder = nullptr;
    if (!section) return;
    ++_currentSectionIndex;
    if (const auto* circle = std::get_if<Circle>(section)) {
        _currentBuilder = &_circleBuilder->init(*end, circle->radius);
    } else if (const auto* straight = std::get_if<Straight>(section)) {
        _currentBuilder =
            &_straightBuilder->init(*end, straight->length, straight->angle, straight->waveLength, straight->waveAmplitude);
    } else if (const auto* gap = std::get_if<Gap>(section)) {
        end->addf(gap->dx, gap->dy);
    } else {
        // A copy: the callback may queue sections, and the section may be the one being dropped.
        qorkit::Func<void()> callback = std::get<Callback>(*section).callback;
        callback();
    }
    if (_currentBuilder) end->setFrom(*_currentBuilder->to);
}

int32_t Builder::build() {
    for (;;) {
        if (!_currentBuilder && _sections.empty()) return _currentSectionIndex;
        // One call can pass several sections: with a finished circle at index 0, then a gap and a
        // straight queued, it applies the gap, starts the straight as index 2 and builds from
        // there.
        if (!_currentBuilder || _currentBuilder->complete) {
            if (_sections.empty()) {
                transitionToSection(nullptr);
                continue;
            }
            // Taken off the queue before it starts, since a callback may change the queue.
            Section next = std::move(_sections.front());
            _sections.pop_front();
            transitionToSection(&next);
            continue;
        }
        _currentBuilder->build();
        end->setFrom(*_currentBuilder->to);
        return _currentSectionIndex;
    }
}

}  // namespace kqcore::games::run
