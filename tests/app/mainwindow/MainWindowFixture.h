#pragma once
// The main window's tests: the shell's fakes (resources, links, modal windows),
// a print service whose page is a picture, and the main window opened through
// its accessor as start-up opens it. Everything is released after each test.
#include "../shell/ShellFixture.h"

#include "app/mainwindow/OrvexWindow.h"
#include "app/shell/Menu.h"

#include "platform/Clipboard.h"
#include "platform/Printing.h"

#include <QApplication>
#include <QWidget>

// The class (the accessor function of the same name hides it).
using MainWindow = class OrvexWindow;

// Page setup and print dialog answered by the test; the page is a white picture.
class PictureprintService : public PrintService {
public:
    Boolean ShowPageSetup() override
    {
        ++setups;
        return confirmSetup;
    }
    std::unique_ptr<PrintSurface> ShowPrintDialog() override
    {
        ++dialogs;
        if (!confirmPrint) return nullptr;
        page = NewPicture(800, 600, 32);
        page->Graphics()->SetForeColor(RGB(255, 255, 255));
        page->Graphics()->FillRect(0, 0, 800, 600);
        return std::make_unique<PicturePrintSurface>(page);
    }
    Boolean confirmSetup = true;
    Boolean confirmPrint = true;
    int setups = 0;
    int dialogs = 0;
    Ref<Picture> page;
};

class MainWindowFixture : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        printing = std::make_shared<PictureprintService>();
        oldPrinting = SetPrintService(printing);
    }
    void TearDown() override
    {
        ShellFixture::TearDown();
        SetPrintService(oldPrinting);
    }
    // The main window, opened as start-up opens it.
    Ref<MainWindow> Open()
    {
        window = OrvexWindow();
        return window;
    }
    // The main window as start-up opens it, then emptied of the first
    // demonstration: no curves, the curve popups without rows.
    Ref<MainWindow> OpenOnEmptyChart()
    {
        Open();
        window->WaveTimer->SetMode(0);
        Chart().ClearAllNodes();
        window->CurvePopupMenu->DeleteAllRows();
        window->CurvePopupMenuTwo->DeleteAllRows();
        return window;
    }
    cOrvex& Chart() const { return *window->OrvexCanvas; }
    // Resizes the window's content through Qt, as the user's dragging does.
    void ResizeTo(Integer width, Integer height)
    {
        QWidget* top = window->Widget();
        const int bar = top->height() - window->Height();
        top->resize(width, height + bar);
        QApplication::processEvents();
    }

    Ref<MainWindow> window;
    std::shared_ptr<PictureprintService> printing;

private:
    std::shared_ptr<PrintService> oldPrinting;
};
