/*
 * Draws pictures on a page, which is either another picture or a Qt printer, and supplies the
 * service behind the page-setup and print dialogs. The system service makes one printer on first
 * use and gives it to both dialogs, so settings confirmed in the first are in place for the
 * second. An accepted print dialog yields a surface that paints on that printer until it is
 * destroyed.
 */
#include "Printing.h"

#include "Graphics.h"
#include "PrinterSurface.h"

#include <QGuiApplication>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>

void PicturePrintSurface::DrawPicture(const Ref<Picture>& picture, Integer x, Integer y)
{
    if (picture.IsNil() || page_.IsNil()) return;
    page_->Graphics()->DrawPicture(picture, x, y);
}

PrinterSurface::PrinterSurface(QPrinter& printer) : printer_(printer)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double screenDpi = screen && screen->logicalDotsPerInch() > 0 ? screen->logicalDotsPerInch() : 72.0;
    // A 600 dpi printer and a 72 dpi screen give 600 / 72 ≈ 8.33, so 72 pixels cover 600 dots, one
    // inch.
    scale_ = printer_.resolution() / screenDpi;
    painter_.begin(&printer_);
}

PrinterSurface::~PrinterSurface()
{
    if (painter_.isActive()) painter_.end();
}

void PrinterSurface::DrawPicture(const Ref<Picture>& picture, Integer x, Integer y)
{
    if (picture.IsNil() || !painter_.isActive()) return;
    painter_.save();
    // The scale applies to x and y as well as to the image. Without the save and restore around
    // it, the next picture would be scaled twice.
    painter_.scale(scale_, scale_);
    painter_.drawImage(QPoint(x, y), picture->Image());
    painter_.restore();
}

namespace {

// The system's dialogs and printer; the printer set up by the page setup is kept
// for the print dialog that follows.
class SystemPrintService : public PrintService {
    class OwnedPrinterSurface : public PrinterSurface {
    public:
        explicit OwnedPrinterSurface(std::shared_ptr<QPrinter> printer)
            : PrinterSurface(*printer), printer_(std::move(printer))
        {
        }
        ~OwnedPrinterSurface() override = default;

    private:
        std::shared_ptr<QPrinter> printer_;  // destroyed after the base ends the page
    };

public:
    Boolean ShowPageSetup() override
    {
        QPageSetupDialog dialog(&Printer());
        return dialog.exec() == QDialog::Accepted;
    }
    std::unique_ptr<PrintSurface> ShowPrintDialog() override
    {
        QPrintDialog dialog(&Printer());
        if (dialog.exec() != QDialog::Accepted) return nullptr;
        auto surface = std::make_unique<OwnedPrinterSurface>(printer_);
        if (!surface->IsActive()) return nullptr;
        return surface;
    }

private:
    QPrinter& Printer()
    {
        if (!printer_) printer_ = std::make_shared<QPrinter>(QPrinter::HighResolution);
        return *printer_;
    }
    // Shared with the surfaces handed out, so a page can still be finished after the service has
    // been replaced.
    std::shared_ptr<QPrinter> printer_;
};

std::shared_ptr<PrintService>& Current()
{
    static std::shared_ptr<PrintService> service = std::make_shared<SystemPrintService>();
    return service;
}

}  // namespace

std::shared_ptr<PrintService> SetPrintService(std::shared_ptr<PrintService> service)
{
    auto old = Current();
    Current() = service ? std::move(service) : std::make_shared<SystemPrintService>();
    return old;
}

PrintService& Printing() { return *Current(); }
