#pragma once

#include <initializer_list>
#include <span>
#include <vector>

namespace quenvald {

// A value over time, drawn through a few points. A smooth curve eases out of its first point and into its last, and
// never overshoots a point. Beyond its ends it holds their values; without points it is 0 everywhere.
//
//     Curve pop{{0, 0}, {0.7f, 1.1f}, {1, 1}};
//     Curve fade = Curve::Linear({{0, 1}, {1, 0}});
class Curve final {
public:
    enum class Shape { Smooth, Linear, Stepped };

    struct Point {
        float time = 0;
        float value = 0;
    };

    Curve() = default;
    Curve(std::initializer_list<Point> points) : Curve(points, Shape::Smooth) {}
    // The points may come in any order. Two at the same time make a jump.
    Curve(std::span<const Point> points, Shape shape);

    static Curve Linear(std::initializer_list<Point> points) { return Curve(points, Shape::Linear); }

    float Evaluate(float time) const;
    bool IsEmpty() const { return _keys.empty(); }

private:
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;
    };

    std::vector<Key> _keys;
    Shape _shape = Shape::Smooth;
};

}  // namespace quenvald
