// The main window's frame, its own events, the menu commands "Copy Graph" and
// "Print" and the "Buy Classes" button.
#include "app/mainwindow/OrvexWindow.h"

#include "app/shell/AboutOrvexDialog.h"
#include "app/shell/Menu.h"

#include "platform/Exceptions.h"
#include "platform/MenuBar.h"
#include "platform/MenuItem.h"
#include "platform/Messages.h"
#include "platform/Printing.h"
#include "platform/ShowURL.h"

void OrvexWindow::Layout()
{
    SetMenuBar(Menu());
    SetTitle(QStringLiteral("Orvex By Odo Fenwarl, Brenlow"));
    SetFrame(kDocument);
    SetSize(609, 650);
    // The smallest window holds the inspector at its own width (a little
    // narrower, the Axis page's right-hand labels would run into its left-hand
    // column) and a chart 200 pixels high; made smaller all the same (a window
    // manager that ignores the minimum), the window scrolls its content.
    SetMinimumSize(609, 485);
    SetMaximumSize(32000, 32000);
    SetResizeable(true);
}

void OrvexWindow::AddMenuHandlers()
{
    AddMenuHandler(QStringLiteral("EditCopy"), [this] { return _EditCopy_Action(); });
    AddMenuHandler(QStringLiteral("FilePrint"), [this] { return _FilePrint_Action(); });
}

// Starts the first demonstration: selecting "Sharemarket" runs the graph-type
// popup's change handler, which builds it.
void OrvexWindow::Event_Open()
{
    dirVertical = 1;
    dirHoriz = 1;
    AnimateWaveCheckBox->SetValue(true);
    GraphTypePopupMenu->SetListIndex(3);
}

void OrvexWindow::Event_Resized() { OrvexCanvas->ChartResized(); }

// A press on the window's background ends in-place editing of the title.
Boolean OrvexWindow::Event_MouseDown(Integer, Integer)
{
    if (!OrvexCanvas->InLineEditField.IsNil()) OrvexCanvas->InLineEditField->SetVisible(false);
    return false;
}

void OrvexWindow::Event_EnableMenuItems()
{
    const Ref<::MenuBar> bar = MenuBar();
    bar->FindItem(QStringLiteral("FilePrint"))->SetEnabled(true);
    bar->FindItem(QStringLiteral("EditCopy"))->SetEnabled(true);
}

Boolean OrvexWindow::_EditCopy_Action()
{
    try {
        OrvexCanvas->Copy();
        return true;
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("Exception Error has occurred"));
        return false;
    }
}

// Prints the chart's picture at its own size at the page's top-left corner.
// Copy Graph hands the cached picture to the clipboard; when none is cached the
// chart is rendered first, so the page always shows the chart.
Boolean OrvexWindow::_FilePrint_Action()
{
    PrintService& printing = Printing();
    if (!printing.ShowPageSetup()) return false;
    const std::unique_ptr<PrintSurface> page = printing.ShowPrintDialog();
    if (!page) return false;
    if (OrvexCanvas->CachePicture.IsNil()) OrvexCanvas->DrawGraph();
    page->DrawPicture(OrvexCanvas->CachePicture, 0, 0);
    return false;
}

void OrvexWindow::PushButton1_Action() { ShowURL(MakerAddresses().PurchasePageURL); }

Ref<class OrvexWindow> OrvexWindow()
{
    return ImplicitInstance<class OrvexWindow>(QStringLiteral("OrvexWindow.OrvexWindow"));
}
