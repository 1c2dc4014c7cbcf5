#pragma once
// Printing through a replaceable service: the page-setup dialog, the print
// dialog and the surface a page is drawn on. The application uses the system's
// dialogs and a printer; tests install a service whose surface is a picture.
#include "Picture.h"
#include "Ref.h"
#include "Types.h"

#include <memory>

// What a printed page is drawn on, in the framework's pixels (72 per inch): the
// origin is the top-left corner of the printable area.
class PrintSurface {
public:
    virtual ~PrintSurface() = default;
    // The picture at its own size with its top-left corner at (x, y). Nil draws nothing.
    virtual void DrawPicture(const Ref<Picture>& picture, Integer x, Integer y) = 0;
};

class PrintService {
public:
    virtual ~PrintService() = default;
    // True when the user confirmed the page setup.
    virtual Boolean ShowPageSetup() = 0;
    // The surface of the page to print, or nil when the user cancelled. The page is
    // sent to the printer when the surface goes.
    virtual std::unique_ptr<PrintSurface> ShowPrintDialog() = 0;
};

// Replaces the service; returns the previous one. A nil service restores the system's.
std::shared_ptr<PrintService> SetPrintService(std::shared_ptr<PrintService> service);
PrintService& Printing();

// A surface that draws into a picture (tests, previews).
class PicturePrintSurface : public PrintSurface {
public:
    explicit PicturePrintSurface(Ref<Picture> page) : page_(std::move(page)) {}
    void DrawPicture(const Ref<Picture>& picture, Integer x, Integer y) override;
    const Ref<Picture>& Page() const noexcept { return page_; }

private:
    Ref<Picture> page_;
};
