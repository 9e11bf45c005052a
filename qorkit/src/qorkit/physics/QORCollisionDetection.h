// Pairwise contact tests between objects (and between objects and fixed shapes) that record hits,
// and a resolver that pushes the objects apart, largest overlap first, in a few passes. Shapes are
// not stored: every test takes the shape's numbers and reads the object's position where no
// coordinates are given (object-based rectangles are centred on the position). Shapes are grown by
// `padding` so near contacts are recorded too, with a negative amount.
#pragma once

#include "qorkit/physics/QORCollisionList.h"

#include <vector>

namespace qorkit::physics {

class QORCollisionDetection {
public:
    using Callback = QORCollision::Callback;
    using Points = std::vector<double>;
    using Objects = std::vector<QORObject*>;

    double padding = 20;
    QORCollisionList _list;
    geom::QORIntersectionInfo _tempInfo;

    bool circleCircle(QORObject& object1, double radius1, double mass1, QORObject& object2, double radius2,
                      double mass2, Callback onCollide = nullptr);
    bool circleCircleCustom(QORObject& object1, double x1, double y1, double radius1, double mass1,
                            QORObject& object2, double x2, double y2, double radius2, double mass2,
                            Callback onCollide = nullptr);
    bool circles(const Objects& objects, double radius, double mass, Callback onCollide = nullptr);
    bool rectRect(QORObject& object1, double width1, double height1, double mass1, QORObject& object2,
                  double width2, double height2, double mass2, Callback onCollide = nullptr);
    bool rectRectCustom(QORObject& object1, double x1, double y1, double width1, double height1, double mass1,
                        QORObject& object2, double x2, double y2, double width2, double height2, double mass2,
                        Callback onCollide = nullptr);
    bool rects(const Objects& objects, double width, double height, double mass, Callback onCollide = nullptr);
    bool rectCircle(QORObject& object1, double width, double height, double mass1, QORObject& object2,
                    double radius, double mass2, Callback onCollide = nullptr);
    bool circleRect(QORObject& object1, double cx, double cy, double radius, double mass1, QORObject& object2,
                    double x, double y, double width, double height, double mass2, Callback onCollide = nullptr);
    bool circleLineCustom(QORObject& object, double cx, double cy, double radius, double x1, double y1, double x2,
                          double y2, Callback onCollide = nullptr);
    // The points form an open polyline; one static collision per segment hit.
    bool circleLinesCustom(QORObject& object, double cx, double cy, double radius, const Points& points,
                           double offsetX = 0, double offsetY = 0, Callback onCollide = nullptr);
    bool circleLines(QORObject& object, double radius, const Points& points, Callback onCollide = nullptr);
    bool circlesLines(const Objects& objects, double radius, const Points& points, Callback onCollide = nullptr);
    bool rectHorizontalPlane(QORObject& object, double width, double height, double planeY,
                             Callback onCollide = nullptr);
    // Pushes the recorded collisions apart, then empties the list.
    void resolve(int count = 10, double threshold = 1e-5);

private:
    bool _record(bool hit, QORObject& object1, double mass1, QORObject* object2, double mass2,
                 const Callback& onCollide);
};

}  // namespace qorkit::physics
