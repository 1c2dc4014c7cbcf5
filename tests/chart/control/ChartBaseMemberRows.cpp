// The chart table's rows of the chart's platform base classes, Canvas and
// Control (ChartMemberRows.h).
#include "ChartMemberRows.h"

#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "platform/LifeToken.h"
#include "platform/Picture.h"

#include <gtest/gtest.h>

namespace chart_members {

// The chart's platform base classes (Canvas, Control): their public members
// are the chart's too, called through the same plain pointer. A virtual the
// chart overrides is called through the base, as the platform calls it, and
// runs the override.
std::vector<Row> BaseClassRows()
{
    // Builds the table rows that call the chart through its platform base classes. A row pairs a
    // member's name with a step that runs it on the host's chart and a third part that says what
    // is owed. The two helpers here put the class name in front and leave that third part empty,
    // for members that reach none of the chart's overrides; rows that do reach one are written out
    // in full with their own owed value. The steps do not run here: the caller gets them in the
    // returned vector.
    const auto canvas = [](const char* name, Step step) { return Row{std::string("Canvas::") + name, step, {}}; };
    const auto control = [](const char* name, Step step) { return Row{std::string("Control::") + name, step, {}}; };
    // A fresh chart whose host's Open handler makes a call showing texts.
    const auto freshWithOpen = [](Host& h) {
        // The new chart is stored in the host, so it can still be reached there after the step has
        // returned.
        h.fresh = new cOrvex;
        h.fresh->SetSize(200, 100);
        // The handler keeps a reference to the host, so the host must outlive the last time this
        // chart is opened. It is set before the caller opens the chart, otherwise the open would
        // pass without calling it.
        h.fresh->Open = [&h] { ShowingCall(h); };
        return h.fresh;
    };
    // Steps that use freshWithOpen capture it by value. They run after this function has returned,
    // when a reference to the local helper would no longer be valid. The other steps need nothing
    // but the host they are given.
    return {
        // ---- Canvas: members that reach the chart's overrides
        {"Canvas::Open", [=](Host& h) { freshWithOpen(h)->Canvas::Open(); }, owedH},
        {"Canvas::SetSize",
         [](Host& h) {
             // Has to be set before the size changes, because the layout being tested is the one
             // the resize itself sets off. The new size, 420 by 310, differs from the chart's 400
             // by 300, so there is a real change to react to.
             h.chart->LayOutWhenResized = true;
             h.chart->SetSize(420, 310);
         },
         owedHK},
        {"Canvas::PaintNow", [](Host& h) { h.chart->PaintNow(); }, owedHK},
        {"Canvas::Event_Paint", [](Host& h) { static_cast<Canvas*>(h.chart)->Event_Paint(h.Surface()); }, owedHK},
        {"Canvas::Event_Resized",
         [](Host& h) {
             // Here the event is called directly and the size stays as it is; the flag alone
             // decides that the chart lays itself out. The cast makes the call go through the base
             // class, as the platform's own call does.
             h.chart->LayOutWhenResized = true;
             static_cast<Canvas*>(h.chart)->Event_Resized();
         },
         owedHK},
        {"Canvas::Event_MouseDown", [](Host& h) { static_cast<Canvas*>(h.chart)->Event_MouseDown(200, 150); },
         owedHK},
        {"Canvas::Event_MouseDrag", [](Host& h) { static_cast<Canvas*>(h.chart)->Event_MouseDrag(210, 160); },
         owedHK},
        {"Canvas::Event_MouseUp", [](Host& h) { static_cast<Canvas*>(h.chart)->Event_MouseUp(200, 150); }, owedHK},
        {"Canvas::Event_MouseMove", [](Host& h) { static_cast<Canvas*>(h.chart)->Event_MouseMove(200, 150); },
         owedKH},
        {"Canvas::Event_MouseExit", [](Host& h) { static_cast<Canvas*>(h.chart)->Event_MouseExit(); }, owedHK},
        // ---- Canvas: members that reach no override (the statistics stay owed)
        canvas("Canvas", [](Host&) { delete new Canvas; }),
        canvas("~Canvas",
               [](Host& h) {
                   // Deleting through a base pointer is defined only when the base has a virtual
                   // destructor, which then runs the chart's destructor as well.
                   delete static_cast<Canvas*>(h.chart);
                   // Tells the host that its chart pointer no longer leads to a live object, so it
                   // must not be used or deleted again.
                   h.deleted = true;
               }),
        canvas("Event_MouseEnter", [](Host& h) { static_cast<Canvas*>(h.chart)->Event_MouseEnter(); }),
        canvas("Width", [](Host& h) { EXPECT_EQ(h.chart->Width(), 400); }),
        canvas("Height", [](Host& h) { EXPECT_EQ(h.chart->Height(), 300); }),
        canvas("Backdrop", [](Host& h) { h.chart->Backdrop = NewPicture(4, 4, 32); }),
        canvas("MouseCursor", [](Host& h) { EXPECT_TRUE(h.chart->MouseCursor().IsNil()); }),
        canvas("SetMouseCursor", [](Host& h) { h.chart->SetMouseCursor(nullptr); }),
        canvas("Graphics", [](Host& h) { h.chart->Graphics()->FillRect(0, 0, 2, 2); }),
        canvas("BackingPicture", [](Host& h) { EXPECT_EQ(h.chart->BackingPicture()->Width(), 400); }),
        canvas("Refresh", [](Host& h) { h.chart->Refresh(); }),
        canvas("GlobalX", [](Host& h) { (void)h.chart->GlobalX(1); }),
        canvas("GlobalY", [](Host& h) { (void)h.chart->GlobalY(1); }),
        canvas("Widget", [](Host& h) { EXPECT_NE(h.chart->Widget(), nullptr); }),

        // ---- Control: members that reach the chart's overrides
        {"Control::SetBounds",
         [](Host& h) {
             // The same order as for SetSize: first the flag, then bounds of another size. The
             // position stays at 0, 0, so only the change of size can bring about a layout.
             h.chart->LayOutWhenResized = true;
             h.chart->SetBounds(0, 0, 420, 310);
         },
         owedHK},
        {"Control::OpenControl", [=](Host& h) { freshWithOpen(h)->OpenControl(); }, owedH},
        {"Control::Event_Open", [=](Host& h) { static_cast<Control*>(freshWithOpen(h))->Event_Open(); }, owedH},
        // ---- Control: members that reach no override
        control("Control", [](Host& h) { h.fresh = new cOrvex; }),
        control("~Control",
                [](Host& h) {
                    // The same check one class further, through Control. It needs its own row
                    // because the static type of the pointer decides which destructor has to be
                    // virtual.
                    delete static_cast<Control*>(h.chart);
                    h.deleted = true;
                }),
        control("Name", [](Host& h) { h.chart->Name = "n"; }),
        control("LockLeft", [](Host& h) { h.chart->LockLeft = true; }),
        control("LockTop", [](Host& h) { h.chart->LockTop = true; }),
        control("LockRight", [](Host& h) { h.chart->LockRight = true; }),
        control("LockBottom", [](Host& h) { h.chart->LockBottom = true; }),
        control("TabPanelIndex", [](Host& h) { h.chart->TabPanelIndex = 2; }),
        control("Left", [](Host& h) { EXPECT_EQ(h.chart->Left(), 0); }),
        control("Top", [](Host& h) { EXPECT_EQ(h.chart->Top(), 0); }),
        control("Width", [](Host& h) { EXPECT_EQ(h.chart->Control::Width(), 400); }),
        control("Height", [](Host& h) { EXPECT_EQ(h.chart->Control::Height(), 300); }),
        control("Visible", [](Host& h) { EXPECT_TRUE(h.chart->Visible()); }),
        control("SetVisible", [](Host& h) { h.chart->SetVisible(false); }),
        control("Enabled", [](Host& h) { EXPECT_TRUE(h.chart->Enabled()); }),
        control("SetEnabled", [](Host& h) { h.chart->SetEnabled(false); }),
        control("IsOpen", [](Host& h) { EXPECT_TRUE(h.chart->IsOpen()); }),
        control("IsDefaultButton", [](Host& h) { EXPECT_FALSE(h.chart->IsDefaultButton()); }),
        control("IsCancelButton", [](Host& h) { EXPECT_FALSE(h.chart->IsCancelButton()); }),
        control("Push", [](Host& h) { h.chart->Push(); }),
        control("ParentWindow", [](Host& h) { EXPECT_EQ(h.chart->ParentWindow(), nullptr); }),
        control("Widget", [](Host& h) { EXPECT_NE(static_cast<Control*>(h.chart)->Widget(), nullptr); }),
        control("AttachTo", [](Host& h) { h.chart->AttachTo(nullptr, nullptr); }),
        control("DetachFromWindow", [](Host& h) { h.chart->DetachFromWindow(); }),
        control("SetShownByPanel", [](Host& h) { h.chart->SetShownByPanel(false); }),
        control("Life", [](Host& h) { EXPECT_TRUE(Watch<Control>(h.chart, h.chart->Life())); }),
    };
}

}  // namespace chart_members
