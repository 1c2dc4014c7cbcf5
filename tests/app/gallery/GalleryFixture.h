#pragma once
// The gallery's tests: the main window opened as start-up opens it (on the
// share-market chart), demonstrations chosen through the graph-type popup as a
// user chooses them, and probes of the chart's rendered picture.
#include "../mainwindow/MainWindowFixture.h"

#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"
#include "chart/text/cText.h"

#include "platform/RGBSurface.h"

#include "support/Pixels.h"

#include <QStringList>

// The popup's rows as the window creates them.
inline const QStringList kRows = {"Simple",
                                  "Box With Errors",
                                  "Complex",
                                  "Sharemarket",
                                  "Qu'ill Silly",
                                  "Bubbles",
                                  "Bar Graph",
                                  "Bar Graph Grouped",
                                  "Pumpin'",
                                  "Horizontal bar Graph",
                                  "Voltage Graph",
                                  "Polar Graph",
                                  "Radar Graph",
                                  "AB Reversal Graph",
                                  "ABA Reversal Graph"};

class GalleryFixture : public MainWindowFixture {
protected:
    // Selects the row with this text, as a click in the popup does.
    void Choose(const QString& text)
    {
        const Integer row = Integer(kRows.indexOf(text));
        ASSERT_GE(row, 0) << text.toStdString();
        window->GraphTypePopupMenu->SetListIndex(row);
        ASSERT_EQ(window->GraphTypePopupMenu->Text(), text);
    }
    Ref<cCurve> CurveNamed(const char* name) const { return Chart().GetCurve(QString::fromUtf8(name)); }
    // A pixel of the picture the chart's last redraw rendered.
    Color Pixel(Integer x, Integer y) const { return Chart().CachePicture->RGBSurface()->Pixel(x, y); }
    const cGraphObject& Region() const { return *Chart().GraphRegion; }
    // The pixel row of a value on the "Y" axis and the column of one on "X".
    Integer RowOf(Double y) const
    {
        const cAxis& a = *Chart().Yaxis;
        return toInt(Region().Top + (a.MaxValue - y) * a.PixelsPerUnit);
    }
    Integer ColumnOf(Double x) const
    {
        const cAxis& a = *Chart().Xaxis;
        return toInt(Region().Left + (x - a.MinValue) * a.PixelsPerUnit);
    }
    // True when a pixel of the 3 by 3 square around (x, y) has the colour.
    bool Near(Integer x, Integer y, Color colour) const
    {
        for (Integer dy = -1; dy <= 1; ++dy)
            for (Integer dx = -1; dx <= 1; ++dx)
                if (Pixel(x + dx, y + dy) == colour) return true;
        return false;
    }
    // Pixels of the colour in the box from (left, top), width by height.
    int Count(Integer left, Integer top, Integer width, Integer height, Color colour) const
    {
        return int(CountColor(Chart().CachePicture, colour, left, top, width, height));
    }
    QStringList Rows(const PopupMenu& popup) const
    {
        QStringList rows;
        for (Integer i = 0; i < popup.ListCount(); ++i) rows << popup.List(i);
        return rows;
    }
};
