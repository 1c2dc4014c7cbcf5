// The "Qu'ill Silly" demonstration: seven captioned pictures as the points of
// one unjoined green curve on a white chart, between two invisible end points
// that widen the data to X 0 to 8 and Y from 0. A picture that cannot be read
// ends the builder before the curve reaches the chart.
#include "app/gallery/DemonstrationFrame.h"
#include "app/mainwindow/OrvexWindow.h"
#include "app/shell/ResourceAccessors.h"

#include "chart/curves/cCurve.h"
#include "chart/objects/cNode.h"
#include "chart/text/cAxis.h"

namespace {

struct Face {
    const char* text;
    Double x, y;
    Ref<Picture> (*picture)();
};

const Face kFaces[] = {{"Happy", 1, 1, images1},
                       {"Agitated", 2, 2, images2},
                       {"Silly", 3, 3, images3},
                       {"Googly", 4, 4, images4},
                       {"Haven't I used this one already", 5, 3, images5},
                       {"Tobble", 6, 2, images6},
                       {"Cartoon", 7, 1, images7}};

// A "square" node without polygon, transparent; with a picture it is drawn as
// the picture and exactly as large.
Ref<cNode> SquareNode(const String& text, Double x, Double y, Integer width, Integer height, Color colour,
                      const Ref<Picture>& picture)
{
    return New<cNode>(text, x, y, width, height, QStringLiteral("square"), Ref<goPolygon>(), colour, picture, true);
}

// An end point without size in the chart's background colour.
Ref<cNode> EndNode(const cOrvex& chart, Double x)
{
    return SquareNode(String(), x, 0, 0, 0, chart.BackGroundColour, Ref<Picture>());
}

}  // namespace

void OrvexWindow::ShowSillyGraph()
{
    DemonstrationFrame::Run(DemonstrationFrame::kGenericFailure, [&] {
        cOrvex& chart = *OrvexCanvas;
        EmptyDemonstrationLists();
        const Ref<cGraphObject> region = chart.GraphRegion;
        DemonstrationFrame::SetRegionPicture(*region, Ref<Picture>());
        region->HasBackgroundColor = false;
        chart.BackGroundColour = RGB(255, 255, 255);
        chart.ShowHorizontalGrid = false;
        RefillAxisPopup(true);
        chart.ClearAllNodes();

        const Ref<cCurve> curve = New<cCurve>(&chart, QStringLiteral("Silly"), RGB(0, 255, 0));
        curve->Join = false;
        curve->AddNode(EndNode(chart, 0));
        for (const Face& face : kFaces) {
            const Integer width = face.picture()->Width();
            const Integer height = face.picture()->Height();
            curve->AddNode(SquareNode(QString::fromUtf8(face.text), face.x, face.y, width, height, RGB(0, 0, 0),
                                      face.picture()));
        }
        curve->AddNode(EndNode(chart, 8));
        chart.AddCurve(curve);

        chart.AXISChangeLabelText(QStringLiteral("Y"), QStringLiteral("Mr Quill"));
        chart.AxesAutoSize(true);
        chart.Yaxis->Visible = true;
        chart.Xaxis->Visible = true;
        chart.Y2axis->Visible = false;
        chart.X2Axis->Visible = false;
        chart.ChartResized();
    });
}
