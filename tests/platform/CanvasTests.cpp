// The canvas control: backing picture, paint and pointer events from real Qt input.
#include "platform/Canvas.h"
#include "platform/RGBSurface.h"

#include "support/ShownPixels.h"

#include <gtest/gtest.h>

#include <QPalette>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace canvas_tests {

namespace {

// Drives a canvas with direct calls and with real Qt mouse and window events, and compares what
// reaches its handlers with an expected list. The handlers append one text per call to a shared
// log, such as "down 20,30", so one comparison checks kind, order and position together. The tests
// on a shown widget first wait for it to be exposed and then clear the log or check it, because
// showing the window causes a paint of its own. Pixels are read from the backing picture or from
// the screen.
class RecordingCanvas : public Canvas {
public:
    // The answer Event_MouseDown gives; false refuses the press.
    Boolean takePress = true;
    std::vector<std::string> events;
    // Counted apart from the log, so an opening does not disturb the comparisons of events.
    int opens = 0;

    void Event_Open() override { ++opens; }
    void Event_Paint(::Graphics& g) override
    {
        events.push_back("paint");
        // The red square covers 0 to 9 in both directions. A pixel at (5, 5) thus proves that the
        // paint ran, and one outside the square shows what was there without it.
        g.SetForeColor(RGB(255, 0, 0));
        g.FillRect(0, 0, 10, 10);
    }
    Boolean Event_MouseDown(Integer x, Integer y) override
    {
        events.push_back("down " + std::to_string(x) + "," + std::to_string(y));
        return takePress;
    }
    void Event_MouseDrag(Integer x, Integer y) override
    {
        events.push_back("drag " + std::to_string(x) + "," + std::to_string(y));
    }
    void Event_MouseUp(Integer x, Integer y) override
    {
        events.push_back("up " + std::to_string(x) + "," + std::to_string(y));
    }
    void Event_MouseMove(Integer x, Integer y) override
    {
        events.push_back("move " + std::to_string(x) + "," + std::to_string(y));
    }
};

TEST(CanvasTest, OpenRaisesOnceAndBackingFollowsSize)
{
    RecordingCanvas c;
    c.SetSize(120, 80);
    c.Open();
    // The second call must not raise the event again.
    c.Open();
    EXPECT_EQ(c.opens, 1);
    EXPECT_EQ(c.Graphics()->Width(), 120);
    EXPECT_EQ(c.Graphics()->Height(), 80);
    // A new size after opening must reach the backing picture too, not just the widget.
    c.SetSize(60, 40);
    EXPECT_EQ(c.BackingPicture()->Width(), 60);
}

TEST(CanvasTest, PaintDrawsIntoTheBackingPictureOnlyWhenVisible)
{
    RecordingCanvas c;
    c.SetSize(20, 20);
    c.SetVisible(false);
    // While the control is hidden this call must leave the log empty.
    c.PaintNow();
    EXPECT_TRUE(c.events.empty());
    c.SetVisible(true);
    c.PaintNow();
    ASSERT_EQ(c.events.size(), 1u);
    EXPECT_EQ(c.BackingPicture()->RGBSurface()->Pixel(5, 5), RGB(255, 0, 0));
    // Where the paint drew nothing the window's background shows.
    const QColor window = c.Widget()->palette().color(QPalette::Window);
    EXPECT_EQ(c.BackingPicture()->RGBSurface()->Pixel(15, 15), RGB(window.red(), window.green(), window.blue()));
}

TEST(CanvasTest, PointerEventsFromQtInput)
{
    RecordingCanvas c;
    c.SetSize(100, 100);
    QWidget* w = c.Widget();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    c.events.clear();

    QTest::mouseMove(w, QPoint(10, 12));
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(20, 30));
    // The held button is stated in the buttons argument; the button argument is NoButton, as Qt
    // has it for moves. This is what makes the move a drag.
    QMouseEvent drag(QEvent::MouseMove, QPointF(25, 35), w->mapToGlobal(QPointF(25, 35)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &drag);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(25, 35));

    std::vector<std::string> pointer;
    // Paints can come at moments the window system picks, so they are left out of the comparison.
    for (const auto& e : c.events)
        if (e != "paint") pointer.push_back(e);
    EXPECT_EQ(pointer, (std::vector<std::string>{"move 10,12", "down 20,30", "drag 25,35", "up 25,35"}));
}

TEST(CanvasTest, RefusedPressDeliversNoDragOrRelease)
{
    RecordingCanvas c;
    // The press itself is still logged; the refusal must stop the drag and the release that follow
    // it.
    c.takePress = false;
    c.SetSize(100, 100);
    QWidget* w = c.Widget();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    c.events.clear();
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(20, 30));
    QMouseEvent drag(QEvent::MouseMove, QPointF(25, 35), w->mapToGlobal(QPointF(25, 35)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &drag);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(25, 35));
    std::vector<std::string> pointer;
    for (const auto& e : c.events)
        if (e != "paint") pointer.push_back(e);
    EXPECT_EQ(pointer, (std::vector<std::string>{"down 20,30"}));
}


// Drawing on the control's own surface outside its paint reaches the screen as
// drawn; Event_Paint runs only when the program or the system asks for a paint.
TEST(CanvasTest, DrawingOutsideThePaintIsShownAsDrawn)
{
    RecordingCanvas c;
    c.SetSize(60, 40);
    c.Widget()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c.Widget()));
    QApplication::processEvents();
    // Exactly one paint from the showing; the last check relies on this count.
    ASSERT_EQ(c.events, std::vector<std::string>{"paint"});

    const Ref<::Graphics> g = c.Graphics();
    g->SetForeColor(RGB(0, 0, 255));
    // Covers 20 to 29, clear of the red square, so both drawings can be checked separately.
    g->FillRect(20, 20, 10, 10);
    // Turns the event loop, so that a pending update of the widget can reach the screen.
    QTest::qWait(20);
    const QImage shown = Shown(c.Widget());
    EXPECT_EQ(ShownPixel(shown, 25, 25), RGB(0, 0, 255));
    EXPECT_EQ(ShownPixel(shown, 5, 5), RGB(255, 0, 0));  // the earlier paint's drawing stays
    EXPECT_EQ(c.events, std::vector<std::string>{"paint"});
}

// One action on a shown canvas whose log was just cleared, with the number of paints it must
// cause.
struct PaintRequestCase {
    const char* name;
    std::function<void(RecordingCanvas&)> act;
    int paints;  // Event_Paint runs that follow
};

TEST(CanvasTest, PaintRunsForTheProgramsRefreshAndTheSystemsNeedsOnly)
{
    const PaintRequestCase cases[] = {
        {"drawing on the surface", [](RecordingCanvas& c) { c.Graphics()->FillRect(0, 0, 5, 5); }, 0},
        {"a grab of the widget", [](RecordingCanvas& c) { c.Widget()->grab(); }, 0},
        {"the program's Refresh", [](RecordingCanvas& c) { c.Refresh(); }, 1},
        {"two Refreshes at once", [](RecordingCanvas& c) {
             // Both requests come before the loop turns, so they must merge into a single paint.
             c.Refresh();
             c.Refresh();
         }, 1},
        {"a new size", [](RecordingCanvas& c) { c.Widget()->resize(70, 45); }, 1},
        {"hidden and shown again",
         [](RecordingCanvas& c) {
             c.Widget()->hide();
             // Lets the hiding be handled before the widget is shown again.
             QApplication::processEvents();
             c.Widget()->show();
         },
         1},
    };
    for (const PaintRequestCase& k : cases) {
        SCOPED_TRACE(k.name);
        // A new canvas for each case, so no size, visibility or pending paint carries over.
        RecordingCanvas c;
        c.SetSize(60, 40);
        c.Widget()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c.Widget()));
        QApplication::processEvents();
        c.events.clear();
        k.act(c);
        QTest::qWait(20);
        EXPECT_EQ(std::count(c.events.begin(), c.events.end(), "paint"), k.paints);
    }
}

}  // namespace

}  // namespace canvas_tests
