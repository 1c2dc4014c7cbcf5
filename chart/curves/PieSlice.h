#pragma once
// The polygon of a pie slice: the pie's centre, the arc points of the
// slice, then the slice's end point. The arc points lie on one grid of angles
// shared by all slices of the pie, one pixel of arc apart on the rim, so that
// neighbouring slices meet on the same points.
//
// A pie may be far larger than the picture it is drawn into (a large PieScale, or
// a plot region made huge by negative insets): a rim of 10^9 pixels would need
// 10^9 points. Only the arc points that can change a pixel of the picture are
// therefore made: every grid point within the picture's window (the picture with
// a margin), and of each run of grid points outside it only the run's ends. The
// straight edge that then joins the ends of such a run, and the true arc it
// replaces, bound a region that lies wholly outside the window, so every pixel
// of the picture is inside the polygon exactly when it is inside the whole slice
// (for the odd-even rule of the fill and of the hit test alike), and a 2-pixel
// outline of the polygon inks the picture where the whole slice's would. The
// points that are made are the very points of the whole slice; a pie that fits
// into the window gets every one of them, as before.
//
// The slice keeps what it was built from, so that it can be built again for a
// larger window (a picture that grew without a new layout) exactly as it was.
#include "chart/objects/goPolygon.h"

#include "platform/Array.h"
#include "platform/Types.h"

// An axis-parallel box of pixel coordinates (edges included).
struct PieWindow {
    double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;

    // The drawing surface of width × height pixels with a margin all round: no
    // point, edge or 2-pixel outline of a polygon that stays beyond the margin
    // can change a pixel of the surface.
    static PieWindow AroundSurface(Integer width, Integer height);
    bool Holds(const PieWindow& other) const;
};

class PieSlicePolygon : public goPolygon {
public:
    struct Geometry {
        Integer cx = 0, cy = 0;  // the pie's centre
        Integer r = 0;           // its radius; a negative one mirrors the pie through the centre
        double step = 1.0;       // radians between arc points, signed like the slice's angles
        bool hasArc = false;     // the slice's angles are finite numbers
        double start = 0.0;      // the slice's first angle
        double extent = 0.0;     // its angle, signed like step, at most one turn
        Integer endX = 0, endY = 0;  // the point after the arc
    };

    // The radians between arc points for a pie of radius r whose angles run in the
    // direction of the sign of direction: one pixel of arc on the rim.
    static double GridStep(Integer r, double direction);

    PieSlicePolygon(const Geometry& geometry, const PieWindow& window);

    // Makes the points right within the window too, when they are not yet: the
    // slice is built again from its geometry for the larger window. A slice whose
    // points were changed since they were built is left as it is.
    void Cover(const PieWindow& window);

    // Every arc point of the slice is in the polygon: the pie fitted the window.
    bool Whole() const { return whole_; }

private:
    void Build(const PieWindow& window);

    Geometry geometry_;
    PieWindow window_;
    bool whole_ = false;
    Array<Integer> built_;  // the points as built, kept only when not whole
};
