#pragma once
// The Curve page's controls driven as a user drives them: a demonstration chosen
// through the graph-type popup, a curve chosen in the Curve page's popup, and
// clicks on the real buttons, boxes, arrows and colour swatches. Redraws are
// seen through the chart's cached picture (made anew by every redraw) and
// layouts through the chart's Resized event.
#include "../gallery/GalleryFixture.h"

#include <QTest>

#include <algorithm>

class CurveControlsFixture : public GalleryFixture {
protected:
    void SetUp() override
    {
        GalleryFixture::SetUp();
        Open();
        window->WaveTimer->SetMode(0);
        Chart().Resized = [this] { ++layouts; };
    }
    void TearDown() override
    {
        if (!window.IsNil()) Chart().Resized = nullptr;
        GalleryFixture::TearDown();
    }
    // Chooses the demonstration, then the curve of that name in the Curve page's popup.
    void ChooseCurve(const QString& demonstration, const QString& curve)
    {
        Choose(demonstration);
        SelectCurve(curve);
        TestMessages().messages.clear();
    }
    void SelectCurve(const QString& curve)
    {
        const Integer row = Integer(Rows(*window->CurvePopupMenu).indexOf(curve));
        ASSERT_GE(row, 0) << curve.toStdString();
        window->CurvePopupMenu->SetListIndex(row);
    }

public:
    // Clicks the control on its page of the inspector, as a user would.
    void Click(Control& control)
    {
        ShowPageOf(control);
        // Near the left end: a check box answers on its box and caption only.
        QWidget* widget = control.Widget();
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier,
                          QPoint(std::min(10, widget->width() / 2), widget->height() / 2));
    }
    // Clicks the up or the down arrow of "Order:".
    void ClickOrder(bool up)
    {
        ShowPageOf(*window->LittleArrowsOrder);
        QTest::mouseClick(up ? window->LittleArrowsOrder->UpButton() : window->LittleArrowsOrder->DownButton(),
                          Qt::LeftButton);
    }
    // Picks column x (below 127) in band 1 (red), 2 (green) or 3 (blue) of a swatch.
    void Pick(ColorC& swatch, Integer band, Integer x)
    {
        ShowPageOf(swatch);
        const Integer y = swatch.Height() * (2 * band - 1) / 6;
        QTest::mousePress(swatch.Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
        QTest::mouseRelease(swatch.Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    }
    void ShowPageOf(const Control& control)
    {
        if (control.TabPanelIndex >= 0) window->TabPanel1->SetValue(control.TabPanelIndex);
    }
    // Forgets the last picture, so that the next redraw is seen.
    void ForgetPicture()
    {
        Chart().CachePicture = nullptr;
        layouts = 0;
    }
    bool Redrawn() const { return !Chart().CachePicture.IsNil(); }
    std::vector<Integer> DrawOrder() const
    {
        std::vector<Integer> order;
        for (Integer k = 1; k <= Chart().CurveDrawOrder.UBound(); ++k) order.push_back(Chart().CurveDrawOrder(k));
        return order;
    }
    int CountAll(Color colour) const
    {
        return Count(0, 0, Chart().CachePicture->Width(), Chart().CachePicture->Height(), colour);
    }

    int layouts = 0;
};
