// Resizing the real (offscreen) main window: the chart keeps its margins and is
// laid out again, the inspector's controls follow the bottom edge by their lock
// flags, the window is not made smaller than its minimum, and at every size, also
// one the system forces below the minimum, no control lies on the chart and every
// control can be reached.
#include "MainWindowFixture.h"

#include "chart/objects/cGraphObject.h"
#include "chart/text/cText.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <vector>

namespace resize_tests {

namespace {

class ResizeTest : public MainWindowFixture {
protected:
    QRect Place(const Ref<Control>& c) const { return {c->Left(), c->Top(), c->Width(), c->Height()}; }
    QScrollArea& Area() const { return *window->Widget()->findChild<QScrollArea*>(); }
    int VerticalBar() const { return Area().verticalScrollBar()->sizeHint().width(); }
    int HorizontalBar() const { return Area().horizontalScrollBar()->sizeHint().height(); }
    // The window given this size below its menu bar by the system, as a window
    // manager that does not keep to the window's minimum does.
    void ForceSize(Integer width, Integer height)
    {
        QWidget* top = window->Widget();
        top->windowHandle()->resize(width, height + Area().geometry().top());
        for (int i = 0; i < 3; ++i) QApplication::processEvents();  // the scroll bars come by posted events
    }
    // The controls shown in the window besides the chart and the tab panel: the
    // selected page's and the purchase button with its label.
    std::vector<QWidget*> ShownControls() const
    {
        std::vector<QWidget*> shown;
        for (QWidget* w : window->ContentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible() && w != window->OrvexCanvas->Widget() && w != window->TabPanel1->Widget())
                shown.push_back(w);
        return shown;
    }
    static std::string Named(const QWidget* w)
    {
        const QRect r = w->geometry();
        return std::string(w->metaObject()->className()) + " at " + std::to_string(r.x()) + ", " +
               std::to_string(r.y()) + ", " + std::to_string(r.width()) + " x " + std::to_string(r.height());
    }
};

}  // namespace

TEST_F(ResizeTest, ChartKeepsItsMarginsAndPageControlsFollowTheirLocks)
{
    Open();
    const Integer regionInsetRight = Chart().Width() - (Chart().GraphRegion->Left + Chart().GraphRegion->Width);
    struct Case {
        Integer width, height;
    };
    for (const Case size : {Case{1200, 900}, Case{609, 485}, Case{609, 650}}) {
        SCOPED_TRACE(size.height);
        ResizeTo(size.width, size.height);
        ASSERT_EQ(window->Width(), size.width);
        ASSERT_EQ(window->Height(), size.height);
        const Integer dw = size.width - 609, dh = size.height - 650;
        // Chart: 13 pixels from the left, top and right edges, 272 from the bottom.
        EXPECT_EQ(Place(window->OrvexCanvas), QRect(13, 13, size.width - 26, size.height - 13 - 272));
        EXPECT_EQ(window->OrvexCanvas->Widget()->size(), QSize(size.width - 26, size.height - 285));
        // ... and laid out again for its new size (the plot region keeps its inset).
        EXPECT_EQ(Chart().Width() - (Chart().GraphRegion->Left + Chart().GraphRegion->Width), regionInsetRight);
        // The tab panel stretches and moves with the bottom edge.
        EXPECT_EQ(Place(window->TabPanel1), QRect(-6, 430 + dh, 629 + dw, 222));
        // Left and bottom: down with the bottom edge, the Graph page's popup, its
        // label and arrows, the steepness slider and the pie-scale popup too.
        EXPECT_EQ(Place(window->CheckBox1), QRect(65, 575 + dh, 115, 20));
        EXPECT_EQ(Place(window->PushButton1), QRect(13, 390 + dh, 115, 21));
        EXPECT_EQ(size.height - (window->PushButton1->Top() + window->PushButton1->Height()), 239);
        EXPECT_EQ(Place(window->GraphTypePopupMenu), QRect(76, 486 + dh, 197, 20));
        EXPECT_EQ(Place(window->StaticText21), QRect(18, 484 + dh, 53, 20));
        EXPECT_EQ(Place(window->LittleArrows1), QRect(285, 484 + dh, 13, 23));
        EXPECT_EQ(Place(window->Slider2), QRect(292, 623 + dh, 56, 16));
        EXPECT_EQ(Place(window->PieScalePopupMenu), QRect(529, 593 + dh, 42, 20));
        // Right and bottom: with the bottom-right corner.
        EXPECT_EQ(Place(window->MajorTickFormatSpec), QRect(408 + dw, 510 + dh, 79, 18));
        // Left, right and bottom: wider.
        EXPECT_EQ(Place(window->AllDataPointsListBox), QRect(16, 519 + dh, 555 + dw, 111));
        // Qt shows each control where its window coordinates say, right below the menu bar.
        EXPECT_EQ(window->CheckBox1->Widget()->geometry(), QRect(65, 575 + dh, 115, 20));
        QWidget* top = window->Widget();
        EXPECT_EQ(window->CheckBox1->Widget()->mapTo(top, QPoint(0, 0)),
                  QPoint(65, 575 + dh + top->height() - size.height));
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

// The smallest window holds the inspector at its own size and a chart 200 pixels
// high; neither the user's dragging nor the program makes it smaller.
TEST_F(ResizeTest, TheWindowIsNotMadeSmallerThanTheInspectorAndALowChart)
{
    Open();
    QWidget* top = window->Widget();
    const int bar = top->height() - window->Height();
    EXPECT_EQ(top->minimumSize(), QSize(609, 485 + bar));
    ResizeTo(64, 64);
    EXPECT_EQ(QSize(window->Width(), window->Height()), QSize(609, 485));
    window->SetSize(400, 500);
    EXPECT_EQ(QSize(window->Width(), window->Height()), QSize(609, 500));
    EXPECT_EQ(QSize(Chart().Width(), Chart().Height()), QSize(583, 215));
    ResizeTo(400, 300);
    EXPECT_EQ(QSize(Chart().Width(), Chart().Height()), QSize(583, 200));
    Chart().DrawGraph();
    window->OrvexCanvas->PaintNow();
    ASSERT_FALSE(Chart().CachePicture.IsNil());
    EXPECT_EQ(Chart().CachePicture->Height(), 200);
    ResizeTo(609, 650);
    EXPECT_EQ(Place(window->OrvexCanvas), QRect(13, 13, 583, 365));
    EXPECT_EQ(Place(window->CheckBox1), QRect(65, 575, 115, 20));
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

// At each size, on each page: no control shown lies on the chart or on another
// control (the Steepness slider stands beside its label, below the background
// swatch); each lies in the window's content, a page's on the tab panel; and
// each, scrolled to, is in view with nothing over it. From the minimum up the
// content needs no scrolling; below it (a size the system forces) it scrolls.
TEST_F(ResizeTest, AtEverySizeNoControlLiesOnTheChartAndEveryControlCanBeReached)
{
    Open();
    struct Case {
        const char* what;
        Integer width, height;  // below the menu bar
        bool forced;            // below the minimum: given by the system
    };
    const Case cases[] = {
        {"the minimum", 609, 485, false},
        {"as it opens", 609, 650, false},
        {"1000 x 800", 1000, 800, false},
        {"1280 x 900", 1280, 900, false},
        {"a large screen", 2560, 1440, false},
        {"400 x 500", 400, 500, true},
        {"64 x 64", 64, 64, true},
        {"narrow and tall", 300, 1000, true},
        {"wide and low", 1500, 300, true},
    };
    // The controls each page shows (the hidden depth and tilt controls and
    // "Show Cross-Hair" are never shown), with the purchase button and its label.
    const std::size_t shownOnPage[] = {16 + 2, 25 + 2, 27 + 2, 3 + 2};
    QScrollArea& area = Area();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.forced) ForceSize(c.width, c.height);
        else ResizeTo(c.width, c.height);
        const QSize room = area.size();
        ASSERT_EQ(room, QSize(c.width, c.height));
        const bool scrolls = c.width < 609 || c.height < 485;
        EXPECT_EQ(scrolls, c.forced);
        EXPECT_EQ(area.horizontalScrollBar()->maximum() > 0 || area.verticalScrollBar()->maximum() > 0, scrolls);
        // The content fills the room, less the scroll bars, and is never below the minimum.
        EXPECT_EQ(window->ContentWidget()->size(), QSize(window->Width(), window->Height()));
        EXPECT_EQ(window->Width(), std::max<Integer>(c.width - (c.height < 485 ? VerticalBar() : 0), 609));
        EXPECT_EQ(window->Height(), std::max<Integer>(c.height - (c.width < 609 ? HorizontalBar() : 0), 485));
        if (!scrolls) {
            EXPECT_EQ(QSize(window->Width(), window->Height()), QSize(c.width, c.height));
        }
        const QRect chart = window->OrvexCanvas->Widget()->geometry();
        EXPECT_EQ(chart, QRect(13, 13, window->Width() - 26, window->Height() - 285));
        EXPECT_EQ(QSize(Chart().Width(), Chart().Height()), chart.size());
        const QRect panel = window->TabPanel1->Widget()->geometry();
        EXPECT_FALSE(panel.intersects(chart));
        for (Integer page = 0; page < 4; ++page) {
            SCOPED_TRACE(page);
            window->TabPanel1->SetValue(page);
            const std::vector<QWidget*> shown = ShownControls();
            EXPECT_EQ(shown.size(), shownOnPage[page]);
            for (QWidget* w : shown) {
                SCOPED_TRACE(Named(w));
                const QRect r = w->geometry();
                EXPECT_FALSE(r.intersects(chart));
                EXPECT_TRUE(window->ContentWidget()->rect().contains(r));
                const bool onPage =
                    w != window->PushButton1->Widget() && w != window->StaticText24->Widget();
                if (onPage) {
                    EXPECT_TRUE(panel.contains(r));
                }
                // Frames may touch by two pixels (rows of check boxes 19 pixels
                // apart in frames 20 high), no more.
                for (QWidget* other : shown) {
                    const QRect both = r & other->geometry();
                    if (other != w) {
                        EXPECT_TRUE(both.isEmpty() || std::min(both.width(), both.height()) <= 2) << Named(other);
                    }
                }
                // Scrolled to, it is in view (as much of it as the view holds), and
                // a press at the centre of what is seen lands on it.
                area.ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 1, r.height() / 2 + 1);
                const QRect seen =
                    QRect(w->mapTo(area.viewport(), QPoint(0, 0)), w->size()) & area.viewport()->rect();
                EXPECT_EQ(seen.size(), r.size().boundedTo(area.viewport()->size()));
                QWidget* hit = area.viewport()->childAt(seen.center());
                EXPECT_TRUE(hit == w || w->isAncestorOf(hit));
                area.horizontalScrollBar()->setValue(0);
                area.verticalScrollBar()->setValue(0);
            }
        }
        window->TabPanel1->SetValue(0);
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

// Below the minimum the demonstrations can still be picked: the Graph page's
// popup, scrolled to, takes the keys.
TEST_F(ResizeTest, BelowTheMinimumADemonstrationIsPickedFromTheScrolledPopup)
{
    Open();
    window->WaveTimer->SetMode(0);
    ForceSize(400, 500);
    QScrollArea& area = Area();
    QWidget* popup = window->GraphTypePopupMenu->Widget();
    area.ensureWidgetVisible(popup, 0, 0);
    ASSERT_GT(area.horizontalScrollBar()->maximum(), 0);
    popup->setFocus();
    QTest::keyClick(popup, Qt::Key_Home);
    EXPECT_EQ(window->GraphTypePopupMenu->Text(), "Simple");
    EXPECT_EQ(Chart().title->Text, "Simple");
    EXPECT_EQ(QSize(Chart().Width(), Chart().Height()), QSize(583, window->Height() - 285));
    EXPECT_TRUE(TestMessages().messages.isEmpty());
}

}  // namespace resize_tests
