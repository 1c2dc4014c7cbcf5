// A chart under an application font that sets what the chart's fonts leave
// open (spacing, capitals, lines through or over the text) draws, at its second
// drawing and after, the picture a fresh chart draws once: its title, tick
// labels, axis caption and legend names keep the application font's attributes.
#include "chart/control/cOrvex.h"
#include "chart/curves/cCurve.h"
#include "chart/text/cLegend.h"
#include "chart/text/cText.h"

#include "platform/Canvas.h"

#include "support/Pixels.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <functional>

namespace {

void Build(cOrvex& chart)
{
    chart.SetSize(420, 300);
    static_cast<Canvas&>(chart).Open();
    chart.AddCurve("Amplitude");
    for (Integer i = 0; i <= 20; ++i) chart.AddNode(1, i * 50.0, (i * i) % 7);
    chart.TitleChange("Spectrum AVAWATo");
    chart.title->Visible = true;
    chart.AXISChangeLabelText("X", "Frequency of the day");
    chart.Legend->Visible = true;
    chart.ChartResized();
}

}  // namespace

TEST(ChartUnderApplicationFont, DrawnAgainIsTheFreshChartsPicture)
{
    const struct {
        const char* name;
        std::function<void(QFont&)> set;
    } attributes[] = {
        {"letter spacing 2 px", [](QFont& f) { f.setLetterSpacing(QFont::AbsoluteSpacing, 2); }},
        {"word spacing 6 px", [](QFont& f) { f.setWordSpacing(6); }},
        {"small capitals", [](QFont& f) { f.setCapitalization(QFont::SmallCaps); }},
        {"strike-out", [](QFont& f) { f.setStrikeOut(true); }},
        {"overline", [](QFont& f) { f.setOverline(true); }},
        {"stretch 150", [](QFont& f) { f.setStretch(150); }},
    };
    cOrvex plain;
    Build(plain);
    for (const auto& attribute : attributes) {
        const QFont before = QApplication::font();
        QFont font = before;
        attribute.set(font);
        QApplication::setFont(font);
        cOrvex kept;
        Build(kept);
        for (int drawing = 2; drawing <= 3; ++drawing) {
            kept.ChartResized();
            cOrvex fresh;
            Build(fresh);
            EXPECT_FALSE(SamePixels(fresh.CachePicture, plain.CachePicture)) << attribute.name << ": it shows";
            EXPECT_TRUE(SamePixels(kept.CachePicture, fresh.CachePicture)) << attribute.name << ": drawing " << drawing;
        }
        QApplication::setFont(before);
    }
}
