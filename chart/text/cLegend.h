#pragma once
// The chart's key: one row per visible curve, in index order, its key (a copy of
// the curve's last point, or a square of the curve's colour; see ShowNode)
// followed by the curve's name.
//
// The chart's legend (cOrvex::Legend) as the chart's opening leaves it: hidden,
// not outlined, draggable by the user, rows with node markers (ShowNode), black
// names in the platform's default text size, its top-left corner at (half the
// control's width − 58, the plot region's vertical middle). A host shows it with
// Legend->Visible = true and places it with Legend->Move(left, top) once the chart
// is open (the opening places it after the host's Open event). ChartResized then
// scales a visible legend's Left and Top with the plot region's size. Its Width
// and Height follow from its rows each time it draws.
//
// The legend is a caption without text: the text object's draw only measures it
// and raises TextDraw, where the legend draws its rows and takes its size from
// them. The host may draw the legend itself through the chart's DrawLegend event.
//
// Texts: every public member holds what it raises while it runs, a host's
// override included (platform/Holds.h).
#include "chart/text/cText.h"

#include <memory>

class cOrvex;

// Hands itself to the host's legend-draw handler, so it knows its own handle.
class cLegend : public cText, public std::enable_shared_from_this<cLegend> {
public:
    // A legend of the given chart: goInit's defaults (visible), no text, the
    // platform's default text size, black names, DrawOutline and ShowNode on,
    // 30 × 30. A nil chart leaves the legend invisible, empty and without a chart, after
    // the message "Error building Legend".
    explicit cLegend(cOrvex* chart);

    // Offers the drawing to the host first; otherwise draws one row per visible
    // curve, TextHeight apart from Top on, and sets Width and Height from the rows.
    void Event_TextDraw(Graphics& g) override;

    // The Open event, raised at the end of the constructor (as the object's own
    // class is the one being built there, only this do-nothing handler runs).
    virtual void Event_Open();

    // What a row shows before the curve's name. True (as the constructor sets it):
    // for a curve with points that is not a pie, a copy of its last point sized
    // 6 × 6 and drawn as that point draws itself: a "circle", "ring" or "square"
    // marker centred 6 pixels right of Left and 3 above the row's baseline, a
    // polygon or picture marker at its own size there, and a 6 × 6 outline box at
    // that place when the point's DrawOutline is set; the name starts 18 pixels
    // right of Left. A last point without a marker (no polygon or picture,
    // and a Shape that names none: "none", or "Bar", which the column drawings
    // give every point of a column curve) draws no key: the row shows only the
    // name (and the outline box of an outlined point). A pie, a curve without
    // points, and every curve while ShowNode is False get instead a square of the
    // curve's colour, half a text line on a side, before the name.
    Boolean ShowNode = false;

private:
    // The constructor, inside the hold its public twin opens.
    cLegend(const ConstructionHold&, cOrvex* chart);

    void DrawRows(Graphics& g);
};
