#pragma once
// The eight ready-made marker outlines. Each constructor lays down a fixed list of
// points relative to the shape's own origin (y grows downwards, so Arrow and
// Triangle point up) and neither moves nor sizes the shape.
#include "goPolygon.h"

class Arrow : public goPolygon {
public:
    Arrow();
};

class Cross : public goPolygon {
public:
    Cross();
};

class Diamond : public goPolygon {
public:
    Diamond();
};

class linkedBoxes : public goPolygon {
public:
    linkedBoxes();
};

class nonconvex_four_Point_star : public goPolygon {
public:
    nonconvex_four_Point_star();
};

class Star : public goPolygon {
public:
    Star();
};

class Triangle : public goPolygon {
public:
    Triangle();
};

class xCross : public goPolygon {
public:
    xCross();
};

// A new marker shape by its class name, letter case ignored ("diamond" is a
// Diamond); nil for any other name, such as the drawn shapes "circle" and "square".
Ref<goPolygon> NewMarkerShape(const String& name);
