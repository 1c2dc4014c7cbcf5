// The points of the eight marker shapes, and the shape made from a name.
#include "MarkerShapes.h"

#include "platform/Text.h"

#include <initializer_list>
#include <utility>

namespace {

using Outline = std::initializer_list<std::pair<Integer, Integer>>;

// The points go to AddPoint in list order, which is the order the outline is walked; repeated
// points are passed on as they stand.
void LayDown(goPolygon& shape, Outline points)
{
    for (const auto& [x, y] : points) shape.AddPoint(x, y);
}

}  // namespace

Arrow::Arrow()
{
    // The origin is the top left corner of a 20 by 20 box, with the tip at (10, 0).
    LayDown(*this, {{10, 0}, {20, 7}, {20, 10}, {15, 10}, {15, 20}, {5, 20}, {5, 10}, {0, 10}, {0, 7}});
}

Cross::Cross()
{
    // Both arms are 2 thick and span -15 to 15, lying from 0 to 2, so their middle is (1, 1).
    LayDown(*this, {{0, 0}, {0, -15}, {2, -15}, {2, 0}, {15, 0}, {15, 2}, {2, 2}, {2, 15}, {0, 15}, {0, 2},
                    {-15, 2}, {-15, 0}, {0, 0}});
}

Diamond::Diamond()
{
    LayDown(*this, {{3, 0}, {6, 3}, {3, 6}, {0, 3}});
}

linkedBoxes::linkedBoxes()
{
    // One path: each box is walked back to its inner corner before the next spoke passes near the
    // origin.
    LayDown(*this, {{0, 0},     {20, 20},   {20, 40},   {40, 40},   {40, 20},   {20, 20},   {1, 1},
                    {-20, 20},  {-20, 40},  {-40, 40},  {-40, 20},  {-20, 20},  {-1, 1},    {-20, -20},
                    {-20, -40}, {-40, -40}, {-40, -20}, {-20, -20}, {1, -1},    {20, -20},  {20, -40},
                    {40, -40},  {40, -20},  {20, -20},  {0, 0}});
}

nonconvex_four_Point_star::nonconvex_four_Point_star()
{
    // Taken in threes, the points make six triangles: four tips, then two halves of the middle
    // square, centred on (0, -10).
    LayDown(*this, {{-10, 0},   {10, 0},   {0, 20},   {-10, 0},   {-30, -10}, {-10, -20},
                    {-10, -20}, {0, -40},  {10, -20}, {10, -20},  {30, -10},  {10, 0},
                    {-10, 0},   {-10, -20}, {10, 0},  {-10, -20}, {10, -20},  {10, 0}});
}

Star::Star()
{
    // The edges between the five tips cross one another.
    LayDown(*this, {{0, 0}, {30, 0}, {7, 12}, {15, -7}, {24, 12}, {0, 0}});
}

Triangle::Triangle()
{
    LayDown(*this, {{3, 0}, {6, 6}, {0, 6}});
}

xCross::xCross()
{
    // Each of the four wedges returns to the origin before the next begins.
    LayDown(*this, {{0, 0}, {15, -15}, {17, -13}, {0, 0}, {17, 13}, {15, 15}, {0, 0}, {-15, 15}, {-17, 13},
                    {0, 0}, {-17, -13}, {-15, -15}, {0, 0}});
}

Ref<goPolygon> NewMarkerShape(const String& name)
{
    if (SameText(name, "Arrow")) return New<Arrow>();
    if (SameText(name, "Cross")) return New<Cross>();
    if (SameText(name, "Diamond")) return New<Diamond>();
    if (SameText(name, "linkedBoxes")) return New<linkedBoxes>();
    if (SameText(name, "nonconvex_four_Point_star")) return New<nonconvex_four_Point_star>();
    if (SameText(name, "Star")) return New<Star>();
    if (SameText(name, "Triangle")) return New<Triangle>();
    if (SameText(name, "xCross")) return New<xCross>();
    // Callers must test for nil before using the result.
    return nullptr;
}
