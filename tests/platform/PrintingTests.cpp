// Printing through the service into a picture, onto a real PDF printer, and links
// through a fake service.
#include "platform/Graphics.h"
#include "platform/Printing.h"
#include "platform/PrinterSurface.h"
#include "platform/ShowURL.h"

#include "support/Pixels.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

namespace printing_tests {

namespace {

// A red 10 × 10 square at (5, 5) on white, an offset and size that can be found again on the
// printed page.
Ref<Picture> Chart()
{
    const Ref<Picture> chart = NewPicture(40, 30, 32);
    chart->Graphics()->SetForeColor(RGB(255, 0, 0));
    chart->Graphics()->FillRect(5, 5, 10, 10);
    return chart;
}

class ImagePrinter : public PrintService {
public:
    Boolean ShowPageSetup() override { return confirm; }
    std::unique_ptr<PrintSurface> ShowPrintDialog() override
    {
        auto surface = std::make_unique<PicturePrintSurface>(NewPicture(100, 80, 32));
        // The surface is handed to the caller and destroyed there; this handle keeps the page
        // readable afterwards.
        page = surface->Page();
        return surface;
    }
    bool confirm = true;
    Ref<Picture> page;
};

// Records the addresses in order instead of opening them.
class Links : public LinkService {
public:
    void Open(const String& url) override { opened << url; }
    QStringList opened;
};

}  // namespace

TEST(PrintingTest, ThroughTheServiceIntoAPicture)
{
    auto printer = std::make_shared<ImagePrinter>();
    // The service is shared by the whole program, so the previous one is kept and put back at the
    // end.
    const auto old = SetPrintService(printer);
    ASSERT_TRUE(Printing().ShowPageSetup());
    {
        const auto surface = Printing().ShowPrintDialog();
        ASSERT_NE(surface, nullptr);
        surface->DrawPicture(Chart(), 0, 0);
        // A nil picture must leave the page as it is.
        surface->DrawPicture(nullptr, 0, 0);
    }
    // Read after the block has ended the surface. The square is still at (5, 5) and 10 wide, so
    // the picture was drawn unscaled.
    const InkBox red = ColorBounds(printer->page, RGB(255, 0, 0));
    EXPECT_EQ(red.left, 5);
    EXPECT_EQ(red.top, 5);
    EXPECT_EQ(red.Width(), 10);
    SetPrintService(old);
}

TEST(PrintingTest, RealPdfPrinterGetsAPageWithTheChart)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("chart.pdf");
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        // Declared after the printer, so it is destroyed first, while the printer it draws on
        // still exists. The block closes before the file is read because a PDF is complete only
        // once painting has ended.
        PrinterSurface surface(printer);
        ASSERT_TRUE(surface.IsActive());
        surface.DrawPicture(Chart(), 0, 0);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.contains("/Type /Page"));
    EXPECT_TRUE(pdf.contains("/Subtype /Image"));  // the chart's picture is on the page
}

TEST(ShowURLTest, WebAndMailAddressesGoToTheServiceOthersNever)
{
    auto links = std::make_shared<Links>();
    const auto old = SetLinkService(links);
    for (const char* url : {"https://www.example.com/", "mailto:info@example.com", "http://example.com/a?b=c",
                            "file:///etc/passwd", "javascript:alert(1)", "", "/bin/sh"})
        ShowURL(url);
    // The exact list checks both sides at once: web and mail addresses arrive unchanged and in
    // order, while the file and script addresses, the empty text and the bare path never reach
    // Open.
    EXPECT_EQ(links->opened,
              QStringList({"https://www.example.com/", "mailto:info@example.com", "http://example.com/a?b=c"}));
    SetLinkService(old);
}

}  // namespace printing_tests
