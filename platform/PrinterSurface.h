#pragma once
// A page of a Qt printer as a print surface. The printer works at its own
// resolution: a picture drawn "at its own size" is scaled by printer dots per
// inch ÷ screen dots per inch, from the printable area's origin. The page is
// finished (and the job sent) when the surface goes. Platform-internal.
#include "Printing.h"

#include <QPainter>

class QPrinter;

class PrinterSurface : public PrintSurface {
public:
    // The printer must outlive the surface.
    explicit PrinterSurface(QPrinter& printer);
    ~PrinterSurface() override;

    void DrawPicture(const Ref<Picture>& picture, Integer x, Integer y) override;
    // False when the printer could not be opened (nothing is drawn then).
    bool IsActive() const { return painter_.isActive(); }

private:
    QPrinter& printer_;
    QPainter painter_;
    double scale_ = 1.0;
};
