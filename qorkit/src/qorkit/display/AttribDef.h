// The definition of one SVG attribute the reader recognises: its value type code (1 number,
// 2 matrix, 3 colour, 4 path data, 5 point list, 7 text, 8 element reference) and whether a child's
// value is combined with the inherited one (inheritType 1: transforms concatenate, numbers multiply).
#pragma once

namespace qorkit::display {

class AttribDef {
public:
    static constexpr int TYPE_FLOAT = 1;
    static constexpr int TYPE_MATRIX = 2;
    static constexpr int TYPE_COLOR = 3;
    static constexpr int TYPE_PATH = 4;
    static constexpr int TYPE_POINTS = 5;
    static constexpr int TYPE_STRING = 7;
    static constexpr int TYPE_REFERENCE = 8;

    AttribDef(int type_ = 0, int inheritType_ = 0) : type(type_), inheritType(inheritType_) {}

    int id = 0;
    int type = 0;
    int inheritType = 0;
};

}  // namespace qorkit::display
