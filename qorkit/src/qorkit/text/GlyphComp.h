// One part of a composite outline glyph: the glyph index of the part and the affine transform that
// places the part's points, (ta·x + tc·y + tx, tb·x + td·y + ty), in path units (y down). A part
// placed by matching points takes tx, ty from them instead: its point childPoint lands on point
// parentPoint of the parts before it.
#pragma once

namespace qorkit::text {

class GlyphComp {
public:
    explicit GlyphComp(int index_ = 0) : index(index_) {}

    double tx = 0;
    double ty = 0;
    double ta = 1;
    double tb = 0;
    double tc = 0;
    double td = 1;
    int index = 0;
    int parentPoint = -1;  // -1: placed by tx, ty
    int childPoint = -1;
};

}  // namespace qorkit::text
